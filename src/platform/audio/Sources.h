#pragma once

#include <string_view>

#include "platform/scene/Component.h"

namespace trunvale {

/// A scene's music, which loops until it is replaced or the scene ends.
class MusicSource : public Component {
public:
    void play(std::string_view clip);
    float volume() const { return volume_; }
    void setVolume(float volume);

    void onDisable() override;

private:
    float volume_ = 1;
};

/// A scene's sound effects, mixed on top of each other.
class SoundSource : public Component {
public:
    void playOnce(std::string_view clip, float scale);
    void setVolume(float volume);
};

}  // namespace trunvale
