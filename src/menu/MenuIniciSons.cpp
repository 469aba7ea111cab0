/*
 * Passes sound and music numbers on to the AudioManager, which onCreate must have found before
 * either call comes.
 */
#include "menu/MenuIniciSons.h"

#include "platform/scene/World.h"
#include "store/AudioManager.h"

namespace trunvale {

void MenuIniciSons::onCreate() {
    myAudioManager = world().find<AudioManager>();
}

void MenuIniciSons::TriarAudio(int numAudio) {
    myAudioManager->FerSonarAudio(numAudio);
}

void MenuIniciSons::TriarMusica(int numMusica) {
    myAudioManager->FerSonarMusica(numMusica);
}

}  // namespace trunvale
