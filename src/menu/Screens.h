#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "menu/Roster.h"
#include "menu/Strip.h"
#include "platform/ui/Control.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "run/PrizeDraw.h"
#include "store/Fields.h"

// What the menu's manager needs of each of its screens. The scene builds them and fills these in.
namespace trunvale {

class Animator;
class OnionController;
class Skins;

/// A label that says the same thing for good, in whichever language is chosen.
struct FixedLabel {
    Ref<Label> label;
    std::string key;
    /// Takes the place of "{}" in the text.
    std::string detail;
};

struct MainMenu {
    Ref<Animator> menuInici, negreGeneral;
    Ref<Object> animacioInici, tintColor, botonsMenuInici, trunvale;
};

/// Each is shown or hidden whole.
struct ScreenRoots {
    Ref<Object> menuChooseCharacter, menuExplicacioCharacter, menuTriarCapitol, menuTriarNivell;
    Ref<Object> menuSettings, menuShop, stageSelect;
};

struct Tabs {
    Ref<Object> pestanyaIdiomes, pestanyaCredit, pestanyaMonedes;
};

struct GuidePopup {
    Ref<Object> pestanyaConsell;
    Ref<Label> textConsell;
    Ref<OnionController> onionConsell;
    Ref<Object> botoAcceptarCompra, botoDenegarCompra, botoTancarPestanyaConsell, botoSeguentConsell;
};

struct Presentations {
    Ref<Object> newRivalAppearedPestanya, rivalEvolvingPestanya;
    Ref<Label> newRivalText, rivalEvolvingText;
    Ref<Image> siluetaRival, siluetaRival1, siluetaRival2;
};

struct StoryComics {
    /// Holds the strip and its arrows.
    Ref<Object> viewer;
    /// Its children are the comics, and theirs the pages.
    Strip comicGeneral;
    /// Builds a page of the story of that name ahead, without showing it, and has the pictures that show as it opens
    /// made ready. Gives whether it has a page after that one.
    std::function<bool(std::string_view story, int page)> preparePage;
};

/// All that stands for one character in the menus.
struct CharacterDisplay {
    /// On its button in the gallery.
    Ref<Object> candau, avisRodonaVermella;
    /// Its figures on its sheet. Only those who evolve have the second.
    Ref<Object> prefab, evolvedPrefab;
    /// One for each puppet of its figure: two for the employees, none for the flatmate.
    std::vector<Ref<Skins>> wardrobe;

    const Picture* coin = nullptr;
    const Picture* siluetaSprite = nullptr;
    const Picture* evolvedSiluetaSprite = nullptr;
    std::vector<const Picture*> triarSkin;
};

struct CharacterSheet {
    Ref<Label> textNomPersonatge, textExplicacioPersonatge, monedesQueTensText;
    Ref<Image> iconaMonedes;
    Ref<Object> fondoVermellEvolved, botoEvolved, botoNormal, storyButton, evolvedStoryButton;
};

struct SkinSlot {
    Ref<Object> botoSkin, avisRodonaVermella_fletxa;
    Ref<Image> picture;
    Ref<Toggle> toggle;
    /// Skin 0 is always owned, and has none of these.
    Ref<Object> candau;
    Ref<Label> preuSkin_text, comprarText;
    Ref<Image> iconaMoneda;
};

struct SkinShop {
    Ref<Object> skinsNull, bafaradaSkins;
    Ref<Label> textVersioSkin, textBafaradaSkin;
    std::array<SkinSlot, mostSkins> slots;
    /// On the main menu.
    Ref<Object> avisRodonaVermella_IntroEsquerra;
};

struct PrizeTab {
    Ref<Object> pestanyaPremiAnunci;
    Ref<Image> multiplicador_x;
    /// All that show the coin that was won.
    std::vector<Ref<Image>> coins;
    Ref<Label> coinsQueTeniesAbansPremiText;
    /// By the number of coins.
    std::array<const Picture*, mostPrizeCoins + 1> multiplicador{};
};

struct StageScreen {
    /// By stage number. The first stage has no padlock.
    std::array<Ref<Object>, stageCount + 1> candau, margeDaurat;
};

struct ProgressCounters {
    Ref<Label> textCapitolsDesbloquejatsProva, textNivellsDesbloquejatsProva;
};

}  // namespace trunvale
