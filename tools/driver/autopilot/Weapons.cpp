#include "driver/autopilot/Weapons.h"

#include "driver/autopilot/Outlook.h"
#include "driver/autopilot/Runners.h"
#include "run/PartidaManager.h"

namespace trunvale::autopilot {
namespace {

/// The sportsman's blow can be neither dodged nor hidden from: a weapon is the only answer to him.
constexpr float sportsmanWorth = 4;

template <class Controller>
float worthOf(const Controller& rival, Weapon /*weapon*/) {
    return rival.runner.evolved ? 0 : 1;
}

float worthOf(const OverprotectiveMumController& /*mum*/, Weapon /*weapon*/) {
    return 0;
}

float worthOf(const Sportsman2Controller& sportsman, Weapon weapon) {
    if (sportsman.state() != Sportsman2Controller::estatSportsmanEnum::NORMAL) return 0;
    // The flatmate cannot fell the bodybuilder, but does see the player safely past him.
    const bool answers = weapon == Weapon::Flatmate || (weapon == Weapon::Watermelon && !sportsman.runner.evolved);
    return answers ? sportsmanWorth : 0;
}

/// How far ahead it finds its mark.
Span rangeOf(Weapon weapon) {
    return weapon == Weapon::Watermelon ? Span{2, 20} : weapon == Weapon::Tomatoes ? Span{3, 11} : Span{1, 9};
}

}  // namespace

bool shouldUseWeapon(const PartidaManager& race, const ProtagonistaController& player, float secondsCarried) {
    const Weapon weapon = race.DemanarQuinaArmaTens();
    if (weapon == Weapon::None || !player.DemanarSiEsControlable()) return false;

    float inRange = 0, furtherOn = 0;
    forEachRunner(race.world(), [&](const auto& rival) {
        if (rival.runner.lineaActual != player.DemanarLiniaActualProtagonista()) return;
        const float ahead = (rival.runner.position().x - player.object().position().x) * rival.runner.direccio;
        const bool targeted = weapon != Weapon::Watermelon || &rival.object() == race.DemanarPersonatgeQueVaDavant();
        if (targeted && rangeOf(weapon).contains(ahead)) {
            inRange += worthOf(rival, weapon);
        } else if (Span{2, 45}.contains(ahead)) {
            furtherOn = std::max(furtherOn, worthOf(rival, weapon));
        }
    });
    constexpr float patience = 6;
    const float wanted = weapon != Weapon::Watermelon && secondsCarried < patience ? 2 : 1;
    return inRange >= std::max(wanted, furtherOn);
}

}  // namespace trunvale::autopilot
