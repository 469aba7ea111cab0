#include <algorithm>
#include <filesystem>
#include <utility>

#include "menu/Strip.h"
#include "platform/files/Assets.h"
#include "platform/render/TextureWarmer.h"
#include "scenes/comics/Comics.h"
#include "scenes/comics/Page.h"
#include "scenes/kit/Widgets.h"

namespace trunvale {
namespace {

constexpr float pageWidth = Strip::pageWidth;

/// A visit to the menu shows one story at most as a rule, so none is built before it is wanted.
class StoryComic : public Component {
public:
    void onCreate() override { build(); }

    void build() {
        if (std::exchange(built_, true)) return;
        const Data story = world().assets().parse("comics/stories/" + object().name() + ".toml");
        story.allowOnly({"pages"});
        for (const Data& data : story["pages"].items()) {
            const int number = object().childCount();
            const Spot spot{{pageWidth * static_cast<float>(number), 0}, {pageWidth, 0}, anchor::bottom, anchor::top};
            buildPage(addBox(object(), "page" + std::to_string(number), spot), data);
        }
    }

private:
    bool built_ = false;
};

}  // namespace

void prepareStoryComic(Object& comicGeneral, std::string_view name) {
    Object& root = comicGeneral.child(name);
    root.get<StoryComic>().build();
    for (int page = 0; page < std::min(2, root.childCount()); ++page) prepareTextures(root.world(), root.child(page));
}

void addStoryComics(Object& comicGeneral) {
    for (const std::string& file : comicGeneral.world().assets().list("comics/stories")) {
        Object& root = addBox(comicGeneral, std::filesystem::path(file).stem());
        root.setActive(false);
        root.add<StoryComic>();
    }
}

}  // namespace trunvale
