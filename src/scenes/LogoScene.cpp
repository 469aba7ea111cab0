/*
 * Builds the opening screen: first the two managers, then a canvas filled from back to front with
 * the backdrop, rays, glow and logo puppet. LoadingInicialManager sits on the puppet's object and
 * gets the label for its progress from the canvas.
 */
#include "scenes/LogoScene.h"

#include "scenes/kit/Widgets.h"
#include "store/AdsManager.h"
#include "store/DadesGuardadesManager.h"
#include "store/LoadingInicialManager.h"

namespace trunvale {

void buildLogoScene(Object& scene) {
    // First, so that it has read the save file before anything else starts.
    giveDesignedValues(scene.addChild("DadesGuardadesManager").add<DadesGuardadesManager>());
    scene.addChild("AdsManager").add<AdsManager>(std::make_unique<OfflineAdService>());

    Object& canvas = addCanvas(scene);
    addColour(canvas, "backdrop", palette::grape);
    addImage(canvas, "rays", "ui/kit/rays", {{0, 60}, Vec2{3200}}).colour.a = 0.16F;
    addImage(canvas, "glow", "ui/kit/glow", {{0, 60}, {2000, 1300}}, Image::Fit::Stretch).colour =
        palette::pink.withAlpha(0.5F);

    Animator& logo = addPuppet(canvas, "logo", "logo", {.at = {0, 80}}, 1.2F);
    auto& loading = logo.object().add<LoadingInicialManager>();
    // The logo's animation has a say in when the scene may change: its event calls the manager.
    logo.on("PermetreCanviarScene", loading, &LoadingInicialManager::PermetreCanviarScene);

    loading.textPercentatgeCarregat = addProgressTag(canvas, "textPercentatgeCarregat", {0, -340});
    addAnimator(canvas, "startup");
}

}  // namespace trunvale
