#include "scenes/race/Player.h"

#include "platform/physics/Body.h"
#include "platform/physics/Volume.h"
#include "platform/render/Sprite.h"
#include "platform/scene/World.h"
#include "run/AttachedProtagonista.h"
#include "run/DistanciaALaMeta.h"
#include "run/ProtagonistaController.h"
#include "run/Tags.h"
#include "scenes/kit/Cards.h"
#include "scenes/race/Weapons.h"
#include "skins/Skins.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

constexpr Vec3 start{-10.5F, 0, 0};
constexpr float height = 2;

void addZone(Object& zones, tags::Tag tag, float from, float to) {
    Object& zone = zones.addChild(std::string(tag));
    zone.setTag(tag);
    zone.add<Volume>(Box{{from, 0, -3.5F}, {to, height, 3.5F}});
}

void addZones(Object& scene) {
    Object& zones = scene.addChild("zones", start);
    zones.add<AttachedProtagonista>();
    // Short enough for a player at turbo speed to reach the office man before he turns round.
    addZone(zones, tags::detector, -0.8F, 0.8F);
    addZone(zones, tags::detectorVelles, -4.5F, 4.5F);
    // The view shows 12 ahead of the player. A warning begins far enough beyond it to be over before its prop comes
    // into view at the player's fastest, in the final sprint at the turbo's speed, so that it never sits on the prop.
    addZone(zones, tags::detectorAlarma, 2, 26);
}

void addFigure(ProtagonistaController& player) {
    Object& direction = player.object().addChild("protagonista_scale").addChild("protagonista_direction");
    Animator& puppet = addStandingPuppet(direction, "protagonista", "cast/protagonista");
    puppet.on("InstantiateSindria", player, &ProtagonistaController::InstantiateSindria)
        .on("InstantiateTomates", player, &ProtagonistaController::InstantiateTomates);
    Object& figure = puppet.object();
    addShadowToPart(figure.descendant("ombra"), 520);
    player.object().add<ProtagonistaSkins>(puppet);

    player.myAnimator = puppet;
    player.protagonista_direction = direction;
    player.turbo = figure.descendant("turbo");
    player.vermellCara = figure.descendant("vermellCara");
    player.thief_gorro = figure.descendant("thief_gorro").get<Sprite>();

    for (int skin = 0; skin < std::ssize(player.thief_gorro_sprite); ++skin) {
        player.thief_gorro_sprite[skin] = &pictureOf(figure.world(), {"thief", skin, "ride"});
    }
    player.comercial_gorro_sprite = &pictureOf(figure.world(), {"comercial", 0, "ride"});
}

}  // namespace

ProtagonistaController& addPlayer(Object& scene) {
    using Player = ProtagonistaController;
    Object& root = scene.addChild("Protagonista", start);
    root.setTag(tags::player);
    root.add<Body>();
    root.add<DistanciaALaMeta>();
    auto& player = root.add<Player>();
    const Box body{{-Player::distDavant, 0, -Player::distSota}, {Player::distDavant, height, Player::distSobre}};
    root.add<Volume>(body).reportTo(player);

    // Seven or eight taps a second fill the sprint dial.
    player.velocitatQueSumesPerPulsacio = 1;
    player.sindriaPrefab = sindriaPrefab();
    player.tomatesPrefab = tomatesPrefab();
    player.companyPisPrefab = companyPisPrefab();
    addFigure(player);
    addZones(scene);
    return player;
}

}  // namespace trunvale
