// One character on a podium, beside its name and its story. The evolved sheet is the same one on red.
#include "platform/files/Assets.h"
#include "scenes/menu/MenuBuilder.h"
#include "skins/Skins.h"
#include "skins/Stills.h"

namespace trunvale {
namespace {

using Menu = MenuIniciManager;
/// Puppets that stand side by side.
using Group = std::vector<std::string>;

// Where the feet of the figures go. The shine and the podium picture in addCharacterSheet are
// offset from this point, so they move along with it.
constexpr Vec2 podium{-630, -270};
// The width is for the whole group together, and the height is measured upwards from the feet.
constexpr Vec2 roomOnPodium{540, 530};
// Keeps a small figure from being blown up to fill the room.
constexpr float largestScale = 1.25F;
// Distance between neighbours before scaling.
constexpr float groupPitch = 230;

// The employees are the one character shown as two puppets; the others give a group of one.
Group groupOf(Character who) {
    if (who == Character::employees) return {"employeeMan", "employeeWoman"};
    return {puppetOf(who)};
}

// A character without an evolution gets an empty group. Callers ask entry.evolves() first, because
// they go on to use front(), which an empty vector does not allow.
Group evolvedGroupOf(Character who) {
    switch (who) {
        case Character::evil: return {"wheelchair"};
        case Character::office: return {"robot"};
        case Character::kid: return {"poquemon"};
        case Character::teen: return {"goddess"};
        case Character::mum: return {"mumWithDaughter", "son"};
        case Character::country: return {"tractor"};
        case Character::angry: return {"cannibal"};
        case Character::thief: return {"comercial"};
        case Character::frightened: return {"alien"};
        case Character::sports: return {"bodybuilder"};
        default: return {};
    }
}

// Both the combined picture and the figures on the podium take their places from here, so the size
// measured on the one holds for the other.
Vec2 placeIn(const Group& group, std::size_t member) {
    return cellOf(static_cast<int>(member), static_cast<int>(group.size()), 1, {groupPitch, 0}, {0, 0});
}

// A lone puppet gives its own picture. A larger group is put together once and remembered under
// the name of its first member, so two different groups must not begin with the same puppet.
const Picture& pictureOfGroup(World& world, const Group& group) {
    if (group.size() == 1) return pictureOf(world, {.puppet = group.front()});
    return world.assets().remember<Picture>("group of " + group.front(), [&] {
        Picture together;
        for (std::size_t i = 0; i < group.size(); ++i) {
            const Picture& member = pictureOf(world, {.puppet = group[i]});
            const Affine place{placeIn(group, i)};
            // Keeps the address of the member's picture, not a copy, so that picture has to live
            // as long as the group's.
            together.pieces.push_back({&member, place});
            // The place is a mere offset, so two opposite corners are enough to enclose the
            // member.
            together.bounds = together.bounds.including(place(member.bounds.min)).including(place(member.bounds.max));
        }
        return together;
    });
}

/// The whole figure, outstretched hand and all, in one frame for every skin of the character: the faces of a rack line
/// up, and all its figures are shown at one scale, however far a ponytail or a hat reaches.
const Picture& pictureForRack(World& world, const std::string& puppet, int skin, int skins) {
    // The name under which it is remembered leaves out the number of skins, so calls for one
    // puppet must agree on that number.
    return world.assets().remember<Picture>("on the rack " + puppet + std::to_string(skin), [&] {
        const auto stillOf = [&](int dressed) { return Still{.puppet = puppet, .skin = dressed, .clip = "talk"}; };
        Rect fromFace;
        for (int dressed = 0; dressed < skins; ++dressed) {
            const Rect bounds = pictureOf(world, stillOf(dressed)).bounds;
            const Vec2 face = faceIn(world, stillOf(dressed)).centre();
            // Measures the reach of each skin from the centre of its face. If one hat ends 120
            // above the face and another 80, the shared frame reaches 120 above it.
            fromFace = fromFace.including(bounds.min - face).including(bounds.max - face);
        }
        // Takes a copy, since the bounds are widened below and the picture that others share must
        // keep its own.
        Picture picture = pictureOf(world, stillOf(skin));
        const Vec2 face = faceIn(world, stillOf(skin)).centre();
        // The shared frame already contains this skin's own bounds, so the result has the same
        // size, and the face at the same spot in it, for every skin.
        picture.bounds = picture.bounds.including(face + fromFace.min).including(face + fromFace.max);
        return picture;
    });
}

/// Stands the group on the podium, as large as fits, and gives what dresses its members.
std::vector<Ref<Skins>> standOnPodium(Object& figure, const Group& group) {
    const Rect bounds = pictureOfGroup(figure.world(), group).bounds;
    // The tightest limit wins: a group 600 wide and 500 high gives 540 / 600 = 0.9 and 530 / 500 =
    // 1.06, so the scale is 0.9. The height is bounds.max.y because the feet stand at zero, and
    // what hangs below them does not count.
    const float scale = std::min({largestScale, roomOnPodium.x / bounds.size().x, roomOnPodium.y / bounds.max.y});
    Object& stand = animate(addBox(figure, "stand", {podium}), "land", 0.05F);
    // It stands in the middle unless that would push something of it out of the room.
    const float reach = roomOnPodium.x / 2;
    // With a reach of 270, a group from -200 to 300 is moved by -30 and ends up from -230 to 270.
    // The scale has already limited the width to 540, so pulling in one side cannot push out the
    // other.
    const float shift = std::min(0.0F, reach - bounds.max.x * scale) + std::max(0.0F, -reach - bounds.min.x * scale);
    std::vector<Ref<Skins>> wardrobe;
    for (std::size_t i = 0; i < group.size(); ++i) {
        // The offsets are scaled along with the figures, which keeps the gaps in proportion.
        const Vec2 feet = placeIn(group, i) * scale + Vec2{shift, 0};
        // A member without Skins still stands on the podium but is left out of the wardrobe, so
        // the indices there need not match those of the group.
        if (auto* skins = addActor(stand, group[i], "idle", feet, scale).object().tryGet<Skins>())
            wardrobe.emplace_back(skins);
    }
    return wardrobe;
}

/// Before and after, where the ordinary sheet has its skins.
void addEvolution(Object& figure, const CharacterDisplay& display) {
    Object& panel = animate(addPicture(figure, "ui/kit/panel_plum", {{300, -250}, {1270, 530}}), "rise");
    addPicture(panel, "ui/kit/glow", {{-390, 0}, Vec2{470}}, palette::grape);
    // Reads pictures from the display, so addFigures has to fill in both silhouettes before it
    // calls this.
    addImage(panel, "before", display.siluetaSprite, {{-390, 0}, {340, 360}});
    for (int i = 0; i < 3; ++i) {
        const auto step = static_cast<float>(i);
        // Each arrow throbs 0.15 later than the one to its left, so the movement runs from before
        // to after.
        animate(addPicture(panel, "ui/kit/icon_play", {{-140 + 90 * step, 0}, Vec2{90}}), "throb", 0.15F * step);
    }
    addShine(panel, "shine", {350, 6}, 500, palette::yellow.withAlpha(0.7F));
    addImage(panel, "after", display.evolvedSiluetaSprite, {{350, 6}, {470, 420}});
}

// Fills in the character's display: first the pictures, then the hidden figure with its wardrobe,
// and last the evolved figure if there is one. The display keeps the pictures by address, so they
// have to outlive it.
void addFigures(const MenuBuilder& builder, Object& sheet, const RosterEntry& entry) {
    World& world = sheet.world();
    CharacterDisplay& display = builder.menu.characters[entry.who];
    const Group group = groupOf(entry.who);
    display.coin = &coinOf(world, entry.who);
    display.siluetaSprite = &pictureOfGroup(world, group);
    // The pictures are appended in the order of the skins. A group is represented on the rack by
    // its first member, so the employees appear there as "employeeMan".
    for (int skin = 0; skin < entry.skins; ++skin)
        display.triarSkin.push_back(&pictureForRack(world, group.front(), skin, entry.skins));
    display.prefab = hidden(addBox(sheet, std::string(entry.key()) + "Prefab"));
    display.wardrobe = standOnPodium(*display.prefab, group);
    if (!entry.evolves()) return;

    const Group evolved = evolvedGroupOf(entry.who);
    display.evolvedSiluetaSprite = &pictureOfGroup(world, evolved);
    display.evolvedPrefab = hidden(addBox(sheet, evolved.front() + "Prefab"));
    // The wardrobe is dropped here, so the display offers no way to dress the evolved figure.
    standOnPodium(*display.evolvedPrefab, evolved);
    addEvolution(*display.evolvedPrefab, display);
}

/// Hangs from the sign, as long as its words need and no longer: a line of them does not want a box for five.
class Receipt : public Component {
public:
    // The upper edge stays at this height while the lower one follows the words.
    static constexpr float top = 416;
    static constexpr Vec2 largest{930, 380};
    static constexpr Vec2 margin{40, 54};
    static constexpr float shortest = 200;

