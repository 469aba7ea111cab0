#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "run/RaceScreens.h"
#include "run/Signals.h"
#include "store/AdsManager.h"
#include "store/Character.h"

namespace trunvale {

class AudioManager;
class CameraController;
class DadesGuardadesManager;
class DistanciaALaMeta;
class ProtagonistaController;
struct ProgressUnlock;

/// Runs one race, from the black screen to the way out. A race ends once: at the finish, at the wasted screen, or when
/// the player leaves.
class PartidaManager : public Component, public RunPrize {
public:
    Hud hud;
    RankingPanel ranking;
    GuidePanel guide;
    Checkout checkout;
    UnlockPopups popups;
    ResultsScreen results;
    Till till;
    LoadingScreen loading;
    Ref<Object> pantallaNegraPrincipi, pauseMenu, llistaPremis, pantallaWasted;
    /// Every place on the screens where the chapter's product is shown.
    std::vector<Ref<Image>> productImages;
    std::vector<Phrase> phrases;

    /// Factors on the racers' speeds. The rivals' is 0 until they are released, and again after the finish.
    float multiplicadorVelocitatProtagonista = 1;
    float multiplicadorVelocitatEnemics = 0;
    /// The rivals have been released.
    bool comptaEnrereMumBool = false;

    bool isRacing() const { return outcome == Outcome::Open && !leaving; }
    bool hasFinished() const { return outcome == Outcome::Finished; }
    bool isWasted() const { return outcome == Outcome::Wasted; }
    /// The player's place from 1, or 0 during the countdown. It and the clock stop at the finish.
    int position() const { return posicioProtaAlRanking; }
    int racerCount() const { return static_cast<int>(myRankingList.size()); }
    float clock() const { return tempsDesIniciPartida; }

    // The pace.
    void ComencarMoureEnemics();
    bool DemanarComencamentComptaEnrereMum() const { return comptaEnrereMumBool; }
    float MultiplicadorVelocitatEnemics() const { return multiplicadorVelocitatEnemics; }
    void ComencaCameraLentaSneezing();
    void AcabarCameraLentaSneezing();
    void ApretarBotoPause();

    // The ranking. A racer who does not exist is null.
    void JaPodemCrearRanking();
    Object* DemanarPersonatgeQueVaDavant() const { return racerAt(posicioProtaAlRanking - 1); }
    Object* DemanarPersonatgeQueVaDosDavant() const { return racerAt(posicioProtaAlRanking - 2); }
    Object* DemanarPersonatgeQueVaDarrere() const { return racerAt(posicioProtaAlRanking + 1); }
    Object* DemanarPersonatgeQueVaDosDarrere() const { return racerAt(posicioProtaAlRanking + 2); }

    // The heads-up display.
    void CanviDireccioProtagonista(float direccioProtagonista);
    void DonarNumeroPasillos(int num);
    /// "turbo" or "amagarse".
    void DesactivarBoto(std::string_view nomBoto) const;
    void ActivarBotoKeepPressing() const;
    void DesactivarTresBotons() const;
    void ActivarDosBotons() const;
    /// Button 0 is the turbo, and 1 the one that hides.
    void CanviarMidaBoto_Gran(int numBoto) const;
    void CanviarMidaBoto_Petit(int numBoto) const;
    void CanviarArma(Weapon arma);
    Weapon DemanarQuinaArmaTens() const { return myArmaActual; }
    void MostrarSenyalGir(float direccioProta);
    void MostrarEmoticono(Emote emoticono, bool direccioDreta) const;
    void MostrarAlarmaObstacle(Warning tipusAlarma, float posicioEnZWorld) const;

    // The guide.
    void FicarPantallaExplicacions(std::string_view explicacio);
    void ApretarBotoSeguentExplicacio() { ActualitzarExplicacions(seguentExplicacio); }
    void ApretarBotoTancarExplicacio();

    // The end.
    void HemArribatALaMeta();
    void ObrirPantallaWasted();
    /// An `UnlockPopups::Choice`. Any other number keeps the old.
    void ApretarBotoUseThisSkin(int numeroBoto);

    // The prize.
    void ApretarBotoVerAnuncio() { VideoVistCorrectament(); }
    void ApretarBotoNoVerAnuncio() override;
    void VideoVistCorrectament() override;

    // The ways out.
    void ApretarBotoTryAgainThisLevel();
    void ApretarBotoNextLevel();
    void ApretarBotoGoToMainMenu();

    void onCreate() override;
    void onStart() override;
    void onFrame(float dt) override;

private:
    enum class Outcome { Open, Finished, Wasted };
    enum class Prize { None, Offered, Claimed };

    bool isLastOfChapter() const;
    void setPace(float timeScale) const;
    Sequence CorrutinaPantallaNegra();
    void ActualitzarLevelText() const;
    void ActualitzarIdiomaFrases() const;
    void ActualitzarSpriteAlimentsMeta() const;

    Object* racerAt(int place) const;
    /// Tells whether the order has changed.
    bool sortRacers();
    void showRanking() const;
    void showRacer(const RankingPanel::Entry& entry, int place, bool shown) const;

    void showAisle() const;
    Sequence CorrutinaSenyalGir(float direccioProta);

    void ActualitzarExplicacions(std::string_view explicacio);

    Sequence CorrutinaAnimacioMeta();
    void ActualitzarAlimentsQueQuedenMeta() const;
    void ActualitzarMillorPosicioITemps() const;
    void GestioDesbloqueigProximNivell() const;
    void unlockNextChapter() const;
    /// Gives and saves what this level unlocks, unless it is nothing or the player has it already.
    const ProgressUnlock* grantUnlock() const;
    void ComprovarSiEsDesbloquejaSkin();
    Sequence CorrutinaMenusFinalPartida();
    void ActualitzarTextosFinalPartida(int posicioFinal) const;

    void PremiRandom();
    Sequence CorrutinaTempsEsperaFinsActualitzarMonedesQueTens();
    void ActualitzarMonedesQueTens();

    void beginLeaving();
    void ActualitzarLoadingScene() const;
    Sequence CorrutinaTornarAlMenu();

    Ref<ProtagonistaController> myPlayer;
    Ref<DadesGuardadesManager> myDadesGuardadesManager;
    Ref<AudioManager> myAudioManager;
    Ref<CameraController> myCamera;

    Outcome outcome = Outcome::Open;
    bool leaving = false;
    bool estemEnPausa = false;
    bool estaFentCameraLentaSneezing = false;

    bool rankingCreat = false;
    /// Leader first. Racers are switched off, but never removed.
    std::vector<DistanciaALaMeta*> myRankingList;
    int posicioProtaAlRanking = 0;
    float tempsDesIniciPartida = 0;

    Weapon myArmaActual = Weapon::None;
    int numeroPasillos = 0;
    std::string seguentExplicacio;
    /// What the open popup is about.
    const ProgressUnlock* cas_pantallaUnlocked = nullptr;

    Prize prize = Prize::None;
    int multiplicadorCoins = 0;
    Character coinQueThaSortit = Character::protagonista;
};

}  // namespace trunvale
