/*
 * Gives rivals one set of race references and the actions built on them. findRace has to run
 * first, because play, playerPosition and writeProgressKey follow those references without testing
 * them.
 */
#include "rivals/Rival.h"

#include "run/Lanes.h"
#include "run/SindriaController.h"

namespace trunvale {

void Rival::findRace() {
    const World& world = owner_.world();
    myPlayer = world.find<ProtagonistaController>();
    myPartidaManager = world.find<PartidaManager>();
    myAudioManager = world.find<AudioManager>();
    // tryGet allows for an owner without this part, which then must not call writeProgressKey.
    myDistanciaALaMeta = owner_.object().tryGet<DistanciaALaMeta>();
}

void Rival::leavePuff(Puff tipusFum, float direccio) const {
    owner_.world().create(fumPrefab, position()).get<FumController>().TriarTipusFum(tipusFum, direccio);
}

void Rival::writeProgressKey() const {
    myDistanciaALaMeta->distanciaRecorreguda = lanes::progressKey(lineaActual, position().x);
}

void Rival::burstMelon(Object& other) {
    if (other.tag() == tags::sindria) other.get<SindriaController>().Explosio();
}

// A tag other than these three returns before switchOff, so the caller can still handle the object
// itself.
bool Rival::fallToWeapon(Object& other, float puffDirection) const {
    if (other.tag() == tags::sindria) {
        burstMelon(other);
    } else if (other.tag() == tags::tomates) {
        leavePuff(Puff::Tomatoes, puffDirection);
    } else if (other.tag() == tags::sabatilla) {
        leavePuff(Puff::Slipper, puffDirection);
    } else {
        return false;
    }
    switchOff();
    return true;
}

}  // namespace trunvale
