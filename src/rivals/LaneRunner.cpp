/*
 * Drives a racing rival along its lane and down to the next. run settles the speeds first and then
 * moves the body once, through nextPosition and moveTo. enter only starts a lane change; later
 * runs carry it out, until stepLaneChange ends it and turns the figure.
 */
#include "rivals/LaneRunner.h"

#include "run/Lanes.h"

namespace trunvale {
namespace {

constexpr float acceleracioCanviCarril = 20;
constexpr float nearDistance = 30;

}  // namespace

void LaneRunner::start() {
    findRace();
    myRigidbody = owner_.object().get<Body>();
    line.lineaPropia = position().z;
    // Each begins at another point of its stride, or they would all march in step.
    myAnimator->play(myAnimator->playing(), std::abs(position().x));
    // Gives estaAProp and the animator a known start, as switchByDistance acts only on a change,
    // and not at all unless restsWhenFar.
    setNear(false);
    switchByDistance();
}

void LaneRunner::run(float speed, float dt) {
    returnToOwnLine();
    stepLaneChange(dt);
    switchByDistance();
    moveTo(nextPosition(speed, dt));
}

void LaneRunner::step(float speed, float dt) {
    run(speed, dt);
    writeProgressKey();
}

void LaneRunner::enter(Object& other) {
    if (mustTurnAt(other)) beginLaneChange(position().z);
    meetWeapon(other);
}

void LaneRunner::stay(const Object& other) {
    if (other.tag() == tags::obstacle) line.dodge(other, position().z);
    if (other.tag() == tags::detector) reportToPlayer();
}

bool LaneRunner::stepLaneChange(float dt) {
    if (!canviantCarril) return false;
    comptadorTempsCanviCarril += dt;
    // Only sets the speed, which nextPosition takes off z. It grows with time: 10 after half a
    // second, so a step of 0.02 then drops 0.2.
    velocitatCanviCarril = comptadorTempsCanviCarril * acceleracioCanviCarril;
    if (position().z > ultimaPosicio - lanes::spacing) return false;
    canviantCarril = false;
    velocitatCanviCarril = 0;
    CanviDireccio();
    return true;
}

void LaneRunner::switchByDistance() {
    if (!restsWhenFar) return;
    const float along = std::abs(position().x - playerPosition().x);
    const float across = std::abs(myPlayer->DemanarLiniaActualProtagonista() - lineaActual);
    // At exactly nearDistance the state stays as it was. The neighbouring lanes count as near too.
    const bool near = across <= lanes::spacing && (estaAProp ? along <= nearDistance : along < nearDistance);
    if (near != estaAProp) setNear(near);
}

Vec3 LaneRunner::nextPosition(float speed, float dt) const {
    const Vec3 at = position();
    return {at.x + speed * direccio * myPartidaManager->multiplicadorVelocitatEnemics * dt, at.y,
            at.z + line.velocitatEsquivarObstacle * dt - velocitatCanviCarril * dt};
}

void LaneRunner::moveTo(const Vec3& place) {
    myRigidbody->moveTo(place);
    // The flag counts for one step, and has to be raised again for the next.
    line.estaEsquivantObstacle = false;
}

void LaneRunner::chase(const Vec3& target, float speed, float dt) const {
    const Vec3 vectorDireccioPerseguint = direction(target - position());
    // Goes past nextPosition and the moveTo above, so neither the race's multiplier nor a lane
    // change applies, and the dodge flag stays.
    myRigidbody->moveTo(position() + vectorDireccioPerseguint * speed * dt);
}

bool LaneRunner::mustTurnAt(const Object& other) const {
    // Ignored during a change, so that one marker cannot drop it two lanes.
    return !canviantCarril && other.tag() == (direccio > 0 ? tags::canviSentitDretaAEsq : tags::canviSentitEsqADreta);
}

void LaneRunner::beginLaneChange(float fromZ) {
    canviantCarril = true;
    ultimaPosicio = fromZ;
    comptadorTempsCanviCarril = 0;
    // The lane changes at once but direccio only at the end, so it runs on the old way while it
    // crosses.
    lineaActual -= lanes::spacing;
    line.lineaPropia -= lanes::spacing;
}

bool LaneRunner::meetWeapon(Object& other) const {
    if (!evolved) return fallToWeapon(other, direccio);
    // Still false afterwards, as the rival itself stays.
    burstMelon(other);
    return false;
}

void LaneRunner::reportToPlayer() const {
    myPlayer->RebreDadesEnemic(position().z + OwnLine::puntBaix, position().z + OwnLine::puntAlt);
}

void LaneRunner::CanviDireccio() {
    direccio = lanes::directionOf(lineaActual);
    face(direccio);
}

void LaneRunner::setNear(bool near) {
    estaAProp = near;
    myAnimator->setEnabled(near || !restsWhenFar);
}

}  // namespace trunvale
