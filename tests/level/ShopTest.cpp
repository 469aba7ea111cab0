/*
 * Starts races through Session and checks the shop that the level builder and the stage materials
 * put together. One test chooses stages in the store and reads the resulting textures, and another
 * places single props and compares the room they block with the volume in which they are felt. The
 * last lets the player run two levels to the end through emptied aisles, looking at the shelves on
 * the way and at the camera and the finish afterwards.
 */
#include <gtest/gtest.h>

#include "driver/Session.h"
#include "level/EscenariManager.h"
#include "level/NivellManager.h"
#include "platform/physics/Volume.h"
#include "platform/render/Camera.h"
#include "run/ObstacleController.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"

namespace trunvale {
namespace {

TEST(Stages, EachDressesTheWholeShopAndAnUnknownOneLeavesTheFirst) {
    const struct {
        int chosen, shown;
        char fridge, freezer;
    } cases[] = {{1, 1, 'A', 'A'}, {2, 2, 'A', 'A'}, {3, 3, 'A', 'A'}, {4, 4, 'B', 'B'}, {5, 5, 'A', 'B'},
                 {6, 6, 'A', 'B'}, {7, 7, 'B', 'B'}, {0, 1, 'A', 'A'}, {8, 1, 'A', 'A'}};
    Session game;
    for (const auto& stage : cases) {
        SCOPED_TRACE(stage.chosen);
        // The choice has to be stored before race(), which builds the scene from it.
        game.store().stageTriat = stage.chosen;
        game.race(1, 1);  // Throws if the stage's sheet lacks a picture that any model shows.
        const StageMaterials& materials = game.world().find<EscenariManager>().materials;
        for (const auto& material :
             {materials.terra_MAT, materials.estanteries_MAT, materials.estanteriaFruites_MAT,
              materials.caixaVisible_MAT, materials.muntanyaCaixes_MAT, materials.muntanyaCaixesBuides_MAT}) {
            EXPECT_TRUE(material->texture().starts_with("stages/" + std::to_string(stage.shown)))
                << material->texture();
        }
        // The last letter of the texture's name tells the two designs apart; stages 5 and 6 mix
        // them.
        EXPECT_EQ(materials.nevera_MAT->texture().back(), stage.fridge);
        EXPECT_EQ(materials.congelador_MAT->texture().back(), stage.freezer);
    }
}

TEST(Props, BlockWhatTheLevelsLeaveRoomForAndAreFeltAcrossTheAisle) {
    using N = NivellManager;
    const struct {
        // A pointer to a member, because the manager that holds the templates is not there until
        // the race below has started.
        Template N::*prop;
        float lowZ, highZ, longest;
        int passSide;
    } cases[] = {{&N::caixaX1_prefab, 0, 0.9F, 1, 0},
                 {&N::caixesX4_prefab, 0, 1.9F, 2, 0},
                 {&N::caixesX6_prefab, 0, 3, 2, 0},
                 {&N::congelador_prefab, 0, 1.6F, 3, 0},
                 {&N::neveraArrodonida_prefab, 0, 1.4F, 2, 0},
                 {&N::estanteriaFruites_prefab, 0, 1.2F, 3, 0},
                 {&N::safates1_prefab, 0, 0.85F, 1, 0},
                 {&N::safates5_prefab, 0, 4.2F, 1, 0},
                 {&N::safates5BaixE_prefab, -3.42F, 0.78F, 2, 1},
                 {&N::safates5DaltED_prefab, -0.9F, 3.3F, 3, -1}};
    Session game;
    game.race(1, 1);
    for (const auto& expected : cases) {
        const Template& design = game.world().find<NivellManager>().*expected.prop;
        SCOPED_TRACE(design.name);
        const Object& prop = game.world().create(design, Vec3{100, 0, 0});
        const auto& obstacle = prop.get<ObstacleController>();
        EXPECT_NEAR(obstacle.DemanarPuntMesBaixObjecte(), expected.lowZ, 0.02F);
        EXPECT_NEAR(obstacle.DemanarPuntMesAltObjecte(), expected.highZ, 0.02F);
        EXPECT_LE(obstacle.DemanarLlargadaObjecte(), expected.longest);
        // The sign points to the freer part of the aisle: the prop from z -3.42 to 0.78 has 1, and
        // the one from -0.9 to 3.3 has -1.
        EXPECT_EQ(obstacle.anarSempreAmuntOAvall, expected.passSide);
        const Box felt = prop.get<Volume>().bounds();
        EXPECT_EQ(felt.min.x, 100);
        EXPECT_FLOAT_EQ(felt.max.x, 100 + obstacle.DemanarLlargadaObjecte());
        EXPECT_GE(felt.max.z - felt.min.z, 7);
    }
}

/// Whether shelves stand at that x behind the aisle whose centre line is `lane`.
bool isShelved(const NivellManager& level, float x, float lane) {
    return std::any_of(level.estanteries_grup.begin(), level.estanteries_grup.end(), [&](const Ref<Object>& group) {
        const Vec3 at = group->position();
        // A group covers 20 along x from its own position. The z must match exactly, so a lane
        // value between two aisles finds no shelves.
        return at.z == lane && at.x <= x && x <= at.x + 20;
    });
}

// 2-6 has six aisles and ends towards -x; 22-6 has seven.
TEST(Shop, ShowsUnbrokenShelvesDownEveryAisleAndEndsWithThePlayerInView) {
    for (const auto& [chapter, number] : {std::pair{2, 6}, {22, 6}}) {
        SCOPED_TRACE(chapter);
        Session game;
        game.race(chapter, number);
        World& world = game.world();
        // What was made from templates is switched off to leave the player an empty course. The
        // loop walks a copy, so a change to the world's list cannot upset it.
        for (Object* made : std::vector(world.instances())) made->setActive(false);
        const auto& level = world.find<NivellManager>();
        const auto& player = world.find<ProtagonistaController>();
        const auto& camera = world.find<Camera>();

        for (int frame = 0; !world.find<PartidaManager>().hasFinished(); ++frame) {
            // That is 200 seconds at 60 frames a second; a race that never ends fails here instead
            // of hanging.
            ASSERT_LT(frame, 60 * 200);
            game.frame();
            if (player.DemanarSiEstaCanviantCarril()) continue;
            const float lane = player.DemanarLiniaActualProtagonista();
            for (const float aside : {-9.3F, 0.0F, 9.3F}) {
                // Looks at the camera's x and 9.3 to both sides of it, kept at least 5 from both
                // ends of the shop.
                const float x = std::clamp(camera.object().position().x + aside, 5.0F, level.posicioEnXParetFinal - 5);
                ASSERT_TRUE(isShelved(level, x, lane) && isShelved(level, x, lane - 8)) << x << " in lane " << lane;
            }
        }

        game.wait(0.9F);
        const float ahead = player.DemanarDireccioProtagonista();
        const Vec2 seen = camera.screenPointOf(player.object().position()) / world.screenSize;
        // The wider part of the view lies in front of the player, who is expected at 0.35 of the
        // width when heading for +x and at 0.65 when heading for -x.
        EXPECT_NEAR(seen.x, 0.5F - 0.15F * ahead, 0.08F);
        EXPECT_NEAR(seen.y, 0.38F, 0.08F);
        EXPECT_NEAR(level.faltaPocTrigger->position().x, level.meta->position().x - 100 * ahead, 0.01F);
    }
}

}  // namespace
}  // namespace trunvale
