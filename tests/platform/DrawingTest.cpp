/*
 * Draws figures and interface pictures without a window and checks what ends up in the vertex
 * lists. For the figures, a fixture puts puppets of one small animation before a tilted camera,
 * runs a frame and turns the composer's vertices back into quads, four vertices to a quad. Colour
 * tells which part a quad belongs to, and the sign of a cross product tells whether it is
 * mirrored. The test of the still paints straight into a painter instead, and the last test builds
 * a world of its own, because it has to control when files arrive.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/animation/Animator.h"
#include "platform/files/Assets.h"
#include "platform/files/Files.h"
#include "platform/render/Camera.h"
#include "platform/render/Composer.h"
#include "platform/render/Figure.h"
#include "scenes/kit/Widgets.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

// Each part has a colour of its own, by which its quads are told apart.
constexpr std::string_view runner = R"(
parts = [
  { name = "body", picture = "effects/common/puff", tint = "#FF0000" },
  { name = "sign", parent = "body", at = [40, -40], picture = "effects/common/puff", tint = "#00FF00", order = 5, flips = false },
  { name = "streak", parent = "body", at = [-60, 0], trails = true },
  { name = "streak1", parent = "streak", picture = "effects/common/puff", tint = "#0000FF" },
]
)";

// The streak's own node has no picture, so Streak stands for the blue picture of its child,
// streak1.
enum class Part { Body, Sign, Streak };

// The size of turn grows with the quad on the screen, so tests compare its sign and not its value.
struct Quad {
    Part part;
    /// Positive where its corners run anticlockwise on the screen, as an unmirrored picture's do.
    float turn;
};

// GoogleTest builds a new fixture for each test, so no runner is left over from the test before.
struct Drawing : testing::Test {
    Animation animation = Animation::read(threadAssets(), "runner", Data::parse(runner, "runner.toml"));
    Stage stage;
    Composer composer;

    // From six up and six back, a pitch of 45 degrees aims the camera at the origin. A runner at a
    // greater z is therefore further off and is drawn earlier.
    Drawing() {
        stage.make(
            [](Object& camera) {
                camera.setLocalRotation({45, 0, 0});
                camera.add<Camera>();
            },
            {0, 6, -6});
    }

    // A facing of -1 mirrors the whole figure through the scale of its root.
    Object& addRunner(Vec3 at, float facing = 1) {
        return stage.make(
            [&](Object& root) {
                root.setLocalScale({facing * 0.005F, 0.005F, 1});
                addPuppet(root, animation);
            },
            at);
    }

    /// The quads of the frame, in the order in which they are drawn.
    std::vector<Quad> drawn() {
        // The frame has to run first, so that the figures are posed before they are painted. Each
        // call therefore also moves the animation on.
        stage.frames(1);
        const auto& vertices = composer.paint(stage.world).vertices();
        std::vector<Quad> quads;
        // Corners are taken in fours; an empty list gives no quads.
        for (std::size_t i = 0; i + 3 < vertices.size(); i += 4) {
            const auto& colour = vertices[i].colour;
            // Pure red is Body and pure green is Sign. Whatever is left is Streak, which would
            // include a grey or white quad, so a part without a tint of its own would be
            // miscounted.
            const Part part = colour[0] > colour[1] && colour[0] > colour[2] ? Part::Body
                              : colour[1] > colour[2]                        ? Part::Sign
                                                                             : Part::Streak;
            // Positions are in clip space, and under a perspective camera w differs between
            // corners, so they are divided by w before directions are compared.
            const auto at = [&](std::size_t k) { return Vec2{vertices[i + k].position} / vertices[i + k].position.w; };
            // Corner 1 lies across from corner 0 and corner 3 lies above it. Across (1, 0) and up
            // (0, 1) give 1; mirrored, across (-1, 0) gives -1.
            const Vec2 across = at(1) - at(0), up = at(3) - at(0);
            quads.push_back({part, across.x * up.y - across.y * up.x});
        }
        return quads;
    }
};

std::vector<Part> partsOf(const std::vector<Quad>& quads) {
    std::vector<Part> parts;
    for (const Quad& quad : quads) parts.push_back(quad.part);
    return parts;
}

TEST_F(Drawing, WhatTrailsARacerGoesUnderTheRacersBesideAndBehindHim) {
    addRunner({0, 0, 0});         // near the camera
    addRunner({-0.5F, 0, 0.4F});  // a little further off, and behind
    using enum Part;
    // Colours do not tell the two runners apart. What the order proves is that both streaks come
    // before either body, and that each sign stays with its own body instead of being sorted among
    // the other figures.
    EXPECT_THAT(partsOf(drawn()), testing::ElementsAre(Streak, Streak, Body, Sign, Body, Sign));
}

TEST_F(Drawing, APartMarkedNotToFlipKeepsItsHandednessWhenItsFigureIsMirrored) {
    addRunner({0, 0, 3});  // facing the way it was drawn, and drawn first
    addRunner({0, 0, 0}, -1);
    const std::vector<Quad> quads = drawn();
    using enum Part;
    ASSERT_THAT(partsOf(quads), testing::ElementsAre(Streak, Streak, Body, Sign, Body, Sign));
    // Quads 1, 4 and 5 are the second runner's streak, body and sign. Its streak and body are
    // mirrored with it, while its sign keeps its turn.
    const bool mirrored[] = {false, true, false, false, true, false};
    for (std::size_t i = 0; i < quads.size(); ++i) EXPECT_EQ(quads[i].turn < 0, mirrored[i]) << "quad " << i;
}

TEST_F(Drawing, AStillKeepsThatMarkToo) {
    Object& mirrored = addRunner({0, 0, 0}, -1);
    const Picture still = mirrored.figure()->still();
    Painter painter;
    painter.state.viewport = painter.state.scissor = {{0, 0}, {100, 100}};
    // The first axis is negative, so this matrix mirrors whatever does not resist it. Both axes
    // have a w of 0 and the origin has 1, so every corner has a w of 1 and the turn below needs no
    // division.
    painter.picture({{0, 0, 0, 1}, {-0.001F, 0, 0, 0}, {0, 0.001F, 0, 0}}, still, {});
    ASSERT_EQ(painter.vertices().size(), 8);  // the body and the sign; the streak is a figure of its own
    const auto turn = [&](std::size_t quad) {
        const auto at = [&](std::size_t k) { return Vec2{painter.vertices()[quad * 4 + k].position}; };
        const Vec2 across = at(1) - at(0), up = at(3) - at(0);
        return across.x * up.y - across.y * up.x;
    };
    EXPECT_LT(turn(0), 0);
    EXPECT_GT(turn(1), 0);
}

TEST(Waiting, APictureWhoseFileIsOnItsWayShowsThatItIsComingAndNeverAHole) {
    Assets assets(assetsBesideProgram());
    const TemporaryFolder folder;
    World world({.assets = &assets, .dataFolder = folder.path()});
    world.screenSize = {1920, 1080};
    // The files are announced before the image is added, so the first frame already finds the
    // picture missing.
    assets.expect(1, {"art/effects/fire.png", "art/effects/common.png"});
    Object& canvas = addCanvas(world.create({"scene", [](Object&) {}}, Vec3{0}));
    // The picture's centre is 480 right of the middle of a screen whose half width is 960, hence
    // the 0.5 looked for below.
    addImage(canvas, "puff", "effects/common/puff", {{480, 0}, Vec2{400}});
    Composer composer;
    struct Drawn {
        std::set<std::string> textures;
        std::size_t quads;
        Vec2 middle{0};
    };
    // Each call runs one frame and sums up what it painted: the textures used, the count of quads
    // and the mean position of their corners.
    const auto draw = [&] {
        world.runFrame(1.0F / 60);
        const Painter& painter = composer.paint(world);
        Drawn drawn{{}, painter.vertices().size() / 4};
        for (const Painter::Batch& batch : painter.batches()) {
            for (std::size_t quad = batch.firstQuad; quad < batch.firstQuad + batch.quads; ++quad) {
                // The first entry is the texture's place in its batch and the second the kind of
                // ink. Solid ink uses no texture, so its first entry is not looked up.
                const auto& style = painter.vertices()[quad * 4].style;
                if (style[1] != Ink::Solid) drawn.textures.insert(batch.textures[style[0]]->path);
            }
        }
        for (const Painter::Vertex& vertex : painter.vertices()) drawn.middle += Vec2{vertex.position};
        // If nothing were drawn this would divide zero by zero, and the comparison with NaN would
        // fail, so a hole cannot pass.
        drawn.middle /= static_cast<float>(painter.vertices().size());
        return drawn;
    };

    const Drawn coming = draw();
    EXPECT_THAT(coming.textures, testing::IsEmpty());
    EXPECT_GT(coming.quads, 1U);
    // Where the picture will be: half way to the right.
    EXPECT_NEAR(coming.middle.x, 0.5F, 0.05F);
    EXPECT_NEAR(coming.middle.y, 0, 0.05F);
    // It fills as the delivery comes in.
    assets.arrive("art/effects/fire.png");
    // This is not the file that holds the puff, yet the placeholder has to change, since both
    // files were expected in the same delivery.
    EXPECT_NE(draw().quads, coming.quads);

    assets.arrive("art/effects/common.png");
    const Drawn arrived = draw();
    EXPECT_THAT(arrived.textures, testing::ElementsAre("art/effects/common.png"));
    EXPECT_EQ(arrived.quads, 1U);
}

}  // namespace
}  // namespace trunvale
