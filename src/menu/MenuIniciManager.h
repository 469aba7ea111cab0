#pragma once

#include "menu/PreRunComic.h"
#include "menu/Screens.h"
#include "store/AdsManager.h"
#include "store/AudioManager.h"

namespace trunvale {

// clang-format off
enum class pantallaActualEnum {
    PESTANYA_ANIMACIOINICI, PESTANYA_MENUPRINCIPAL, PESTANYA_CHOOSECHARACTER, PESTANYA_EXPLICACIOCHARACTER,
    PESTANYA_EXPLICACIOCHARACTER_UNLOCKED, PESTANYA_EXPLICACIOEVOLUCIO, PESTANYA_EXPLICACIÓEVOLUCIO_UNLOCKED,
    PESTANYA_TRIARCAPITOL, PESTANYA_TRIARNIVELL, PESTANYA_SETTINGS, PESTANYA_SHOP, PESTANYA_STAGESELECT,
};

enum class popupActualEnum {
    RES, COMIC, NEWRIVAL, NEWEVOLUTION, PESTANYA_CONSELL, ACCEPTARCOMPRA, RESETPROGRESS, PESTANYAIDIOMES,
    PESTANYAMONEDES, CREDIT,
};
// clang-format on

/// Runs the menu scene. It keeps nothing between visits: progress and choices live in the store. Its operations are
/// grouped here by the file that defines them.
class MenuIniciManager : public Component, public MenuPrize {
public:
    // MenuIniciManager.cpp: the intro, languages and tabs.
    void onStart() override;
    void onFrame(float dt) override;
    void ObrirPestanyaIdiomes();
    void SeleccionarIdioma(int numIdioma);
    void ObrirPestanyaCredit();
    void ApretarBotoTancar();

    // MenuFlow.cpp
    void ApretarBotoMenu_Play();
    void ApretarBotoMenu_Characters();
    void ApretarBotoMenu_Shop();
    void ApretarBotoMenu_Settings();
    void ApretarBotoMenu_Stage();
    void ApretarBotoTornarEnrere();

    // MenuRace.cpp
    void AvancarPaginaCapitols();
    void RetrocedirPaginaCapitols();
    void ApretarBotoCapitol(int numCapitolTriat);
    void ApretarBotoNivell(int numNivellTriat);
    void ApretarBotoSkipPrePartida();

    // MenuGuide.cpp
    void SeguentConsell();
    void ApretarBotoResetProgress();
    void ApretarBotoAcceptar();

    // MenuStories.cpp
    void ApretarBotoStory();
    void ApretarBotoEvolucioStory();
    void AvancarPaginaComic();
    void RetrocedirPaginaComic();

    // MenuGallery.cpp
    void ObrirFitxaCharacter(const std::string& nomFitxa);
    void ApretarBotoEvolved();
    void ApretarBotoNormal();

    // MenuSkins.cpp
    void ApretarBotoSkin(int numSkin);
    void ApretarBotoToggleSkinActivada(int numeroSkin);

    // MenuCoins.cpp
    void ApretarBotoPestanyaMonedes();
    void ApretarBoto_WatchAD();
    /// Credits the prize but leaves the saving to the cooldown, which has to be started next.
    void ObrirPestanyaPremiAnunci() override;

    // MenuStages.cpp
    void ApretarBotoTriarStage(int numeroStage);

    // MenuTestButtons.cpp
    void ApretarBotoAugmentarCapitolsDesbloquejats();
    void ApretarBotoDisminuirCapitolsDesbloquejats();
    void ApretarBotoAugmentarNivellsDesbloquejats();
    void ApretarBotoDisminuirNivellsDesbloquejats();
    void ApretarBotoAugmentarMonedes();

    MainMenu mainMenu;
    ScreenRoots screens;
    Tabs tabs;
    Strip capitolsNull;
    Ref<Label> triarCapitolPetitText;
    GuidePopup guide;
    Presentations presentations;
    StoryComics stories;
    PreRunComic preRun;
    PerCharacter<CharacterDisplay> characters;
    CharacterSheet sheet;
    SkinShop skinShop;
    PrizeTab prize;
    StageScreen stageScreen;
    ProgressCounters counters;
    std::vector<FixedLabel> fixedLabels;

private:
    DadesGuardadesManager& store() const { return *myDadesGuardadesManager; }
    const RosterEntry& selected() const { return entryOf(myPersonatgeSeleccionat); }
    /// The store's text of that key, with `detail` in the place of its "{}".
    std::string textWith(std::string_view key, std::string_view detail) const;

