#pragma once

#include "platform/scene/Object.h"

namespace trunvale {

/// A prop in the way: it tells the racers how far it reaches, and warns the player whose alarm zone touches it.
class ObstacleController : public Component {
public:
    /// Markers: at its lowest z and low-x end, at its highest z, and at its high-x end.
    Ref<Object> puntBaix, puntAlt, puntLlargada;
    /// The side on which rivals pass it: 1 towards +z, -1 towards -z, 0 the nearer one.
    int anarSempreAmuntOAvall = 0;
    bool calAvisar = true;

    float DemanarPuntMesBaixObjecte() const { return puntBaix->position().z; }
    float DemanarPuntMesAltObjecte() const { return puntAlt->position().z; }
    float DemanarLlargadaObjecte() const { return puntLlargada->position().x - puntBaix->position().x; }
    int DemanarSiAnarSempreAmuntOAvall() const { return anarSempreAmuntOAvall; }
    void FaAnarAmuntOAvall(int valor) { anarSempreAmuntOAvall = valor; }

    void onEnter(Object& other) override;
};

}  // namespace trunvale
