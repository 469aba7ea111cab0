/*
 * Starts a real race, clears its props away and brings the player to open floor in the first or
 * second aisle. Tests then place things relative to the player, with distances ahead multiplied by
 * the running direction, so the same numbers serve both ways. Steering and buttons use separate
 * fingers, so the player can do both at once.
 */
#include "rivals/EmptyAisle.h"

#include "platform/physics/Body.h"
#include "platform/render/Camera.h"

namespace trunvale {

EmptyAisle::EmptyAisle(float direction, SessionOptions options) : game(std::move(options)) {
    // This level has props, but no rivals.
    game.race(47, 11);
    for (Object* prop : game.world().instances()) prop->remove();
    player_ = game.world().find<ProtagonistaController>();
    wait(6.1F);
    if (direction < 0) {
        // The player still runs towards +x here, so this puts him at 484. The two seconds then
        // take him through the turn, after which direction() is -1 and he can be moved to 430.
        approachTheTurn(1);
        wait(2);
    }
    movePlayerTo(direction > 0 ? 50 : wall - 60);
    steer(0);
    wait(0.3F);
}

Object& EmptyAisle::addRunner(Prefab prefab, float ahead, float across) {
    const bool turns = direction() < 0;
    Object& runner =
        game.world().create(builder().*prefab, Vec3{turns ? wall - 4.8F : position().x + ahead, 0, across});
    if (turns) {
        wait(1.1F);
        runner.get<Body>().placeAt({position().x - ahead, 0, lane() + across});
    }
    race().JaPodemCrearRanking();
    return runner;
}

Object& EmptyAisle::add(Prefab prefab, float ahead, float across) {
    Object& made = game.world().create(builder().*prefab, Vec3{position().x + ahead * direction(), 0, lane() + across});
    race().JaPodemCrearRanking();
    return made;
}

void EmptyAisle::movePlayerTo(float x) {
    player().object().get<Body>().placeAt({x, 0, position().z});
}

void EmptyAisle::approachTheTurn(float distance) {
    // With a distance of 1 this gives x 484 rightwards and 6 leftwards.
    movePlayerTo(direction() > 0 ? wall - 5 - distance : 5 + distance);
}

void EmptyAisle::steer(float across) {
    constexpr float aboveTheWheels = 0.27F;
    // The camera projects the wanted place onto the screen, and only its height is used, as a
    // fraction of the screen's.
    const Vec2 pixel = game.world().find<Camera>().screenPointOf({position().x, 0, lane() + across + aboveTheWheels});
    game.touch(steeringFinger, {direction() > 0 ? 0.25F : 0.75F, pixel.y / game.world().screenSize.y});
}

void EmptyAisle::hold(std::string_view action) {
    game.touch(buttonFinger, game.placeOf(action).value());
    game.frame();
}

void EmptyAisle::use(Prefab box) {
    // The box goes exactly where the player is, even if he has swerved, and the short wait lets
    // him pick it up before the button is tapped.
    add(box, 0, across(player().object()));
    wait(0.05F);
    game.tap("ApretarBotoAtac");
}

// Steers anew at each check, so it follows a rival who moves sideways. The turbo is still held on
// return, until the test calls letGo.
bool EmptyAisle::ram(const Object& rival, const std::function<bool()>& until, float atMostSeconds) {
    holdTurbo();
    return game.waitUntil(
        [&] {
            steer(across(rival));
            return until();
        },
        atMostSeconds);
}

bool EmptyAisle::stunnedWithin(float seconds) {
    return game.waitUntil([&] { return player().DemanarSiEstaStunnejat(); }, seconds);
}

std::vector<Object*> EmptyAisle::all(std::string_view templateName) {
    std::vector<Object*> found;
    for (Object* object : game.world().instances()) {
        if (object->templateName() == templateName) found.push_back(object);
    }
    return found;
}

}  // namespace trunvale
