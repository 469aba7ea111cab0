#pragma once

namespace trunvale {

class Object;

/// The first scene. It also carries the two objects that outlive it: the store and the advert wrapper.
void buildLogoScene(Object& scene);

}  // namespace trunvale
