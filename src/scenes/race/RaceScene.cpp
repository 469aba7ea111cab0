#include "scenes/race/RaceScene.h"

#include <fmt/core.h>

#include "layouts/Chapter.h"
#include "layouts/RowCatalogue.h"
#include "level/NivellManager.h"
#include "platform/files/Assets.h"
#include "platform/physics/Volume.h"
#include "platform/render/Camera.h"
#include "platform/render/TextureWarmer.h"
#include "run/CameraController.h"
#include "run/ControllingCameraAspect.h"
#include "run/GuidePages.h"
#include "run/PararPerExplicacioController.h"
#include "run/Tags.h"
#include "scenes/kit/Cards.h"
#include "scenes/kit/Sound.h"
#include "scenes/race/Player.h"
#include "scenes/race/Screens.h"
#include "scenes/rivals/Rivals.h"
#include "scenes/shop/Shop.h"
#include "store/Texts.h"

namespace trunvale {
namespace {

/// No racer can miss it, and it stays out of the next aisle.
constexpr Box acrossTheAisle{{-0.5F, 0, -3.5F}, {0.5F, 2, 3.5F}};

Object& addBlur(Object& camera, std::string name, std::string_view animation) {
    Object& blur = camera.addChild(std::move(name));
    addScreenPuppet(blur, animation);
    blur.setActive(false);
    return blur;
}

void addCamera(Object& scene, ProtagonistaController& player) {
    Object& camera = scene.addChild("MainCamera");
    camera.setTag(tags::mainCamera);
    camera.setLocalRotation({cameraPitch, 0, 0});
    camera.add<Camera>().fieldOfView = cameraFieldOfView;
    camera.add<ControllingCameraAspect>();
    auto& controller = camera.add<CameraController>();
    // Slow enough to keep the player in view through a turn, and quick enough to have arrived when the turn is over.
    controller.smoothingCameraZ = 4;
    controller.smoothingCameraX = 8;
    const float x = player.object().position().x + controller.offsetRespecteAlPersonatge;
    camera.setLocalPosition({x, 8.46F, controller.posicioNormalCameraEnZ});

    player.instruments.frightened_vistaBorrosa = addBlur(camera, "frightened_vistaBorrosa", "effects/vistaBorrosa");
    player.instruments.alien_vistaBorrosa = addBlur(camera, "alien_vistaBorrosa", "effects/vistaBorrosaAlien");
}

void buildExplanationTrigger(Object& root) {
    root.add<Volume>(acrossTheAisle).reportTo(root.add<PararPerExplicacioController>(), {tags::player});
}

void buildSecurityTrigger(Object& root) {
    root.setTag(tags::aparicioSecurity);
    root.add<Volume>(acrossTheAisle);
}

}  // namespace

void buildRaceScene(Object& scene) {
    AudioManager& audio = addAudio(scene);
    auto& manager = scene.addChild("PartidaManager").add<PartidaManager>();
    ProtagonistaController& player = addPlayer(scene);
    player.securityPrefab = securityPrefab();
    addCamera(scene, player);
    scene.addChild("ground").add<RayTarget>(Box{{-200, -1, -200}, {1000, 0, 200}}, player.groundLayer);

    auto& builder = scene.addChild("NivellManager").add<NivellManager>();
    builder.explicacionsTrigger_prefab = {"explicacionsTrigger_prefab", buildExplanationTrigger};
    builder.securityTrigger_prefab = {"securityTrigger_prefab", buildSecurityTrigger};
    giveRivalTemplates(builder);
    const Shop shop = buildShop(scene, builder);
    // It starts after the level builder, and so finds the rivals.
    scene.addChild("TextureWarmer").add<TextureWarmer>();
    manager.checkout = {shop.meta.get<Animator>(), shop.puntsAliments};

    // From back to front.
    const RaceInterface ui{addCanvas(scene), manager, player, audio};
    addBars(ui);
    addHud(ui);
    addRanking(ui);
    addEmotes(ui);
    addOpeningBlack(ui);
    addGuidePanel(ui);
    addUnlockPopups(ui);
    addResults(ui);
    addWastedScreen(ui);
    addPauseMenu(ui);
    addPrizeList(ui);
    addLoadingScreen(ui);
}

std::vector<std::string> raceSceneNeeds(World& world) {
    // The level's own rivals are known only once it is built. These of the cast can turn up in the middle of it, and
    // the employees sit at the tills of every shop.
    const int stage = world.find<DadesGuardadesManager>().stageTriat;
    return {"art/ui",
            "art/shop",
            "art/guide",
            "art/effects",
            "art/menu/backdrop",
            fmt::format("art/stages/{}", stage >= 1 && stage <= stageCount ? stage : 1),
            "art/cast/protagonista",
            "art/cast/company",
            "art/cast/security",
            "art/cast/employeeMan",
            "art/cast/employeeWoman",
            "animation/cast",
            "animation/effects",
            "animation/race",
            "animation/shop"};
}

std::vector<Scene::Work> raceSceneAhead(World& /*world*/) {
    std::vector<Scene::Work> works;
    for (int file = 1; file <= RowCatalogue::files; ++file) {
        works.emplace_back([file](World& world) { RowCatalogue::ofFile(world.assets(), file); });
    }
    // The onion's explanations, which a race's first stop reads.
    works.emplace_back([](World& world) { world.assets().get<GuidePages>(); });
    works.emplace_back([](World& world) { world.assets().get<TextFile>("guide"); });
    // The race's own texts, and the chapter of the level chosen, which the level's builder reads as it starts.
    works.emplace_back([](World& world) { world.assets().get<TextFile>("run"); });
    works.emplace_back(
        [](World& world) { Chapter::find(world.assets(), world.find<DadesGuardadesManager>().capitolTriat); });
    return works;
}

}  // namespace trunvale