    void onFrame(float /*dt*/) override {
        // Measured on each frame, so a change of text needs no notice. The width is that of the
        // receipt less both margins, 930 - 80 = 850, and has to match the room that the label gets
        // in addDescription.
        const float words = text->extentAt(largest.x - 2 * margin.x).y;
        // Words 150 high give 150 + 108 = 258, a single line of 60 is raised from 168 to 200, and
        // 400 is cut from 508 to 380.
        const float height = std::clamp(words + 2 * margin.y, shortest, largest.y);
        object().layout.size.y = height;
        // The position is that of the centre, so it has to move with the height: 258 high puts it
        // at 416 - 129 = 287.
        object().setLocalPosition({object().localPosition().x, top - height / 2, 0});
    }

    Ref<Label> text;
};

void addDescription(const MenuBuilder& builder, Object& screen) {
    CharacterSheet& sheet = builder.menu.sheet;
    // Starts at full size, with its centre at 416 - 190 = 226, until the first frame fits it to
    // the text.
    const Spot longest{{130, Receipt::top - Receipt::largest.y / 2}, Receipt::largest};
    Object& receipt = animate(addPicture(screen, "ui/kit/receipt", longest), "unroll");
    sheet.textExplicacioPersonatge =
        addLabel(receipt, "textExplicacioPersonatge", speech(50), filling(Receipt::margin, {0, -4}));
    // onFrame uses the label without checking it, so it is set as soon as the component exists.
    receipt.add<Receipt>().text = sheet.textExplicacioPersonatge;
    // The sign reaches from 376 to 516 and overlaps the top 40 of the receipt; the receipt's upper
    // margin of 54 keeps the words below it.
    Object& sign = animate(addPicture(screen, "ui/kit/hanging_sign", {{130, 446}, {930, 140}}), "drop");
    sheet.textNomPersonatge = addLabel(sign, "textNomPersonatge", heading(64), filling({40, 20}, {0, 6}));
}

void addPurse(const MenuBuilder& builder, Object& screen) {
    CharacterSheet& sheet = builder.menu.sheet;
    Button& button = addPictureButton(screen, "purse", "ui/kit/panel_plum", {{776, 442}, {320, 150}});
    Object& purse =
        animate(builder.bind(button, "ApretarBotoPestanyaMonedes", &Menu::ApretarBotoPestanyaMonedes), "pop");
    // Has no picture yet, because each character has a coin of its own, kept in its display.
    sheet.iconaMonedes = addImage(purse, "iconaMonedes", nullptr, {{-86, 5}, Vec2{108}});
    builder.say(addLabel(purse, "ownedText", print(30, palette::lilac), {{52, 34}, {160, 38}}), "sheet.owned");
    sheet.monedesQueTensText =
        addLabel(purse, "monedesQueTensText", print(58, palette::yellow), {{52, -13}, {160, 62}});
}

void addButtons(const MenuBuilder& builder, Object& screen) {
    const auto add = [&](const std::string& name, std::string_view key, std::string_view colour, std::string_view icon,
                         float y) -> Button& {
        Button& button = addPictureButton(screen, name, "ui/kit/button_" + std::string(colour), {{776, y}, {320, 156}});
        addPicture(button.object(), icon, {{0, 36}, Vec2{72}});
        builder.say(addLabel(button.object(), name + "Text", heading(42), {{0, -22}, {270, 52}}), key);
        animate(button.object(), "pop", 0.1F);
        return button;
    };
    CharacterSheet& sheet = builder.menu.sheet;
    // The two story buttons share one spot, and so do the two that switch between the normal and
    // the evolved sheet. The sheet keeps all four, since just one of each pair should be visible
    // at a time.
    sheet.storyButton = builder.bind(add("storyButton", "sheet.story", "blue", "ui/kit/icon_book", 280),
                                     "ApretarBotoStory", &Menu::ApretarBotoStory);
    sheet.evolvedStoryButton = builder.bind(add("evolvedStoryButton", "sheet.story", "blue", "ui/kit/icon_book", 280),
                                            "ApretarBotoEvolucioStory", &Menu::ApretarBotoEvolucioStory);
    sheet.botoEvolved = builder.bind(add("botoEvolved", "sheet.evolved", "red", "ui/kit/icon_evolve", 114),
                                     "ApretarBotoEvolved", &Menu::ApretarBotoEvolved);
    sheet.botoNormal = builder.bind(add("botoNormal", "sheet.normal", "grape", "ui/kit/icon_retry", 114),
                                    "ApretarBotoNormal", &Menu::ApretarBotoNormal);
}

}  // namespace

void addCharacterSheet(const MenuBuilder& builder) {
    Object& screen = builder.addScreen("menuExplicacioCharacter", Colour::hex(0x9461E0));
    builder.menu.screens.menuExplicacioCharacter = screen;
    builder.menu.sheet.fondoVermellEvolved = hidden(addBackdrop(screen, "fondoVermellEvolved", Colour::hex(0xE0303C)));

    addShine(screen, "shine", podium + Vec2{0, 270}, 1150, palette::cream.withAlpha(0.55F));
    addPicture(screen, "menu/backdrop/podium", {podium - Vec2{0, 36}, {570, 200}});
    for (const RosterEntry& entry : roster) addFigures(builder, screen, entry);

    addDescription(builder, screen);
    addPurse(builder, screen);
    addButtons(builder, screen);
    addSkinShop(builder, screen);
    builder.addBackButton(screen);
}

// Asks for the same pictures as addFigures, with the same arguments, and drops the results:
// pictureOfGroup and pictureForRack remember what they make, so a later addFigures finds it ready.
// A picture added there needs a matching call here to be prepared as well.
void takeStillsOf(World& world, const RosterEntry& entry) {
    const Group group = groupOf(entry.who);
    coinOf(world, entry.who);
    pictureOfGroup(world, group);
    for (int skin = 0; skin < entry.skins; ++skin) pictureForRack(world, group.front(), skin, entry.skins);
    if (entry.evolves()) pictureOfGroup(world, evolvedGroupOf(entry.who));
}

}  // namespace trunvale
