/*
 * Builds the pieces that the menu's screens and popups share, from backdrops, titles and buttons
 * to cards, bands and speech bubbles. The members of MenuBuilder also wire them to the manager and
 * the audio, while the free functions need only the objects they are given. Many return the object
 * they were given or made, so that calls can be nested. Screens and popups come out hidden and
 * have to be activated from elsewhere.
 */
#include "scenes/menu/MenuBuilder.h"

#include "menu/MenuIniciSons.h"
#include "platform/files/Assets.h"
#include "platform/render/Sprite.h"

namespace trunvale {
namespace {

/// Counts frames and not seconds: after a slow frame, several would otherwise be due at once.
class PopInTurn : public Component {
public:
    explicit PopInTurn(int turn) : turn_(turn) {}

    // The count starts over at each showing. The one added makes turn 0 pop on the first onFrame
    // after this, and turn 2 on the third.
    void onEnable() override {
        framesLeft_ = turn_ + 1;
        object().animator()->play("unseen");
    }
    void onFrame(float /*dt*/) override {
        // Once the count is at zero the first test fails, so the pop plays once for each showing.
        if (framesLeft_ > 0 && --framesLeft_ == 0) object().animator()->play("pop");
    }

private:
    int turn_;
    int framesLeft_ = 0;
};

}  // namespace

void MenuBuilder::popWhenPressed(Button& button) const {
    // The handler outlives the builder, which is a local of buildMenuScene, so it refers to the
    // AudioManager itself and not to the builder.
    button.onPress = [&sounds = audio] { sounds.FerSonarAudio(sound::cartoonPop); };
}

Label& MenuBuilder::say(Label& label, std::string_view key, std::string detail) const {
    // No text is set here: the manager keeps the label with its full key, so "main.shop" is kept
    // as "menu.main.shop".
    menu.fixedLabels.push_back({label, "menu." + std::string(key), std::move(detail)});
    return label;
}

Object& MenuBuilder::addScreen(std::string name, Colour colour) const {
    Object& screen = hidden(addBox(canvas, std::move(name)));
    addBackdrop(screen, "backdrop", colour);
    return screen;
}

void MenuBuilder::addBackButton(Object& screen) const {
    Button& back = addRoundButton(screen, "back", "red", "back", {{100, -92}, Vec2{152}, anchor::topLeft});
    animate(bind(back, "ApretarBotoTornarEnrere", &MenuIniciManager::ApretarBotoTornarEnrere), "pop");
}

void MenuBuilder::addTitle(Object& screen, std::string labelName, std::string_view key, float width) const {
    Object& title = animate(addBox(screen, "title", {{0, -92}, {width, 132}, anchor::top}), "drop");
    for (const float side : {-1.0F, 1.0F}) {
        addImage(title, "cord", "ui/kit/hanging_cord", {{side * (width / 2 - 70), 150}, {16, 200}},
                 Image::Fit::Stretch);
    }
    addPicture(title, "ui/kit/hanging_sign", filling());
    say(addLabel(title, std::move(labelName), heading(68), filling({40, 20}, {0, 6})), key);
}

Object& MenuBuilder::addPopup(std::string name) const {
    Object& popup = hidden(addBox(canvas, std::move(name)));
    animate(addVeil(popup, "veil", palette::plum.withAlpha(0.9F)), "fadeIn");
    return popup;
}

Object& MenuBuilder::addTab(Object& popup, Vec2 size, std::string labelName, std::string_view key) const {
    Object& tab = animate(addPicture(popup, "ui/kit/receipt_wide", {{0, -30}, size}), "unroll");
    Object& ribbon = addPicture(tab, "ui/kit/ribbon", {{0, -14}, {860, 140}, anchor::top});
    say(addLabel(ribbon, std::move(labelName), heading(58), filling({100, 30}, {0, 12})), key);
    bind(addRoundButton(tab, "close", "red", "close", {{-30, -24}, Vec2{140}, anchor::topRight}), "ApretarBotoTancar",
         &MenuIniciManager::ApretarBotoTancar);
    return tab;
}

void MenuBuilder::addCoinTabButton(Object& screen) const {
    Button& button = addPictureButton(screen, "coins", "ui/kit/round_blue", {{-100, -92}, Vec2{152}, anchor::topRight});
    addPicture(button.object(), "ui/kit/coin", {{-17, 18}, Vec2{72}});
    Object& coin = addPicture(button.object(), "ui/kit/coin", {{13, -6}, Vec2{82}});
    addPicture(coin, "ui/kit/icon_star", {{0, 0}, Vec2{44}});
    animate(bind(button, "ApretarBotoPestanyaMonedes", &MenuIniciManager::ApretarBotoPestanyaMonedes), "pop");
}

Object& animate(Object& object, std::string_view clip, float delay) {
    // A delay of 0.25 is passed on as -0.25, so callers give the wait as a positive number.
    addMotion(object, clip, -delay).on("TriarAudio", object.add<MenuIniciSons>(), &MenuIniciSons::TriarAudio);
    return object;
}

Object& popInTurn(Object& object, int turn) {
    // The animator has to be there first, since PopInTurn plays a clip on it when it is enabled.
    addAnimator(object, "ui/motions");
    object.add<PopInTurn>(turn);
    return object;
}

Animator& addClipsWithSound(Object& object, std::string_view animation) {
    return addAnimator(object, animation).on("TriarAudio", object.add<MenuIniciSons>(), &MenuIniciSons::TriarAudio);
}

Object& hidden(Object& object) {
    object.setActive(false);
    return object;
}

Object& tilted(Object& object, float degrees) {
    object.setLocalRotation({0, 0, degrees});
    return object;
}

Object& addPicture(Object& parent, std::string_view picture, const Spot& spot, Colour tint) {
    // Names the object after the last part of the path: "ui/kit/coin" gives "coin". Without a
    // slash, npos + 1 wraps to 0 and the whole string is the name.
    Image& image = addImage(parent, std::string(picture.substr(picture.rfind('/') + 1)), picture, spot);
    image.colour = tint;
    return image.object();
}

void addBurst(Object& card, float strength) {
    addImage(card, "burst", "menu/fittings/burst", filling({10, 22}, {0, 12}), Image::Fit::Stretch).colour =
        palette::white.withAlpha(strength);
}

Object& addLockedCard(Object& card) {
    Object& lock = addPicture(card, "menu/fittings/card", filling(), Colour::hex(0x4F37A3));
    addBurst(lock, 0.3F);
    return lock;
}

Image& darkened(Image& image) {
    image.silhouette = true;
    image.colour = Colour::hex(0x24104A);
    return image;
}

Object& addBand(Object& parent, std::string_view picture, Vec2 at, float height, Vec2 anchoredAt) {
    constexpr float overhang = 480;
    // Anchored to both sides of the parent, so the width given is what the band has beyond the
    // parent's own.
    const Spot across{at, {overhang, height}, {0, anchoredAt.y}, {1, anchoredAt.y}};
    return addImage(parent, "band", picture, across, Image::Fit::Tile).object();
}

void addStall(Object& screen, float counterTop) {
    // The ledge is 92 high and centred here, which puts its top edge at counterTop: for -216 its
    // middle is at -262.
    const float front = counterTop - 46;
    addImage(screen, "planks", "menu/fittings/planks", {{0, front / 2}, {0, front}, anchor::bottomLeft, anchor::right},
             Image::Fit::Tile);
    addBand(screen, "menu/fittings/ledge", {0, front}, 92);
    addBand(screen, "menu/fittings/awning", {0, -68}, 140, anchor::top);
}

void addDashes(Object& receipt, float y, float width) {
    addImage(receipt, "dashes", "ui/kit/dashes", {{0, y}, {width, 5}}, Image::Fit::Stretch);
}

Label& addSpeechBubble(Object& parent, std::string labelName, const Spot& spot, float tail, float textSize) {
    Object& bubble = addPicture(parent, "ui/kit/bubble_speech", spot);
    Object& tip = addBox(bubble, "tail", {{tail, 6}, {}, anchor::bottom});
    tip.add<Sprite>(&parent.world().assets().picture("ui/kit/bubble_speech_tail"));
    return addLabel(bubble, std::move(labelName), speech(textSize), filling({32, 22}));
}

Vec2 cellOf(int index, int columns, int rows, Vec2 pitch, Vec2 centre) {
    // Counts columns and rows from 0: index 5 of a 3 by 3 grid is column 2, row 1. Taking off half
    // of the last column and row, here 1 and 1, leaves one pitch to the right of the centre. The
    // pitch's y is negated because y points up and later rows go down.
    const Vec2 cell{index % columns, index / columns};
    return centre + (cell - Vec2{columns - 1, rows - 1} * 0.5F) * Vec2{pitch.x, -pitch.y};
}

Spot columnOf(int column, int columns, float gap, float y, float height) {
    // The columns' edges are fractions of the parent's width: column 1 of 4 runs from 0.25 to 0.5.
    // The negative gap as width then narrows it by half a gap on either side.
    const auto edge = [&](int index) { return Vec2{static_cast<float>(index) / static_cast<float>(columns), 0.5F}; };
    return {{0, y}, {-gap, height}, edge(column), edge(column + 1)};
}

}  // namespace trunvale
