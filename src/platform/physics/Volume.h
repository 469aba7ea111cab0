#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

/// A trigger volume, at most one to an object. Others know it by its object, and so by that object's tag.
class Volume : public Component {
public:
    /// `extent` is measured in the world's units and directions from the object's position. Of the rotations and
    /// scales above it only mirroring along x counts, so it can hang anywhere in a puppet.
    explicit Volume(const Box& extent) : extent_(extent) {}

    /// Names the component that hears of its contacts: with everything tagged, or only with the given tags.
    Volume& reportTo(Component& listener, std::initializer_list<std::string_view> tags = {});

    /// In the world, as it stands now.
    Box bounds() const;

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Object;
    friend class Physics;

    void markMoved();

    Box extent_;
    Component* listener_ = nullptr;
    std::uint64_t is_ = 0, hears_ = 0;  // a bit to a tag

    // Kept by Physics.
    Box bounds_;
    int firstCell_ = 0, lastCell_ = -1;
    std::uint32_t serial_ = 0;
    bool moved_ = false;
};

/// Something that rays can hit, and nothing else.
class RayTarget : public Component {
public:
    RayTarget(const Box& boundsInWorld, unsigned layerBit) : bounds(boundsInWorld), layer(layerBit) {}

    Box bounds;
    unsigned layer;
};

}  // namespace trunvale
