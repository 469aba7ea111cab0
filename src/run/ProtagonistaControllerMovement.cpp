/*
 * Moves the player along the aisle, across it and round into the next one. run() glides towards
 * the touched point within the limits that contacts have left, then works out the forward speed
 * and moves the body once. A turn goes from beginLaneChange() through changeLane() to
 * EsperarRecolocacioCamera(), with inTurn holding control back until the end.
 */
#include "platform/animation/Animator.h"
#include "platform/physics/Body.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/scene/World.h"
#include "platform/ui/Input.h"
#include "run/CameraController.h"
#include "run/Lanes.h"
#include "run/LevelBuilder.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "store/AudioManager.h"

namespace trunvale {
namespace {

constexpr float velocitatTurboFregat = 17;
constexpr float velocitatLentPerFruites = 5, velocitatLentPerMonedes = 5;
// Negative speeds run backwards, and accelerate() then brings them up through zero.
constexpr float bumpSpeed = -3, recoilSpeed = -15;
constexpr float acceleracioArrancada = 5, acceleracioTurbo = 5, acceleracioFrenada = 5;
constexpr float acceleracioCanviCarril = 30, acceleracioCopEnZ = 40;

/// How far the steering reaches from the lane's centre line.
constexpr float roomAbove = 2.8F, roomBelow = 2.86F;
/// The middle of the body, which goes to the touch, lies this far beyond its position.
constexpr float touchOffset = 0.27F;

}  // namespace

void ProtagonistaController::run(float dt) {
    const Vec3 from = myRigidbody->position();
    readSteeringTouch();
    const float glided = approach(from.z, targetPosicioEnZ, smoothingEnZ * dt);
    // Contacts can make the limits cross, and then the lower one is asked first.
    const float posicioEnZ = glided < limitInferior ? limitInferior : std::min(glided, limitSuperior);
    // Only after the limits are used: contacts must narrow them afresh for the next step.
    resetLimits();

    accelerate(dt);
    applySetbacks();
    fadeSideKnock(dt);

    const float speed =
        (velocitatSprintFinal + velocitatEndavantActual) * myPartidaManager->multiplicadorVelocitatProtagonista;
    // The knock is added after the limits are applied, so it can push past them until the next
    // step.
    myRigidbody->moveTo({from.x + speed * direccio * dt, 0, posicioEnZ + velocitatCopEnZ * dt});
}

// With no touch the last target stands. If the fingers are all on the button side, the last
// steering point is cast again through the camera's present view.
void ProtagonistaController::readSteeringTouch() {
    const auto& touches = world().input().touches();
    if (touches.empty()) return;

    // The half of the screen without the buttons steers, and only the first two fingers count.
    const float half = std::floor(world().screenSize.x / 2);
    // Running right, the left half steers; running left, the right half does. A touch exactly on
    // the dividing line does not steer.
    const auto steers = [&](std::size_t i) {
        return i < touches.size() && (half - touches[i].position.x) * direccio > 0;
    };
    if (steers(0)) {
        myTouch = touches[0].position;
    } else if (steers(1)) {
        myTouch = touches[1].position;
    }

    const Ray ray = myCamera->object().get<Camera>().rayThrough(myTouch);
    if (const auto hit = world().physics().castRay(ray, groundLayer)) targetPosicioEnZ = hit->z - touchOffset;
}

void ProtagonistaController::resetLimits() {
    limitSuperior = lineaActual + roomAbove;
    limitInferior = lineaActual - roomBelow;
}

// The start-up gain adds to a boost: below 10, turbo gains 10 a second, then 5 a second up to 14.
// While hidden, turbo adds nothing of its own. estaFentTurboFregat goes before turbo and works
// even with a thief aboard; when it ends at 17, the speed brakes back by 5 a second.
void ProtagonistaController::accelerate(float dt) {
    float& speed = velocitatEndavantActual;
    if (speed < velocitatEndavantNormal) speed += acceleracioArrancada * dt;

    if (estaFentTurboFregat) {
        myAnimator->setInteger("idleInt", 2);
        if (speed < velocitatTurboFregat) speed += acceleracioTurbo * dt;
        tempsRestantTurboFregat -= dt;
        if (tempsRestantTurboFregat < 0) estaFentTurboFregat = false;
    } else if (estaFentTurbo && !estasCarregantThief) {
        if (!invencible) myAnimator->setInteger("idleInt", 1);
        turbo->setActive(true);
        if (speed > velocitatTurbo) {
            speed -= acceleracioFrenada * dt;
        } else if (speed < velocitatTurbo && !estasAmagat) {
            speed += acceleracioTurbo * dt;
        }
    } else {
        myAnimator->setInteger("idleInt", 0);
        if (speed > velocitatEndavantNormal) speed -= acceleracioFrenada * dt;
    }
}

void ProtagonistaController::applySetbacks() {
    float& speed = velocitatEndavantActual;
    const bool unstoppable = isImmune() || estaFentTurboFregat;
    // The exchange comes first in the condition so that the flag is cleared even when the player
    // is unstoppable; otherwise the slow-down would strike later.
    if (std::exchange(vasLentPerFruites, false) && !unstoppable) speed = std::min(speed, velocitatLentPerFruites);
    if (std::exchange(vasLentPerMonedes, false) && !unstoppable) speed = std::min(speed, velocitatLentPerMonedes);

    if (haXocatPerDavant || copReculada) {
        // A recoil outweighs a bump when both arrive in one step.
        speed = copReculada ? recoilSpeed : bumpSpeed;
        // The sprint speed is added to this one in run() and would offset the push back.
        velocitatSprintFinal = 0;
        if (!estasAmagat && !estasStunnejat) myAnimator->setTrigger("bumpTrigger");
        haXocatPerDavant = copReculada = false;
    }
}

void ProtagonistaController::fadeSideKnock(float dt) {
    const float fade = acceleracioCopEnZ * dt;
    // Clamping to the remaining speed makes it end exactly at zero: with dt = 0.02, 10 drops to
    // 9.2, but 0.5 drops to 0.
    velocitatCopEnZ -= std::clamp(velocitatCopEnZ, -fade, fade);
}

void ProtagonistaController::beginLaneChange() {
    myAudioManager->FerSonarAudio(sound::derrape);
    canviantCarril = inTurn = true;
    ultimaPosicio = myRigidbody->position().z;
    // The line moves at once, while the body is still crossing, so the camera can head for the new
    // lane.
    lineaActual -= lanes::spacing;
    comptadorTempsCanviCarril = 0;
    myCamera->CanviarCameraDeLinea(lineaActual);
}

void ProtagonistaController::changeLane(float dt) {
    personatgeEsControlable = false;
    // Uses the time before this step, so the sideways speed starts at zero and grows by 30 a
    // second.
    const float velocitatCanviCarril = acceleracioCanviCarril * comptadorTempsCanviCarril;
    comptadorTempsCanviCarril += dt;
    const Vec3 to = myRigidbody->position() + Vec3{velocitatEndavantNormal * direccio, 0, -velocitatCanviCarril} * dt;
    myRigidbody->moveTo(to);
    if (to.z > ultimaPosicio - lanes::spacing) return;

    canviantCarril = false;
    // Must flip before ActualitzarDireccio(), which hands the new value to the others.
    direccio = -direccio;
    ActualitzarDireccio();
    startSequence(EsperarRecolocacioCamera());
}

void ProtagonistaController::ActualitzarDireccio() {
    myPartidaManager->CanviDireccioProtagonista(direccio);
    myCamera->CanviDireccioProtagonista(direccio);
    myNivellManager->ActualitzarIteracioEstanteries();
    protagonista_direction->setLocalScale({direccio, 1, 1});
}

Sequence ProtagonistaController::EsperarRecolocacioCamera() {
    myAnimator->setTrigger("embranzidaTrigger");
    co_await seconds(0.6F);
    myCamera->CameraJaEstaRecolocada();
    // Without this the body would glide back towards the target of the old lane.
    targetPosicioEnZ = myRigidbody->position().z;
    // Has to precede giveControl(), which still refuses during a stun; the stun's own recovery
    // then returns control.
    inTurn = false;
    giveControl();
    // Centres the limits on the new lane and drops any narrowing from contacts during the turn.
    resetLimits();
}

}  // namespace trunvale
