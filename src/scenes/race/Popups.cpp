/*
 * Builds the two screens that offer a newly won look, one for skins and one for stages. Both start
 * from addPopup, add title, picture, choices and hint, and leave references in the manager's
 * popups for the run code to use. Every choice leads to one handler, ApretarBotoUseThisSkin, which
 * learns the answer from the Choice value bound to the button. Children are laid from back to
 * front, so the order of the calls is the order of the layers.
 */
#include "platform/render/Sprite.h"
#include "scenes/race/Pieces.h"

namespace trunvale {
namespace {

using Choice = UnlockPopups::Choice;

/// The backdrop, with light on what has been won.
Object& addPopup(const RaceInterface& ui, std::string name, Vec2 wonAt) {
    // It stays when the popup has gone, so that the shop is not seen again while the results fade in.
    Object& cover = addColour(ui.canvas, "cover", palette::grape).object();
    // Hidden until the popup's clip sends "Covered". It hangs from the canvas and not from the
    // popup, or it would vanish together with it.
    cover.setActive(false);
    Object& popup =
        addScreen(ui, std::move(name), "unlocked").on("Covered", [&cover] { cover.setActive(true); }).object();
    addBackdrop(popup, "backdrop", backdropColour);
    addShine(popup, "light", wonAt, 1400, palette::yellow.withAlpha(0.45F));
    addConfetti(popup);
    return popup;
}

void addTitle(const RaceInterface& ui, Object& popup, std::string name, std::string_view key) {
    Object& ribbon = addImage(popup, "title", "ui/kit/ribbon", {{0, 440}, {1560, 160}}).object();
    addPhrase(ui, ribbon, std::move(name), key, heading(74), {{0, 14}, {1300, 90}});
}

void addHint(const RaceInterface& ui, Object& popup, std::string name, std::string_view key, Vec2 size) {
    Object& note = addImage(popup, "hint", "ui/kit/panel_cream", {{0, -440}, size}).object();
    addPhrase(ui, note, std::move(name), key, speech(42), filling({44, 26}, {0, 5}));
}

void addChoice(const RaceInterface& ui, Object& choices, const std::string& labelName, std::string_view key, int choice,
               const Spot& spot) {
    // Green stands for useTheNew, teal for useBoth, and blue for whatever is left, which here is
    // keepTheOld. The same value is bound to the click below, so the colour always agrees with the
    // answer sent.
    const std::string_view colour = choice == Choice::useTheNew ? "green" : choice == Choice::useBoth ? "teal" : "blue";
    onClick(addPhraseButton(ui, choices, labelName, key, colour, spot).button, "ApretarBotoUseThisSkin", ui.manager,
            &PartidaManager::ApretarBotoUseThisSkin, choice);
}

void addModel(Object& podium, const std::string& puppet, int skin) {
    // Skin 0 adds no number: evil gives unlocked_evil, while protagonista with skin 6 gives
    // unlocked_protagonista6.
    const std::string name = "unlocked_" + puppet + (skin ? std::to_string(skin) : "");
    Object& place = addStandingPlace(podium, name, {0, 0}, skin ? 0.9F : 0.84F);
    addActor(place, puppet, skin ? "happy" : "talk", {0, 0}, 1, skin);
    // The models of a podium all stand at the same point, so each begins hidden and has to be
    // switched on by name or reference later.
    place.setActive(false);
}

void addSkinPopup(const RaceInterface& ui) {
    // The podiums stand at -540 and 540, and the outer buttons take the same offsets to stay
    // beneath them. At a width of 500 the middle button ends at 250 and the right one begins at
    // 290, a gap of 40.
    constexpr float side = 540, floor = -110;
    Object& popup = addPopup(ui, "pantallaUnlocked", {side, 100});
    ui.manager.popups.pantallaUnlocked = popup;
    addTitle(ui, popup, "newSkinUnlockedText", "newSkin");

    Object& old = addSprite(popup, "old", "menu/backdrop/podium", {-side, floor}, 1).object();
    addModel(old, "protagonista", 0);
    addModel(old, "evil", 0);
    addMotion(addSprite(popup, "arrow", "ui/kit/icon_next", {0, 80}, 1.8F).object(), "nudge");
    Object& won = addSprite(popup, "won", "menu/backdrop/podium", {side, floor}, 1).object();
    addModel(won, "protagonista", 1);
    addModel(won, "protagonista", 6);
    addModel(won, "evil", 1);

    Object& choices = addBox(popup, "choices", {{0, -270}});
    addChoice(ui, choices, "useThisSkinButton_text", "useThisSkin", Choice::keepTheOld, {{-side, 0}, {500, 136}});
    addChoice(ui, choices, "useBothButton_text", "useBoth", Choice::useBoth, {{0, 0}, {500, 136}});
    addChoice(ui, choices, "useThisSkin2Button_text", "useThisSkin", Choice::useTheNew, {{side, 0}, {500, 136}});
    addHint(ui, popup, "getSkinCoinsToUnlockText", "skinHint", {1740, 164});
}

void addStagePopup(const RaceInterface& ui) {
    Object& popup = addPopup(ui, "pantallaStageUnlocked", {0, 90});
    ui.manager.popups.pantallaStageUnlocked = popup;
    addTitle(ui, popup, "newStageSkinUnlockedText", "newStage");

    Object& won = addBox(popup, "won", {{0, 76}, {720, 500}});
    // The tilt is on the box, so that picture and frame turn as one.
    won.setLocalRotation({0, 0, 2});
    // The first stage is just the picture it is built with; the reference kept in popups allows
    // another to be put in.
    ui.manager.popups.unlocked_stage = addImage(won, "unlocked_stage", "ui/stages/stage_1", {{0, 0}, {666, 444}});
    addImage(won, "frame", "ui/kit/frame_gold", filling());

    Object& choices = addBox(popup, "choices", {{0, -280}});
    addChoice(ui, choices, "useOldSkinButton_text", "useOldSkin", Choice::keepTheOld, {{-350, 0}, {640, 136}});
    addChoice(ui, choices, "useNewSkinButton_text", "useNewSkin", Choice::useTheNew, {{350, 0}, {640, 136}});
    addHint(ui, popup, "stageUnlocked_canChangeText", "stageHint", {1340, 130});
}

}  // namespace

void addUnlockPopups(const RaceInterface& ui) {
    addSkinPopup(ui);
    addStagePopup(ui);
}

}  // namespace trunvale
