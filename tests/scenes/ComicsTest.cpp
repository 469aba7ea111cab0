#include <fmt/core.h>
#include <gtest/gtest.h>

#include <map>

#include "menu/ComicPrePartidaController.h"
#include "platform/render/Sprite.h"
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

/// The head of the cast that a part belongs to, if any.
const Object* headOf(const Object& part) {
    for (const Object* at = &part; at; at = at->parent()) {
        if (at->name() == "head" || at->name().ends_with("Head")) return at;
    }
    return nullptr;
}

/// How far each head on a page, hair and hat and all, is drawn past the edges of its panel, in layout units, in the
/// order in which they are drawn.
std::vector<float> headsCut(const World& world, const Object& page) {
    std::vector<const Object*> heads;
    std::map<const Object*, Rect> drawn, windows;
    walkInterface(world, [&](const Object& object, const Placement& placement) {
        if (object.name() == "window" && object.parent()->parent() == &page)
            windows[object.parent()] = placement.area();
        const Sprite* sprite = object.tryGet<Sprite>();
        const Object* head = sprite && sprite->shown() ? headOf(object) : nullptr;
        if (!head) return true;
        const Rect area = placement.toScreen.bounds(sprite->shown()->bounds);
        const auto [at, added] = drawn.try_emplace(head, area);
        if (added) heads.push_back(head);
        at->second = at->second.including(area.min).including(area.max);
        return true;
    });
    std::vector<float> cut;
    for (const Object* head : heads) {
        const Object* panel = head;
        while (panel && panel->parent() != &page) panel = panel->parent();
        if (!panel) continue;
        const Rect window = windows.at(panel), area = drawn.at(head);
        const Vec2 past = glm::max(glm::max(window.min - area.min, area.max - window.max), Vec2{0});
        cut.push_back(std::max(past.x, past.y) * Canvas::designedSize.x / world.screenSize.x);
    }
    return cut;
}

/// The story comics on a screen of that shape.
struct Strip : Stage {
    Object* strip = nullptr;

    explicit Strip(Vec2 screen) {
        world.screenSize = screen;
        make([&](Object& root) {
            root.add<DadesGuardadesManager>();
            addStoryComics(*(strip = &addBox(addCanvas(root), "comicGeneral")));
        });
    }
};

struct Comics : testing::Test, Stage {
    Comics() { world.screenSize = Canvas::designedSize; }
};

/// A screen of 4:3 shows the pages taller, and their cameras move in; the viewer takes a row off them there for its
/// page turners, which leaves a page of 1920 x 1250.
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
            for (const Vec2 screen : {Canvas::designedSize, Vec2{1440, 1080}, Vec2{1536, 1000}}) {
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

/// A taller panel's camera moves in on its cast, but never so far that it cuts a head that the wide panel shows whole
/// at the same moment of its clip.
TEST(ComicsOnATallerScreen, CutNoHeadThatAWideOneShowsWhole) {
    Strip wide{Canvas::designedSize}, tall{{1440, 1080}};
    std::size_t heads = 0;
    for (int i = 0; i < wide.strip->childCount(); ++i) {
        Object& wideStory = wide.strip->child(i);
        Object& tallStory = tall.strip->child(i);
        wideStory.setActive(true);
        tallStory.setActive(true);
        wide.wait(1);
        tall.wait(1);
        for (int k = 0; k < wideStory.childCount(); ++k) {
            const auto before = headsCut(wide.world, wideStory.child(k));
            const auto after = headsCut(tall.world, tallStory.child(k));
            ASSERT_EQ(before.size(), after.size());
            for (std::size_t h = 0; h < before.size(); ++h) {
                if (before[h] > 0) continue;
                ++heads;
                // A few units for hair that swings and for the moments between those that the camera looks at.
                EXPECT_LT(after[h], 4) << wideStory.name() << " " << wideStory.child(k).name() << " head " << h;
            }
        }
        wideStory.setActive(false);
        tallStory.setActive(false);
    }
    EXPECT_GT(heads, 100);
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
