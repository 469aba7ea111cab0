#pragma once

#include "platform/scene/Object.h"
#include "run/Signals.h"

namespace trunvale {

class Image;
class Label;

/// A speech bubble with a face, which its object's clips play and remove.
class EmoticonoController : public Component {
public:
    Ref<Object> emoticono_direction;
    Ref<Image> emoticono_picture;
    /// Lies within what is mirrored, and is mirrored back.
    Ref<Label> emoticono_text;

    void TriarEmoticono(Emote emoticono, bool direccioDreta) const;
    void EliminarEmoticono() { object().remove(); }
};

}  // namespace trunvale
