#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace trunvale {

class Body;
class Volume;
class World;

/// Moves the bodies and reports contacts.
///
/// A step reports every entry, then every stay, then every leaving, each in the order in which the hearing volumes and
/// then the others were switched on. A volume that is switched off is dropped from that very moment, without a leaving.
/// Only volumes that moved look for contacts, among those that share a strip of x with them, so still ones are free.
class Physics {
public:
    explicit Physics(World& world);

    /// The nearest point at which the ray meets a RayTarget of one of the layers.
    std::optional<Vec3> castRay(const Ray& ray, unsigned layerMask) const;

    void beginStep();
    void moveBodies();
    void reportContacts();
    /// `fraction` of the next step has passed.
    void interpolate(float fraction);

private:
    friend class Body;
    friend class Volume;

    struct Contact {
        std::uint64_t order;
        Volume* hearer;  // null once either is switched off
        Volume* other;
        bool fresh = false;
    };

    static constexpr int cellCount = 256;

    std::uint64_t bitOf(std::string_view tag);
    void add(Volume& volume);
    void remove(Volume& volume);
    void refile(Volume& volume, int firstCell, int lastCell);
    void findContacts();
    void findContactsOf(Volume& volume);
    void compareWithLastStep();

    World& world_;
    std::vector<std::string_view> tags_;
    std::vector<Body*> bodies_;
    std::vector<Volume*> moved_;
    std::array<std::vector<Volume*>, cellCount> cells_;
    std::vector<Contact> contacts_, before_;
    std::uint32_t lastSerial_ = 0;
};

}  // namespace trunvale
