// Whole levels, as the race scene builds them.

#include <gtest/gtest.h>

#include "driver/Session.h"
#include "level/NivellManager.h"
#include "rivals/runners/EvilOldLadyController.h"
#include "run/PararPerExplicacioController.h"

namespace trunvale {
namespace {

class LevelBuild : public testing::Test {
protected:
    NivellManager& build(int chapter, int level) {
        game.race(chapter, level);
        return game.world().find<NivellManager>();
    }

    /// The objects whose template's name ends so.
    std::vector<Object*> made(std::string_view ending) {
        std::vector<Object*> found;
        for (Object* object : game.world().instances()) {
            // Matching the end keeps the two sorts of ladies apart: "evilPrefab" does not match
            // "evilPrefab_intro", while "_intro" gathers the intro's racers of all kinds.
            if (object->templateName().ends_with(ending)) found.push_back(object);
        }
        return found;
    }

    Session game;
};

TEST_F(LevelBuild, TheFirstLevelHoldsItsRivalsBackAndHasNoFinalStretch) {
    const NivellManager& builder = build(1, 1);
    EXPECT_EQ(builder.paretFinal->position().x, 650);
    EXPECT_EQ(builder.meta->position(), Vec3(630, 0, 0));
    EXPECT_EQ(builder.moureEnemicsTrigger->position(), Vec3(160, 0, 0));
    EXPECT_FALSE(builder.faltaPocTrigger->isActive());
    EXPECT_TRUE(builder.caixersEntradaMig->isActive());
    EXPECT_FALSE(builder.caixersEntradaBaix->isActive() || builder.caixersEntradaDalt->isActive());
    EXPECT_EQ(made("evilPrefab").size(), 9U);
    EXPECT_EQ(made("evilPrefab_intro").size(), 9U);
}

TEST_F(LevelBuild, TheThirdLevelEndsOnTheLeftAndOnlyThreeOfItsLadiesAttack) {
    const NivellManager& builder = build(1, 3);
    // At 8 per aisle, z -24 is the fourth. Even aisles are run towards -x, so the finish lies near
    // x 0 and not at the far wall.
    EXPECT_EQ(builder.meta->position(), Vec3(20, 0, -24));
    EXPECT_LT(magnitude(builder.DemanarPosicioCarregarMeta() - builder.meta->position()), 5);
    EXPECT_EQ(made("_intro").size(), 14U);

    // Several of these triggers can exist; the one for the final stretch is expected to be the
    // last in the world's list.
    const Object& trigger = *made("explicacionsTrigger_prefab").back();
    EXPECT_EQ(trigger.position(), Vec3(150, 0, -24));
    EXPECT_EQ(trigger.get<PararPerExplicacioController>().explicacio, "rectaFinal");

    std::vector<float> attackers;
    for (const Object* lady : made("evilPrefab")) {
        if (lady->get<EvilOldLadyController>().esUnEnemicQueAtaca) attackers.push_back(lady->position().x);
    }
    // The comparison covers the order as well as the positions, so the ladies must be listed from
    // the start of the level onwards.
    EXPECT_EQ(attackers, (std::vector<float>{30, 69, 128}));
}

TEST_F(LevelBuild, EvolutionsStayOutOfTheIntroAndTheEmployeeMops) {
    build(22, 1);
    // The expected x is a distance of 13 scaled by 0.96, which is 12.48.
    EXPECT_FLOAT_EQ(made("wheelchairPrefab").at(0)->position().x, 0.96F * 13);
    EXPECT_EQ(made("_intro").size(), 13U);
    EXPECT_EQ(made("fregatPrefab").size(), 5U);
    EXPECT_EQ(made("securityTrigger_prefab").at(1)->position(), Vec3(100, 0, -16));
}

TEST_F(LevelBuild, ALevelThatDoesNotExistIsAnEmptyShop) {
    // The builds follow one another in the same session, so nothing of an earlier one may show up
    // in the next. Chapter 29 does exist and keeps its factor of 0.88 although it has no level 9.
    for (const auto& [chapter, level] : {std::pair{0, 1}, {48, 1}, {1, 0}, {1, 7}, {29, 9}}) {
        const NivellManager& builder = build(chapter, level);
        EXPECT_EQ(builder.paretFinal->position().x, 410);
        EXPECT_EQ(builder.numeroDePasillos, 0);
        EXPECT_EQ(builder.factorDistanciaEnemics, chapter == 29 ? 0.88F : 1);
        EXPECT_TRUE(made("_prefab").empty() && made("_intro").empty());
    }
}

}  // namespace
}  // namespace trunvale
