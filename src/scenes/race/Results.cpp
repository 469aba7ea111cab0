/*
 * Builds the screen at the end of a race and hands its labels, badges and clips to the manager's
 * ResultsScreen. addResults creates the animated screen first, then hangs the columns from it,
 * since the "results" clips drive the whole tree. The next-level ring and the till are built by
 * their own functions but belong to the same screen. Texts that depend on the outcome are plain
 * labels left for the manager, while fixed ones are phrases looked up by key.
 */
#include "platform/render/Sprite.h"
#include "run/OnionController.h"
#include "scenes/race/Pieces.h"

// Three columns: the receipt and the ways back, the guide's verdict (and later the till), and the way on.
namespace trunvale {
namespace {

constexpr float leftColumn = -670, rightColumn = 665;

/// By the clips' event "React".
struct Reaction {
    std::string_view shopper, onion;
};
// The event's number is the index, so the order matters: 0 gives "sad" and "plorant", 2 gives
// "happy" and "admiracio". A number outside 0 to 3 makes at() throw.
constexpr std::array<Reaction, 4> reactions{
    {{"sad", "plorant"}, {"talk", "miradaBurla"}, {"happy", "admiracio"}, {"talk", "triar"}}};

Object& addRecordBadge(const RaceInterface& ui, Object& row, std::string name) {
    Object& badge = addBox(row, std::move(name), {{56, 64}, {280, 46}});
    badge.setLocalRotation({0, 0, -3});
    addImage(badge, "pill", "ui/kit/pill", filling()).colour = palette::tomato;
    addPhrase(ui, badge, "newRecordText", "newRecord", print(28, palette::white), {{-8, 0}, {244, 44}});
    addMotion(addSprite(badge, "sticker", "ui/hud/record_sticker", {152, 0}, 0.7F).object(), "throb");
    // Shown only when a record has been broken, through the reference kept in results.
    badge.setActive(false);
    return badge;
}

Object& addReceiptRow(Object& receipt, std::string name, std::string_view icon, float y) {
    // The dashes belong to the receipt and not to the row, so they stay put if the row is moved or
    // hidden. They lie 68 above the row's middle: at 80 for the place and at -56 for the time.
    addImage(receipt, "dashes", "ui/kit/dashes", {{0, y + 68}, {400, 4}}, Image::Fit::Stretch);
    Object& row = addBox(receipt, std::move(name), {{0, y}});
    addSprite(row, "icon", icon, {-150, 0}, 0.9F);
    return row;
}

void addReceipt(const RaceInterface& ui, Object& screen) {
    ResultsScreen& results = ui.manager.results;
    Object& receipt = addImage(screen, "receipt", "ui/kit/receipt_narrow", {{leftColumn, 85}, {470, 550}}).object();
    addProduct(ui, receipt, "product", {{0, 165}, Vec2{140}});

    Object& place = addReceiptRow(receipt, "placeRow", "ui/kit/icon_cup", 12);
    results.textPosicioFinal = addLabel(place, "textPosicioFinal", print(84), {{56, -4}, {290, 100}});
    results.newRecord_posicio = addRecordBadge(ui, place, "newRecord_posicio");

    Object& time = addReceiptRow(receipt, "timeRow", "ui/kit/icon_clock", -124);
    results.textTempsFinal = addLabel(time, "textTempsFinal", print(56), {{56, -4}, {290, 70}});
    results.newRecord_temps = addRecordBadge(ui, time, "newRecord_temps");
    addSprite(receipt, "barcode", "ui/kit/barcode", {0, -208}, 1.1F);
}

// The shopper and the onion hang from the clips' own object, which lets the handler below hold
// them by reference: they belong to the same tree as the animator that calls it.
void addVerdict(const RaceInterface& ui, Animator& clips) {
    ResultsScreen& results = ui.manager.results;
    Object& verdict = addBox(clips.object(), "verdict");
    addImage(verdict, "shelf", "menu/backdrop/shelf", {{0, -472}, {760, 84}});
    Animator& shopper =
        addActor(addStandingPlace(verdict, "shopper", {-190, -452}, 0.84F), "protagonista", "idle", {0, 0}, 1);
    OnionController& onion = addOnion(verdict, {160, -452}, 0.56F);
    clips.on("React", [&shopper, &onion](int mood) {
        // Dressing waits for the event instead of being done while the scene is built, because the
        // race, and with it the player's look, still lies ahead at that point.
        dressAsPlayer(shopper);
        shopper.play(reactions.at(mood).shopper);
        onion.ActualitzarOnion(reactions.at(mood).onion);
    });

    // The onion says it in two breaths. The first bubble points at the onion until the second comes; it then hangs
    // from the second by a neck, and only the second points at the onion.
    Object& remark = addImage(verdict, "remark", "ui/kit/bubble_speech", {{-24, 272}, {720, 164}}).object();
    addSprite(remark, "remarkTail", "ui/kit/bubble_speech_tail", {240, -74});
    results.textExplicacioPosicio = addLabel(remark, "textExplicacioPosicio", speech(44), filling({40, 22}));
    Object& more = addImage(verdict, "afterthought", "ui/kit/bubble_speech", {{16, 62}, {720, 190}}).object();
    addSprite(more, "tail", "ui/kit/bubble_speech_tail", {260, -87});
    results.textExplicacioPosicio2 = addLabel(more, "textExplicacioPosicio2", speech(42), filling({40, 22}));
    // The neck sits halfway across the gap between the bubbles. The first ends at 272 - 82 = 190
    // and the second begins at 62 + 95 = 157, which makes 173.5. Move or resize either bubble and
    // this has to follow.
    addSprite(verdict, "link", "ui/kit/bubble_speech_link", {-190, 173.5F});
}

/// Fills up until the prize comes, so that the player knows that there is something to wait for.
void addPrizeTeaser(Object& screen) {
    Object& teaser = addBox(screen, "teaser", {{rightColumn, -420}});
    addImage(teaser, "track", "ui/kit/slider_track", {{-40, 0}, {380, 56}});
    // The window is 10 smaller than the track on each side, and clips what it holds, so the fill
    // can slide in from outside without being drawn over the rim.
    Object& window = addBox(teaser, "window", {{-40, 0}, {360, 36}});
    window.layout.clips = true;
    addImage(window, "teaserFill", "ui/kit/slider_fill", filling());
    addMotion(addSprite(teaser, "gift", "ui/kit/icon_gift", {165, 12}, 1.25F).object(), "rattle");
}

}  // namespace

void addResults(const RaceInterface& ui) {
    Animator& clips = addScreen(ui, "finalPartidaScene", "results");
    Object& screen = clips.object();
    ui.manager.results.finalPartidaScene = clips;
    addBackdrop(screen, "backdrop", backdropColour);
    addShine(screen, "light", {-20, -160}, 1700, palette::yellow.withAlpha(0.45F));
    // The confetti waits, unlike that of the unlock popups, as not every result is worth a
    // celebration.
    addConfetti(screen).setActive(false);

    addReceipt(ui, screen);
    Object& ways = addBox(screen, "waysBack", {{leftColumn, -360}});
    // Each on one line, and both at one size, in every language.
    constexpr Vec2 wayBack{530, 124};
    constexpr Lettering lettering{.share = 0.37F, .oneLine = true};
    const TextButton retry =
        addRetryButton(ui, ways, "finalPartida_tryAgainThisLevelText", "retry", {{0, 72}, wayBack}, lettering);
    const TextButton menu =
        addMainMenuButton(ui, ways, "finalPartida_goToMainMenuText", {{0, -72}, wayBack}, lettering);
    // Needs both labels, and so comes after both buttons.
    shareLetterSize(ways, {retry.label, menu.label});
    addVerdict(ui, clips);
    addNextLevelButton(ui, screen, {rightColumn, 50});
    addPrizeTeaser(screen);
    // The till comes after the verdict, the ring and the teaser, so that it lies over them once it
    // is switched on. The title follows and stays on top of all.
    addTill(ui, screen);

    Object& ribbon = addImage(screen, "title", "ui/kit/ribbon", {{0, 448}, {1560, 150}}).object();
    ui.manager.results.textPosicio = addLabel(ribbon, "textPosicio", heading(70), {{0, 14}, {1320, 84}});
}

}  // namespace trunvale
