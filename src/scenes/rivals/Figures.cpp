/*
 * Assembles the figures of the aisles, the guard and the two cashiers from a controller, a dressed
 * puppet, skins and a volume. giveFigures only stores names and build functions in the level
 * builder; a build function then works on the root it receives. addFigure does the common part,
 * and each builder adds its own tag, clip events and templates of things to create. Those that
 * pass through rank also get a DistanciaALaMeta, which the employees and the guard do without. The
 * guard is put together by hand, because his volume belongs to a joint of his puppet.
 */
#include "scenes/rivals/Figures.h"

#include "platform/render/Figure.h"
#include "rivals/SecurityGuardController.h"
#include "rivals/figures/AvarController.h"
#include "rivals/figures/DespistatController.h"
#include "rivals/figures/EmployeeController.h"
#include "rivals/figures/EmployeeWomanController.h"
#include "rivals/figures/HappyFamilyController.h"
#include "rivals/figures/SneethingController.h"
#include "scenes/rivals/Effects.h"
#include "scenes/rivals/Parts.h"
#include "scenes/rivals/Rivals.h"
#include "skins/Skins.h"

namespace trunvale {
namespace {

constexpr Box onePerson = footprint(0.5F, -0.1F, 0.5F);

template <class Controller>
Controller& addFigure(Object& root, const Look& look, const Box& body = onePerson) {
    // The controller comes first because dress fills in its figure member; dress then returns the
    // puppet that the skins need. A Controller used here must therefore have a Rival called
    // figure.
    auto& controller = root.add<Controller>();
    root.add<Skins>(dress(root, controller.figure, look));
    root.add<Volume>(body).reportTo(controller);
    return controller;
}

/// Gives it a place in the ranking, where its tag chooses its portrait.
void rank(Object& root, std::string_view tag) {
    root.setTag(tag);
    root.add<DistanciaALaMeta>();
}

void buildMiser(Object& root) {
    rank(root, tags::avar);
    addFigure<AvarController>(root, {"cast/avar"}).monedesPrefab = monedesPrefab();
}

void buildAbsentMinded(Object& root) {
    rank(root, tags::despistat);
    auto& shopper = addFigure<DespistatController>(root, {"cast/despistat"});
    Animator& puppet = *shopper.figure.myAnimator;
    puppet.on("CanviarCos", shopper, &DespistatController::CanviarCos);
    puppet.on("EmoticonoLook", shopper, &DespistatController::EmoticonoLook);
    // Both bodies are joints within the puppet, so they can be looked up only once addFigure has
    // made it.
    shopper.despistat_cosNormal = puppet.object().descendant("cosNormal");
    shopper.despistat_cosColpejat = puppet.object().descendant("cosColpejat");
}

void buildSneezer(Object& root) {
    rank(root, tags::sneething);
    auto& shopper = addFigure<SneethingController>(root, {"cast/sneezing"});
    shopper.figure.myAnimator->on("EmoticonoDonarLesGracies", shopper, &SneethingController::EmoticonoDonarLesGracies);
    shopper.mocsPrefab = mocsPrefab();
}

void buildHappyFamily(Object& root) {
    rank(root, tags::happy);
    // Several people share one puppet, so the volume is 2.5 long against 1 for a single person,
    // and the shadow is 3 wide.
    auto& family = addFigure<HappyFamilyController>(root, {"cast/happy", 3}, footprint(1.25F, -0.1F, 0.5F));
    family.figure.myAnimator->on("AcabarParoTemporal", family, &HappyFamilyController::AcabarParoTemporal);
    family.securityPrefab = securityPrefab();
}

void buildEmployeeMan(Object& root) {
    addFigure<EmployeeController>(root, {"cast/employeeMan", 1.5F}).fregatPrefab = fregatPrefab();
}

void buildEmployeeWoman(Object& root) {
    root.setTag(tags::employeeWoman);
    auto& woman = addFigure<EmployeeWomanController>(root, {"cast/employeeWoman"});
    woman.myRigidbody = root.add<Body>();
    // Must follow addFigure, which fills in the figure's animator and facing child through dress.
    woman.figure.face(-1);
}

void buildGuard(Object& root) {
    root.setTag(tags::security);
    // Out of sight until his first step.
    root.setLocalPosition({-200, 0, 0});
    root.add<Body>();
    auto& guard = root.add<SecurityGuardController>();
    // The shadow follows the joint "figura", because his clips carry him along the floor away from
    // the root.
    Animator& puppet = dress(root, guard.rival, {"cast/security", 1.3F, "figura"});
    root.add<Skins>(puppet);
    // He runs and dives on the player's line, so he is drawn behind the player: he lands behind the cart, not on it.
    puppet.object().figure()->order = -1;

    // His clip switches this joint on as he lands, on the place where the player was.
    Object& hit = puppet.object().child("hit");
    // The tag is repeated here because the volume is on this joint and not on the root.
    hit.setTag(tags::security);
    const Vec3 dive{-SecurityGuardController::offsetAlProtagonista, 0, 0};
    // One person's box, moved back by the guard's offset from the player: with an offset of d it
    // spans -d - 0.5 to -d + 0.5 along the aisle, while its height and depth stay the same.
    hit.add<Volume>(Box{onePerson.min + dive, onePerson.max + dive});
}

}  // namespace

Template securityPrefab() {
    return {"securityPrefab", buildGuard};
}

void buildCashierMan(Object& root) {
    // Shares the controller with the man in the aisle, but gets the flag in place of a
    // fregatPrefab.
    addFigure<EmployeeController>(root, {"cast/employeeMan"}).estaAlCaixer = true;
}

void buildCashierWoman(Object& root) {
    // Unlike the woman in the aisle, she gets no tag, no Body and no turn to face -1.
    addFigure<EmployeeWomanController>(root, {"cast/employeeWoman"}).estaAlCaixer = true;
}

void giveFigures(NivellManager& builder) {
    builder.avarPrefab = {"avarPrefab", buildMiser};
    builder.despistatPrefab = {"despistatPrefab", buildAbsentMinded};
    builder.sneethingPrefab = {"sneethingPrefab", buildSneezer};
    builder.happyPrefab = {"happyPrefab", buildHappyFamily};
    builder.employeeManPrefab = {"employeeManPrefab", buildEmployeeMan};
    builder.employeeWomanPrefab = {"employeeWomanPrefab", buildEmployeeWoman};
}

}  // namespace trunvale
