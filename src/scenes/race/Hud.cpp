/*
 * Builds what the player sees and presses during a race, all under one "hud" box. References to
 * the parts go to the manager's Hud, while the speed text and sprint dial go to the player's
 * instruments. Presses on the action buttons call the player directly; the turbo and hide buttons
 * also tell the manager, and pause calls the manager alone. Obstacle warnings are not built here
 * but handed over as a prefab with its building function.
 */
#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"
#include "scenes/race/Pieces.h"

// Laid out for a player who runs to the right.
namespace trunvale {
namespace {

using Player = ProtagonistaController;

// The turbo, hide and weapon buttons stand 233 apart, at −135, −368 and −601, so a larger size
// would make them overlap.
constexpr float buttonSize = 232;

/// Hoists the signs out of the way while the top of the view matters: in a turn, and at the finish.
class SignHoist : public Component {
public:
    explicit SignHoist(const RaceInterface& ui) : manager_(ui.manager), player_(ui.player) {}

    void onFrame(float /*dt*/) override {
        // Set anew each frame, so the signs come down again after a turn but stay up once the race
        // has finished. The object must have an animator, which addSigns adds before this
        // component.
        object().animator()->setBool("hoisted", player_.DemanarSiEstaCanviantCarril() || manager_.hasFinished());
    }

private:
    const PartidaManager& manager_;
    const Player& player_;
};

void addSigns(const RaceInterface& ui, Object& hud) {
    constexpr float y = -68;
    Object& signs = addBox(hud, "signs");
    Object& tag = addImage(signs, "levelTag", "ui/kit/price_tag", {{-400, y}, {370, 104}, anchor::top}).object();
    tag.setLocalRotation({0, 0, 2});
    ui.manager.hud.levelText = addLabel(tag, "levelText", print(46), {{22, 4}, {280, 60}});

    // Each cord reaches from y 8 down to −32, past the sign's top edge at −14. They are added
    // before the sign, so it covers their lower ends.
    for (const float x : {-152.0F, 152.0F}) {
        addImage(signs, "cord", "ui/kit/hanging_cord", {{x, -12}, {16, 40}, anchor::top}, Image::Fit::Stretch);
    }
    Object& sign = addImage(signs, "aisleSign", "ui/kit/hanging_sign", {{0, y}, {380, 108}, anchor::top}).object();
    ui.manager.hud.pasilloText = addLabel(sign, "pasilloText", heading(44), {{0, 3}, {330, 60}});

    Object& display = addImage(signs, "speed", "ui/hud/speed_display", {{400, y}, {370, 108}, anchor::top}).object();
    TextStyle digits = print(46, Colour::hex(0xB4F25A));
    // Aligned to the end and kept on one line, so the right edge stays put as the number gains or
    // loses digits.
    digits.across = TextStyle::Align::End;
    digits.wraps = false;
    ui.player.instruments.speedText = addLabel(display, "speedText", digits, {{30, 2}, {250, 60}});

    addAnimator(signs, "race/signs");
    signs.add<SignHoist>(ui);
}

/// It acts for as long as it is held.
Object& addHeldButton(const RaceInterface& ui, Object& hud, int number, std::string name, std::string_view picture,
                      float x) {
    // The size is divided by the resting scale and the object is then scaled by it, so at rest it
    // measures 232. With a scale of 0.8, say, that is 290 × 0.8.
    Button& button = addPictureButton(hud, std::move(name), picture,
                                      {{x, 125}, Vec2{buttonSize / Hud::restingScale}, anchor::bottomRight});
    button.object().setLocalScale(Vec3{Hud::restingScale});
    button.squashes = false;
    const bool isTurbo = number == 0;
    button.action = isTurbo ? "ApretarBotoTurbo" : "ApretarBotoAmagarse";
    // The number tells the manager which button it is, 0 for turbo and 1 for hide. The captures
    // are copies because the handler runs long after this call.
    button.onPress = [ui, number, isTurbo] {
        ui.manager.CanviarMidaBoto_Gran(number);
        isTurbo ? ui.player.ApretarBotoTurbo() : ui.player.ApretarBotoAmagarse();
    };
    // Must mirror onPress, with the same number and the same choice of action, or the hold would
    // begin as one thing and end as another.
    button.onRelease = [ui, number, isTurbo] {
        ui.manager.CanviarMidaBoto_Petit(number);
        isTurbo ? ui.player.DeixarAnarTurbo() : ui.player.DeixarAnarAmagarse();
    };
    return popsIn(button.object());
}

void addWeaponButton(const RaceInterface& ui, Object& hud) {
    Button& button = addPictureButton(hud, "botoArma", "ui/hud/button_watermelon",
                                      {{-601, 125}, Vec2{buttonSize}, anchor::bottomRight});
    button.onPress = calls(button, "ApretarBotoAtac", ui.player, &Player::ApretarBotoAtac);
    addSprite(button.object(), "halo", "ui/kit/ring");
    addAnimator(button.object(), "race/weaponButton");
    button.object().setActive(false);

    Assets& assets = hud.world().assets();
    ui.manager.hud.botoArma = button.object();
    // These are addresses of pictures owned by the assets, kept so that the button's picture can
    // be changed without another lookup. The button itself starts with the watermelon.
    ui.manager.hud.botoSindria_sprite = &assets.picture("ui/hud/button_watermelon");
    ui.manager.hud.botoTomates_sprite = &assets.picture("ui/hud/button_tomatoes");
    ui.manager.hud.botoSabatilla_sprite = &assets.picture("ui/hud/button_slipper");
}

void addSprintButton(const RaceInterface& ui, Object& hud) {
    // Covers x from −475 to −15, over both held buttons, and so starts switched off.
    Object& sprint = addBox(hud, "botoKeepPressing", {{-245, 153}, {460, 296}, anchor::bottomRight});
    auto& button = sprint.add<Button>();
    button.onPress = calls(button, "ApretarBotoKeepPressing", ui.player, &Player::ApretarBotoKeepPressing);
    addSprite(sprint, "gauge", "ui/hud/sprint_gauge");
    // Bar and needle both hang from this box, so turning it turns them together. The plate is
    // added later and lies over them.
    Object& dial = addBox(sprint, "botoKeepPressing_rotacioBarra", {});
    ui.player.instruments.botoKeepPressing_rotacioBarra = dial;
    ui.player.instruments.botoKeepPressing_barraColor = addSprite(dial, "bar", "ui/hud/sprint_bar");
    addSprite(dial, "needle", "ui/hud/sprint_needle");
    addSprite(sprint, "plate", "ui/hud/sprint_button");
    addMotion(addPhrase(ui, sprint, "botoKeepPressingText", "sprint", heading(76), {{0, -48}, {390, 100}}).object(),
              "pant");
    popsIn(sprint).setActive(false);
    ui.manager.hud.botoKeepPressing = sprint;
}

void addTurnSign(const RaceInterface& ui, Object& hud) {
    Object& sign = addBox(hud, "senyalGir", {});
    // The sign sits off centre inside a box of its own, so mirroring that box would carry the sign
    // to the other side of the view.
    addSprite(addBox(sign, "direction", {}), "sign", "ui/hud/turn_sign", {560, 320}, 0.8F);
    addAnimator(sign, "race/turnSign");
    sign.setActive(false);
    ui.manager.hud.senyalGir = sign;
}

void buildWarning(Object& marker) {
    marker.setLocalScale(Vec3{0.7F});
    // All five children are called "kind", so only their order tells them apart. The empty strings
    // hold places 0 and 3, which keeps prop at 1, sneezer at 2 and family at 4. Each starts
    // switched off.
    for (const std::string_view kind : {"", "prop", "sneezer", "", "family"}) {
        Object& child = addBox(marker, "kind", {});
        if (!kind.empty()) addSprite(child, "sign", "ui/hud/warning_" + std::string(kind), {0, 0}, 1.2F);
        child.setActive(false);
    }
    addAnimator(marker, "race/warning");
}

}  // namespace

void addHud(const RaceInterface& ui) {
    Object& hud = addBox(ui.canvas, "hud");
    Hud& parts = ui.manager.hud;
    addSigns(ui, hud);
    addTurnSign(ui, hud);
    parts.botoTurbo = addHeldButton(ui, hud, 0, "botoTurbo", "ui/hud/button_turbo", -135);
    parts.botoAmagarse = addHeldButton(ui, hud, 1, "botoAmagarse", "ui/hud/button_hide", -368);
    addWeaponButton(ui, hud);
    addSprintButton(ui, hud);
    Button& pause = addRoundButton(hud, "botoPause", "blue", "pause", {{-93, -107}, Vec2{144}, anchor::topRight});
    parts.botoPause = onClick(pause, "ApretarBotoPause", ui.manager, &PartidaManager::ApretarBotoPause).object();
    parts.avisObstaclePrefab = {"avisObstaclePrefab", buildWarning};
}

}  // namespace trunvale
