#pragma once

namespace trunvale {

class World;

/// Gives a new world the game's scenes, and has its first frame end on the logo.
void startGame(World& world);

}  // namespace trunvale
