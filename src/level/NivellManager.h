#pragma once

#include <array>
#include <vector>

#include "layouts/Chapter.h"
#include "layouts/RowCatalogue.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"
#include "run/LevelBuilder.h"

namespace trunvale {

class PartidaManager;

/// Builds the whole of the chosen level, once, when the race scene starts. A chapter or level that does not exist
/// builds an empty shop.
class NivellManager : public Component, public LevelBuilder {
public:
    // The rivals, their evolutions, and the look-alikes who trample past before the start.
    Template evilPrefab, officePrefab, kidPrefab, teenPrefab, mumPrefab, countryPrefab, angryPrefab, thiefPrefab,
        frightenedPrefab, sportsPrefab;
    Template wheelchairPrefab, robotPrefab, poquemonPrefab, goddessPrefab, overprotectiveMumWithDaughterPrefab,
        overprotectiveSonPrefab, tractorPrefab, cannibalPrefab, comercialPrefab, alienPrefab, bodybuilderPrefab;
    Template evilPrefab_intro, officePrefab_intro, kidPrefab_intro, teenPrefab_intro, mumPrefab_intro,
        countryPrefab_intro, angryPrefab_intro, thiefPrefab_intro, frightenedPrefab_intro, sportsPrefab_intro;

    // Aisle figures, weapon boxes and triggers.
    Template despistatPrefab, avarPrefab, happyPrefab, employeeWomanPrefab, employeeManPrefab, sneethingPrefab;
    Template caixaSindria_prefab, caixaTomates_prefab, caixaSabatilles_prefab;
    Template securityTrigger_prefab, explicacionsTrigger_prefab;

    // Props. The first child of each is its body, which a row shifts across the aisle.
    Template caixaX1_prefab, caixesDaltBaix_prefab, caixesX4_prefab, caixesX6_prefab, congelador_prefab,
        estanteriaFruites_prefab, neveraArrodonida_prefab;
    Template safates1_prefab, safates2_prefab, safates3_prefab, safates4_prefab, safates5_prefab, safates5BaixD_prefab,
        safates5BaixE_prefab, safates5BaixED_prefab, safates5DaltD_prefab, safates5DaltE_prefab, safates5DaltED_prefab;

    /// The shelf groups are off until the wall is known, since they measure themselves against it when they start.
    std::array<Ref<Object>, 4> estanteries_grup;
    Ref<Object> paretFinal, meta, puntCarregar;
    Ref<Object> faltaPocTrigger, moureEnemicsTrigger;
    Ref<Object> caixersEntradaBaix, caixersEntradaMig, caixersEntradaDalt;

    /// Builds this chapter and level instead of those chosen in the menu.
    bool controlatDesDeLEditor = false;
    int capitolTriatEditor = 0;
    int nivellTriatEditor = 0;

    int capitolActual = 0;
    int nivellActual = 0;
    float posicioEnXParetFinal = 410;
    int numeroDePasillos = 0;
    float factorDistanciaEnemics = 1;
    /// The x of the last racer of the chain.
    float posicioEnemicAnterior = 0;

    void onStart() override;

    Vec3 DemanarPosicioCarregarMeta() const override;
    float DemanarPosicioParetFinal() const override { return posicioEnXParetFinal; }
    void ActualitzarIteracioEstanteries() override;

    /// Switches on the bottom (0), middle (1) or top (2) checkouts.
    void DistribucioCaixersPrincipi(int numDistribucio);
    /// Lays a row template along an aisle, less the props that have no room there.
    void CrearFila(int numLinia, int numFila);
    /// Adds a racer to the chain, unless it would stand too near the wall.
    void Crear(const ChainedSpawn& spawn);
    void Crear(const FixedSpawn& spawn);
    const Template& templateOf(Prop prop) const;
    const Template& templateOf(FixedKind kind) const;

    /// The z of aisles 1 to 8; any other number counts as the first.
    static float LiniaDesarreglada(int liniaArreglada);
    /// The aisle whose centre line is exactly that z, or 0.
    static int LiniaArreglada(float linia);

private:
    void InicialitzarNivell();
    void InicialitzarCapitol(const Chapter& chapter);
    void apply(const LevelRecord& level);
    void CrO(int linia, const PropPlacement& placement);
    void EnemicsIntro();
    void placeWallAndFinish();

    Ref<PartidaManager> myPartidaManager;
    std::vector<const Template*> llistaPersonatgesIntro;
};

}  // namespace trunvale
