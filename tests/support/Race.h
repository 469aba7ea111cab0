#pragma once

#include "driver/Session.h"
#include "platform/physics/Body.h"
#include "platform/physics/Volume.h"
#include "run/DistanciaALaMeta.h"
#include "run/PartidaManager.h"
#include "run/ProtagonistaController.h"
#include "run/Tags.h"

namespace trunvale {

/// The real race scene, with short cuts to the situations that tests are about.
class Race : public Session {
public:
    using Session::Session;

    PartidaManager& manager() { return world().find<PartidaManager>(); }
    ProtagonistaController& player() { return world().find<ProtagonistaController>(); }
    Vec3 playerAt() { return player().object().position(); }
    void putPlayerAt(Vec3 position) { player().object().get<Body>().placeAt(position); }

    /// Runs the countdown of that level, then switches off all that the level is made of. Its rivals stay in the
    /// ranking.
    void startEmpty(int chapter = 5, int level = 3) {
        race(chapter, level);
        waitUntil([&] { return player().DemanarSiEsControlable(); }, 5);
        for (Object* made : std::vector(world().instances())) made->setActive(false);
    }

    /// Lays a volume with that tag over the player, as long as `length`, and lets the player meet it.
    Object& meet(tags::Tag tag, float length = 2) {
        const auto build = [&](Object& root) {
            root.setTag(tag);
            root.add<Volume>(Box{{-1, 0, -3}, {length, 1, 3}});
        };
        Object& volume = world().create({"volume", build}, playerAt());
        wait(0.05F);
        return volume;
    }

    /// After `startEmpty`: leaves so many rivals ahead that the player has that place.
    void rank(int place) {
        int ahead = place - 1;
        for (Object* made : world().instances()) {
            if (auto* key = made->tryGet<DistanciaALaMeta>()) key->distanciaRecorreguda = ahead-- > 0 ? -1e6F : 1e6F;
        }
        frame();
    }

    void finishIn(int place) {
        rank(place);
        meet(tags::meta);
    }

    /// Puts a finger down on that button, and leaves it there.
    void hold(int finger, std::string_view action) {
        touch(finger, placeOf(action).value());
        frame();
    }

    std::vector<Object*> made(std::string_view templateName) {
        std::vector<Object*> found;
        for (Object* object : world().instances()) {
            if (object->templateName() == templateName && object->isActive()) found.push_back(object);
        }
        return found;
    }
};

}  // namespace trunvale
