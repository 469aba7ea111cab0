// Contact sheets from the game's own renderer, for judging the artwork.

#include <fmt/core.h>

#include <iostream>

#include "driver/Offscreen.h"
#include "driver/Session.h"
#include "platform/render/Sheet.h"
#include "platform/ui/Canvas.h"
#include "run/OnionController.h"
#include "scenes/kit/Widgets.h"
#include "skins/SkinTable.h"
#include "skins/Stills.h"

namespace {

using namespace trunvale;

constexpr const char* usage = R"(usage: trunvale-sheet OUT.png WHAT
  cast [PUPPET...]                   every character, or those named, in every skin
  portraits [PUPPET...]              their portraits
  silhouettes [PUPPET...]            their silhouettes as they race
  skins PUPPET CLIP SECONDS...       moments of a clip, each in every skin
  clips ANIMATION[:SKIN] [CLIP...]   a strip of every clip, or of those named, of a puppet such as cast/office:2
  poses                              the guide's poses
  pictures SHEET...                  every picture of sheets such as ui/kit
  emotes                             the emotes on the cast's sheets
)";

struct Cell {
    Picture picture;
    std::string caption;
};

struct Page {
    std::vector<Cell> cells;
    // Zero lets `draw` choose. A number above zero makes the page a strip, in which aligned cells
    // all share one frame.
    int columns = 0;
    /// All at one scale and on one origin, and not each as large as fits.
    bool aligned = true;
    bool silhouettes = false;
};

/// Poses a puppet that is never switched on, and takes its picture.
Picture shoot(World& world, const std::string& animation, const std::function<void(Animator&)>& pose) {
    // Filled in by the builder below. The model is removed straight after, so that shots do not
    // pile up in the world that `draw` later renders.
    Picture picture;
    world
        .create({animation,
                 [&](Object& model) {
                     pose(addPuppet(model, animation).ignoreOtherEvents());
                     picture = model.figure()->still();
                 }})
        .remove();
    return picture;
}

using Names = std::vector<std::string>;

Names wholeCast(Assets& assets) {
    Names puppets;
    for (const std::string& file : assets.list("animation/cast")) {
        // Keeps the bare name between the last slash and the last dot. Without a slash, npos + 1
        // wraps round to 0 and the name starts at the beginning.
        const std::size_t begin = file.rfind('/') + 1;
        puppets.push_back(file.substr(begin, file.rfind('.') - begin));
    }
    return puppets;
}

/// Adds a still in each of its puppet's skins.
void addSkins(Page& page, World& world, Still still) {
    Assets& assets = world.assets();
    // A puppet without a skin table still gets one cell, for skin 0.
    const auto skins =
        SkinTable::exists(assets, still.puppet) ? std::ssize(assets.get<SkinTable>(still.puppet).skins) : 1;
    for (still.skin = 0; still.skin < skins; ++still.skin) {
        page.cells.push_back({pictureOf(world, still), fmt::format("{} {}", still.puppet, still.skin)});
    }
}

// The page comes in with its settings made and goes out with its cells added. No names means the
// whole cast.
Page cast(World& world, const Names& puppets, Page page, const std::string& part = "") {
    for (const std::string& puppet : puppets.empty() ? wholeCast(world.assets()) : puppets) {
        Still still{.puppet = puppet, .part = part};
        const auto& clips = world.assets().get<Animation>("cast/" + puppet).clips;
        const auto isRun = [](const Animation::Clip& clip) { return clip.name == "run"; };
        // Not every puppet need have a run; one without it keeps the still's default clip.
        if (page.silhouettes && std::any_of(clips.begin(), clips.end(), isRun)) still.clip = "run";
        addSkins(page, world, still);
    }
    return page;
}

Page skins(World& world, const std::string& puppet, const std::string& clip, const Names& moments) {
    Page page;
    for (const std::string& seconds : moments) addSkins(page, world, {puppet, 0, clip, std::stof(seconds)});
    // One row for each moment and one column for each skin: 3 moments of a puppet with 4 skins
    // give 12 cells in 4 columns. Without moments there is nothing to divide by, and `draw`
    // refuses the empty page.
    if (!moments.empty()) page.columns = static_cast<int>(page.cells.size() / moments.size());
    return page;
}

