/*
 * Places a level's rivals, figures, weapon boxes and triggers, and the look-alikes of the intro.
 * Tables indexed by kind turn each spawn into a template. Chained racers are placed relative to
 * the one before, so they must be created in the level's order, while fixed spawns carry their own
 * aisle and x. Each chained racer that has a look-alike also queues it, and EnemicsIntro sets out
 * that queue once the chain is complete.
 */
#include "level/NivellManager.h"
#include "platform/scene/World.h"
#include "rivals/figures/EmployeeController.h"
#include "rivals/runners/EvilOldLadyController.h"

namespace trunvale {
namespace {

using N = NivellManager;

// Member pointers let one constant table serve the templates, which belong to the manager and are
// looked up through it.
struct Racer {
    Template N::*rival;
    /// Evolutions have no look-alike in the intro.
    Template N::*intro = nullptr;
    /// How far from the centre line it may start.
    float spread = 2.4F;
};

/// In the order of ChainedKind.
constexpr std::array racers{
    Racer{&N::evilPrefab, &N::evilPrefab_intro},
    Racer{&N::evilPrefab, &N::evilPrefab_intro},  // the one who never attacks
    Racer{&N::officePrefab, &N::officePrefab_intro},
    Racer{&N::kidPrefab, &N::kidPrefab_intro, 1.7F},  // he needs room to wobble
    Racer{&N::teenPrefab, &N::teenPrefab_intro},
    Racer{&N::mumPrefab, &N::mumPrefab_intro},
    Racer{&N::countryPrefab, &N::countryPrefab_intro},
    Racer{&N::angryPrefab, &N::angryPrefab_intro},
    Racer{&N::thiefPrefab, &N::thiefPrefab_intro},
    Racer{&N::frightenedPrefab, &N::frightenedPrefab_intro},
    Racer{&N::sportsPrefab, &N::sportsPrefab_intro},
    Racer{&N::wheelchairPrefab},
    Racer{&N::robotPrefab},
    Racer{&N::poquemonPrefab},
    Racer{&N::goddessPrefab},
    Racer{&N::overprotectiveMumWithDaughterPrefab},
    Racer{&N::tractorPrefab},
    Racer{&N::cannibalPrefab},
    Racer{&N::comercialPrefab},
    Racer{&N::alienPrefab},
    Racer{&N::bodybuilderPrefab},
};
// Only the number of entries is checked. A new kind needs its entry at the same position as in
// ChainedKind.
static_assert(racers.size() == chainedKindNames.size());

/// In the order of FixedKind.
constexpr std::array fixedTemplates{
    &N::despistatPrefab,        &N::avarPrefab,          &N::happyPrefab,
    &N::employeeWomanPrefab,    &N::employeeManPrefab,   &N::sneethingPrefab,
    &N::caixaSindria_prefab,    &N::caixaTomates_prefab, &N::caixaSabatilles_prefab,
    &N::securityTrigger_prefab,
};
static_assert(fixedTemplates.size() == fixedKindNames.size());

// Where the look-alikes stand, filled in chain order. The negative x values put them behind the
// start of the aisles.
struct StartPoint {
    float x, z;
};

// clang-format off
constexpr std::array<StartPoint, 14> arrayPuntsInici{{
    {-9.33F, -1.04F}, {-15.63F, -1.04F}, {-8.37F, 0.44F}, {-13.73F, 0.5F}, {-13.73F, -1.63F}, {-20.05F, -1.06F},
    {-16.1F, -1.11F}, {-19.65F, 0.29F}, {-22.23F, -1.37F}, {-22.5F, 0.16F}, {-7.5F, -0.43F}, {-10.37F, 0.25F},
    {-25.53F, -1.04F}, {-10.61F, 0.33F},
}};
// clang-format on

constexpr float chainClearance = 10;
constexpr float sonsLead = 3;

}  // namespace

void NivellManager::Crear(const ChainedSpawn& spawn) {
    // With the previous racer at 100, a factor of 1.5 and a distance of 20, this one stands at
    // 130.
    const float x = posicioEnemicAnterior + factorDistanciaEnemics * spawn.distance;
    // A racer at or beyond this limit is dropped without moving the chain's end, so the next
    // distance still counts from the last racer placed. With the wall at 410, the limit is 400.
    if (x >= posicioEnXParetFinal - chainClearance) return;

    const Racer& racer = racers[static_cast<std::size_t>(spawn.kind)];
    // Each call draws its own z, so a racer and a companion made with it seldom line up.
    const auto createAt = [&](const Template& from, float startX) -> Object& {
        return world().create(from, Vec3{startX, 0, world().random().between(-racer.spread, racer.spread)});
    };
    Object& rival = createAt(this->*racer.rival, x);
    // Both kinds share one template, so the difference is made on the created object.
    if (spawn.kind == ChainedKind::Evil_noAtaca) rival.get<EvilOldLadyController>().esUnEnemicQueAtaca = false;
    if (spawn.kind == ChainedKind::OverprotectiveMumWithSon) {
        createAt(overprotectiveSonPrefab, posicioEnemicAnterior + spawn.distance + sonsLead);
    }
    // The pointer refers to a template held by this manager, so it stays valid for as long as the
    // manager does. Racers of the same kind queue the same template again.
    if (racer.intro) llistaPersonatgesIntro.push_back(&(this->*racer.intro));
    posicioEnemicAnterior = x;
}

const Template& NivellManager::templateOf(FixedKind kind) const {
    return this->*fixedTemplates[static_cast<std::size_t>(kind)];
}

void NivellManager::Crear(const FixedSpawn& spawn) {
    // The spawn's z is an offset from its aisle's centre line.
    Object& created =
        world().create(templateOf(spawn.kind), Vec3{spawn.x, 0, LiniaDesarreglada(spawn.aisle) + spawn.z});
    if (spawn.kind == FixedKind::EmployeeMan) {
        created.get<EmployeeController>().NumeroZonesFregatQueCrea(spawn.wetPatches);
    }
}

void NivellManager::EnemicsIntro() {
    // Look-alikes beyond the start points are left out: a queue of 20 shows the first 14, and a
    // queue of 5 uses the first five points.
    const std::size_t shown = std::min(llistaPersonatgesIntro.size(), arrayPuntsInici.size());
    for (std::size_t i = 0; i < shown; ++i) {
        world().create(*llistaPersonatgesIntro[i], Vec3{arrayPuntsInici[i].x, 0, arrayPuntsInici[i].z});
    }
}

}  // namespace trunvale
