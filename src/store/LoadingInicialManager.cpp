#include "store/LoadingInicialManager.h"

#include <fmt/core.h>

#include "platform/scene/World.h"
#include "store/SceneNames.h"

namespace trunvale {

void LoadingInicialManager::onStart() {
    myAnimator = object().get<Animator>();
    textPercentatgeCarregat->setText("0%");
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
        textPercentatgeCarregat->setText(fmt::format("{:.7g}%", scenes.progress() * 100));
        if (encaraCarrega && scenes.progress() > 0.85F && logoEntrat) {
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
