#pragma once

#include <array>
#include <string>

#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/scene/Template.h"

// What the race's manager holds of each of its screens. The scene builds them and fills these in.
namespace trunvale {

class Animator;
class Image;
class ImatgeSoportController;
class Label;
class Object;
class OnionController;
struct Picture;

/// A label whose words depend on nothing but the language.
struct Phrase {
    Ref<Label> label;
    std::string key;
};

struct Hud {
    /// Of the two buttons that are held down.
    static constexpr float restingScale = 0.6F, pressedScale = 0.65F;
    /// How high above the bottom of the screen a warning's centre must stay, so as to show whole above the buttons and
    /// the ranking: the sprint button, the tallest of them, reaches 301 units up.
    static constexpr float lowestWarning = 380;
    /// How long a warning shows.
    static constexpr float warningSeconds = 0.6F;

    Ref<Label> levelText, pasilloText;
    Ref<Object> botoTurbo, botoAmagarse, botoArma, botoKeepPressing, botoPause;
    const Picture* botoSindria_sprite = nullptr;
    const Picture* botoTomates_sprite = nullptr;
    const Picture* botoSabatilla_sprite = nullptr;
    /// Its first child is mirrored.
    Ref<Object> senyalGir;
    Template avisObstaclePrefab, emoticonoPrefab;
};

struct RankingPanel {
    struct Entry {
        Ref<Object> object;
        Ref<Label> text;
        Ref<Image> sprite;
    };

    static constexpr Vec2 onTheLeft{-593, -463}, onTheRight{217, -463};
    /// The leader's x: next to the places ahead of the player, or further out to make room for the dots.
    static constexpr float leaderBeside = -32, leaderPastDots = -100;

    /// Its first child keeps to the side without the buttons.
    Ref<Object> myRankingUI;
    Entry rankingPrimer, rankingDosAbans, rankingAbans, rankingTu, rankingDespres;
    Ref<Object> puntsSuspensius;
};

struct GuidePanel {
    Ref<Object> pantallaExplicacions, seguentExplicacioButton, tancarPantallaExplicacionsButton;
    Ref<Label> pantallaExplicacionsText, replyText;
    Ref<OnionController> onion;
    Ref<ImatgeSoportController> imatgeSoport;
};

/// The finish, in the shop.
struct Checkout {
    Ref<Animator> meta;
    /// Its twelve children are the products.
    Ref<Object> puntsAliments;
};

/// The six unlock points round the next-level button.
struct UnlockRing {
    struct Layer {
        /// Clockwise from the top.
        std::array<Ref<Object>, 6> segments;
        Ref<Object> middle;
    };

    /// The points held before this race, and those earned in it.
    Layer fixed, animated;
    /// For a ring that this race has completed, and for one that it has not.
    Ref<Object> estrelles, lockedHint;
};

struct ResultsScreen {
    Ref<Animator> finalPartidaScene;
    Ref<Label> textPosicio, textExplicacioPosicio, textExplicacioPosicio2;
    Ref<Label> textPosicioFinal, textTempsFinal;
    Ref<Object> newRecord_posicio, newRecord_temps;
    Ref<Label> nextLevelText, numeroDelNextLevelText;
    UnlockRing ring;
};

struct Till {
    Ref<Animator> caixaRegistradora;
    Ref<Image> coinPantalla, coinCalaix, coinYouHave, multiplicador_x;
    Ref<Label> monedesQueTensText;
};

struct UnlockPopups {
    /// What their buttons choose.
    enum Choice : int { keepTheOld, useTheNew, useBoth };

    /// The skin popup holds the figures "unlocked_evil" (the first skin), "unlocked_evil1" and so on, switched off.
    Ref<Object> pantallaUnlocked, pantallaStageUnlocked;
    Ref<Image> unlocked_stage;
};

struct LoadingScreen {
    Ref<Object> myLoadingScene;
    Ref<Label> loadingSceneFraseText;
    Ref<OnionController> onion_general_loadingScene;
};

}  // namespace trunvale
