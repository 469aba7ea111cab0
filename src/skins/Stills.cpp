#include "skins/Stills.h"

#include <fmt/format.h>

#include "platform/files/Assets.h"
#include "platform/render/Figure.h"
#include "platform/scene/World.h"
#include "skins/Skins.h"

namespace trunvale {
namespace {

constexpr float faceOnCoin = 150;

Picture take(World& world, const Still& still) {
    Picture picture;
    const auto pose = [&](Object& model) {
        Animator& puppet = addPuppet(model, "cast/" + still.puppet);
        if (SkinTable::exists(world.assets(), still.puppet)) model.add<Skins>(puppet).TriarSkinAlMenu(still.skin);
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
    fmt::format_to(std::back_inserter(name), "{} {} {} {} {}", still.puppet, still.skin, still.clip, still.seconds,
                   still.part);
    return world.assets().remember<Picture>({name.data(), name.size()}, [&] { return take(world, still); });
}

const Picture& portraitOf(World& world, const std::string& puppet, int skin) {
    return pictureOf(world, {.puppet = puppet, .skin = skin, .part = "head"});
}

std::string puppetOf(Character who) {
    return std::string(who == Character::employees ? "employeeMan" : characterKeys[who]);
}

const Picture& coinOf(World& world, Character who) {
    const std::string name = "coin_" + std::string(characterKeys[who]);
    return world.assets().remember<Picture>(name, [&] {
        const Picture& blank = world.assets().picture("ui/kit/coin");
        const Picture& face = portraitOf(world, puppetOf(who));
        const float scale = faceOnCoin / std::max(face.bounds.size().x, face.bounds.size().y);
        return Picture{.name = name,
                       .bounds = blank.bounds,
                       .pieces = {{&blank}, {&face, Affine::from(-face.bounds.centre() * scale, 0, Vec2{scale})}}};
    });
}

}  // namespace trunvale
