#pragma once

#include <optional>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

/// For an object of the scene's top level that moves in the physics steps, by `moveTo` or by having its position set.
/// It is drawn between its last two steps.
class Body : public Component {
public:
    Vec3 position() const;
    /// How far the last step took it; nothing for a jump to another place.
    const Vec3& lastMove() const { return lastMove_; }
    /// Carried out after every component's step routine; the last request holds.
    void moveTo(const Vec3& position) { target_ = position; }
    /// At once, and without being seen on the way.
    void placeAt(const Vec3& position);

    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;

    void move();
    void interpolate(float fraction);

    std::optional<Vec3> target_;
    Vec3 stepStart_{0};
    Vec3 lastMove_{0};
};

}  // namespace trunvale
