#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Random.h"
#include "platform/scene/Object.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Scheduler.h"
#include "platform/scene/Services.h"
#include "platform/scene/Template.h"

namespace trunvale {

class Input;
class Physics;

struct Time {
    static constexpr float normalStep = 0.02F;

    /// Every scene begins with these three at their defaults.
    float scale = 1;
    float step = normalStep;
    /// No physics step runs, so nothing moves or touches, while frames, clips and waits go on.
    bool stepsHeld = false;
    /// The length of this frame, scaled and not.
    float frame = 0;
    float realFrame = 0;
};

/// One running game: its objects, its clocks and its way to the host. Nothing is shared between worlds but assets.
class World {
public:
    explicit World(Services services);
    ~World();

    /// Touches, new components, physics steps, per-frame routines, animation, due sequences, removals, the change of
    /// scene, and the sequences that wait for the end of the frame. The host draws afterwards.
    void runFrame(float realSeconds);

    /// That one part of a frame: a share of the loading, and the new scene if it is ready.
    void changeScene();

    /// Makes an object at that place in the world, or else where its template puts it.
    Object& create(const Template& from, std::optional<Vec3> position = {});
    /// Makes an object under `parent`, where its template puts it.
    Object& create(const Template& from, Object& parent);
    /// Lets an object of the scene's top level outlive the scene.
    void keepAcrossScenes(Object& object);

    /// Look-ups skip inactive objects. T may be an interface that a component implements.
    template <class T, class Visit>
    void forEach(Visit visit) const {
        // By index, because visiting may create components.
        const auto& kinds = registry_.kinds();
        for (std::size_t k = 0; k < kinds.size(); ++k) {
            if (!dynamic_cast<T*>(kinds[k].components.front())) continue;
            for (std::size_t i = 0; i < kinds[k].components.size(); ++i) {
                Component* component = kinds[k].components[i];
                if (!component->object().isActiveInHierarchy()) continue;
                if constexpr (std::is_base_of_v<Component, T>) {
                    visit(*static_cast<T*>(component));
                } else {
                    visit(*dynamic_cast<T*>(component));
                }
            }
        }
    }
    template <class T>
    std::vector<T*> findAll() const {
        std::vector<T*> found;
        forEach<T>([&](T& component) { found.push_back(&component); });
        return found;
    }
    template <class T>
    T* tryFind() const {
        T* found = nullptr;
        forEach<T>([&](T& component) { found = found ? found : &component; });
        return found;
    }
    template <class T>
    T& find() const {
        if (T* found = tryFind<T>()) return *found;
        throw Error(std::string("the scene has no active ") + typeid(T).name());
    }
    Object& findByTag(std::string_view tag) const;
    /// The existing objects that were made from templates, oldest first.
    const std::vector<Object*>& instances() const { return instances_; }
    /// Grows with every object, component and sequence that comes into being. Nothing else should allocate.
    long creations() const { return creations_ + scheduler_.sequencesStarted(); }

    void log(std::string_view line) const { services_.log(Severity::Debug, line); }
    void logError(std::string_view line) const { services_.log(Severity::Error, line); }

    const Services& services() const { return services_; }
    Assets& assets() const { return *services_.assets; }
    Scenes& scenes() { return scenes_; }
    Random& random() { return random_; }
    Input& input() const { return *input_; }
    Physics& physics() const { return *physics_; }

    Time time;
    /// In pixels; the host keeps it true.
    Vec2 screenSize{1280, 720};

private:
    friend class Component;
    friend class Object;

    struct Doomed {
        Ref<Object> object;
        float secondsLeft;
    };

    Object& build(const Template& from, Object& parent);
    void runSteps();
    void removeDoomed();
    void freeRemoved();
    void takeApartLeftovers();
    /// A scene's root, filled and switched off.
    Object& buildRoot(const Scene& scene);
    void takeDown(Object& root);
    void show(const Scene& scene, bool builtAhead);

    Services services_;
    long creations_ = 0;
    Random random_;
    Registry registry_;
    Scenes scenes_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Physics> physics_;
    Object root_;
    Object* kept_;
    Object* scene_;
    /// The root of the scene that the load under way built ahead of its showing, if it did.
    Object* ahead_ = nullptr;
    Scheduler scheduler_;
    std::vector<Object*> instances_;
    std::vector<Ref<Object>> removed_, survivors_;
    std::vector<Doomed> doomed_;
    float unstepped_ = 0;
    /// What a change of scene left, taken apart a few objects a frame: all at once, it would lengthen the frame that
    /// builds the next scene by a good part.
    std::vector<std::unique_ptr<Object>> leftovers_;
};

}  // namespace trunvale
