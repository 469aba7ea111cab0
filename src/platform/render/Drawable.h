#pragma once

#include <glm/mat4x4.hpp>

#include "platform/core/Colour.h"
#include "platform/scene/Component.h"

namespace trunvale {

class Painter;

/// The world is drawn in these layers, one after the other.
enum class Layer {
    /// Lies flat, and never hides anything but what has a lower `order` here.
    Floor,
    /// Has depth. What is less than half opaque is cut out.
    Solids,
    /// What figures leave behind them in the air, under every figure: otherwise as Figures.
    Trails,
    /// From far to near, each hidden by solids as if it stood upright at its position, however it leans.
    Figures,
    /// Over everything, by `order`.
    Overlay,
};

/// Something that the camera sees.
class Drawable : public Component {
public:
    /// `toClip` takes its object's space, pose included, to clip space.
    virtual void paint(Painter& painter, const glm::mat4& toClip, const Colour& tint) = 0;

    Layer layer = Layer::Figures;
    /// Within Floor and Overlay, the highest in front. Among Figures, each unit counts as 0.01 nearer.
    int order = 0;
    /// It is skipped when its position is further than this, in the world's units, out of view.
    float reach = 3;
};

}  // namespace trunvale
