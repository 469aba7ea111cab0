#pragma once

#include "platform/animation/Animator.h"
#include "platform/render/Figure.h"

// How flat drawings stand in the shop. Each function adds a child whose own space is in drawing units.
namespace trunvale {

constexpr float cameraPitch = 45;
constexpr float cameraFieldOfView = 40;
/// A figure of 400 drawing units is 1.8 tall.
constexpr float worldPerDrawingUnit = 1.8F / 400;

/// Stands on its origin and faces the camera. Give it a puppet, or a Sprite and a Figure.
Object& addCard(Object& parent, std::string name, Vec3 at = Vec3{0});
/// Lies on the floor, with its top away from the camera. Its Figure belongs in Layer::Floor.
Object& addFloorCard(Object& parent, std::string name, Vec3 at = Vec3{0});

/// A puppet on each kind of card.
Animator& addStandingPuppet(Object& parent, std::string name, std::string_view animation);
Animator& addFloorPuppet(Object& parent, std::string name, std::string_view animation, int order = 20);
/// Makes an object that is to be a child of the camera show a puppet over the view, 1920 x 1080 units to fill it.
Animator& addScreenPuppet(Object& object, std::string_view animation, int order = 0);

/// A soft shadow on the floor, `width` across in the world.
Object& addShadow(Object& parent, float width, Vec3 at = Vec3{0});
/// The same within a puppet, for a figure whose clips carry it away: `width` is then in drawing units.
Object& addShadowToPart(Object& part, float width);

}  // namespace trunvale
