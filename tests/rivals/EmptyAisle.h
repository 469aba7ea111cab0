#pragma once

#include "driver/Session.h"
#include "level/NivellManager.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"

namespace trunvale {

using Prefab = Template NivellManager::*;

/// The real race in an emptied shop, with the player cruising down the middle of an aisle. A test sets out what it
/// wants to meet, and then acts only through fingers. Places are `ahead` of the player and `across` from the lane's
/// centre.
class EmptyAisle {
public:
    static constexpr float wall = 490;

    /// +1 for the first aisle, -1 for the second.
    explicit EmptyAisle(float direction = 1, SessionOptions options = {});

    /// A runner really takes the turn to get to the second aisle, for which the race runs on a little.
    Object& addRunner(Prefab prefab, float ahead, float across = 0);
    /// Anything that stays where it is put.
    Object& add(Prefab prefab, float ahead, float across = 0);
    void movePlayerTo(float x);
    /// Moves the player to just short of the end of the aisle.
    void approachTheTurn(float distance);

    void steer(float across);
    void holdTurbo() { hold("ApretarBotoTurbo"); }
    void hide() { hold("ApretarBotoAmagarse"); }
    void letGo() { game.lift(buttonFinger); }
    /// Picks up that box and presses the weapon's button.
    void use(Prefab box);
    /// Holds the turbo and steers at the rival until the condition holds.
    bool ram(const Object& rival, const std::function<bool()>& until, float atMostSeconds);

    void wait(float seconds) { game.wait(seconds); }
    bool stunnedWithin(float seconds);
    float ahead(const Object& object) { return (object.position().x - position().x) * direction(); }
    float across(const Object& object) { return object.position().z - lane(); }
    /// The existing objects of that template.
    std::vector<Object*> all(std::string_view templateName);

    Vec3 position() { return player().object().position(); }
    float direction() { return player().DemanarDireccioProtagonista(); }
    float lane() { return player().DemanarLiniaActualProtagonista(); }
    ProtagonistaController& player() { return *player_; }
    PartidaManager& race() { return game.world().find<PartidaManager>(); }
    NivellManager& builder() { return game.world().find<NivellManager>(); }

    Session game;

private:
    static constexpr int steeringFinger = 1, buttonFinger = 2;

    void hold(std::string_view action);

    Ref<ProtagonistaController> player_;
};

}  // namespace trunvale
