/*
 * Works out only a speed across the aisle, which the caller must apply. dodge sets it on contact
 * with a prop, and headBack gives way while dodge's flag is up. The caller has to clear that flag
 * after use, or the return never starts.
 */
#include "rivals/OwnLine.h"

#include "run/ObstacleController.h"

namespace trunvale {
namespace {

constexpr float nearEnough = 0.2F;
constexpr float dodgeSpeed = 20;

bool overlaps(float z, float low, float high) {
    return z + OwnLine::puntBaix < high && z + OwnLine::puntAlt > low;
}

}  // namespace

bool OwnLine::headBack(float z) {
    if (estaEsquivantObstacle) return false;
    if (z > lineaPropia + nearEnough) {
        velocitatEsquivarObstacle = -returnSpeed;
    } else if (z < lineaPropia - nearEnough) {
        velocitatEsquivarObstacle = returnSpeed;
    } else {
        velocitatEsquivarObstacle = 0;
    }
    return velocitatEsquivarObstacle == 0;
}

bool OwnLine::dodge(const Object& prop, float z) {
    estaEsquivantObstacle = true;
    const auto& obstacle = prop.get<ObstacleController>();
    const float low = obstacle.DemanarPuntMesBaixObjecte();
    const float high = obstacle.DemanarPuntMesAltObjecte();
    if (!overlaps(z, low, high)) {
        // Just below the prop the speed is kept: with low 2 and clearanceBelow 0.5, z 1.3 puts the
        // top at 1.8 and the dodge goes on, while z 0.9 stops it.
        if (z + puntBaix > high || z + puntAlt < low - clearanceBelow) velocitatEsquivarObstacle = 0;
        return false;
    }
    const int side = obstacle.anarSempreAmuntOAvall;
    // Side 0 takes the nearer edge: a prop from 0 to 2 with z 1.5 gives 1.5 > 0.5, so up. A tie
    // goes down.
    const bool upwards = side == 1 || (side == 0 && z - low > high - z);
    velocitatEsquivarObstacle = upwards ? dodgeSpeed : -dodgeSpeed;
    return true;
}

bool OwnLine::isInTheWay(const Object& prop, float z) {
    const auto& obstacle = prop.get<ObstacleController>();
    return overlaps(z, obstacle.DemanarPuntMesBaixObjecte(), obstacle.DemanarPuntMesAltObjecte());
}

}  // namespace trunvale
