#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class AudioManager;

/// Passes the sound and music events of an object's clips on to the sound service.
class MenuIniciSons : public Component {
public:
    void TriarAudio(int numAudio);
    void TriarMusica(int numMusica);

    void onCreate() override;

private:
    Ref<AudioManager> myAudioManager;
};

}  // namespace trunvale
