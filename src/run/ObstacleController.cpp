/*
 * When an alarm zone enters a prop that may warn, passes on the z midway between the prop's edges:
 * -1 and 2 give 0.5.
 */
#include "run/ObstacleController.h"

#include "platform/scene/World.h"
#include "run/PartidaManager.h"
#include "run/Tags.h"

namespace trunvale {

void ObstacleController::onEnter(Object& other) {
    if (other.tag() != tags::detectorAlarma || !calAvisar) return;
    const float middle = (DemanarPuntMesAltObjecte() + DemanarPuntMesBaixObjecte()) / 2;
    world().find<PartidaManager>().MostrarAlarmaObstacle(Warning::Prop, middle);
}

}  // namespace trunvale
