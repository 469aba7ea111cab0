/*
 * Makes still pictures of puppets by posing a temporary one, and builds busts and coins on top of
 * them. pictureOf is the base: it remembers each still under a name made of its settings, and the
 * other functions ask it for whole figures or single parts. Busts and coins are remembered too,
 * and their makers request other remembered pictures while they run, so Assets::remember has to
 * allow nested calls.
 */
#include "skins/Stills.h"

#include <fmt/format.h>

#include "platform/animation/Animation.h"
#include "platform/files/Assets.h"
#include "platform/render/Figure.h"
#include "platform/scene/World.h"
#include "skins/Skins.h"

namespace trunvale {
namespace {

constexpr float faceOnCoin = 142;
/// With hair and hat, which may overlap the rim.
constexpr float headOnCoin = 196;
// The side of the square frame round a bust.
constexpr float bustSize = 260;

Picture take(World& world, const Still& still) {
    Picture picture;
    const auto pose = [&](Object& model) {
        // Dressing comes before the pose and the still, so the picture shows the chosen skin. The
        // puppet exists only for this and is removed as soon as create returns, by which time
        // picture must be filled.
        Animator& puppet = addPuppet(model, "cast/" + still.puppet);
        dressIn(still.skin, puppet);
        puppet.play(still.clip, still.seconds);
        picture = model.figure()->still(still.part.empty() ? nullptr : &model.descendant(still.part));
    };
    world.create({still.puppet, pose}).remove();
    return picture;
}

}  // namespace

const Picture& pictureOf(World& world, const Still& still) {
    // The ranking asks at every overtaking, so finding one again must not allocate.
    fmt::memory_buffer name;
    // Each field of Still is part of the name. A new field that alters the picture has to be added
    // here, or different stills would share one entry.
    fmt::format_to(std::back_inserter(name), "{} {} {} {} {}", still.puppet, still.skin, still.clip, still.seconds,
                   still.part);
    return world.assets().remember<Picture>({name.data(), name.size()}, [&] { return take(world, still); });
}

const Picture& portraitOf(World& world, const std::string& puppet, int skin) {
    return pictureOf(world, {.puppet = puppet, .skin = skin, .part = "head"});
}

Rect faceIn(World& world, Still still) {
    // The still is taken by value because its part is replaced here.
    still.part = still.puppet == "happy" ? "pareCap" : "cap";
    return pictureOf(world, still).bounds;
}

const Picture& bustOf(World& world, const Still& still) {
    const std::string name = fmt::format("bust of {} {} {} {}", still.puppet, still.skin, still.clip, still.seconds);
    return world.assets().remember<Picture>(name, [&] {
        Picture picture = pictureOf(world, still);
        Vec2 middle = faceIn(world, still).centre() + Vec2{0, 12};
        // What flies about the head, such as a butterfly, hangs from no part of the figure, and is the joke of the
        // picture: the frame then centres on the head and it together, so that both are whole.
        Still piece = still;
        piece.part = "head";
        Rect held = pictureOf(world, piece).bounds;
        bool flies = false;
        for (const Animation::Part& rigged : world.assets().get<Animation>("cast/" + still.puppet).parts) {
            if (rigged.parent >= 0 || !rigged.picture) continue;
            piece.part = rigged.name;
            const Rect drawn = pictureOf(world, piece).bounds;
            // Only pieces that reach into the frame's height count. With middle.y at 300 the frame
            // spans 170 to 430, so a piece that ends at 160 is passed over.
            if (drawn.empty() || drawn.max.y < middle.y - bustSize / 2 || drawn.min.y > middle.y + bustSize / 2)
                continue;
            held = held.including(drawn.min).including(drawn.max);
            flies = true;
        }
        // Only x moves; the height still follows the face, and the frame keeps its size.
        if (flies) middle.x = held.centre().x;
        picture.bounds = {middle - bustSize / 2, middle + bustSize / 2};
        return picture;
    });
}

std::string puppetOf(Character who) {
    // The key "employees" names the character in the store, but no single puppet.
    return std::string(who == Character::employees ? "employeeMan" : characterKeys[who]);
}

const Picture& coinOf(World& world, Character who) {
    const std::string name = "coin_" + std::string(characterKeys[who]);
    return world.assets().remember<Picture>(name, [&] {
        const Picture& blank = world.assets().picture("ui/kit/coin");
        const Picture& head = portraitOf(world, puppetOf(who));
        const Rect face = faceIn(world, {.puppet = puppetOf(who)});
        const auto extent = [](const Rect& rect) { return std::max(rect.size().x, rect.size().y); };
        // The tighter limit wins. A face 100 across allows 1.42 and a head 160 across allows
        // 1.225, so the scale is 1.225 and the hat stays within its limit.
        const float scale = std::min(faceOnCoin / extent(face), headOnCoin / extent(head.bounds));
        const Vec2 middle = (face.centre() + head.bounds.centre()) * 0.5F;
        // The pieces point at the blank and the head, so both must outlive the coin. Moving by
        // -middle * scale puts the point halfway between the face's and the head's centres on the
        // coin's origin.
        return Picture{.name = name,
                       .bounds = blank.bounds,
                       .pieces = {{&blank}, {&head, Affine::from(-middle * scale, 0, Vec2{scale})}}};
    });
}

}  // namespace trunvale
