/*
 * Makes the parts that the race's screens share, mostly by wrapping a general building call and
 * registering the result with the manager. Labels go into its phrases and product pictures into
 * its productImages, so both can be filled in later from one place. The main menu and retry
 * buttons are built on addPhraseButton, which registers its label in the same way.
 */
#include "scenes/race/Pieces.h"

#include "skins/Skins.h"

namespace trunvale {
namespace {

// Only notes the label and its key, so "paused" is listed as "run.paused"; no text is set here.
void translate(const RaceInterface& ui, Label& label, std::string_view key) {
    ui.manager.phrases.push_back({label, "run." + std::string(key)});
}

}  // namespace

Animator& addScreen(const RaceInterface& ui, std::string name, std::string_view animation) {
    Object& screen = addBox(ui.canvas, std::move(name));
    screen.setActive(false);
    // Returns the animator rather than the screen, so a caller can attach further events, as the
    // guide does.
    return addAnimator(screen, "race/" + std::string(animation)).on("Sound", ui.audio, &AudioManager::FerSonarAudio);
}

Object& popsIn(Object& object) {
    addAnimator(object, "race/pop");
    return object;
}

Label& addPhrase(const RaceInterface& ui, Object& parent, std::string name, std::string_view key,
                 const TextStyle& style, const Spot& spot) {
    Label& label = addLabel(parent, std::move(name), style, spot);
    translate(ui, label, key);
    return label;
}

TextButton addPhraseButton(const RaceInterface& ui, Object& parent, const std::string& labelName, std::string_view key,
                           std::string_view colour, const Spot& spot, std::string_view icon, Lettering lettering) {
    // The key serves twice: "resume" names the object "resumeButton" and finds the words under
    // "run.resume".
    const TextButton made = addTextButton(parent, std::string(key) + "Button", labelName, colour, spot, icon,
                                          lettering.share, lettering.oneLine);
    translate(ui, made.label, key);
    return made;
}

TextButton addMainMenuButton(const RaceInterface& ui, Object& parent, const std::string& labelName, const Spot& spot,
                             Lettering lettering) {
    const TextButton made = addPhraseButton(ui, parent, labelName, "mainMenu", "pink", spot, "home", lettering);
    onClick(made.button, "ApretarBotoGoToMainMenu", ui.manager, &PartidaManager::ApretarBotoGoToMainMenu);
    return made;
}

TextButton addRetryButton(const RaceInterface& ui, Object& parent, const std::string& labelName, std::string_view key,
                          const Spot& spot, Lettering lettering) {
    // The key comes from the caller because the wording differs between screens, while the handler
    // stays the same.
    const TextButton made = addPhraseButton(ui, parent, labelName, key, "blue", spot, "retry", lettering);
    onClick(made.button, "ApretarBotoTryAgainThisLevel", ui.manager, &PartidaManager::ApretarBotoTryAgainThisLevel);
    return made;
}

Image& addProduct(const RaceInterface& ui, Object& parent, std::string name, const Spot& spot) {
    // The ice cream is the picture it starts with; being listed in productImages lets it be
    // replaced.
    Image& image = addImage(parent, std::move(name), "ui/products/iceCream", spot);
    ui.manager.productImages.emplace_back(image);
    return image;
}

Object& addStandingPlace(Object& parent, std::string name, Vec2 at, float scale) {
    Object& place = addBox(parent, std::move(name), {at});
    // Only the width takes the sign: −0.8 gives {−0.8, 0.8, 1}, which mirrors the actor without
    // turning him upside down.
    place.setLocalScale({scale, std::abs(scale), 1});
    addImage(place, "shadow", "ui/kit/shadow", {{0, 0}, {300, 68}});
    return place;
}

void dressAsPlayer(Animator& actor) {
    // Reads the skin from the ProtagonistaSkins that addPlayer puts into the world, so the player
    // must be built first. The actor needs a Skins component of its own.
    actor.object().get<Skins>().TriarSkinAlMenu(actor.world().find<ProtagonistaSkins>().skin());
}

}  // namespace trunvale
