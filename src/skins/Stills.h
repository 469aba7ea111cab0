#pragma once

#include <string>

#include "platform/render/Picture.h"
#include "store/Character.h"

namespace trunvale {

class World;

/// A moment of one of the cast's puppets.
struct Still {
    std::string puppet;  // such as "office"
    int skin = 0;
    std::string clip = "idle";
    float seconds = 0;
    /// Only this part and what hangs on it; empty for the whole figure.
    std::string part;
};

/// A picture that Sprites and Images show like any other, with its pivot at the puppet's origin. It is made of the
/// puppet's own pictures, so it takes no texture memory and cannot drift apart from the puppet.
const Picture& pictureOf(World& world, const Still& still);

const Picture& portraitOf(World& world, const std::string& puppet, int skin = 0);

/// Where the face is in the picture of a whole figure, without its hair and hat.
Rect faceIn(World& world, Still still);

/// The whole figure, in bounds that frame its head and shoulders: whatever shows it has to cut off the rest.
const Picture& bustOf(World& world, const Still& still);

/// The puppet that stands for a character; for the employees, the man.
std::string puppetOf(Character who);

/// A character's coin: the blank one with its face on it.
const Picture& coinOf(World& world, Character who);

}  // namespace trunvale
