#pragma once

#include "menu/MenuIniciManager.h"
#include "scenes/kit/Showpieces.h"

namespace trunvale {

/// The scene so far, and the pieces that its screens have in common.
struct MenuBuilder {
    Object& canvas;
    MenuIniciManager& menu;
    AudioManager& audio;

    /// Has the button pop when it is pressed, and call that operation of the manager.
    template <class Operation, class... Argument>
    Object& bind(Button& button, std::string action, Operation operation, Argument... argument) const {
        popWhenPressed(button);
        return onClick(button, std::move(action), menu, operation, argument...).object();
    }
    void popWhenPressed(Button& button) const;
    /// Has the label say that text of menu.toml.
    Label& say(Label& label, std::string_view key, std::string detail = {}) const;

    /// A hidden screen with its backdrop.
    Object& addScreen(std::string name, Colour colour) const;
    void addBackButton(Object& screen) const;
    void addTitle(Object& screen, std::string labelName, std::string_view key, float width = 760) const;
    /// A hidden popup that dims and covers the screen.
    Object& addPopup(std::string name) const;
    /// A popup's receipt, with its title and its close button.
    Object& addTab(Object& popup, Vec2 size, std::string labelName, std::string_view key) const;
    void addCoinTabButton(Object& screen) const;
};

/// A motion whose sounds are heard. A loop takes `delay` as its phase.
Object& animate(Object& object, std::string_view clip, float delay = 0);
/// Pops it up that many frames after it is shown. A row of faces that come in turn loads one texture a frame.
Object& popInTurn(Object& object, int turn);
/// Gives the object a file of clips, whose sounds are heard.
Animator& addClipsWithSound(Object& object, std::string_view animation);
Object& hidden(Object& object);
Object& tilted(Object& object, float degrees);

Object& addPicture(Object& parent, std::string_view picture, const Spot& spot, Colour tint = {});
/// Rays that fill the face of a card.
void addBurst(Object& card, float strength = 1);
/// Covers a card with a dark one.
Object& addLockedCard(Object& card);
/// Shows the picture as a shadow on a locked card.
Image& darkened(Image& image);
/// Repeats the picture across the whole width of the parent.
Object& addBand(Object& parent, std::string_view picture, Vec2 at, float height, Vec2 anchoredAt = anchor::centre);
/// An awning along the top of the screen, and a counter from that height down.
void addStall(Object& screen, float counterTop);
void addDashes(Object& receipt, float y, float width);
/// `tail` is how far from the middle of its bottom edge the tail hangs. It points down and to the left.
Label& addSpeechBubble(Object& parent, std::string labelName, const Spot& spot, float tail, float textSize);

/// The centre of cell `index` in a grid that is centred on `centre` and fills row by row.
Vec2 cellOf(int index, int columns, int rows, Vec2 pitch, Vec2 centre);
/// One of equal columns that share the parent's width, `gap` apart.
Spot columnOf(int column, int columns, float gap, float y, float height);

// The screens, and then the popups, from back to front.
void addMainMenu(const MenuBuilder& builder);
void addChapterScreen(const MenuBuilder& builder);
void addLevelScreen(const MenuBuilder& builder);
void addGallery(const MenuBuilder& builder);
void addCharacterSheet(const MenuBuilder& builder);
/// The pictures that the character's sheet shows, which the sheet takes when it is built unless they were taken ahead.
void takeStillsOf(World& world, const RosterEntry& entry);
void addSkinShop(const MenuBuilder& builder, Object& sheet);
void addShop(const MenuBuilder& builder);
void addStageScreen(const MenuBuilder& builder);
void addSettings(const MenuBuilder& builder);

void addCoinTab(const MenuBuilder& builder);
void addPrizeTab(const MenuBuilder& builder);
void addCredits(const MenuBuilder& builder);
void addGuidePopup(const MenuBuilder& builder);
void addLanguagesTab(const MenuBuilder& builder);
void addStoryViewer(const MenuBuilder& builder);
void addPresentations(const MenuBuilder& builder);

}  // namespace trunvale
