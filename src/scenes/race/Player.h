#pragma once

namespace trunvale {

class Object;
class ProtagonistaController;

/// The player at the start, with the zones that travel along and the templates of the weapons.
ProtagonistaController& addPlayer(Object& scene);

}  // namespace trunvale