Page clips(World& world, const std::string& what, const Names& only) {
    // cast/office:2 splits into the animation cast/office, skin 2 and the puppet office. Without a
    // colon the whole text is the animation. A suffix that does not start with a number makes
    // std::stoi throw, which `main` reports.
    const std::size_t colon = what.find(':');
    const std::string animation = what.substr(0, colon);
    const int skin = colon == std::string::npos ? 0 : std::stoi(what.substr(colon + 1));
    const std::string puppet = animation.substr(animation.rfind('/') + 1);
    // A lone named clip gets 24 frames in three rows of 8. Several named clips take a row of 8
    // each, and with none named two clips share a row of 16.
    const int frames = only.size() == 1 ? 24 : 8;
    Page page{.columns = only.empty() ? 16 : 8};
    for (const Animation::Clip& clip : world.assets().get<Animation>(animation).clips) {
        if (!only.empty() && std::find(only.begin(), only.end(), clip.name) == only.end()) continue;
        for (int frame = 0; frame < frames; ++frame) {
            // A looping clip comes round to its start, so its last frame stops one step short,
            // while others are shown to their very end. At length 1.4, the last of 8 frames falls
            // at 1.225 or at 1.4.
            const float at =
                clip.length * static_cast<float>(frame) / static_cast<float>(frames - (clip.loops ? 0 : 1));
            // Only the cast is pictured by skin. Other animations are posed by `shoot`, where the
            // skin asked for has no effect.
            page.cells.push_back({animation.starts_with("cast/")
                                      ? pictureOf(world, {puppet, skin, clip.name, at})
                                      : shoot(world, animation, [&](Animator& a) { a.play(clip.name, at); }),
                                  fmt::format("{} {:.2f}", clip.name, at)});
        }
    }
    return page;
}

Page poses(World& world) {
    Page page;
    for (const Animation::Part& part : world.assets().get<Animation>("guide/onion").parts) {
        // The poses are the onion_ parts that start switched off. Cutting the six characters of
        // the prefix leaves the pose's name.
        if (!part.name.starts_with("onion_") || part.active) continue;
        const std::string pose = part.name.substr(6);
        Object& guide = world.create({"guide", [](Object& root) { addPuppet(root, "guide/onion"); }});
        guide.add<OnionController>().ActualitzarOnion(pose);
        world.runFrame(0.1F);
        page.cells.push_back({guide.figure()->still(), pose});
        guide.remove();
    }
    return page;
}

Page pictures(World& world, const Names& sheets, const std::string& ending = "") {
    Page page{.aligned = false};
    for (const std::string& sheet : sheets) {
        for (const auto& [id, picture] : world.assets().get<Sheet>(sheet).pictures) {
            if (id.ends_with(ending)) page.cells.push_back({picture, id});
        }
    }
    return page;
}

Page emotes(World& world) {
    Names sheets = wholeCast(world.assets());
    // `wholeCast` gives bare names, but the sheets are looked up under cast/.
    for (std::string& sheet : sheets) sheet.insert(0, "cast/");
    return pictures(world, sheets, "_emote");
}

/// The frame that holds nearly every picture: one that flies off must not shrink all the others.
Rect commonFrame(const std::vector<Cell>& cells) {
    // How far the pictures reach along one axis. Negating the low edges turns both searches into
    // one for the greatest value.
    const auto reach = [&](int axis, float sign) {
        std::vector<float> all;
        for (const Cell& cell : cells)
            all.push_back(sign * (sign > 0 ? cell.picture.bounds.max : cell.picture.bounds.min)[axis]);
        std::sort(all.begin(), all.end());
        // With 40 cells this reads index 36 and passes over the 3 farthest; with 10 or fewer it
        // passes over none. The 20 is added outwards on each side. There must be at least one
        // cell, which `draw` checks first.
        return sign * (all[all.size() * 9 / 10] + 20);
    };
    return {{reach(0, -1), reach(1, -1)}, {reach(0, 1), reach(1, 1)}};
}

