/*
 * Runs the explanation window that can interrupt a race. Opening it stops the world's time and
 * fills in a page looked up by key in GuidePages; closing it sets the pace back to 1. A page may
 * leave the buttons or the picture as the previous page had them, so what is on screen can depend
 * on the pages shown before.
 */
#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "platform/ui/Label.h"
#include "run/GuidePages.h"
#include "run/ImatgeSoportController.h"
#include "run/OnionController.h"
#include "run/PartidaManager.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

void PartidaManager::FicarPantallaExplicacions(std::string_view explicacio) {
    if (!isRacing()) return;
    guide.pantallaExplicacions->setActive(true);
    world().time.scale = 0;
    ActualitzarExplicacions(explicacio);
}

void PartidaManager::ApretarBotoTancarExplicacio() {
    guide.pantallaExplicacions->setActive(false);
    setPace(1);
}

void PartidaManager::ActualitzarExplicacions(std::string_view explicacio) {
    using Buttons = GuidePages::Page::Buttons;
    const auto& pages = world().assets().get<GuidePages>().pages;
    const auto found = pages.find(explicacio);
    // An unknown key leaves the current page as it stands.
    if (found == pages.end()) return;
    const auto& [key, page] = *found;

    if (page.buttons != Buttons::Untouched) {
        guide.seguentExplicacioButton->setActive(page.buttons == Buttons::Opening);
        guide.tancarPantallaExplicacionsButton->setActive(page.buttons == Buttons::Closing);
    }
    // No picture at all means keeping the previous one, while an empty name hides it.
    if (page.picture) {
        guide.imatgeSoport->object().setActive(!page.picture->empty());
        guide.imatgeSoport->ActualitzarImatgeSoport(*page.picture);
    }
    guide.onion->ActualitzarOnion(page.pose);
    guide.pantallaExplicacionsText->setText(myDadesGuardadesManager->text("guide." + key + ".line"));
    // A closing page needs the words of its reply; the others note in seguentExplicacio the key of
    // the page that follows.
    if (page.buttons == Buttons::Closing) {
        guide.replyText->setText(myDadesGuardadesManager->text("guide." + key + ".reply"));
    } else {
        seguentExplicacio = page.next;
    }
    if (page.showsTurbo) hud.botoTurbo->setActive(true);

    auto& panel = guide.pantallaExplicacions->get<Animator>();
    panel.setTrigger("pageTrigger");
    // Read from the object and not from the page, which may have left the picture untouched.
    panel.setBool("pictureBool", guide.imatgeSoport->object().isActive());
    panel.setBool("turboBool", page.showsTurbo);
}

}  // namespace trunvale
