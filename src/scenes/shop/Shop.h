#pragma once

namespace trunvale {

class NivellManager;
class Object;

/// What the run manager needs of the shop.
struct Shop {
    /// The finish, with its Animator.
    Object& meta;
    /// The parent of the twelve products, each of which has a Sprite.
    Object& puntsAliments;
};

/// Builds the scenery and its trigger volumes under `scene`, and gives the level builder its scene objects and the
/// templates of the props and the weapon boxes.
Shop buildShop(Object& scene, NivellManager& builder);

}  // namespace trunvale
