#pragma once

#include "platform/animation/Animator.h"
#include "platform/scene/Template.h"

// What the rivals throw, spill, leave behind and put on the screen.

namespace trunvale {

/// Hidden until it is told to play "woman" or "spear".
Animator& addLandingMark(Object& root);

Template fumPrefab();
Template squashedLadyPrefab(bool avall);
Template mobilTrencatPrefab();
Template llancaPrefab();
Template fruitesPrefab();
Template desinfectantPrefab(bool alien);
Template blurMovimentRapidPrefab();
Template monedesPrefab();
Template fregatPrefab();

// These are made under the camera.
Template explosioPrefab();
Template llamaradaPrefab();
Template mocsPrefab();

}  // namespace trunvale
