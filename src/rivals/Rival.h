#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/World.h"
#include "rivals/effects/FumController.h"
#include "run/DistanciaALaMeta.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "run/Tags.h"
#include "store/AudioManager.h"

namespace trunvale {

/// What a runner and a figure in the aisle have in common: their own parts, and their way to the rest of the race.
class Rival {
public:
    explicit Rival(Component& owner) : owner_(owner) {}

    Ref<Animator> myAnimator;
    /// The child that is mirrored to turn it round.
    Ref<Object> facing;
    Template fumPrefab;

    Ref<ProtagonistaController> myPlayer;
    Ref<PartidaManager> myPartidaManager;
    /// The z of its lane's centre line.
    float lineaActual = 0;

    void findRace();

    Vec3 position() const { return owner_.object().localPosition(); }
    Vec3 playerPosition() const { return myPlayer->object().localPosition(); }
    bool playerIsImmune() const { return myPlayer->isImmune(); }
    bool playerIsExposed() const { return myPlayer->isExposed(); }

    void play(int numAudio) const { myAudioManager->FerSonarAudio(numAudio); }
    void face(float direccio) const { facing->setLocalScale({direccio, 1, 1}); }
    void leavePuff(Puff tipusFum, float direccio) const;
    /// It stays in the scene, so that the ranking keeps its last place.
    void switchOff() const { owner_.object().setActive(false); }
    void writeProgressKey() const;

    /// If `other` is a watermelon, it bursts.
    static void burstMelon(Object& other);
    /// If `other` is a weapon, it removes the rival, and the answer is true.
    bool fallToWeapon(Object& other, float puffDirection) const;

protected:
    Component& owner_;

private:
    Ref<AudioManager> myAudioManager;
    Ref<DistanciaALaMeta> myDistanciaALaMeta;
};

}  // namespace trunvale
