#pragma once

#include <array>
#include <string>

#include "platform/core/Math.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace trunvale {

class Animator;
class AudioManager;
class Body;
class CameraController;
class DistanciaALaMeta;
class Graphic;
class Label;
class LevelBuilder;
class PartidaManager;
class Sprite;
struct Picture;

/// The player. Buttons, contacts and rivals only set flags and limits, which the next physics step uses up.
class ProtagonistaController : public Component {
public:
    /// What it shows on the heads-up display.
    struct Instruments {
        Ref<Label> speedText;
        Ref<Object> botoKeepPressing_rotacioBarra;
        Ref<Graphic> botoKeepPressing_barraColor;
        Ref<Object> frightened_vistaBorrosa, alien_vistaBorrosa;
    };

    Instruments instruments;
    Ref<Animator> myAnimator;
    /// Parts of its figure. The first is mirrored to turn it round.
    Ref<Object> protagonista_direction, turbo, vermellCara;
    Ref<Sprite> thief_gorro;
    /// By the thief's skin.
    std::array<const Picture*, 5> thief_gorro_sprite{};
    const Picture* comercial_gorro_sprite = nullptr;
    Template sindriaPrefab, tomatesPrefab, companyPisPrefab, securityPrefab;
    /// The layers that the steering touch is cast against.
    unsigned groundLayer = 1;
    float velocitatQueSumesPerPulsacio = 0.3F;

    /// How far the body reaches from its position: towards +z, towards -z and ahead.
    static constexpr float distSobre = 0.642F, distSota = 0.096F, distDavant = 0.623F;
    static constexpr float velocitatEndavantNormal = 10, velocitatTurbo = 14, velocitatMaximaSprintFinal = 8;
    /// What the evolved thief gives for the number of his skin.
    static constexpr int evolvedThief = -1;

    // The buttons.
    void ApretarBotoTurbo();
    void DeixarAnarTurbo();
    void ApretarBotoAmagarse();
    void DeixarAnarAmagarse();
    void ApretarBotoKeepPressing();
    void ApretarBotoAtac();

    // The weapons: two events of the throwing clips, and the flatmate's farewell.
    void InstantiateSindria();
    void InstantiateTomates();
    void AcabarInvocacio();

    // What rivals do to it. Whether it is hidden, summoning or invincible is for them to ask.
    /// A rival alongside narrows the steering for one step.
    void RebreDadesEnemic(float puntMesBaixEnemic, float puntMesAltEnemic);
    void HasEstatStunnejat();
    void HasEstatCremat();
    void HasEstatColgatMocs();
    /// Stuns it, or knocks the cart aside if it is hidden.
    void HasEstatPicat(float direccioCop);
    void DonarAlertaThief() { haRebutUnaAltraAlerta = true; }
    void RetirarAlertaThief() { haRebutUnaAltraAlerta = false; }
    void CarregarThief(int numSkinThief);
    void CarregarOfficeman();
    void DescarregarOfficeman();
    void FerAnimacioPollastre() const;
    void FerAnimacioGolpejar() const;
    void ModificarSmoothing(float nouValorSmoothing) { smoothingEnZ = nouValorSmoothing; }
    void EtFanAnarLentPerFruites() { vasLentPerFruites = true; }
    void EtFanAnarLentPerMonedes() { vasLentPerMonedes = true; }
    void HaXocatPerDavant() { haXocatPerDavant = true; }
    void FerCopReculada() { copReculada = true; }

    float DemanarLiniaActualProtagonista() const { return lineaActual; }
    /// +1 or -1.
    float DemanarDireccioProtagonista() const { return direccio; }
    float DemanarVelocitat() const { return velocitatEndavantActual; }
    float DemanarVelocitatSprintFinal() const { return velocitatSprintFinal; }
    bool DemanarSiEsControlable() const { return personatgeEsControlable; }
    bool DemanarSiEstaCanviantCarril() const { return canviantCarril; }
    bool DemanarSiEstaAmagat() const { return estasAmagat; }
    bool DemanarSiEstaStunnejat() const { return estasStunnejat; }
    bool DemanarSiEsInvencible() const { return invencible; }
    bool DemanarSiEstaInvocant() const { return estaInvocant; }
    bool DemanarSiTeThiefCarregat() const { return estasCarregantThief; }
    bool DemanarSiJaHaRebutUnaAltraAlerta() const { return haRebutUnaAltraAlerta; }
    bool DemanarSiTeOfficemanCarregat() const { return estasCarregantOfficeman; }
    /// Nobody attacks it while it is summoning the flatmate or on the final stretch.
    bool isImmune() const { return estaInvocant || invencible; }
    /// Against some attacks, hiding in the cart is enough.
    bool isExposed() const { return !isImmune() && !estasAmagat; }

