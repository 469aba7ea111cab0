#pragma once

#include <functional>
#include <string>

namespace trunvale {

class Object;

/// A recipe for an object. `build` fills an empty one, which is switched on only afterwards.
struct Template {
    std::string name;
    std::function<void(Object&)> build;
};

}  // namespace trunvale
