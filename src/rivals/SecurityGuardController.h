#pragma once

#include "platform/physics/Body.h"
#include "rivals/Rival.h"

namespace trunvale {

/// Runs at the player's heels, then dives at the line that they are on. The player knows him by his tag.
class SecurityGuardController : public Component {
public:
    enum class enumEstatSecurity { NORMAL, SALT, FINAL };

    /// How far behind the player he keeps, which is also the length of his dive.
    static constexpr float offsetAlProtagonista = -1.64F;

    Rival rival{*this};
    /// Called by the happy family: he dives at once, cannot be dodged, and ends the race.
    bool lligatHappyFamily = false;

    enumEstatSecurity state() const { return myEstat; }

    void onStart() override;
    void onStep(float dt) override;

private:
    Sequence CorrutinaTempsFinsAtac();
    Sequence CorrutinaHappyFamily();

    Ref<Body> myRigidbody;
    enumEstatSecurity myEstat = enumEstatSecurity::NORMAL;
    float posicioEnZSalt = 0;
};

}  // namespace trunvale
