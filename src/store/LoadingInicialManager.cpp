/*
 * Holds the menu back until the logo has had its time and its exit has played. Two sequences run
 * side by side and share logoEntrat; the exit's closing event then sets ferCanviEscena, which ends
 * the loop.
 */
#include "store/LoadingInicialManager.h"

#include <fmt/core.h>

#include "platform/scene/World.h"
#include "store/SceneNames.h"

namespace trunvale {

std::string percentLoaded(float progress) {
    // Trailing zeros are dropped: 0.5 gives "50%" and 0.125 gives "12.5%".
    return fmt::format("{:.7g}%", progress * 100);
}

void LoadingInicialManager::onStart() {
    myAnimator = object().get<Animator>();
    textPercentatgeCarregat->setText(percentLoaded(0));
    startSequence(keepLogoUp());
    startSequence(loadMenu());
}

Sequence LoadingInicialManager::keepLogoUp() {
    co_await seconds(1.25F);
    logoEntrat = true;
}

Sequence LoadingInicialManager::loadMenu() {
    co_await seconds(0.1F);
    Scenes& scenes = world().scenes();
    scenes.loadInBackground(menuScene, false);
    while (!ferCanviEscena) {
        textPercentatgeCarregat->setText(percentLoaded(scenes.progress()));
        if (encaraCarrega && scenes.progress() > 0.85F && logoEntrat) {
            // Cleared first, so later turns of the loop do not set the trigger again.
            encaraCarrega = false;
            myAnimator->setTrigger("desaparicioLogoTrigger");
        }
        co_await endOfFrame();
    }
    scenes.allowActivation();
}

void LoadingIniciManager::onStart() {
    world().scenes().loadInBackground(menuScene, true);
}

}  // namespace trunvale
