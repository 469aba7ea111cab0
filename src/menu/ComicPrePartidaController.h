#pragma once

#include "platform/scene/Component.h"

namespace trunvale {

class Label;
class MenuIniciManager;

/// Hears the events of the pre-run comic's clip.
class ComicPrePartidaController : public Component {
public:
    /// 1 types the caption, and 2 the waiting line.
    void ComencarEscriureText(int numText);
    void FinalDeLAnimacio();

    void onStart() override;

    Ref<Label> textExterior, textEsperant;

private:
    static Sequence CorrutinaLletraALletra(Ref<Label> myText);

    Ref<MenuIniciManager> myMenuIniciManager;
};

}  // namespace trunvale
