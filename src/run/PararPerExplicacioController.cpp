/*
 * Opens the guide at its page when the player enters, then switches its object off to prevent a
 * second stop.
 */
#include "run/PararPerExplicacioController.h"

#include "platform/scene/World.h"
#include "run/PartidaManager.h"
#include "run/Tags.h"

namespace trunvale {

void PararPerExplicacioController::onEnter(Object& other) {
    if (other.tag() != tags::player) return;
    world().find<PartidaManager>().FicarPantallaExplicacions(explicacio);
    object().setActive(false);
}

}  // namespace trunvale
