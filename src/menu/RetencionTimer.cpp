/*
 * Runs a countdown from a moment kept in the store. IniciarTimer writes and saves the moment,
 * followStore copies it and swaps the button for the countdown, and onFrame rewrites the text
 * until the wait is over. A moment of 0 means that no wait was started.
 */
#include "menu/RetencionTimer.h"

#include <fmt/core.h>

#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr std::uint64_t ticksPerMillisecond = 10'000;

}  // namespace

void RetencionTimer::onEnable() {
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
    Convertir_Temps_A_milisegons();
    followStore();
}

void RetencionTimer::Convertir_Temps_A_milisegons() {
    // 1 hour and 0 minutes give 60 * 60 * 1000 = 3,600,000.
    tempsEspera_passat_a_milisegons = (horesEspera * 60 + minutsEspera) * 60 * 1000;
}

void RetencionTimer::IniciarTimer() {
    myDadesGuardadesManager->ticksMomentApretarAnunci = world().services().wallClock();
    myDadesGuardadesManager->SaveDades();
    followStore();
}

void RetencionTimer::followStore() {
    momentComencarComptar_ticks = myDadesGuardadesManager->ticksMomentApretarAnunci;
    setCounting(momentComencarComptar_ticks != 0);
}

void RetencionTimer::onFrame(float /*dt*/) {
    // A reset clears the store's moment in the middle of a wait.
    if (momentComencarComptar_ticks != myDadesGuardadesManager->ticksMomentApretarAnunci) followStore();
    if (!comptaEnrereActivada) return;
    const float left = segonsRestants();
    // The stored moment is left as it is. The copy still equals it, so followStore does not start
    // the same wait again on the next frame.
    if (left <= 0) return setCounting(false);
    const int whole = static_cast<int>(left);
    // Whole minutes, rounded down: 5400 seconds read "1h 30min", and the last minute reads "0h
    // 0min".
    tempsRestantMarcadorText->setText(fmt::format("{}h {}min", whole / 3600, whole % 3600 / 60));
}

float RetencionTimer::segonsRestants() const {
    // The difference is enormous, and the wait over, if the clock is set back to before its start.
    const std::uint64_t ticks = world().services().wallClock() - momentComencarComptar_ticks;
    const std::uint64_t elapsedMilliseconds = ticks / ticksPerMillisecond;
    return (tempsEspera_passat_a_milisegons - static_cast<float>(elapsedMilliseconds)) / 1000;
}

void RetencionTimer::setCounting(bool counting) {
    comptaEnrereActivada = counting;
    botoMirarAnunci->setActive(!counting);
    tempsRestantMarcadorText->object().setActive(counting);
    volverVerAnuncioText->object().setActive(counting);
}

}  // namespace trunvale
