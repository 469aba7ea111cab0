// The queue outside the shop, the intro that forms it, and the five buttons.
#include "menu/MenuIniciSons.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

using Menu = MenuIniciManager;

// One figure of the queue: the puppet to load and where it stands along the pavement.
struct Shopper {
    const char* puppet;
    float x;
};

/// From the door backwards.
constexpr Shopper queue[] = {{"evil", 350}, {"office", 60}, {"teen", -220}, {"protagonista", -640}};
// The height of the ground for the whole queue, in the street as well as in the intro.
constexpr float pavement = -305;
constexpr float shopperScale = 1.05F;

/// The intro's clip knows them as "shopper1" and "runner1" onwards.
void addQueue(Object& parent, const std::string& role, std::string_view clip) {
    int place = 0;
    for (const Shopper& shopper : queue) {
        // The number is raised before it is used, so the names begin at 1. It follows the order of
        // the queue, so moving an entry there changes which figure a clip moves.
        Object& spot = addBox(parent, role + std::to_string(++place), {{shopper.x, pavement}});
        addPicture(spot, "ui/kit/shadow", {{0, 0}, {300, 68}});
        addActor(spot, shopper.puppet, clip, {0, 0}, shopperScale);
    }
}

Object& addIntro(const MenuBuilder& builder, Object& root, Animator& clips) {
    Object& intro = hidden(addBox(root, "animacioInici"));
    addQueue(intro, "runner", "run");
    // Searches below the intro alone, so the figure of the same name in the street keeps idling.
    // The runners have to exist by now.
    intro.descendant("protagonista").get<Animator>().setBool("corrent", true);
    addColour(intro, "upperBar", palette::plum, {{0, -45}, {0, 90}, anchor::topLeft, anchor::topRight});
    Object& bar =
        addColour(intro, "lowerBar", palette::plum, {{0, 60}, {0, 120}, anchor::bottomLeft, anchor::bottomRight})
            .object();
    Label& hint = addLabel(bar, "pressScreenToSkip_text", print(42, palette::cream), filling({60, 20}));
    animate(builder.say(hint, "main.skipIntro").object(), "blink");

    auto& skip = addBox(intro, "skip").add<Button>();
    skip.action = "saltarIntroTrigger";
    // Holds the Animator by reference; it sits on the root above this button, and must stay there
    // as long as the button can be pressed.
    skip.onClick = [&clips] { clips.setTrigger("saltarIntroTrigger"); };
    return intro;
}

Object& addHint(const MenuBuilder& builder, Object& button) {
    Object& hint = hidden(animate(addBox(button, "avisRodonaVermella_IntroEsquerra"), "pop", 0.3F));
    Object& tag = addPicture(hint, "ui/kit/price_tag", {{0, 22}, {520, 84}, anchor::top});
    animate(tilted(tag, 2), "pulse");
    builder.say(addLabel(tag, "ThereAreSkinsToUnlockText", print(36), filling({38, 12}, {16, 3})),
                "main.skinsToUnlock");
    animate(addPicture(hint, "ui/kit/red_dot", {{-14, 4}, Vec2{60}, anchor::topRight}), "throb");
    return hint;
}

Object& addButtons(const MenuBuilder& builder, Object& root) {
    Object& buttons = hidden(addBox(root, "botonsMenuInici"));
    // On a tall screen the row keeps to the middle of the road.
    Object& row = addBox(buttons, "row", {{0, -170}, {}, {0.5F, 0.25F}});
    const auto add = [&](const std::string& name, std::string_view colour, std::string_view icon, const Spot& spot,
                         float textShare = 0.37F) -> Button& {
        // The delay grows with the position, so the row pops in from left to right: 0.003 at -675
        // and about 0.17 at 664. A button left of -700 would get a negative one.
        Object& place = animate(addBox(row, name + "_place", spot), "pop", (spot.at.x + 700) / 8000);
        const TextButton made =
            addTextButton(place, name + "Button", name + "Button_text", colour, {{0, 0}, spot.size}, icon, textShare);
        // The name is also part of the key of the text, so renaming a button means renaming its
        // text.
        builder.say(made.label, "main." + name);
        return made.button;
    };
    Object& characters = builder.bind(add("characters", "grape", "characters", {{-675, -4}, {520, 146}}),
                                      "ApretarBotoMenu_Characters", &Menu::ApretarBotoMenu_Characters);
    // The hint hangs on the button for the characters, so it moves and hides with it.
    builder.menu.skinShop.avisRodonaVermella_IntroEsquerra = addHint(builder, characters);
    builder.bind(add("shop", "pink", "bag", {{-232, -4}, {340, 146}}), "ApretarBotoMenu_Shop",
                 &Menu::ApretarBotoMenu_Shop);
    builder.bind(add("stage", "blue", "pin", {{161, -4}, {420, 146}}), "ApretarBotoMenu_Stage",
                 &Menu::ApretarBotoMenu_Stage);
    Button& play = add("play", "green", "play", {{664, 10}, {530, 186}}, 0.56F);
    // The pulse goes on the button and the pop on the box around it, so the two do not compete for
    // one object.
    animate(builder.bind(play, "ApretarBotoMenu_Play", &Menu::ApretarBotoMenu_Play), "pulse");

    // A child of the whole layer instead of the row, which keeps it in the corner when a tall
    // screen moves the row.
    Button& settings = addRoundButton(buttons, "settings", "blue", "gear", {{-100, -92}, Vec2{144}, anchor::topRight});
    animate(builder.bind(settings, "ApretarBotoMenu_Settings", &Menu::ApretarBotoMenu_Settings), "pop", 0.1F);
    return buttons;
}

}  // namespace

// Stacks the street, the curtain, the intro, the logo and the buttons under one root, whose
// Animator plays the clips of the menu. The sunlight, the intro, the logo and the buttons start
// hidden and are kept in mainMenu, through which they can be shown.
void addMainMenu(const MenuBuilder& builder) {
    MainMenu& main = builder.menu.mainMenu;
    Object& root = addBox(builder.canvas, "menuInici");
    Animator& clips = addClipsWithSound(root, "menu/main");
    // Takes MenuIniciSons from the root, so it can run only after addClipsWithSound has prepared
    // that object.
    main.menuInici = clips.on("TriarMusica", root.get<MenuIniciSons>(), &MenuIniciSons::TriarMusica);

    Object& street = addBox(root, "street");
    addPuppet(street, "front", "menu/front", {});
    // Uses the same queue as the runners of the intro, so both sets of figures have the same
    // places.
    addQueue(street, "shopper", "idle");
    Image& sunlight =
        addImage(street, "tintColor", "ui/kit/glow", {{100, -100}, {1900, 1300}, anchor::topLeft}, Image::Fit::Stretch);
    sunlight.colour = Colour::hex(0xFFF0B0, 0.4F);
    main.tintColor = hidden(animate(sunlight.object(), "dawn"));

    addColour(root, "curtain", palette::plum);
    // The clips are passed along because pressing the skip button sets a trigger on them.
    main.animacioInici = addIntro(builder, root, clips);
    main.trunvale = hidden(addBox(root, "trunvale", {{-110, 70}, {}, {0.5F, 0.75F}}));
    addPuppet(*main.trunvale, "logo", "logo", {}, 0.86F).ignoreOtherEvents();
    main.botonsMenuInici = addButtons(builder, root);
}

}  // namespace trunvale
