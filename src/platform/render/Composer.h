#pragma once

#include <vector>

#include "platform/render/Drawable.h"
#include "platform/render/Painter.h"

namespace trunvale {

class Camera;

/// Paints a world: what its camera sees, layer by layer, and then its interface. It changes nothing that the rules see.
class Composer {
public:
    Composer() { seen_.reserve(512); }

    const Painter& paint(World& world);

private:
    struct Seen {
        Drawable* drawable;
        float z;
        float rank;
        std::size_t arrival;
    };

    void paintView(World& world, const Camera& camera);
    void paintInterface(World& world);

    Painter painter_;
    std::vector<Seen> seen_;
    /// Runs while files are on their way, and turns what stands in for their pictures.
    float waitingFor_ = 0;
};

}  // namespace trunvale
