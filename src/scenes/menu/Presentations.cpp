// The shadows of new and evolving rivals, and the viewer of the comics that follow them.
#include <algorithm>

#include "platform/ui/Canvas.h"
#include "scenes/comics/Comics.h"
#include "scenes/menu/MenuBuilder.h"

namespace trunvale {
namespace {

// The point, 330 below the middle, on which the ground shadow and the silhouettes stand.
constexpr Vec2 feet{0, -330};

// Builds what both alarms share: a hidden screen with a backdrop, its own clips, a light, a ground
// shadow, tape and question marks. The caller adds silhouettes and a banner afterwards, so they
// lie in front of these.
Object& addAlarm(const MenuBuilder& builder, std::string name, std::string_view clips, Colour colour, Colour light) {
    Object& popup = builder.addScreen(std::move(name), colour);
    addClipsWithSound(popup, clips);
    addShine(popup, "spotlight", {0, -40}, 1700, light);
    addPicture(popup, "ui/kit/shadow", {feet, {760, 130}});
    // The tape is 80 high and centred 40 inside the edge, so it lies flush with it, here at the
    // top and below at the bottom.
    animate(addBand(popup, "menu/fittings/tape", {0, -40}, 80, anchor::top), "roll");
    animate(addBand(popup, "menu/fittings/tape", {0, 40}, 80, anchor::bottom), "roll");

    Object& questions = addBox(popup, "questions", {{0, -40}});
    constexpr Vec3 marks[] = {{-560, 130, 200}, {-690, -130, 140}, {570, -90, 210}, {700, 150, 130}};  // x, y, size
    for (const Vec3& mark : marks) {
        Object& question = addPicture(questions, "menu/fittings/question", {Vec2{mark}, Vec2{mark.z}});
        // The lean comes from the place: x = -560 gives 14 degrees and x = 700 gives -17.5, so the
        // two sides lean opposite ways. The size sets the phase, 200 giving 2 and 140 giving 1.4,
        // which keeps the marks from bobbing in step.
        animate(tilted(question, -mark.x / 40), "bob", mark.z / 100);
    }
    return popup;
}

Image& addSilhouette(Object& popup, std::string name, std::string imageName, Vec2 size) {
    Object& stand = addBox(popup, std::move(name), {feet});
    // Starts without a picture; the caller stores the image in the manager's presentations. A
    // height of 560 puts its centre 270 above the feet, so its lower edge is 10 below them, inside
    // the ground shadow.
    Image& image = addImage(stand, std::move(imageName), nullptr, {{0, size.y / 2 - 10}, size});
    image.silhouette = true;
    image.colour = Colour::hex(0x24091F);
    return image;
}

/// The page turners' corners, which the page leaves to them where the screen has height to spare: on a tablet the
/// camera comes close enough to put a boot or a puddle under them.
constexpr float arrowsRow = 190;

/// Raises the foot of its object by as much of that row as the screen is taller than 16:9.
class Footroom : public Component {
public:
    explicit Footroom(float height) : height_(height) {}

    // Runs every frame, so it follows a change of the canvas's size. The object must be anchored
    // to the top and bottom of its parent, because the height set here is a difference from the
    // parent's.
    void onFrame(float /*dt*/) override {
        const float spare = world().find<Canvas>().size().y - Canvas::designedSize.y;
        // With 100 to spare the object becomes 100 shorter and its centre rises by 50, so the foot
        // rises by 100 and the top stays. With 300 to spare it stops at height_, and on a wider
        // screen it stays at 0.
        const float raised = std::clamp(spare, 0.0F, height_);
        object().layout.size.y = -raised;
        object().setLocalPosition({object().localPosition().x, raised / 2, 0});
    }

private:
    float height_;
};

Label& addBanner(Object& popup, std::string labelName) {
    Object& banner = tilted(addImage(popup, "banner", "ui/kit/ribbon_gold", {{0, 340}, {1440, 170}}).object(), 1.5F);
    return addLabel(banner, std::move(labelName), heading(84), filling({120, 30}, {0, 12}));
}

}  // namespace

void addPresentations(const MenuBuilder& builder) {
    Presentations& made = builder.menu.presentations;
    Object& newRival =
        addAlarm(builder, "newRivalAppearedPestanya", "menu/newRival", Colour::hex(0xE0303C), palette::yellow);
    made.newRivalAppearedPestanya = newRival;
    made.siluetaRival = addSilhouette(newRival, "rival", "siluetaRival", {900, 560});
    made.newRivalText = addBanner(newRival, "newRivalText");

    Object& evolving =
        addAlarm(builder, "rivalEvolvingPestanya", "menu/evolving", Colour::hex(0x5B3FD0), Colour::hex(0x8FF5E8));
    made.rivalEvolvingPestanya = evolving;
    made.siluetaRival1 = addSilhouette(evolving, "before", "siluetaRival1", {800, 480});
    made.siluetaRival2 = addSilhouette(evolving, "after", "siluetaRival2", {900, 570});
    made.rivalEvolvingText = addBanner(evolving, "rivalEvolvingText");
    // Added last, so that it covers both silhouettes and the banner.
    addColour(evolving, "flash", palette::white);
}

void addStoryViewer(const MenuBuilder& builder) {
    StoryComics& stories = builder.menu.stories;
    Object& viewer = builder.addScreen("storyViewer", Colour::hex(0x55306B));
    stories.viewer = viewer;
    Object& desk = animate(addBox(viewer, "desk"), "unroll");
    stories.comicGeneral.object =
        addBox(desk, "comicGeneral", {{0, 0}, {Strip::pageWidth, 0}, anchor::bottom, anchor::top});
    stories.comicGeneral.object->add<Footroom>(arrowsRow);
    addStoryComics(*stories.comicGeneral.object);
    // Refers to the page object and not to the builder, which is gone by the time a page is
    // turned.
    stories.preparePage = [&comics = *stories.comicGeneral.object](std::string_view story, int page) {
        return prepareStoryPage(comics, story, page);
    };

    // On a wide screen the neighbouring pages would give the joke away.
    for (const float side : {-1.0F, 1.0F}) {
        // Each shade reaches from the screen's side to the page's edge. On the left the anchors
        // are 0 and 0.5, half the screen, from which half a page is taken off; the shift of a
        // quarter page keeps the outer edge at the side.
        const Spot beyond{
            {side * Strip::pageWidth / 4, 0}, {-Strip::pageWidth / 2, 0}, {0.25F + side / 4, 0}, {0.75F + side / 4, 1}};
        addColour(viewer, "shade", palette::plum.withAlpha(0.9F), beyond);
    }

    // Belongs to the viewer and not to the desk, so the arrows keep still while the desk unrolls.
    // Coming after the shades, they also lie over them.
    Object& arrows = addBox(viewer, "comicFletxes");
    animate(builder.bind(addRoundButton(arrows, "previous", "blue", "back", {{96, 92}, Vec2{150}, anchor::bottomLeft}),
                         "RetrocedirPaginaComic", &MenuIniciManager::RetrocedirPaginaComic),
            "pop");
    animate(builder.bind(addRoundButton(arrows, "next", "green", "next", {{-96, 92}, Vec2{150}, anchor::bottomRight}),
                         "AvancarPaginaComic", &MenuIniciManager::AvancarPaginaComic),
            "pulse");
}

}  // namespace trunvale
