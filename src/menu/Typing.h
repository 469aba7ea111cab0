#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Sequence.h"

namespace trunvale {

class Label;

/// Hides the label's text and reveals it again, at most a letter a frame. Several of these on one label add up.
Sequence CorrutinaEscriureLletraALletra(Ref<Label> textActual, float tempsEntreLletres, float pauseBefore = 0);

}  // namespace trunvale
