/*
 * Hands one visitor to ten kinds of rival, kind by kind and not by their place in the race. The
 * visitor must compile for each kind, as a generic lambda does, and a new kind goes unseen until
 * it has a line here.
 */
#pragma once

#include "platform/scene/World.h"
#include "rivals/runners/AngryHungryWomanController.h"
#include "rivals/runners/CountryManController.h"
#include "rivals/runners/EvilOldLadyController.h"
#include "rivals/runners/FrightenedController.h"
#include "rivals/runners/NerdKidController.h"
#include "rivals/runners/OfficemanController.h"
#include "rivals/runners/OverprotectiveMumController.h"
#include "rivals/runners/Sportsman2Controller.h"
#include "rivals/runners/TeenagerController.h"
#include "rivals/runners/ThiefController.h"

namespace trunvale {

/// Visits the controller of every running rival who is still in the race.
template <class Visit>
void forEachRunner(const World& world, Visit visit) {
    // `visit` came in by value, so results should leave through references that it captures, as in
    // shouldUseWeapon.
    world.forEach<AngryHungryWomanController>(visit);
    world.forEach<CountryManController>(visit);
    world.forEach<EvilOldLadyController>(visit);
    world.forEach<FrightenedController>(visit);
    world.forEach<NerdKidController>(visit);
    world.forEach<OfficemanController>(visit);
    world.forEach<OverprotectiveMumController>(visit);
    world.forEach<Sportsman2Controller>(visit);
    world.forEach<TeenagerController>(visit);
    world.forEach<ThiefController>(visit);
}

}  // namespace trunvale
