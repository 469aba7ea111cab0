/*
 * Adds up the distance travelled each frame and puts the object there on its path.
 */
#include "run/SeguirPath.h"

#include "platform/scene/Object.h"
#include "platform/scene/Path.h"

namespace trunvale {

void SeguirPath::onFrame(float dt) {
    distanceTravelled += speed * dt;
    object().setPosition(path->pointAtDistance(distanceTravelled));
}

}  // namespace trunvale
