#pragma once

#include "scenes/kit/Widgets.h"

// What dresses the screens of the menus and of the race: backdrops, light, and figures that are only for show.
namespace trunvale {

class OnionController;
class Sprite;

/// A picture at its own size, with its pivot at that place.
Sprite& addSprite(Object& parent, std::string name, std::string_view picture, Vec2 at = Vec2{0}, float scale = 1);
/// Plays a clip of ui/motions on the object each time it is shown, from that many seconds in.
Animator& addMotion(Object& object, std::string_view clip, float from = 0);

/// Covers its parent with drifting wallpaper, and keeps touches from whatever lies behind.
Object& addBackdrop(Object& parent, std::string name, Colour colour);
/// Turning rays behind something worth looking at.
Object& addShine(Object& parent, std::string name, Vec2 at, float size, Colour colour);
Object& addConfetti(Object& parent);

/// One of the cast in that skin, which starts on that clip each time it is shown.
Animator& addActor(Object& parent, const std::string& puppet, std::string_view clip, Vec2 feet, float scale,
                   int skin = 0);
/// The guide, with his shadow. Without a pose he waits to be given one.
OnionController& addOnion(Object& parent, Vec2 feet, float scale, std::string pose = {});

}  // namespace trunvale
