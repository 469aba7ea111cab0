#pragma once

namespace trunvale {
class PartidaManager;
class ProtagonistaController;
}  // namespace trunvale

namespace trunvale::autopilot {

/// Whether this is the moment for the weapon in hand. The longer it has been carried, the less it is saved up for.
bool shouldUseWeapon(const PartidaManager& race, const ProtagonistaController& player, float secondsCarried);

}  // namespace trunvale::autopilot
