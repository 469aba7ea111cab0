/*
 * Types out a label's text by raising its number of visible characters by one after each wait,
 * beginning from none.
 */
#include "menu/Typing.h"

#include "platform/ui/Label.h"

namespace trunvale {

Sequence CorrutinaEscriureLletraALletra(Ref<Label> textActual, float tempsEntreLletres, float pauseBefore) {
    textActual->visibleCharacters = 0;
    if (pauseBefore > 0) co_await seconds(pauseBefore);
    while (textActual->visibleCharacters <= textActual->characterCount()) {
        co_await seconds(tempsEntreLletres);
        ++textActual->visibleCharacters;
    }
}

}  // namespace trunvale
