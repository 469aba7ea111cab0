/*
 * Builds the chosen level from its chapter's record when the scene starts. The record supplies the
 * wall, the number of aisles, the rows and the rivals, and applying it fills the fields that the
 * later steps read: the intro line-up, the wall and finish, and the shelves. The same fields then
 * answer questions about positions during the run. Creation of props and rivals is left to the
 * CrearFila and Crear methods.
 */
#include "level/NivellManager.h"

#include "level/EstanteriesController.h"
#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/scene/World.h"
#include "run/Lanes.h"
#include "run/PararPerExplicacioController.h"
#include "run/PartidaManager.h"
#include "store/DadesGuardadesManager.h"

namespace trunvale {
namespace {

static_assert(Chapter::count == chapterCount, "every chapter of the store has its file");

/// From the end of the last aisle.
constexpr float finishDistance = 20;

}  // namespace

void NivellManager::onStart() {
    myPartidaManager = world().find<PartidaManager>();
    if (controlatDesDeLEditor) {
        capitolActual = capitolTriatEditor;
        nivellActual = nivellTriatEditor;
    } else {
        const auto& store = world().find<DadesGuardadesManager>();
        capitolActual = store.capitolTriat;
        nivellActual = store.nivellTriat;
    }

    // The order matters. Applying the level collects the look-alikes that EnemicsIntro places and
    // sets the wall and aisle count that the steps below use. The shelf groups come last, as they
    // read the wall in their own start.
    InicialitzarNivell();
    EnemicsIntro();
    placeWallAndFinish();
    myPartidaManager->DonarNumeroPasillos(numeroDePasillos);
    for (const Ref<Object>& group : estanteries_grup) group->setActive(true);
}

void NivellManager::InicialitzarNivell() {
    // If no chapter is found, the fields keep their defaults: a wall at 410 and no aisles.
    if (const Chapter* chapter = Chapter::find(world().assets(), capitolActual)) InicialitzarCapitol(*chapter);
}

void NivellManager::InicialitzarCapitol(const Chapter& chapter) {
    // Set before the level is applied, because each chained racer's distance is multiplied by it.
    factorDistanciaEnemics = chapter.spacing;
    if (const LevelRecord* level = chapter.findLevel(nivellActual)) apply(*level);
}

void NivellManager::apply(const LevelRecord& level) {
    if (level.entrance) DistribucioCaixersPrincipi(static_cast<int>(*level.entrance));
    for (const std::string& button : level.hiddenButtons) myPartidaManager->DesactivarBoto(button);
    if (!level.hasFinalStretch) faltaPocTrigger->setActive(false);
    if (level.releaseX) moureEnemicsTrigger->setPosition({*level.releaseX, 0, 0});
    for (const ExplanationTrigger& trigger : level.explanations) {
        const Vec3 position{trigger.x, 0, LiniaDesarreglada(trigger.aisle)};
        Object& created = world().create(explicacionsTrigger_prefab, position);
        created.get<PararPerExplicacioController>().explicacio = trigger.key;
    }

    // Rows and the chain are cut to fit these two.
    posicioEnXParetFinal = level.wall;
    numeroDePasillos = level.aisles;

    // The position in the list decides the aisle: the first row furnishes aisle 1. A number
    // without a template still uses up its aisle and leaves it bare.
    int aisle = 1;
    for (const int row : level.rows) CrearFila(aisle++, row);
    for (const ChainedSpawn& spawn : level.chain) Crear(spawn);
    for (const FixedSpawn& spawn : level.fixed) Crear(spawn);
}

void NivellManager::DistribucioCaixersPrincipi(int numDistribucio) {
    // A number outside 0 to 2 matches no case and switches nothing on.
    switch (static_cast<Entrance>(numDistribucio)) {
        case Entrance::Baix: caixersEntradaBaix->setActive(true); break;
        case Entrance::Mig: caixersEntradaMig->setActive(true); break;
        case Entrance::Dalt: caixersEntradaDalt->setActive(true); break;
    }
}

void NivellManager::placeWallAndFinish() {
    const Vec3 wall = paretFinal->position();
    paretFinal->setPosition({posicioEnXParetFinal, wall.y, wall.z});

    // Without a valid aisle count the finish stays where the scene put it, though the wall has
    // already been moved.
    if (numeroDePasillos < 1 || numeroDePasillos > Chapter::mostAisles) return;
    // The run changes direction at each turn, so odd aisles end at the wall and even ones back at
    // the start. With the wall at 410, three aisles put the finish at x 390 and two put it at x
    // 20.
    const bool finishesAtWall = numeroDePasillos % 2 != 0;
    const float x = finishesAtWall ? posicioEnXParetFinal - finishDistance : finishDistance;
    meta->setPosition({x, 0, LiniaDesarreglada(numeroDePasillos)});
    if (!finishesAtWall) meta->get<Animator>().setTrigger("metaEsquerraTrigger");
}

Vec3 NivellManager::DemanarPosicioCarregarMeta() const {
    return puntCarregar->position();
}

void NivellManager::ActualitzarIteracioEstanteries() {
    // A group stops leaping once its count reaches its maximum, and its next threshold is worked
    // out from the count, so both start afresh for the new direction.
    for (const Ref<Object>& group : estanteries_grup) group->get<EstanteriesController>().iteracio = 0;
}

float NivellManager::LiniaDesarreglada(int liniaArreglada) {
    if (liniaArreglada < 1 || liniaArreglada > Chapter::mostAisles) return 0;
    return lanes::zOf(liniaArreglada);
}

int NivellManager::LiniaArreglada(float linia) {
    const int aisle = lanes::aisleAt(linia);
    return aisle <= Chapter::mostAisles ? aisle : 0;
}

}  // namespace trunvale
