#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace trunvale {

class Object;
class World;

struct Scene {
    using Work = std::function<void(World&)>;

    std::string name;
    /// Fills the scene's root, which is switched on only afterwards.
    std::function<void(Object&)> build;
    /// The folders or files under the assets that a background load reads ahead, such as "art/cast".
    std::function<std::vector<std::string>(World&)> needs;
    /// Pieces of what the build makes and keeps in the assets, which a background load does ahead, one a frame, once
    /// the files are read, so that the build finds them made. Each should take a slow phone no more than 40 ms.
    std::function<std::vector<Work>(World&)> ahead;
};

/// The scenes of a world, and the change from one to another, which happens at the end of a frame.
class Scenes {
public:
    void add(Scene scene) { scenes_.push_back(std::move(scene)); }
    const std::string& current() const { return current_; }

    /// Either kind of load replaces one that is under way.
    void load(const std::string& name);
    /// Reads the scene's assets a little each frame. The progress stops at 0.9 until activation is allowed.
    void loadInBackground(const std::string& name, bool allowActivation);
    void allowActivation();
    float progress() const;
    /// A load is under way, and its last frame could do nothing for want of files that are yet to arrive.
    bool waitsForFiles() const { return load_ && load_->waiting; }

private:
    friend class World;

    struct Load {
        const Scene* scene = nullptr;
        bool allowed = true;
        bool inBackground = false;
        bool listed = true;
        struct File {
            std::string path;
            bool read = false;
            /// Read, and its texture, if it has one, made ready.
            bool done = false;
        };
        /// Read ahead in turn, each once it has arrived.
        std::vector<File> files;
        std::size_t done = 0;
        /// Those before it are all done.
        std::size_t firstUndone = 0;
        /// Those and their pictures that were yet to arrive, which the progress counts.
        std::vector<std::string> awaited;
        std::size_t awaitedAtFirst = 0;
        /// Those whose delivery is not yet whole: the scene reads more of it as it is built.
        std::vector<std::string> undelivered;
        std::size_t undeliveredAtFirst = 0;
        std::vector<Scene::Work> works;
        std::size_t worksDone = 0;
        bool waiting = false;
        bool builtAhead = false;
    };

    /// What a frame's share of the loading came to.
    struct Step {
        /// The scene to build or to show, if any.
        const Scene* scene = nullptr;
        /// To be shown now; else to be built now, switched off, and shown in a later frame.
        bool show = false;
        /// This load had it built ahead.
        bool builtAhead = false;
    };

    /// Does a frame's share of the loading.
    Step advance(World& world);
    const Scene& named(const std::string& name) const;

    std::vector<Scene> scenes_;
    std::string current_;
    std::optional<Load> load_;
};

}  // namespace trunvale
