#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace trunvale {

/// The materials that all the scenery shares. They begin as stage 1.
struct StageMaterials {
    explicit StageMaterials(Assets& assets);

    /// A number that is no stage changes nothing.
    void show(int stage) const;

    std::shared_ptr<Material> terra_MAT;
    std::shared_ptr<Material> estanteries_MAT;
    std::shared_ptr<Material> estanteriaFruites_MAT;
    std::shared_ptr<Material> nevera_MAT;
    std::shared_ptr<Material> congelador_MAT;
    std::shared_ptr<Material> caixaVisible_MAT;
    std::shared_ptr<Material> muntanyaCaixes_MAT;
    std::shared_ptr<Material> muntanyaCaixesBuides_MAT;
};

/// Dresses the shop as the stage that was chosen in the menu.
class EscenariManager : public Component {
public:
    explicit EscenariManager(StageMaterials shared) : materials(std::move(shared)) {}

    void onCreate() override;

    StageMaterials materials;
};

}  // namespace trunvale