void draw(World& world, Page page, const std::string& path) {
    const int count = static_cast<int>(page.cells.size());
    if (count == 0) throw Error("there is nothing to show");
    const Rect frame = page.aligned ? commonFrame(page.cells) : Rect{{0, 0}, {1, 1}};
    const float tallness = frame.size().y / frame.size().x + 0.12F;
    // Aims at a sheet about 1.7 times as wide as it is high. For 30 cells of tallness 1.12 the
    // root of 57.1 is 7.6, so there are 8 columns and, rounding up, 4 rows.
    const int columns =
        page.columns > 0 ? page.columns : static_cast<int>(std::ceil(std::sqrt(count * tallness * 1.7F)));
    const Vec2 grid{columns, (count + columns - 1) / columns};
    constexpr float width = 2400;
    // Rounded to whole pixels, since the offscreen picture takes its size from here as integers: 8
    // columns and 4 rows at tallness 1.12 make 2400 by 1344.
    world.screenSize = {width, std::round(width / grid.x * tallness * grid.y)};

    Object& canvas = addCanvas(world.create({"sheet", [](Object&) {}}));
    addColour(canvas, "paper", palette::mint);
    // The same 0.12 of a cell's width that `tallness` set aside for the caption, in the canvas's
    // units.
    const float line = canvas.get<Canvas>().size().x / grid.x * 0.12F;
    for (int i = 0; i < count; ++i) {
        Cell& cell = page.cells[i];
        // A strip keeps its scale; in a line-up, whoever is too wide for a cell shrinks to fit it.
        Rect& bounds = cell.picture.bounds;
        if (page.aligned) bounds = page.columns > 0 ? frame : frame.including(bounds.min).including(bounds.max);
        // Rows count from the bottom, so the first cell goes to the top. In 8 columns and 4 rows,
        // cell 9 lands in column 1, row 2.
        const Vec2 corner{i % columns, grid.y - 1 - std::floor(i / grid.x)};
        Object& box = addBox(canvas, "cell", {{0, 0}, {0, 0}, corner / grid, (corner + 1.0F) / grid});
        // The image is given the address of the cell's picture, so the cells must stay where they
        // are until the page is drawn.
        Image& image = addImage(box, "picture", &cell.picture, filling({line / 4, line * 0.6F}, {0, line / 2}));
        image.silhouette = page.silhouettes;
        if (page.silhouettes) image.colour = palette::plum;
        addLabel(box, "caption", print(line * 0.7F),
                 {{0, line / 2}, {0, line}, anchor::bottomLeft, anchor::bottomRight}, cell.caption);
    }
    world.runFrame(0);
    Offscreen screen(world.assets(), static_cast<int>(world.screenSize.x), static_cast<int>(world.screenSize.y));
    screen.gpu().draw(world);
    screen.writePng(path);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Gives empty text for a missing argument, so that no branch reads past the end. Once
    // argument(1) has matched, args[0] is sure to exist.
    const auto argument = [&](std::size_t i) { return i < args.size() ? args[i] : ""; };
    const auto from = [&](std::size_t i) { return i < args.size() ? Names(args.begin() + i, args.end()) : Names{}; };
    try {
        World world({.assets = &threadAssets()});
        if (argument(1) == "cast") {
            draw(world, cast(world, from(2), {}), args[0]);
        } else if (argument(1) == "portraits") {
            draw(world, cast(world, from(2), {.aligned = false}, "head"), args[0]);
        } else if (argument(1) == "silhouettes") {
            draw(world, cast(world, from(2), {.silhouettes = true}), args[0]);
        } else if (argument(1) == "skins") {
            draw(world, skins(world, argument(2), argument(3), from(4)), args[0]);
        } else if (argument(1) == "clips") {
            draw(world, clips(world, argument(2), from(3)), args[0]);
        } else if (argument(1) == "poses") {
            draw(world, poses(world), args[0]);
        } else if (argument(1) == "pictures") {
            draw(world, pictures(world, from(2)), args[0]);
        } else if (argument(1) == "emotes") {
            draw(world, emotes(world), args[0]);
        } else {
            std::cerr << usage;
            // 2 stands for a request that was not understood, 1 for a failure on the way.
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
