#pragma once

#include "rivals/LaneRunner.h"

namespace trunvale {

/// Clings to a player who draws level with him and makes the steering heavy, unless he is run over first.
/// The robot cannot be run over until it has clung once.
class OfficemanController : public Component {
public:
    enum class estatOfficemanEnum { NORMAL, ENGANXAT };

    LaneRunner runner{*this};

    estatOfficemanEnum state() const { return myEstat; }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatOfficeman = 11, tempsEnganxat = 2;

    bool isClinging() const { return myEstat == estatOfficemanEnum::ENGANXAT; }
    bool canCling() const;
    void beKnockedOut() const;
    void TornarEstatNormal();
    Sequence CorrutinaEsperarAVeureSiProtaElPicaAbansDenganxarse();
    Sequence CorrutinaTempsEnganxat();
    Sequence CorrutinaEsperaTornarEnganxar();

    estatOfficemanEnum myEstat = estatOfficemanEnum::NORMAL;
    bool haFetPrimerAtac = false;
    bool esPotTornarAEnganxar = true;
};

}  // namespace trunvale
