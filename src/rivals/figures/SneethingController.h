#pragma once

#include "rivals/AisleFigure.h"

namespace trunvale {

/// About to sneeze. The race slows down round him, so that the player can bump the sneeze out of him and crawl past;
/// one who goes by without doing so is covered in it.
class SneethingController : public Component {
public:
    AisleFigure figure{*this};
    Template mocsPrefab;

    /// An event of his relief.
    void EmoticonoDonarLesGracies();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onLeave(Object& other) override;

private:
    void beSaved();
    void SneethingTornarNormalitat();
    Sequence CorrutinaTempsEsperaPerAparicioMocs();

    bool salvatBool = false;
    bool estemPassantlo = false;
    /// His slow motion has begun, which it does only once.
    bool estemEnCameraLenta = false;
    /// He has slowed the race, and not yet let it go.
    bool holdingTheRace = false;
};

}  // namespace trunvale
