/*
 * Assembles the racing rivals, their evolved forms and the doubles of the intro. giveRunners fills
 * the level builder with templates, each holding a build function and a Form, and nothing is built
 * until a template's lambda receives a root. A build function calls addRunner for the common
 * parts, then ties clip events to its controller and hands over the joints and templates that
 * controller uses. A plain rival and its evolved form go through the same build function, and
 * Form::evolved selects the differences. Doubles skip addRunner and get a much smaller set of
 * parts.
 */
#include "scenes/rivals/Runners.h"

#include "rivals/runners/AngryHungryWomanController.h"
#include "rivals/runners/AnimatIntroController.h"
#include "rivals/runners/CountryManController.h"
#include "rivals/runners/EvilOldLadyController.h"
#include "rivals/runners/FrightenedController.h"
#include "rivals/runners/NerdKidController.h"
#include "rivals/runners/OfficemanController.h"
#include "rivals/runners/OverprotectiveMumController.h"
#include "rivals/runners/Sportsman2Controller.h"
#include "rivals/runners/TeenagerController.h"
#include "rivals/runners/ThiefController.h"
#include "scenes/kit/Cards.h"
#include "scenes/rivals/Effects.h"
#include "scenes/rivals/Parts.h"

namespace trunvale {
namespace {

/// A plain rival wears skins; its evolved form is a figure of its own.
struct Form {
    Look look;
    // Besides the wardrobe, this decides some extras: the squashed pictures go to the plain old
    // lady only, the spear to the evolved hungry woman only.
    bool evolved = false;
};

/// Reaches ahead, so that a runner is clear of a prop by the time it gets there.
void addFeeler(Object& facing, Component& runner) {
    // From 0.5 behind to 2.5 ahead of the runner, and as wide as the strip between puntBaix and
    // puntAlt. On a child that turns, the long side stays in front whichever way the runner faces.
    const Box reach{{-0.5F, 0, OwnLine::puntBaix}, {2.5F, 2, OwnLine::puntAlt}};
    facing.add<Volume>(reach).reportTo(runner, {tags::obstacle});
}

/// `bodyJoint` names the part of the puppet that carries the body's volume, where clips switch that off.
template <class Controller, class Wardrobe = Skins>
Controller& addRunner(Object& root, std::string_view tag, const Form& form, std::string_view bodyJoint = {}) {
    root.setTag(tag);
    root.add<Body>();
    root.add<DistanciaALaMeta>();
    // Added before the puppet, since dress writes the animator, the facing child and the smoke
    // into its runner member.
    auto& controller = root.add<Controller>();
    controller.runner.evolved = form.evolved;
    Animator& puppet = dress(root, controller.runner, form.look);
    // An evolved form has no wardrobe component at all, so code that looks for one must allow for
    // that.
    if (!form.evolved) root.add<Wardrobe>(puppet);

    // With no joint named, the volume sits on the root and no clip of the puppet can switch it
    // off.
    Object& body = bodyJoint.empty() ? root : puppet.object().child(bodyJoint);
    // The controller hears only of contacts with these tags. Obstacles are left to the feeler,
    // which meets them earlier.
    body.add<Volume>(footprint(0.5F, OwnLine::puntBaix, OwnLine::puntAlt))
        .reportTo(controller, {tags::player, tags::detector, tags::detectorAlarma, tags::detectorVelles, tags::sindria,
                               tags::tomates, tags::sabatilla, tags::canviSentitDretaAEsq, tags::canviSentitEsqADreta});
    addFeeler(*controller.runner.facing, controller);
    return controller;
}

void buildOldLady(Object& root, const Form& form) {
    auto& lady = addRunner<EvilOldLadyController, EvilOldLadySkins>(root, tags::evilOldLady, form);
    Object& whirlwind = root.addChild("evilOldLady_giravoltaCollider");
    // Starts switched off, so the wider volume touches nobody until it is activated; the
    // controller gets a handle to it below.
    whirlwind.setActive(false);
    whirlwind.add<Volume>(footprint(0.63F, -0.2F, 0.6F)).reportTo(lady, {tags::player});
    lady.evilOldLady_giravoltaCollider = whirlwind;

    Animator& puppet = *lady.runner.myAnimator;
    puppet.on("ComencarAtacGiratori", lady, &EvilOldLadyController::ComencarAtacGiratori);
    if (form.evolved) {
        puppet.on("InstantiarFumDerrapesEvolved", lady, &EvilOldLadyController::InstantiarFumDerrapesEvolved);
    } else {
        // Valid in this branch only: addRunner gives EvilOldLadySkins to the plain form and not to
        // the evolved one.
        lady.myEvilOldLadySkins = root.get<EvilOldLadySkins>();
        lady.evilOldLady_aplastadaAvallPrefab = squashedLadyPrefab(true);
        lady.evilOldLady_aplastadaAmuntPrefab = squashedLadyPrefab(false);
    }
}

void buildOfficeMan(Object& root, const Form& form) {
    addRunner<OfficemanController>(root, tags::office, form);
}

void buildKid(Object& root, const Form& form) {
    auto& kid = addRunner<NerdKidController>(root, tags::nerd, form);
    Animator& puppet = *kid.runner.myAnimator;
    puppet.on("InstantiateMobilTrencat", kid, &NerdKidController::InstantiateMobilTrencat);
    puppet.on("InstantiateExplosio", kid, &NerdKidController::InstantiateExplosio);
    // A joint of the puppet, so it moves with the clips, and its position depends on the moment it
    // is read.
    kid.puntCaigudaMobil = puppet.object().child("puntCaigudaMobil");
    kid.mobilTrencatPrefab = mobilTrencatPrefab();
    kid.explosioPrefab = explosioPrefab();
    kid.llamaradaPrefab = llamaradaPrefab();
}

void buildTeenager(Object& root, const Form& form) {
    addRunner<TeenagerController>(root, tags::teen, form);
}

/// Her clips switch her body off as she takes off, and `hit` on as she lands, so that the landing is a fresh contact.
void buildHungryWoman(Object& root, const Form& form) {
    // Naming the joint "body" puts the volume there instead of on the root, which is what lets the
    // clips switch it.
    auto& woman = addRunner<AngryHungryWomanController>(root, tags::angry, form, "body");
    Animator& puppet = *woman.runner.myAnimator;
    puppet.on("EstaAlTerra", woman, &AngryHungryWomanController::EstaAlTerra);
    // The capture is evaluated once, when the handler is registered, so one mark is added and each
    // later event replays it. The reference holds because the mark is a child of the same root as
    // the puppet.
    puppet.on("MarkLanding", [&mark = addLandingMark(root)] { mark.play("woman"); });
    // Longer than the body's volume, 1.4 against 1, and it reports the player alone.
    puppet.object().child("hit").add<Volume>(footprint(0.7F, -0.2F, 0.6F)).reportTo(woman, {tags::player});
    if (form.evolved) {
        // Only the evolved form gets the spear: both the joint that shows it in the puppet and the
        // template for the one that flies.
        woman.cannibal_llanca = puppet.object().descendant("llanca");
        woman.llancaPrefab = llancaPrefab();
    }
}

void buildMum(Object& root, const Form& form) {
    auto& mum = addRunner<OverprotectiveMumController>(root, tags::mum, form);
    // Order 25 draws the line over spilt water at 10, but under landing marks at 35 and the streak
    // at 40.
    Object& line = addFloorPuppet(root, "liniaTerraAvis", "effects/liniaTerraAvis", 25).object();
    line.figure()->reach = 15;
    // Built in advance but hidden; the controller holds the handle for showing it.
    line.setActive(false);
    mum.liniaTerraAvis = line;
}

void buildCountryMan(Object& root, const Form& form) {
    auto& farmer = addRunner<CountryManController>(root, tags::country, form);
    farmer.runner.myAnimator->on("InvocacioFruites", farmer, &CountryManController::InvocacioFruites);
    farmer.fruitesPrefab = fruitesPrefab();
}

void buildFrightened(Object& root, const Form& form) {
    auto& shopper = addRunner<FrightenedController>(root, tags::frightened, form);
    Animator& puppet = *shopper.runner.myAnimator;
    puppet.on("DispararDesinfectantEndavant", shopper, &FrightenedController::DispararDesinfectantEndavant);
    puppet.on("DispararDesinfectantEnrere", shopper, &FrightenedController::DispararDesinfectantEnrere);
    // The evolved form throws the alien variety, which has its own tag and picture and a longer
    // volume.
    shopper.desinfectantPrefab = desinfectantPrefab(form.evolved);
}

void buildSportsman(Object& root, const Form& form) {
    addRunner<Sportsman2Controller>(root, tags::sports, form);
}

void buildThief(Object& root, const Form& form) {
    auto& thief = addRunner<ThiefController, ThiefSkins>(root, tags::thief, form);
    // The child that turns, made by dress, so this must come after addRunner.
    thief.thief_cos = thief.runner.facing;
    // Looked up with tryGet because this line also runs for the evolved form, which has no
    // ThiefSkins.
    thief.myThiefSkins = root.tryGet<ThiefSkins>();
    thief.blurMovimentRapidPrefab = blurMovimentRapidPrefab();
}

void buildIntroDouble(Object& root, const Form& form) {
    root.add<Body>();
    auto& runner = root.add<AnimatIntroController>();
    // The clips are the racers' own and raise events such as "MarkLanding" or "InvocacioFruites",
    // for which a double registers no handlers.
    runner.myAnimator = addLook(root, form.look).ignoreOtherEvents();
    root.add<Skins>(*runner.myAnimator);
    // The feeler goes on the root here, so it points along the root's own +x and does not follow
    // the "direction" child. It is the double's only volume, and a double has no tag or
    // DistanciaALaMeta.
    addFeeler(root, runner);
}

using Build = void (*)(Object&, const Form&);

// The form is copied into the lambda, but its Look holds views of text. The names passed in must
// outlive the template, as the string literals in giveRunners do.
Template make(std::string name, Build build, const Form& form) {
    return {std::move(name), [build, form](Object& root) { build(root, form); }};
}

/// A plain rival, and its double in the opening stampede.
void givePlain(Template& racer, Template& intro, const std::string& name, Build build, const Look& look) {
    // Leaving out the second member keeps evolved false. The double gets the same look under a
    // longer name: "kidPrefab" leads to "kidPrefab_intro".
    racer = make(name, build, {look});
    intro = make(name + "_intro", buildIntroDouble, {look});
}

Template evolved(std::string name, Build build, const Look& look) {
    return make(std::move(name), build, {look, true});
}

}  // namespace

void giveRunners(NivellManager& b) {
    // Where no width is given, the shadow keeps the default of 1.2. Those with "figura" have the
    // shadow tied to that joint; to name the joint, the width must be written out too, even when
    // it equals the default.
    givePlain(b.evilPrefab, b.evilPrefab_intro, "evilPrefab", buildOldLady, {"cast/evil"});
    givePlain(b.officePrefab, b.officePrefab_intro, "officePrefab", buildOfficeMan, {"cast/office", 1.2F, "figura"});
    givePlain(b.kidPrefab, b.kidPrefab_intro, "kidPrefab", buildKid, {"cast/kid", 1.4F});
    givePlain(b.teenPrefab, b.teenPrefab_intro, "teenPrefab", buildTeenager, {"cast/teen", 1.1F, "figura"});
    givePlain(b.angryPrefab, b.angryPrefab_intro, "angryPrefab", buildHungryWoman, {"cast/angry", 1.3F});
    givePlain(b.mumPrefab, b.mumPrefab_intro, "mumPrefab", buildMum, {"cast/mum", 1.3F});
    givePlain(b.countryPrefab, b.countryPrefab_intro, "countryPrefab", buildCountryMan, {"cast/country"});
    givePlain(b.frightenedPrefab, b.frightenedPrefab_intro, "frightenedPrefab", buildFrightened, {"cast/frightened"});
    givePlain(b.sportsPrefab, b.sportsPrefab_intro, "sportsPrefab", buildSportsman, {"cast/sports"});
    givePlain(b.thiefPrefab, b.thiefPrefab_intro, "thiefPrefab", buildThief, {"cast/thief"});

    // Evolved forms have no intro double, and each reuses the build function of its plain rival,
    // so a change there affects both.
    b.wheelchairPrefab = evolved("wheelchairPrefab", buildOldLady, {"cast/wheelchair", 1.6F});
    b.robotPrefab = evolved("robotPrefab", buildOfficeMan, {"cast/robot", 1, "figura"});
    b.poquemonPrefab = evolved("poquemonPrefab", buildKid, {"cast/poquemon", 1.5F});
    b.goddessPrefab = evolved("goddessPrefab", buildTeenager, {"cast/goddess", 1.3F, "figura"});
    b.cannibalPrefab = evolved("cannibalPrefab", buildHungryWoman, {"cast/cannibal", 1.4F});
    b.overprotectiveMumWithDaughterPrefab =
        evolved("overprotectiveMumWithDaughterPrefab", buildMum, {"cast/mumWithDaughter", 1.4F});
    // A second evolved form on buildMum, which makes eleven evolved forms for ten plain rivals.
    b.overprotectiveSonPrefab = evolved("overprotectiveSonPrefab", buildMum, {"cast/son", 1.4F});
    b.tractorPrefab = evolved("tractorPrefab", buildCountryMan, {"cast/tractor", 1.7F});
    b.alienPrefab = evolved("alienPrefab", buildFrightened, {"cast/alien", 1.5F});
    b.bodybuilderPrefab = evolved("bodybuilderPrefab", buildSportsman, {"cast/bodybuilder", 1.5F});
    b.comercialPrefab = evolved("comercialPrefab", buildThief, {"cast/comercial"});
}

}  // namespace trunvale
