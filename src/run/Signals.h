#pragma once

namespace trunvale {

enum class Weapon { None, Watermelon, Tomatoes, Flatmate };

/// What lies ahead. Each number is that of a child of the warning marker.
enum class Warning { Prop = 1, Sneezer = 2, Family = 4 };

/// The speech bubbles of a race, named after their pictures.
enum class Emote {
    GoGetThem,
    Look,
    Atchoo,
    MobilTrencat,
    VistaBorrosa,
    AngryEnfadada,
    AvarBlau,
    Security,
    SneezingContent,
    SportsEnfadat,
    SportsXulo,
    TeenEnfadada,
    SprintFinal,
};

}  // namespace trunvale
