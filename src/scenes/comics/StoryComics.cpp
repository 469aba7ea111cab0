#include <algorithm>
#include <filesystem>
#include <optional>
#include <vector>

#include "menu/Strip.h"
#include "platform/files/Assets.h"
#include "platform/render/TextureWarmer.h"
#include "scenes/comics/Comics.h"
#include "scenes/comics/Page.h"
#include "scenes/kit/Widgets.h"

namespace trunvale {
namespace {

constexpr float pageWidth = Strip::pageWidth;

/// A visit to the menu shows one story at most as a rule, so none is built before it is wanted, and one that closes
/// gives its pages back: a story is some thousands of objects, which the menu would otherwise take down with it.
class StoryComic : public Component {
public:
    void onEnable() override { buildUpTo(pageCount()); }
    void onDisable() override {
        for (const auto& page : object().children()) page->remove();
    }

    int pageCount() { return static_cast<int>(pages().size()); }

    /// Builds the pages before the `end`th that it has yet to build.
    void buildUpTo(int end) {
        for (int number = pagesBuilt(); number < std::min(end, pageCount()); ++number) {
            const Spot spot{{pageWidth * static_cast<float>(number), 0}, {pageWidth, 0}, anchor::bottom, anchor::top};
            buildPage(addBox(object(), "page" + std::to_string(number), spot), pages()[number]);
        }
    }

private:
    /// Those given back are gone by the end of the frame.
    int pagesBuilt() const {
        const auto& pages = object().children();
        return static_cast<int>(
            std::count_if(pages.begin(), pages.end(), [](const auto& page) { return !page->isRemoved(); }));
    }

    const std::vector<Data>& pages() {
        if (!story_) {
            story_ = world().assets().parse("comics/stories/" + object().name() + ".toml");
            story_->allowOnly({"pages"});
        }
        return (*story_)["pages"].items();
    }

    std::optional<Data> story_;
};

}  // namespace

bool prepareStoryPage(Object& comicGeneral, std::string_view name, int page) {
    Object& root = comicGeneral.child(name);
    auto& story = root.get<StoryComic>();
    story.buildUpTo(page + 1);
    // Those of the first two, which the strip shows as it opens.
    if (page < std::min(2, root.childCount())) prepareTextures(root.world(), root.child(page));
    return page + 1 < story.pageCount();
}

void addStoryComics(Object& comicGeneral) {
    for (const std::string& file : comicGeneral.world().assets().list("comics/stories")) {
        Object& root = addBox(comicGeneral, std::filesystem::path(file).stem());
        root.setActive(false);
        root.add<StoryComic>();
    }
}

}  // namespace trunvale
