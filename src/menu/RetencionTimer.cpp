#include "menu/RetencionTimer.h"

#include <fmt/core.h>

#include "platform/scene/World.h"

namespace trunvale {
namespace {

constexpr std::uint64_t ticksPerMillisecond = 10'000;

}  // namespace

void RetencionTimer::onEnable() {
    myDadesGuardadesManager = world().find<DadesGuardadesManager>();
    setCounting(myDadesGuardadesManager->ticksMomentApretarAnunci != 0);
}

void RetencionTimer::IniciarTimer() {
    myDadesGuardadesManager->ticksMomentApretarAnunci = world().services().wallClock();
    myDadesGuardadesManager->SaveDades();
    setCounting(true);
}

void RetencionTimer::onFrame(float /*dt*/) {
    if (!comptaEnrereActivada) return;
    const float left = segonsRestants();
    if (left <= 0) return setCounting(false);
    const int whole = static_cast<int>(left);
    tempsRestantMarcadorText->setText(fmt::format("{}h {}min", whole / 3600, whole % 3600 / 60));
}

float RetencionTimer::segonsRestants() const {
    // The difference is enormous, and the wait over, once a reset has cleared the moment or the clock is set back.
    const std::uint64_t ticks = world().services().wallClock() - myDadesGuardadesManager->ticksMomentApretarAnunci;
    const std::uint64_t elapsedMilliseconds = ticks / ticksPerMillisecond;
    const float waitMilliseconds = (horesEspera * 60 + minutsEspera) * 60 * 1000;
    return (waitMilliseconds - static_cast<float>(elapsedMilliseconds)) / 1000;
}

void RetencionTimer::setCounting(bool counting) {
    comptaEnrereActivada = counting;
    botoMirarAnunci->setActive(!counting);
    tempsRestantMarcadorText->object().setActive(counting);
    volverVerAnuncioText->object().setActive(counting);
}

}  // namespace trunvale
