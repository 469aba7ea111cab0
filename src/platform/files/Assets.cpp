/*
 * Finds and reads the game's files under one folder, including files that are still on their way.
 * Paths are first registered under a numbered delivery by expect, then ticked off one by one by
 * arrive, and the counts the two keep answer how far a delivery has come. Listing joins the files
 * still coming with a scan of the folder, which is made once and then kept up to date by arrive.
 * Pictures, animations and fonts are reached by names cut out of paths.
 */
#include "platform/files/Assets.h"

#include <algorithm>
#include <filesystem>

#include "platform/animation/Animation.h"
#include "platform/core/Error.h"
#include "platform/files/Files.h"
#include "platform/render/Font.h"
#include "platform/render/Sheet.h"

namespace trunvale {

namespace fs = std::filesystem;

const Picture& Assets::picture(std::string_view name) {
    if (const Picture* found = tryPicture(name)) return *found;
    throw Error("there is no picture '" + std::string(name) + "'");
}

const Picture* Assets::tryPicture(std::string_view name) {
    // The last slash divides sheet from picture: "a/b/c" is picture "c" of sheet "a/b".
    const std::size_t slash = name.rfind('/');
    if (slash == std::string_view::npos) return nullptr;
    const auto& pictures = get<Sheet>(name.substr(0, slash)).pictures;
    const auto found = pictures.find(name.substr(slash + 1));
    return found == pictures.end() ? nullptr : &found->second;
}

Data Assets::parse(const std::string& path) const {
    return Data::parse(read(path), "assets/" + path);
}

std::string Assets::read(const std::string& path) const {
    if (!hasArrived(path)) throw Error("assets/" + path + ": has not arrived yet");
    if (auto bytes = readFile(fileOf(path))) return std::move(*bytes);
    throw Error("assets/" + path + ": cannot be read");
}

bool Assets::has(const std::string& path) const {
    return !hasArrived(path) || fs::exists(folder_ + "/" + path);
}

std::size_t Assets::size(const std::string& path) const {
    std::error_code missing;
    const std::uintmax_t bytes = hasArrived(path) ? fs::file_size(folder_ + "/" + path, missing) : 0;
    // On failure file_size returns the largest number there is, not 0, so the error code decides.
    return missing ? 0 : static_cast<std::size_t>(bytes);
}

std::vector<std::string> Assets::list(const std::string& path) const {
    if (!found_) {
        found_.emplace();
        // A folder that is not there lists nothing.
        std::error_code missing;
        for (const auto& entry :
             fs::recursive_directory_iterator(folder_, fs::directory_options::follow_directory_symlink, missing)) {
            // Cut down to the form that expect takes, so that both sets compare alike.
            if (entry.is_regular_file()) found_->insert(entry.path().string().substr(folder_.size() + 1));
        }
    }
    std::vector<std::string> files;
    // Compared as words and not as paths, which is slow in a page that expects hundreds of files.
    const auto note = [&](const std::set<std::string, std::less<>>& paths) {
        // The set is sorted, so all paths that begin with `path` stand together from here.
        for (auto file = paths.lower_bound(path); file != paths.end() && file->starts_with(path); ++file) {
            const std::string_view rest = std::string_view(*file).substr(path.size());
            if (rest.empty()) continue;
            // For "audio" this takes "audio/x.ogg" and "audio.index", but neither "audio2/x.ogg"
            // nor "audio.index.bak".
            if (rest.front() == '/' || (rest.front() == '.' && rest.find_first_of("/.", 1) == std::string_view::npos)) {
                files.push_back(*file);
            }
        }
    };
    note(coming_);
    note(*found_);
    std::sort(files.begin(), files.end());
    // A path can be in both sets. Only neighbours are dropped, hence the sort before.
    files.erase(std::unique(files.begin(), files.end()), files.end());
    return files;
}

const Texture* Assets::readAhead(const std::string& path) {
    // "art/ui/menu.index" gives "ui/menu".
    const std::size_t begin = path.find('/') + 1;
    const std::string name = path.substr(begin, path.rfind('.') - begin);
    if (path.starts_with("animation/")) get<Animation>(name);
    if (!path.ends_with(".index")) return nullptr;
    if (path.starts_with("art/")) return get<Sheet>(name).shared;
    if (path.starts_with("fonts/")) return get<Font>(name).texture.get();
    return nullptr;
}

void Assets::expect(int delivery, const std::vector<std::string>& paths) {
    if (missing_.size() <= static_cast<std::size_t>(delivery)) {
        missing_.resize(delivery + 1);
        expected_.resize(delivery + 1);
    }
    for (const std::string& path : paths) {
        // An arrived path keeps its entry here, so it cannot be expected again either.
        if (!deliveryOf_.emplace(path, delivery).second) throw Error("assets/" + path + ": expected twice");
        coming_.insert(path);
        ++missing_[delivery];
        ++expected_[delivery];
    }
}

void Assets::arrive(const std::string& path) {
    // Also catches a second arrival, before it can upset the counts.
    if (coming_.erase(path) == 0) throw Error("assets/" + path + ": arrived unexpected");
    if (found_) found_->insert(path);
    --missing_[deliveryOf_.at(path)];
    ++arrivals_;
}

bool Assets::isDelivered(const std::string& path) const {
    const auto found = deliveryOf_.find(path);
    if (found == deliveryOf_.end()) return true;
    // Earlier deliveries must be complete too: a path in delivery 2 waits for 0, 1 and 2.
    return std::all_of(missing_.begin(), missing_.begin() + found->second + 1, [](int count) { return count == 0; });
}

float Assets::shareArrived(const std::string& path) const {
    const auto found = deliveryOf_.find(path);
    if (found == deliveryOf_.end()) return 1;
    const int delivery = found->second;
    // Counts the path's own delivery alone: with 3 of 4 missing it gives 0.25. The path itself was
    // counted in expected_, so the divisor is at least 1.
    return 1 - static_cast<float>(missing_[delivery]) / static_cast<float>(expected_[delivery]);
}

}  // namespace trunvale
