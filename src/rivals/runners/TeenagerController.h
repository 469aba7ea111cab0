#pragma once

#include "rivals/Hop.h"
#include "rivals/LaneRunner.h"

namespace trunvale {

/// Zigzags down the aisle and hops over props. Touched, she fumes, then runs the player down and hangs on.
class TeenagerController : public Component {
public:
    enum class estatTeenagerEnum { NORMAL, ENFADADA, PERSEGUINT };

    LaneRunner runner{*this};
    /// How fast she crosses from one of her two lines to the other.
    float velocitatEsquivarObstacleTeenOGoddess = 15;

    estatTeenagerEnum state() const { return myEstat; }

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;

private:
    static constexpr float velocitatTeenager = 8, velocitatPerseguir = 15;
    static constexpr float tempsEntreCanvisLinea = 1.5F, tempsAtacant = 2;

    void zigzag(float dt);
    void CanviLineaPropia();
    bool takesOffence() const;
    void calmDown();
    Sequence CorrutinaTempsAbansPerseguir();
    Sequence CorrutinaTempsAtacant();
    Sequence CorrutinaTempsAtontada();

    Hop hop;
    estatTeenagerEnum myEstat = estatTeenagerEnum::NORMAL;
    float comptadorTempsCanviLineaPropia = 0;
    bool jaAtacaAlProta = false;
    bool atontada = false;
};

}  // namespace trunvale
