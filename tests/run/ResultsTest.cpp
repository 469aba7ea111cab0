/*
 * Wins a race and checks the layout of the results screen in three languages on three shapes of
 * screen. A Look carries one such pair: its screen goes to Race as it is built and its language to
 * the store, both before reachResults starts the race. The tests then measure labels, speech
 * bubbles and controls where they were laid out.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "platform/ui/Label.h"
#include "support/Areas.h"
#include "support/Race.h"

namespace trunvale {
namespace {

constexpr float untilResults = 2.6F, untilPrize = 9.5F;

struct Look {
    int language;
    Vec2 screen;
};

class Results : public testing::TestWithParam<Look>, public Race {
public:
    Results() : Race({.screen = GetParam().screen}) { store().idiomaGeneral = GetParam().language; }

    void reachResults() {
        startEmpty();
        finishIn(1);
        wait(untilResults + 4);  // until the onion has had its say
    }
};

// GoogleTest allows just letters, digits and underscores in these names, as in English_1920x1080.
// The array follows the language numbers, and at() throws for one that it lacks.
std::string nameOf(const testing::TestParamInfo<Look>& info) {
    return std::array{"English", "Spanish", "Catalan"}.at(info.param.language) +
           fmt::format("_{}x{}", info.param.screen.x, info.param.screen.y);
}

std::vector<Look> looks() {
    std::vector<Look> all;
    for (const int language : {0, 1, 2}) {
        for (const Vec2 screen : {Vec2{1920, 1080}, Vec2{2400, 1080}, Vec2{1440, 1080}})
            all.push_back({language, screen});
    }
    return all;
}
INSTANTIATE_TEST_SUITE_P(Screens, Results, testing::ValuesIn(looks()), nameOf);

TEST_P(Results, SetsEachWayBackOnOneLineAtOneSize) {
    reachResults();
    std::vector<float> ems;
    for (const ShownLabel& shown : shownLabels(world())) {
        const std::string& name = shown.label->object().name();
        if (name != "finalPartida_tryAgainThisLevelText" && name != "finalPartida_goToMainMenuText") continue;
        const Label& label = *shown.label;
        const float em = label.sizeIn(shown.size);
        const float oneLine = label.extentAt(std::numeric_limits<float>::infinity()).x * em / label.style().size;
        EXPECT_LE(oneLine, shown.size.x) << label.text();
        EXPECT_GE(em, 32) << label.text();
        ems.push_back(em);
    }
    // Fatal, because the comparison below reads both entries.
    ASSERT_EQ(ems.size(), 2U);
    EXPECT_FLOAT_EQ(ems[0], ems[1]);
}

TEST_P(Results, JoinsTheOnionsTwoBubblesWithoutCoveringEitherAndKeepsTheButtonsApart) {
    reachResults();
    const Object& verdict = manager().results.finalPartidaScene->object().descendant("verdict");
    const Rect first = areaOf(world(), verdict.child("remark")),
               second = areaOf(world(), verdict.child("afterthought"));
    EXPECT_TRUE(first.within(second).empty());
    // The vertical axis points up here, so the higher bubble has the larger values.
    EXPECT_GT(first.min.y, second.max.y) << "the first above the second";
    const Rect link = areaOf(world(), verdict.child("link"));
    // The link has to overlap both bubbles to join them.
    EXPECT_FALSE(link.within(first).empty());
    EXPECT_FALSE(link.within(second).empty());

    for (const float wait : {0.0F, untilPrize}) {
        // Qualified because the loop variable hides the method of the same name. The first pass
        // checks the results at once, the second after the prize has had time to appear.
        Race::wait(wait);
        const std::vector<ReachableControl> controls = reachableControls(world());
        for (std::size_t i = 0; i < controls.size(); ++i) {
            for (std::size_t j = i + 1; j < controls.size(); ++j) {
                EXPECT_TRUE(controls[i].area.within(controls[j].area).empty())
                    << controls[i].control->action << " and " << controls[j].control->action;
            }
        }
    }
}

}  // namespace
}  // namespace trunvale
