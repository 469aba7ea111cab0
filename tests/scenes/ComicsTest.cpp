#include <fmt/core.h>
#include <gtest/gtest.h>

#include "menu/ComicPrePartidaController.h"
#include "platform/ui/Canvas.h"
#include "scenes/comics/Comics.h"
#include "scenes/kit/Sound.h"
#include "store/Texts.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

constexpr int french = 3;

Rect areaOf(const World& world, const Object& wanted) {
    Rect area;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        if (&object == &wanted) area = placement.area();
        return !object.figure();
    });
    return area;
}

/// Bubbles grow with their words, so a longer translation can push one over its neighbour or out of its panel.
void expectLegible(World& world, const Object& page, float tallest) {
    std::vector<Rect> earlier;
    for (const auto& bubble : page.child("bubbles").children()) {
        const Object& text = *bubble->children().back();
        const Label& label = text.get<Label>();
        SCOPED_TRACE(label.text());
        EXPECT_FALSE(label.overflows(text.layout.size));
        EXPECT_EQ(label.sizeIn(text.layout.size), label.style().size);

        const Rect words = areaOf(world, text);
        const Rect body = areaOf(world, bubble->child("body"));
        for (const Rect& other : earlier) EXPECT_TRUE(other.within(body).empty());
        earlier.push_back(body);
        for (const auto& panel : page.children()) {
            if (!panel->name().starts_with("panel")) continue;
            const Rect frame = areaOf(world, *panel);
            if (!frame.contains(words.centre())) continue;
            EXPECT_TRUE(frame.contains(words.min) && frame.contains(words.max));
            EXPECT_LT(body.size().y, tallest) << "it would cover its speaker";
        }
    }
}

struct Comics : testing::Test, Stage {
    Comics() { world.screenSize = Canvas::designedSize; }
};

/// A screen of 4:3 shows the pages taller, and their cameras move in.
TEST_F(Comics, EveryStoryHasABubbleForEachOfItsLinesAndRoomForItInEveryLanguageAndShape) {
    Object* strip = nullptr;
    make([&](Object& root) {
        root.add<DadesGuardadesManager>();
        addStoryComics(*(strip = &addBox(addCanvas(root), "comicGeneral")));
    });
    std::size_t lines = 0;
    for (const auto& story : strip->children()) {
        EXPECT_EQ(story->childCount(), 0) << "built before it is wanted";
        story->setActive(true);
        for (const auto& page : story->children()) {
            const auto& bubbles = page->child("bubbles").children();
            lines += bubbles.size();
            for (const Vec2 screen : {Canvas::designedSize, Vec2{1440, 1080}}) {
                world.screenSize = screen;
                for (int language = 0; language <= french; ++language) {
                    for (const auto& bubble : bubbles) {
                        const auto key = fmt::format("comics.{}.{}.{}", story->name(), page->name(), bubble->name());
                        EXPECT_TRUE(language == french || hasTranslation(world.assets(), key, language)) << key;
                        bubble->child("text").get<Label>().setText(textIn(world.assets(), key, language));
                    }
                    frames(2);
                    expectLegible(world, *page, 330);
                }
            }
        }
        story->setActive(false);
    }
    EXPECT_EQ(lines, world.assets().get<TextFile>("comics").texts.size());
}

TEST_F(Comics, EveryChaptersOpeningFitsItsPage) {
    PreRunComic comic;
    make([&](Object& root) {
        root.add<DadesGuardadesManager>();
        addAudio(root);
        comic = addPreRunComic(addCanvas(root));
    });
    Object& page = *comic.comicPrePartida;
    page.get<ComicPrePartidaController>().setEnabled(false);
    page.setActive(true);
    page.animator()->play("read", 12);
    page.animator()->speed = 0;

    for (int chapter = 1; chapter <= chapterCount; ++chapter) {
        for (int language = 0; language <= french; ++language) {
            const auto write = [&](Label& label, std::string_view line) {
                label.setText(textIn(world.assets(), fmt::format("opening.{}.{}", chapter, line), language));
            };
            write(*comic.textComic_exterior, "caption");
            write(*comic.textComic_esperar, "waiting");
            write(*comic.textComic_obert, "shout");
            for (int k = 0; k < PreRunComic::speakers; ++k) {
                write(*comic.textEnemicBafarada[k], fmt::format("bubble{}", k + 1));
            }
            frames(1);
            expectLegible(world, page, 250);
        }
    }
}

}  // namespace
}  // namespace trunvale