    Sequence CorrutinaIniciJoc();
    void ActualitzarIdioma_Botons_Titols();

    /// `screen` is the key of one of the screens of `showScreen`; any other opens nothing.
    void switchTo(std::string screen);
    Sequence CorrutinaCanviarPantalla(std::string pantallaQueObrim);
    void hideScreens();
    void showScreen(std::string_view key);
    void showMainMenu();
    void showSettings();
    void showShop();

    /// The hero's story opens before the chapters the first time that they are shown.
    bool introStoryDue() const;
    /// A story that the menu is sure to open soon is built ahead, a page a frame, for it to open in a frame like any
    /// other. Its name is the roster's, which lasts.
    Sequence prepareStory(std::string_view story);
    void showChapters();
    void ActualitzarTargetPaginaCapitols();
    void showLevels();
    Sequence CorrutinaEntrarPartida();
    void ActualitzarComicPrePartida();

    void ObrirPestanyaConsell();
    void ActualitzarConsell(std::string_view stringConsell);
    void askGuide(popupActualEnum popup, std::string_view page);
    void resetProgress();

    /// Makes the chosen chapter's presentation if it is due, and gives the key of the screen that is to open.
    std::string_view presentChapter();
    /// Whether choosing that chapter presents somebody, the first time that it is chosen.
    bool presentationDue(int chapter) const;
    /// The story of whom it presents, if anybody.
    static std::string_view storyPresentedIn(int chapter);
    void ObrirPestanyaNewRivalAppeared(int numeroCapitol);
    void ObrirPestanyaRivalEvolving(int numeroCapitol);
    Sequence CorrutinaTempsQueDuraPestanyaNewRival() const;
    Sequence CorrutinaTempsQueDuraPestanyaRivalEvolving() const;
    void openComic(std::string_view name);
    /// What the strip slides to after the page that it shows has its pictures made ready while the player reads.
    void prepareNextPage() const;
    void writeBubbles(const Object& comic);

    void showGallery();
    void showSheet();
    void showEvolvedSheet();
    void ActualitzarCandaus_Personatges();
    void ActualitzarTextPrincipalCharacter();
    void ActualitzarBotoEvolved();
    void ActualitzarFitxaEvolved();

    bool owns(int skin) const { return store().skinsDesbloquejades[selected().who].at(skin); }
    int priceOf(int skin) const { return store().preuSkins[selected().who].at(skin); }
    void ActualitzarBotonsSkinsPelPersonatgeTriat();
    void showPrice(int skin);
    void tryOn(int skin);
    Sequence CorrutinaEscriureTextVersioLletraALletra() const;
    void buySkin();
    void ActualitzarImatgeTogglesDeLesSkins();
    void ComprovarSiPotsComprarSkins();

    void ActualitzarMonedes();
    void PremiRandom();
    Sequence CorrutinaTempsPestanyaPremiAnunciOberta();
    void Premi_ActualitzarMonedesQueTens();

    void showStages();
    void ActualitzarFitxaStages();
    void showProgressCounters();

    Ref<DadesGuardadesManager> myDadesGuardadesManager;
    Ref<AudioManager> myAudioManager;
    Ref<AdsManager> myAdsManager;

    pantallaActualEnum myPantallaActual = pantallaActualEnum::PESTANYA_ANIMACIOINICI;
    popupActualEnum myPopupActual = popupActualEnum::RES;
    personatgeSeleccionatEnum myPersonatgeSeleccionat = personatgeSeleccionatEnum::PROTAGONISTA;
    /// The sheet that shows was presented on the way to the levels, so going back leads on to them.
    bool estaPresentantPersonatge = false;
    Ref<Object> prefabMostrat, prefabEvolvedMostrat;
    std::string_view proximConsellString;
    bool skipPrePartida = false;
    int numeroSkinQueVolsComprar = 0;
    int multiplicadorCoins = 0;
    Character coinQueThaSortit = Character::protagonista;
};

}  // namespace trunvale
