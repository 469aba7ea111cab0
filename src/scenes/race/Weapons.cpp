/*
 * Describes the weapons as templates, each a name with a function that builds one copy under a
 * given root. The builders tag the objects, give them volumes for hits, and join controller and
 * puppet. The slipper has no template function of its own here, because companyPis carries its
 * template and throws it.
 */
#include "scenes/race/Weapons.h"

#include "platform/physics/Body.h"
#include "platform/physics/Volume.h"
#include "platform/scene/Object.h"
#include "run/CompanyPisController.h"
#include "run/SabatillaController.h"
#include "run/SindriaController.h"
#include "run/Tags.h"
#include "run/TomatesController.h"
#include "scenes/kit/Cards.h"

namespace trunvale {
namespace {

// The arguments are half sizes, and the box stands on the ground: reaching(4, 3.5) is 8 long, 7
// wide and 1 high.
constexpr Box reaching(float along, float across) {
    return {{-along, 0, -across}, {along, 1, across}};
}

void buildSindria(Object& root) {
    root.setTag(tags::sindria);
    root.add<Body>();
    root.add<Volume>(reaching(0.35F, 0.35F));
    auto& melon = root.add<SindriaController>();
    melon.velocitatSindria = 30;
    melon.myAnimator = addStandingPuppet(root, "sindria", "effects/sindria");
    addShadow(root, 0.9F);
}

void buildTomates(Object& root) {
    auto& barrage = root.add<TomatesController>();
    Animator& puppet = addStandingPuppet(root, "tomates", "effects/tomates");
    // The clip itself ends the barrage: its events first stop the controller and later remove the
    // root with all that hangs from it.
    puppet.on("AturarTomates", barrage, &TomatesController::AturarTomates).on("Eliminar", [&root] { root.remove(); });
    // It covers the whole aisle, so it is sorted as if it stood at the back, behind everyone whom it hits.
    puppet.object().figure()->order = -320;
    puppet.object().figure()->reach = 6;

    // The volume sits on the puppet's own part, so it goes where the clip takes that part. Both it
    // and the root carry the tag.
    Object& hit = puppet.object().child("hit");
    root.setTag(tags::tomates);
    hit.setTag(tags::tomates);
    hit.add<Volume>(reaching(4, 3.5F));
}

void buildSabatilla(Object& root) {
    root.setTag(tags::sabatilla);
    root.add<Body>();
    root.add<Volume>(reaching(0.5F, 0.6F));
    auto& slipper = root.add<SabatillaController>();
    slipper.velocitatSabatilla = 28;
    // The puppet hangs from this child, so it can be turned without turning the body and volume on
    // the root.
    slipper.sabatilla_direccio = root.addChild("sabatilla_direccio");
    addStandingPuppet(*slipper.sabatilla_direccio, "sabatilla", "effects/sabatilla");
    addShadow(root, 0.7F);
}

void buildCompanyPis(Object& root) {
    auto& flatmate = root.add<CompanyPisController>();
    flatmate.sabatillaPrefab = {"sabatillaPrefab", buildSabatilla};
    flatmate.companyPis_direccio = root.addChild("companyPis_direccio");
    Animator& puppet = addStandingPuppet(*flatmate.companyPis_direccio, "company", "cast/company");
    puppet.on("DispararSabatilla", flatmate, &CompanyPisController::DispararSabatilla);
    puppet.object().figure()->order = -1;
    flatmate.myAnimator = puppet;
    // A part of the puppet, so the throwing point follows the arm's animation.
    flatmate.puntDisparo = puppet.object().child("puntDisparo");
}

}  // namespace

Template sindriaPrefab() {
    return {"sindriaPrefab", buildSindria};
}

Template tomatesPrefab() {
    return {"tomatesPrefab", buildTomates};
}

Template companyPisPrefab() {
    return {"companyPisPrefab", buildCompanyPis};
}

}  // namespace trunvale
