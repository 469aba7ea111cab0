#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/core/Colour.h"
#include "platform/core/Math.h"
#include "platform/scene/Component.h"

namespace trunvale {

class Animator;
class Control;
class Figure;
class Graphic;
class Volume;
struct Picture;

/// Where an object of the interface lies in its parent's rectangle. Anchors are fractions of that rectangle from its
/// bottom left; the object is centred between them, offset by its local position, and as large as they span plus
/// `size`.
struct Layout {
    Vec2 anchorMin{0.5F};
    Vec2 anchorMax{0.5F};
    Vec2 size{0};
    /// Its children are cut off at its edges, for the eye and for touches.
    bool clips = false;

    void anchorAt(Vec2 anchor) { anchorMin = anchorMax = anchor; }
    Vec2 sizeIn(Vec2 parent) const { return parent * (anchorMax - anchorMin) + size; }
    Vec2 centreIn(Vec2 parent) const { return parent * ((anchorMin + anchorMax) * 0.5F - 0.5F); }
};

/// What the playing clips add to an object. It is for show: the rules never see it.
struct Pose {
    Vec2 offset{0};
    float rotation = 0;
    Vec2 scale{1};
    Colour tint;
    const Picture* picture = nullptr;
    bool hidden = false;
};

/// A node of the scene. It owns its children and its components. x is to the right, y up and z away from the viewer.
class Object : public Referable {
public:
    Object(World& world, std::string name);
    ~Object();

    World& world() const { return world_; }
    const std::string& name() const { return name_; }
    /// A tag is a literal, and is set before the object is first active.
    std::string_view tag() const { return tag_; }
    void setTag(std::string_view tag) { tag_ = tag; }
    /// The name of the template that it was made from, if any.
    const std::string& templateName() const;

    Object* parent() const { return parent_; }
    const std::vector<std::unique_ptr<Object>>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Object& child(int index) const;
    /// A direct child by name, or by a path of names such as "scale/direction".
    Object& child(std::string_view path) const;
    /// The object of that name anywhere below, shallow ones first.
    Object& descendant(std::string_view name) const;
    Object* tryDescendant(std::string_view name) const;
    Object& addChild(std::string name, Vec3 localPosition = Vec3{0});
    /// Makes it the first of its siblings, so that the interface draws it behind them.
    void moveToBack();

    bool isActive() const { return active_; }
    bool isActiveInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);
    /// Switches it off at once and frees it at the end of the frame. Removing twice is harmless.
    void remove();
    void removeAfter(float seconds);
    bool isRemoved() const { return removed_; }

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        if constexpr (std::is_base_of_v<Graphic, T>) graphic_ = &added;
        if constexpr (std::is_base_of_v<Control, T>) control_ = &added;
        if constexpr (std::is_same_v<Animator, T>) animator_ = &added;
        if constexpr (std::is_same_v<Figure, T>) figure_ = &added;
        attach(std::move(component), Routine::overriddenBy<T>());
        return added;
    }
    template <class T>
    T* tryGet() const {
        for (const auto& component : components_) {
            if (auto* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    T& get() const {
        if (T* found = tryGet<T>()) return *found;
        fail(std::string("has no ") + typeid(T).name());
    }
    /// An object has at most one of each of these, and drawing asks for them every frame.
    Graphic* graphic() const { return graphic_; }
    Control* control() const { return control_; }
    Animator* animator() const { return animator_; }
    Figure* figure() const { return figure_; }

    const Vec3& localPosition() const { return position_; }
    /// Degrees about x (a positive angle leans the top away), y and z (anticlockwise).
    const Vec3& localRotation() const { return rotation_; }
    const Vec3& localScale() const { return scale_; }
    void setLocalPosition(const Vec3& position);
    void setLocalRotation(const Vec3& degrees);
    void setLocalScale(const Vec3& scale);
    /// In the world, as the rules see it.
    Vec3 position() const { return parent_ && parent_->parent_ ? parent_->toWorld(position_) : position_; }
    void setPosition(const Vec3& position);
    Vec3 toWorld(Vec3 local) const;
    Vec3 toLocal(const Vec3& world) const;
    /// In the world, as it is drawn this frame: a body lies between its last two steps.
    Vec3 drawnPosition() const;
    Vec3 drawnLocalPosition() const { return position_ + lag_; }

    Layout layout;
    Pose pose;
    /// Fades it and its children.
    float opacity = 1;

private:
    friend class Body;
    friend class Component;
    friend class Volume;
    friend class World;

    [[noreturn]] void fail(const std::string& what) const;
    Object& adopt(std::unique_ptr<Object> child);
    std::unique_ptr<Object> release(const Object& child);
    void attach(std::unique_ptr<Component> component, unsigned routines);
    void spreadActivity();
    void refreshComponents();
    void markRemoved();
    void expireBranch();
    void moveVolumes();

    World& world_;
    Object* parent_ = nullptr;
    Vec3 position_{0}, rotation_{0}, scale_{1}, lag_{0};
    bool active_ = true, activeInHierarchy_ = false, removed_ = false, hasSequences_ = false;
    bool fromTemplate_ = false, carriesVolumes_ = false;
    std::string_view tag_;
    Volume* volume_ = nullptr;
    Graphic* graphic_ = nullptr;
    Control* control_ = nullptr;
    Animator* animator_ = nullptr;
    Figure* figure_ = nullptr;
    std::vector<Object*> volumeCarriers_;  // the children that have a volume on or below them
    std::vector<std::unique_ptr<Object>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::string name_;
};

}  // namespace trunvale
