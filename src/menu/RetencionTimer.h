#pragma once

#include "platform/ui/Label.h"
#include "store/AdsManager.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {

/// The wait between two of the shop's prizes. It goes by the wall clock from a moment that is kept in the store, so it
/// runs on while the game is closed.
class RetencionTimer : public Component, public PrizeCooldown {
public:
    /// Saves the store.
    void IniciarTimer() override;
    void Convertir_Temps_A_milisegons();

    void onEnable() override;
    void onFrame(float dt) override;

    Ref<Object> botoMirarAnunci;
    Ref<Label> tempsRestantMarcadorText, volverVerAnuncioText;
    float horesEspera = 1;
    float minutsEspera = 0;

private:
    void followStore();
    void setCounting(bool counting);
    float segonsRestants() const;

    Ref<DadesGuardadesManager> myDadesGuardadesManager;
    float tempsEspera_passat_a_milisegons = 0;
    bool comptaEnrereActivada = true;
    std::uint64_t momentComencarComptar_ticks = 0;
};

}  // namespace trunvale