    /// Nothing moves it or gives it control again.
    void stopForGood();

    void onStart() override;
    void onStep(float dt) override;
    void onEnter(Object& other) override;
    void onStay(Object& other) override;
    void onLeave(Object& other) override;

private:
    static constexpr float normalSmoothing = 15;

    Sequence CorrutinaComptaEnreraInici();
    /// A stun and a turn can overlap, and the one that ends first must not end the other.
    void giveControl() { personatgeEsControlable = !stoppedForGood && !estasStunnejat && !inTurn; }
    void setHidden(bool hidden);
    void beginFinalStretch();
    void finish();
    void showSpeed(float dt);
    void showSprintDial() const;

    // Movement.
    void run(float dt);
    void readSteeringTouch();
    void resetLimits();
    void accelerate(float dt);
    void applySetbacks();
    void fadeSideKnock(float dt);
    void beginLaneChange();
    void changeLane(float dt);
    void ActualitzarDireccio();
    Sequence EsperarRecolocacioCamera();

    // Contacts and hits.
    void meetObstacle(const Object& obstacle);
    void callSecurity(Object& trigger);
    void SegueixesSobreFregat();
    void ComprovarLimitInferior(float limit) { limitInferior = std::max(limitInferior, limit); }
    void ComprovarLimitSuperior(float limit) { limitSuperior = std::min(limitSuperior, limit); }
    void stun(std::string_view trigger);
    Sequence CorrutinaTempsRecuperacioStun();
    void TensDesinfectantAlsUlls();
    void TensDesinfectantAlienAlsUlls();
    void blurEyes(Object& overlay, float duration);
    void clearEyes(float dt);
    void countShakes();
    void dropThief();
    void summonFlatmate();

    Ref<PartidaManager> myPartidaManager;
    Ref<AudioManager> myAudioManager;
    Ref<CameraController> myCamera;
    Ref<Body> myRigidbody;
    Ref<DistanciaALaMeta> myDistanciaALaMeta;
    LevelBuilder* myNivellManager = nullptr;

    bool personatgeEsControlable = false;
    bool stoppedForGood = false;
    float direccio = 1;
    float lineaActual = 0;

    // Along the aisle.
    float velocitatEndavantActual = 0;
    float velocitatSprintFinal = 0;
    float tempsRestantTurboFregat = 0;
    bool estaFentTurbo = false, estaFentTurboFregat = false;
    bool vasLentPerFruites = false, vasLentPerMonedes = false;
    bool haXocatPerDavant = false, copReculada = false;

    // Across it.
    Vec2 myTouch{0};
    float targetPosicioEnZ = 0;
    float smoothingEnZ = normalSmoothing;
    float limitSuperior = 0, limitInferior = 0;
    float velocitatCopEnZ = 0;

    // Into the next one.
    bool canviantCarril = false;
    /// The change of lane and the run-up after it.
    bool inTurn = false;
    float ultimaPosicio = 0;
    float comptadorTempsCanviCarril = 0;

    bool estasAmagat = false, estasStunnejat = false, estaInvocant = false, invencible = false;
    bool estasCarregantOfficeman = false;
    bool tensDesinfectantAlsUlls = false;
    float tempsRestantVistaBorrosa = 0;

    // The thief, who is shaken off by steering to and fro.
    bool estasCarregantThief = false, haRebutUnaAltraAlerta = false;
    bool vasAmunt = false;
    int canvisDireccioAmbThief = 0, canvisDireccioQueCalArribar = 0;
    float posicioEnZFrameAnterior = 0;

    std::string mphString;
    float tempsQueFaltaActualitzacioSpeedText = 0;
};

}  // namespace trunvale
