#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

struct LevelButton {
    Ref<Object> botoNivell, candau_nivell;
    Ref<Image> imatge_nivell;
    Ref<Label> textMillorPosicio, textBestPosition, textMillorTemps, textBestTime;
};

/// Colours, locks and fills in the chosen chapter's levels each time their screen is shown.
class MenuTriarNivellController : public Component {
public:
    /// A chapter's later levels are reached only from the results of the one before.
    static constexpr int levelsShown = 10;
    static constexpr int levelsInARow = 5;

    void AssignarHue();
    void PosarCandau();
    void ActualitzarMillorPosicioITemps();
    void DesactivarNivells();
    static void EscriureMillorPosicio(Label& label, int millorPosicio, int numPersonatges);
    static void EscriureMillorTemps(Label& label, int millorTemps);

    void onCreate() override;
    void onStart() override;
    void onEnable() override;

    /// By level.
    std::array<LevelButton, levelsShown + 1> levels;
    /// All that show the chapter's product.
    std::vector<Ref<Image>> products;

private:
    void showProduct();
    void tintButtons();

    Ref<DadesGuardadesManager> myDadesGuardadesManager;
    float hue_capitol = 0, saturation_capitol = 0, value_capitol = 0;
};

}  // namespace trunvale
