/*
 * Turns the player's contacts into state that its next movement step reads. Entering a trigger is
 * sorted by tag, and for turns and their signs also by running direction; staying in one sets
 * flags or narrows the limits across the aisle. run() uses up those limits and slow-down flags, so
 * a lasting contact has to report again for every step.
 */
#include "platform/physics/Body.h"
#include "platform/scene/World.h"
#include "run/CameraController.h"
#include "run/ObstacleController.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "run/Tags.h"

namespace trunvale {
namespace {

/// A nose that is no deeper than this into a prop has hit its front; one that is deeper is passing its side.
constexpr float frontDepthRight = 0.5F, frontDepthLeft = 0.7F;
/// A body that overlaps a prop's side by less than this is still kept out of it.
constexpr float sideDepth = 0.2F;

// None also means that the tag is no weapon box, which lets onEnter() ignore other tags.
Weapon weaponIn(tags::Tag box) {
    if (box == tags::caixaSindria) return Weapon::Watermelon;
    if (box == tags::caixaTomates) return Weapon::Tomatoes;
    if (box == tags::caixaSabatilles) return Weapon::Flatmate;
    return Weapon::None;
}

}  // namespace

void ProtagonistaController::onEnter(Object& other) {
    const tags::Tag tag = other.tag();
    const bool right = direccio > 0;
    if (tag == (right ? tags::canviSentitDretaAEsq : tags::canviSentitEsqADreta)) {
        if (!stoppedForGood) beginLaneChange();
    } else if (tag == (right ? tags::colliderCartellGirDreta : tags::colliderCartellGirEsquerra)) {
        myPartidaManager->MostrarSenyalGir(direccio);
    } else if (tag == tags::meta) {
        if (myPartidaManager->isRacing()) finish();
    } else if (tag == tags::desinfectant) {
        TensDesinfectantAlsUlls();
    } else if (tag == tags::desinfectantAlien) {
        TensDesinfectantAlienAlsUlls();
    } else if (tag == tags::aparicioSecurity) {
        callSecurity(other);
    } else if (tag == tags::security) {
        if (isExposed()) HasEstatStunnejat();
    } else if (tag == tags::employeeWoman) {
        HaXocatPerDavant();
    } else if (tag == tags::faltaPoc) {
        if (!invencible) beginFinalStretch();
    } else if (tag == tags::paremCamera) {
        myCamera->ParemLaCamera();
    } else if (tag == tags::moureEnemics) {
        myPartidaManager->ComencarMoureEnemics();
    } else if (const Weapon weapon = weaponIn(tag); weapon != Weapon::None && !estaInvocant) {
        // While the flatmate is being summoned the box is neither taken nor switched off.
        myPartidaManager->CanviarArma(weapon);
        other.setActive(false);
    }
}

void ProtagonistaController::onStay(Object& other) {
    const tags::Tag tag = other.tag();
    if (tag == tags::obstacle) meetObstacle(other);
    if (tag == tags::fregat) SegueixesSobreFregat();
    if (tag == tags::fruitesPodrides) EtFanAnarLentPerFruites();
    if (tag == tags::monedesAvar) EtFanAnarLentPerMonedes();
}

void ProtagonistaController::onLeave(Object& other) {
    if (other.tag() == tags::fregat) estaFentTurboFregat = false;
}

// A front hit takes precedence over the side limits. At z = 0 the body spans -0.096 to 0.642. If a
// prop's top is at 0.05 and its front is already passed, the overlap is under sideDepth, so the
// lower limit rises to 0.146. A deeper overlap on both sides sets no limit.
void ProtagonistaController::meetObstacle(const Object& obstacle) {
    const auto& prop = obstacle.get<ObstacleController>();
    const float top = prop.DemanarPuntMesAltObjecte();
    const float bottom = prop.DemanarPuntMesBaixObjecte();
    const float start = obstacle.position().x;
    const Vec3 at = myRigidbody->position();

    const bool inLine = top > at.z - distSota && bottom < at.z + distSobre;
    // Running left meets the prop's far end, hence the added length. Running right at a prop that
    // starts at x = 20, positions below 19.877 count as in front.
    const bool atItsFront = direccio > 0 ? at.x + distDavant < start + frontDepthRight
                                         : at.x - distDavant > start + prop.DemanarLlargadaObjecte() - frontDepthLeft;
    if (inLine && atItsFront) {
        HaXocatPerDavant();
    } else if (at.z - distSota > top - sideDepth) {
        ComprovarLimitInferior(top + distSota);
    } else if (at.z + distSobre < bottom + sideDepth) {
        ComprovarLimitSuperior(bottom - distSobre);
    }
}

void ProtagonistaController::RebreDadesEnemic(float puntMesBaixEnemic, float puntMesAltEnemic) {
    const float z = myRigidbody->position().z;
    if (puntMesBaixEnemic > z + distSobre - 1) {
        ComprovarLimitSuperior(puntMesBaixEnemic);
    } else if (puntMesAltEnemic < z - distSota + 0.4F) {
        ComprovarLimitInferior(puntMesAltEnemic);
    }
}

void ProtagonistaController::callSecurity(Object& trigger) {
    trigger.setActive(false);
    world().create(securityPrefab);
    myPartidaManager->MostrarEmoticono(Emote::Security, direccio > 0);
}

// Each step of contact refills the half second, which accelerate() counts down, so the boost also
// ends if no leave event arrives.
void ProtagonistaController::SegueixesSobreFregat() {
    estaFentTurboFregat = true;
    tempsRestantTurboFregat = 0.5F;
}

}  // namespace trunvale
