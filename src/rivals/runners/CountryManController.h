#pragma once

#include "rivals/LaneRunner.h"

namespace trunvale {

/// Drops rotten fruit for as long as the player is coming up behind him.
class CountryManController : public Component {
public:
    enum class estatCountryManEnum { NORMAL, TIRANTFRUITA, MORT };

    LaneRunner runner{*this};
    Template fruitesPrefab;
    float tempsEntreTiradesDeFruita = 3;

    /// An event of his throw.
    void InvocacioFruites();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;
    void onLeave(Object& other) override;

private:
    static constexpr float velocitatCountryMan = 11;

    Sequence CorrutinaEsperaProximaTiradaFruites();

    estatCountryManEnum myEstat = estatCountryManEnum::NORMAL;
    bool pucTirarFruites = true;
};

}  // namespace trunvale
