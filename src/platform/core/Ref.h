#pragma once

#include <memory>
#include <type_traits>

#include "platform/core/Error.h"

namespace trunvale {

/// Something that a Ref can point to.
class Referable {
public:
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

    std::weak_ptr<void> life() const { return life_; }

protected:
    Referable() = default;
    ~Referable() = default;

    /// Empties every Ref to it, as its end would: for one that has left the game but not yet the memory.
    void expire() { life_.reset(); }

private:
    std::shared_ptr<void> life_ = std::make_shared<char>();
};

/// A handle to a scene object or component that knows when its target is gone. Using an empty one is an Error.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U* target) : target_(target), life_(target ? target->life() : std::weak_ptr<void>{}) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(U& target) : Ref(&target) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return !life_.expired(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (life_.expired()) throw Error("a reference was used that was never set, or whose object is gone");
        return *target_;
    }

private:
    T* target_ = nullptr;
    std::weak_ptr<void> life_;
};

}  // namespace trunvale
