// The builder's rows and spawners, one call at a time, with bare objects for templates.

#include <gtest/gtest.h>

#include "level/NivellManager.h"
#include "run/ObstacleController.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

class LevelPieces : public testing::Test {
protected:
    LevelPieces() {
        // The child at x 0.5 shows which object a shift moves. ownSide is the template's own
        // value, so a test can tell a side that the row has set from one it left alone.
        const Template prop{"prop", [](Object& root) {
                                root.addChild("body", {0.5F, 0, 0});
                                root.add<ObstacleController>().anarSempreAmuntOAvall = ownSide;
                            }};
        builder.caixesX4_prefab = builder.caixesX6_prefab = builder.congelador_prefab = prop;
        builder.estanteriaFruites_prefab = builder.neveraArrodonida_prefab = prop;
        builder.officePrefab = bare("office");
        builder.kidPrefab = bare("kid");
        builder.overprotectiveMumWithDaughterPrefab = bare("mum");
        builder.overprotectiveSonPrefab = bare("son");
        builder.avarPrefab = bare("avar");
    }

    static Template bare(std::string name) {
        return {std::move(name), [](Object&) {}};
    }
    // The first instance is the builder itself, made by the member initialiser below.
    std::vector<Object*> made() const { return {stage.world.instances().begin() + 1, stage.world.instances().end()}; }

    static constexpr int ownSide = 7;
    Stage stage;
    NivellManager& builder = stage.make([](Object& root) { root.add<NivellManager>(); }).get<NivellManager>();
};

TEST_F(LevelPieces, ARowIsCutToItsAisleAndItsPropsAreShiftedAcrossIt) {
    builder.numeroDePasillos = 2;
    builder.CrearFila(1, -1);
    builder.CrearFila(1, 201);
    builder.CrearFila(2, 0);

    const auto props = made();
    ASSERT_EQ(props.size(), 14U);
    // The prop stays on the second aisle's centre line at z -8. The shift of -3.31 goes to its
    // child, whose x of 0.5 is kept.
    EXPECT_EQ(props[1]->position(), Vec3(85, 0, -8));
    EXPECT_EQ(props[1]->child(0).localPosition(), Vec3(0.5F, 0, -3.31F));
    EXPECT_EQ(props[0]->get<ObstacleController>().anarSempreAmuntOAvall, -1);
    EXPECT_EQ(props[1]->get<ObstacleController>().anarSempreAmuntOAvall, 1);
    EXPECT_EQ(props[2]->get<ObstacleController>().anarSempreAmuntOAvall, ownSide);
}

TEST_F(LevelPieces, ARacerTooNearTheWallIsDroppedAndTheChainGoesOnFromTheLastOne) {
    builder.factorDistanciaEnemics = 0.5F;
    // With the factor at 0.5 the first stands at 390. The second would come to 390 + 10 = 400 and
    // is dropped; the third counts from 390 again and lands at 399.
    for (float distance : {780.0F, 20.0F, 18.0F}) builder.Crear(ChainedSpawn{ChainedKind::Office, distance});

    const auto racers = made();
    ASSERT_EQ(racers.size(), 2U);
    EXPECT_EQ(racers[0]->position().x, 390);
    EXPECT_EQ(racers[1]->position().x, 399);
}

TEST_F(LevelPieces, TheSonsDistanceIsNotScaledAndDoesNotMoveTheChain) {
    builder.factorDistanciaEnemics = 0.87F;
    builder.posicioEnemicAnterior = 100;
    builder.Crear(ChainedSpawn{ChainedKind::OverprotectiveMumWithSon, 10});

    const auto pair = made();
    ASSERT_EQ(pair.size(), 2U);
    EXPECT_FLOAT_EQ(pair[0]->position().x, 108.7F);
    EXPECT_EQ(pair[1]->templateName(), "son");
    // The son stands 13 from the old position of 100. Scaled by 0.87 like the mother's distance,
    // that would be 111.31.
    EXPECT_FLOAT_EQ(pair[1]->position().x, 113);
    EXPECT_FLOAT_EQ(builder.posicioEnemicAnterior, 108.7F);
}

TEST_F(LevelPieces, KidsStartNearerTheCentreLineThanTheRest) {
    float widest[2]{};
    for (int i = 0; i < 200; ++i) {
        // Steps of 1 keep the chain away from the wall, where racers are dropped and back() would
        // return an old one. A hundred draws for each kind bring the largest offset close to its
        // limit.
        builder.Crear(ChainedSpawn{i % 2 == 0 ? ChainedKind::Kid : ChainedKind::Office, 1});
        widest[i % 2] = std::max(widest[i % 2], std::abs(made().back()->position().z));
    }
    EXPECT_NEAR(widest[0], 1.6F, 0.1F);
    EXPECT_NEAR(widest[1], 2.3F, 0.1F);
}

TEST_F(LevelPieces, AnAisleThatDoesNotExistCountsAsTheFirst) {
    // Centre lines lie 8 apart, so aisle 3 is at -8 * 2 = -16. LiniaArreglada goes the other way,
    // from -56 to aisle 8, and gives 0 for a z between the lines such as -8.5.
    for (const auto& [aisle, lane] : {std::pair{3, -16.0F}, {8, -56.0F}, {9, 0.0F}, {-3, 0.0F}}) {
        builder.Crear(FixedSpawn{FixedKind::Avar, aisle, 500, 1.5F});
        EXPECT_EQ(made().back()->position(), Vec3(500, 0, lane + 1.5F));
    }
    EXPECT_EQ(NivellManager::LiniaArreglada(-56), 8);
    EXPECT_EQ(NivellManager::LiniaArreglada(-8.5F), 0);
}

}  // namespace
}  // namespace trunvale
