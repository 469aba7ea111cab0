#include <filesystem>

#include "menu/Strip.h"
#include "platform/files/Assets.h"
#include "scenes/comics/Comics.h"
#include "scenes/comics/Page.h"
#include "scenes/kit/Widgets.h"

namespace trunvale {
namespace {

constexpr float pageWidth = Strip::pageWidth;

/// A visit to the menu shows one story at most as a rule, so none is built before it is wanted.
class StoryComic : public Component {
public:
    void onCreate() override {
        const Data story = world().assets().parse("comics/stories/" + object().name() + ".toml");
        story.allowOnly({"pages"});
        for (const Data& data : story["pages"].items()) {
            const int number = object().childCount();
            const Spot spot{{pageWidth * static_cast<float>(number), 0}, {pageWidth, 0}, anchor::bottom, anchor::top};
            buildPage(addBox(object(), "page" + std::to_string(number), spot), data);
        }
    }
};

}  // namespace

void addStoryComics(Object& comicGeneral) {
    for (const std::string& file : comicGeneral.world().assets().list("comics/stories")) {
        Object& root = addBox(comicGeneral, std::filesystem::path(file).stem());
        root.setActive(false);
        root.add<StoryComic>();
    }
}

}  // namespace trunvale
