#pragma once

#include "scenes/kit/Showpieces.h"
#include "scenes/race/Screens.h"

// What several of the race's screens are made of.
namespace trunvale {

constexpr Colour backdropColour = Colour::hex(0x8A5CDC);

/// A screen that begins switched off, and whose clips "race/NAME" can play sounds by the event "Sound".
Animator& addScreen(const RaceInterface& ui, std::string name, std::string_view animation);
/// Makes it spring up whenever it is switched on.
Object& popsIn(Object& object);

/// How a button sets its words: their size as a share of its height, and whether they shrink rather than wrap.
struct Lettering {
    float share = 0.42F;
    bool oneLine = false;
};

/// These show a text of "run", by its key there.
Label& addPhrase(const RaceInterface& ui, Object& parent, std::string name, std::string_view key,
                 const TextStyle& style, const Spot& spot);
TextButton addPhraseButton(const RaceInterface& ui, Object& parent, const std::string& labelName, std::string_view key,
                           std::string_view colour, const Spot& spot, std::string_view icon = {},
                           Lettering lettering = {});
TextButton addMainMenuButton(const RaceInterface& ui, Object& parent, const std::string& labelName, const Spot& spot,
                             Lettering lettering = {});
TextButton addRetryButton(const RaceInterface& ui, Object& parent, const std::string& labelName, std::string_view key,
                          const Spot& spot, Lettering lettering = {});

/// The chapter's product.
Image& addProduct(const RaceInterface& ui, Object& parent, std::string name, const Spot& spot);
/// A shadow for an actor to stand on. At a negative scale he faces left.
Object& addStandingPlace(Object& parent, std::string name, Vec2 at, float scale);
/// Gives an actor of the player's puppet the skin that the player wears in this race.
void dressAsPlayer(Animator& actor);

}  // namespace trunvale
