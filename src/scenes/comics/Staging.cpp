/*
 * Turns a comic panel's data into objects. addThings walks the entries in order and hands each to
 * addThing, which makes a holder for place, scale and turn, lets addContent fill it according to
 * the keys it finds, and then tints it and may set it moving. An entry that names a setting leads
 * back into addThings with that setting's own list, so settings may hold settings. Data is written
 * with y down and turned to y up by pointOf. Data that can't be used is reported with fail on the
 * entry or value concerned.
 */
#include "scenes/comics/Staging.h"

#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "scenes/kit/Widgets.h"
#include "skins/Skins.h"

namespace trunvale {
namespace {

constexpr int inFrontOfItsBearer = 500;

/// A number stands for both.
Vec2 pairOf(const Data& data) {
    // A lone 2 gives {2, 2}, while a pair gives its own two numbers.
    return data.isNumber() ? Vec2{data.number()} : Vec2{data.at(0).number(), data.at(1).number()};
}

/// White if it is left out.
Colour colourOf(const Data& table, std::string_view key) {
    const std::optional<Colour> colour = Colour::parse(table.text(key, "#FFFFFF"));
    if (!colour) table[key].fail("is not a colour");
    return *colour;
}

/// The comics' own pictures are named without their folder: "props/germ".
const Picture& pictureNamed(Assets& assets, const Data& data) {
    const std::string& name = data.text();
    // True for a name with one slash or none: "props/germ" becomes "comics/props/germ", while
    // "ui/kit/shadow" has two and is taken as it stands.
    const bool own = name.find('/') == name.rfind('/');
    const Picture* picture = assets.tryPicture(own ? "comics/" + name : name);
    if (!picture) data.fail("there is no such picture as '" + name + "'");
    return *picture;
}

/// An animation that starts on one clip and never leaves it, whatever its state machine would do in a race.
const Animation& heldOn(Assets& assets, const std::string& name, const std::string& clip, const Data& where) {
    // The key joins both names, since each clip needs a held version of its own. The changes below
    // are made to a copy, so the animation that others get stays as it was.
    return assets.remember<Animation>(name + " " + clip, [&] {
        Animation held = assets.get<Animation>(name);
        const auto found = std::find_if(held.clips.begin(), held.clips.end(), [&](auto& c) { return c.name == clip; });
        if (found == held.clips.end()) where.fail(name + " has no clip '" + clip + "'");
        // Makes sure there is a front layer to replace, even if the animation came without any.
        held.layers.resize(std::max<std::size_t>(held.layers.size(), 1));
        // Replaces the whole layer, not just its start, so nothing else it was set to survives.
        // Layers after the first are kept.
        held.layers.front() = {.start = static_cast<int>(found - held.clips.begin())};
        held.realTime = true;
        return held;
    });
}

/// Keeps like things in one panel from moving in step.
float paceOf(const Object& thing) {
    // The thing is already among its parent's children, so the first gets 0.92, the fourth 1.13
    // and the fifth 0.85, after which the paces repeat.
    return 0.85F + 0.07F * static_cast<float>(thing.parent()->childCount() % 5);
}

// Parts are looked up by name below the figure. Hiding comes before showing, so a part named in
// both lists ends up shown.
void pose(Object& figure, const Data& data) {
    for (const Data& part : data.items("hide")) figure.descendant(part.text()).setActive(false);
    for (const Data& part : data.items("show")) figure.descendant(part.text()).setActive(true);
    for (const Data& angle : data.items("turn")) {
        Object& joint = figure.descendant(angle.key());
        // Adds to the turn the joint already has, with the sign reversed as for "rot": 30 on a
        // joint at 10 leaves it at -20.
        joint.setLocalRotation(joint.localRotation() - Vec3{0, 0, angle.number()});
    }
    for (const Data& picture : data.items("swap")) {
        // An empty name takes the picture away. It has to be tested first, as pictureNamed would
        // look it up and fail.
        figure.descendant(picture.key()).get<Sprite>().picture =
            picture.text().empty() ? nullptr : &pictureNamed(figure.world().assets(), picture);
    }
}

void addFigure(Object& thing, const std::string& animation, const Data& data) {
    Assets& assets = thing.world().assets();
    const std::string clip = data.text("clip", "idle");
    Object& figure = thing.addChild("figure");
    Animator& puppet = addPuppet(figure, heldOn(assets, animation, clip, data)).ignoreOtherEvents();
    if (data.find("who")) dressIn(data.integer("skin", 0), puppet);
    pose(figure, data);
    puppet.speed = paceOf(thing);
    // The clip is started at the given moment before the animator is switched off, so the figure
    // stays in that moment instead of playing on.
    if (const Data* moment = data.find("freeze")) {
        puppet.play(clip, moment->number());
        puppet.setEnabled(false);
    }
    puppet.settle();
}

void addPicture(Object& thing, const Data& data) {
    const Picture& picture = pictureNamed(thing.world().assets(), data["picture"]);
    // With a size the picture is stretched to exactly that. Without one it is a sprite, and only
    // then does "order" count.
    if (const Data* size = data.find("size")) {
        addImage(thing, "picture", &picture, {.size = pairOf(*size)}, Image::Fit::Stretch);
    } else {
        thing.addChild("picture").add<Sprite>(&picture, data.integer("order", inFrontOfItsBearer));
    }
}

// The first key found in this sequence decides, so an entry with both "who" and "picture" shows
// only the figure. An entry with none of the others is taken for a picture.
void addContent(Object& thing, const Data& data) {
    Assets& assets = thing.world().assets();
    if (const Data* setting = data.find("setting")) {
        const auto& settings = assets.remember<Data>("settings", [&] { return assets.parse("comics/settings.toml"); });
        addThings(thing, settings[setting->text()]);
    } else if (const Data* who = data.find("who")) {
        // Here y is already up, so a figure written at y = 200 stands and gets a shadow, while one
        // at -50 or with any "rot" gets none. The shadow is added first to lie behind the figure.
        const bool stands = !data.find("rot") && pointOf(data, "at").y <= 0;
        if (stands) addImage(thing, "shadow", "ui/kit/shadow", {{0, 2}, {260, 50}}, Image::Fit::Stretch);
        addFigure(thing, "cast/" + who->text(), data);
    } else if (const Data* puppet = data.find("puppet")) {
        addFigure(thing, puppet->text(), data);
    } else if (const Data* tile = data.find("tile")) {
        addImage(thing, "picture", &pictureNamed(assets, *tile), {.size = pairOf(data["size"])}, Image::Fit::Tile);
    } else if (data.find("colour")) {
        addColour(thing, "picture", colourOf(data, "colour"), {.size = pairOf(data["size"])});
    } else if (const Data* sound = data.find("sound")) {
        addLabel(thing, "sound", heading(90, palette::yellow), {.size = {1000, 200}}, sound->text());
    } else {
        addPicture(thing, data);
    }
}

Object& addThing(Object& parent, const Data& data) {
    data.allowOnly({"setting", "who",  "puppet", "picture", "tile", "colour", "sound",  "name",
                    "at",      "rot",  "scale",  "flip",    "size", "tint",   "motion", "on",
                    "order",   "skin", "clip",   "freeze",  "hide", "show",   "turn",   "swap"});
    Object& thing = parent.addChild(data.text("name", data.text("who", "thing")), {pointOf(data, "at"), 0});
    // Flipping negates only x, so a scale of 2 becomes {-2, 2}.
    const Vec2 scale = data.find("scale") ? pairOf(data["scale"]) : Vec2{1};
    thing.setLocalScale({data.boolean("flip", false) ? -scale.x : scale.x, scale.y, 1});
    thing.setLocalRotation({0, 0, -data.number("rot", 0)});
    addContent(thing, data);

    const Colour tint = colourOf(data, "tint");
    // The tint's alpha goes to the opacity and is set to 1 in the colour, so that it does not
    // count twice.
    thing.opacity = tint.a;
    thing.pose.tint = tint.withAlpha(1);
    if (const Data* motion = data.find("motion")) {
        const Animation& animation = heldOn(thing.world().assets(), "comics/motions", motion->text(), data);
        // The motion goes on the single child, which leaves the holder's own place, scale and turn
        // alone. A standing figure is refused for its shadow, which is a second child, and others
        // for the animator they already have.
        if (thing.childCount() != 1 || thing.child(0).animator()) data.fail("only a prop or a sound has a motion");
        thing.child(0).add<Animator>(animation).speed = paceOf(thing);
    }
    return thing;
}

}  // namespace

// Entries with "on" hang from a part of the latest entry without it and never become the bearer
// themselves, so several in a row share one bearer. One that comes first looks for its part in the
// stage.
void addThings(Object& stage, const Data& things) {
    const Object* bearer = &stage;
    for (const Data& data : things.items()) {
        if (const Data* part = data.find("on")) {
            addThing(bearer->descendant(part->text()), data);
        } else {
            bearer = &addThing(stage, data);
        }
    }
}

Vec2 pointOf(const Data& table, std::string_view key, Vec2 otherwise) {
    const Data* point = table.find(key);
    return (point ? pairOf(*point) : otherwise) * Vec2{1, -1};
}

}  // namespace trunvale
