#pragma once

#include "scenes/kit/Widgets.h"
#include "store/AudioManager.h"

namespace trunvale {

AudioManager& addAudio(Object& scene);

/// The two volume sliders with their icons, one above the other, bound to the scene's sound service. About 260 high.
void addVolumeSliders(Object& parent, AudioManager& audio, const Spot& spot);

}  // namespace trunvale
