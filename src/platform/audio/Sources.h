#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"

namespace trunvale {

/// A scene's music, which loops until it is replaced or the scene ends.
class MusicSource : public Component {
public:
    void play(std::string_view clip);
    const std::string& clip() const { return clip_; }
    float volume() const { return volume_; }
    void setVolume(float volume);

    void onDisable() override;

private:
    std::string clip_;
    float volume_ = 1;
};

/// A scene's sound effects, mixed on top of each other.
class SoundSource : public Component {
public:
    void playOnce(std::string_view clip, float scale);
    float volume() const { return volume_; }
    void setVolume(float volume);

private:
    float volume_ = 1;
};

}  // namespace trunvale
