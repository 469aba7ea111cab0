#pragma once

#include "scenes/race/Screens.h"

// What several of the race's screens are made of.
namespace trunvale {

class Sprite;

/// A screen that begins switched off, and whose clips "race/NAME" can play sounds by the event "Sound".
Animator& addScreen(const RaceInterface& ui, std::string name, std::string_view animation);
/// Hides the shop and keeps touches from the race's buttons.
void addBackdrop(Object& screen);
void addRays(Object& parent, Vec2 at, float size, Colour colour);
Object& addConfetti(Object& parent);

/// A picture at its own size, with its pivot at that place.
Sprite& addSprite(Object& parent, std::string name, std::string_view picture, Vec2 at = Vec2{0}, float scale = 1);
/// Makes it spring up whenever it is switched on.
Object& popsIn(Object& object);
/// Plays one of the clips of "ui/motions" on something that is shown only once.
Animator& addMotion(Object& object, std::string_view clip, float seconds = 0);

/// These show a text of "run", by its key there.
Label& addPhrase(const RaceInterface& ui, Object& parent, std::string name, std::string_view key,
                 const TextStyle& style, const Spot& spot);
Button& addPhraseButton(const RaceInterface& ui, Object& parent, const std::string& labelName, std::string_view key,
                        std::string_view colour, const Spot& spot, std::string_view icon = {});
void addMainMenuButton(const RaceInterface& ui, Object& parent, const std::string& labelName, const Spot& spot);
void addRetryButton(const RaceInterface& ui, Object& parent, const std::string& labelName, std::string_view key,
                    const Spot& spot);

/// The chapter's product.
Image& addProduct(const RaceInterface& ui, Object& parent, std::string name, const Spot& spot);
/// These stand on their place, with a shadow.
OnionController& addOnion(Object& parent, std::string name, Vec2 at, float scale);
Animator& addActor(Object& parent, std::string name, std::string_view puppet, Vec2 at, float scale, int skin = 0);
/// Gives an actor of the player's puppet the skin that the player wears in this race.
void dressAsPlayer(Animator& actor);

}  // namespace trunvale
