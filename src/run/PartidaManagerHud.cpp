/*
 * Keeps the buttons, signs and warnings on the race screen in step with the player. A change of
 * direction moves the buttons to one side and the ranking to the other, and the aisle text is
 * redrawn from the player's current lane. Turn signs, emotes and obstacle warnings are short-lived
 * and are started by the calls that need them.
 */
#include <fmt/core.h>

#include <algorithm>

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "run/CameraController.h"
#include "run/EmoticonoController.h"
#include "run/Lanes.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "run/Tags.h"
#include "store/AudioManager.h"

namespace trunvale {
namespace {

/// From the middle of the view, towards where the player is going.
constexpr float warningDistance = 0.4F * Canvas::designedSize.x;

// The offset points inwards from the anchored edge: a button at -120 from the right edge goes to
// 120 from the left. Taking the absolute value first makes it harmless to move a button to the
// side it is already on.
void moveToSide(Object& button, bool left) {
    const Vec3 at = button.localPosition();
    button.layout.anchorAt({left ? 0 : 1, button.layout.anchorMin.y});
    button.setLocalPosition({left ? std::abs(at.x) : -std::abs(at.x), at.y, 0});
}

// Button 0 is the turbo and 1 is the hiding button; other numbers are ignored.
void showPress(const Hud& hud, int numBoto, float scale, float brightness) {
    if (numBoto != 0 && numBoto != 1) return;
    Object& button = numBoto == 0 ? *hud.botoTurbo : *hud.botoAmagarse;
    button.setLocalScale(Vec3{scale});
    button.get<Image>().colour = {brightness, brightness, brightness};
}

}  // namespace

// Exactly -1 counts as left. The buttons go to the side the player is heading for, and the ranking
// panel to the opposite one.
void PartidaManager::CanviDireccioProtagonista(float direccioProtagonista) {
    const bool left = direccioProtagonista == -1;
    for (const Ref<Object>& button :
         {hud.botoTurbo, hud.botoAmagarse, hud.botoArma, hud.botoKeepPressing, hud.botoPause}) {
        moveToSide(*button, left);
    }
    ranking.myRankingUI->child(0).setLocalPosition({left ? RankingPanel::onTheRight : RankingPanel::onTheLeft, 0});
    showAisle();
}

void PartidaManager::DonarNumeroPasillos(int num) {
    numeroPasillos = num;
    showAisle();
}

void PartidaManager::showAisle() const {
    const std::string& text = myDadesGuardadesManager->text("run.aisle");
    const int aisle = lanes::aisleAt(myPlayer->DemanarLiniaActualProtagonista());
    // The format comes from the translated texts and is known only at run time, hence
    // fmt::runtime. It may use two arguments, the aisle and the number of aisles, and fmt throws
    // if it asks for more.
    hud.pasilloText->setText(fmt::format(fmt::runtime(text), aisle, numeroPasillos));
}

// Names other than these two do nothing.
void PartidaManager::DesactivarBoto(std::string_view nomBoto) const {
    if (nomBoto == "turbo") hud.botoTurbo->setActive(false);
    if (nomBoto == "amagarse") hud.botoAmagarse->setActive(false);
}

// The other buttons go first, which also lets go of a turbo button being held; beginFinalStretch
// counts on that when it forces the turbo afterwards.
void PartidaManager::ActivarBotoKeepPressing() const {
    DesactivarTresBotons();
    hud.botoKeepPressing->setActive(true);
}

void PartidaManager::DesactivarTresBotons() const {
    hud.botoTurbo->setActive(false);
    hud.botoAmagarse->setActive(false);
    hud.botoArma->setActive(false);
}

// The weapon button is left out, since whether it shows depends on the weapon held, which
// CanviarArma handles.
void PartidaManager::ActivarDosBotons() const {
    hud.botoTurbo->setActive(true);
    hud.botoAmagarse->setActive(true);
}

void PartidaManager::CanviarMidaBoto_Gran(int numBoto) const {
    showPress(hud, numBoto, Hud::pressedScale, 0.8F);
}

void PartidaManager::CanviarMidaBoto_Petit(int numBoto) const {
    showPress(hud, numBoto, Hud::restingScale, 1);
}

void PartidaManager::CanviarArma(Weapon arma) {
    myArmaActual = arma;
    hud.botoArma->setActive(arma != Weapon::None);
    // Losing the weapon hides the button, without the reloading sound and with its picture
    // unchanged.
    if (arma == Weapon::None) return;
    myAudioManager->FerSonarAudio(sound::recarregarArma);
    hud.botoArma->get<Image>().picture = arma == Weapon::Watermelon ? hud.botoSindria_sprite
                                         : arma == Weapon::Tomatoes ? hud.botoTomates_sprite
                                                                    : hud.botoSabatilla_sprite;
}

void PartidaManager::MostrarSenyalGir(float direccioProta) {
    startSequence(CorrutinaSenyalGir(direccioProta));
}

Sequence PartidaManager::CorrutinaSenyalGir(float direccioProta) {
    hud.senyalGir->setActive(true);
    // The direction serves as the horizontal scale, so -1 mirrors the arrow.
    hud.senyalGir->child(0).setLocalScale({direccioProta, 1, 1});
    co_await seconds(1);
    hud.senyalGir->setActive(false);
}

void PartidaManager::MostrarEmoticono(Emote emoticono, bool direccioDreta) const {
    Object& bubble = world().create(hud.emoticonoPrefab, world().findByTag(tags::emoticonoPlacer));
    bubble.get<EmoticonoController>().TriarEmoticono(emoticono, direccioDreta);
}

// Places a marker at the edge the player is running towards, level with the obstacle's depth in
// the world.
void PartidaManager::MostrarAlarmaObstacle(Warning tipusAlarma, float posicioEnZWorld) const {
    const Canvas& canvas = world().find<Canvas>();
    const float pixel = myCamera->object().get<Camera>().screenPointOf({0, 0, posicioEnZWorld}).y;
    // Turns screen pixels into canvas units counted from the middle. On a screen 1080 high with
    // 1.5 pixels to the unit, pixel 810 gives (810 - 540) / 1.5 = 180. The lower bound keeps the
    // marker at least lowestWarning above the bottom edge.
    const float height =
        std::max((pixel - world().screenSize.y / 2) / canvas.pixelsPerUnit(), Hud::lowestWarning - canvas.size().y / 2);
    const float direccio = myPlayer->DemanarDireccioProtagonista();

    Object& marker = world().create(hud.avisObstaclePrefab, canvas.object());
    marker.moveToBack();
    marker.setLocalPosition({direccio * warningDistance, height, 0});
    marker.setLocalScale(marker.localScale() * Vec3{direccio, 1, 1});
    // The warning's value is the index of the child to show, so the enumeration and the prefab's
    // children must keep the same order.
    marker.child(static_cast<int>(tipusAlarma)).setActive(true);
    marker.removeAfter(Hud::warningSeconds);
}

}  // namespace trunvale
