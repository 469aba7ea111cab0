#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/files/Data.h"

namespace trunvale {

struct Picture;
struct Texture;

/// Reads the files under the assets folder, each once and when first asked. What it returns never changes and lives as
/// long as it does. A missing or malformed file is an Error that names it. Not for several threads.
class Assets {
public:
    explicit Assets(std::string folder) : folder_(std::move(folder)) {}

    /// Such as "cast/office/cap": the sheet, then the picture's id.
    const Picture& picture(std::string_view name);
    const Picture* tryPicture(std::string_view name);

    /// The T of that name, made on first use by `static T T::load(Assets&, const std::string& name)`.
    template <class T>
    const T& get(std::string_view name = {}) {
        return remember<T>(name, [&] { return T::load(*this, std::string(name)); });
    }
    /// The T of that name, made on first use by `make()`.
    template <class T, class Make>
    const T& remember(std::string_view name, Make make) {
        auto& loaded = loaded_[typeid(T)];
        auto found = loaded.find(name);
        if (found == loaded.end()) found = loaded.emplace(name, std::shared_ptr<const T>(new T(make()))).first;
        return *static_cast<const T*>(found->second.get());
    }

    /// These take paths below the folder, such as "levels/rows.toml", and remember nothing.
    Data parse(const std::string& path) const;
    std::string read(const std::string& path) const;
    /// Where the file of that path lies, for a host that reads it by itself, as the browser's decoder does.
    std::string fileOf(const std::string& path) const { return folder_ + "/" + path; }
    bool has(const std::string& path) const;
    /// In bytes. Zero for one that has not arrived.
    std::size_t size(const std::string& path) const;
    /// The files in a folder and below it, and those of that name but for their extension; sorted.
    std::vector<std::string> list(const std::string& path) const;

    /// Loads a listed sheet, font or animation ahead of its first use, and gives the texture that it has, if any.
    const Texture* readAhead(const std::string& path);

    /// For a host that delivers files while the game runs, as the page does: these are still to come, in the delivery
    /// of that number, and deliveries come in order. `has` and `list` count them already; `read` refuses them.
    void expect(int delivery, const std::vector<std::string>& paths);
    void arrive(const std::string& path);
    bool hasArrived(const std::string& path) const { return !coming_.contains(path); }
    /// How many files have arrived so far, for whoever looks out for them.
    int arrivals() const { return arrivals_; }
    /// Whether the file is here, and with it every other of its delivery and of those before it.
    bool isDelivered(const std::string& path) const;
    bool isAnyComing() const { return !coming_.empty(); }
    /// How much of the file's delivery has arrived, from 0 to 1.
    float shareArrived(const std::string& path) const;

private:
    std::string folder_;
    std::map<std::string, int, std::less<>> deliveryOf_;
    std::set<std::string, std::less<>> coming_;
    std::vector<int> missing_;
    std::vector<int> expected_;
    int arrivals_ = 0;
    std::map<std::type_index, std::map<std::string, std::shared_ptr<const void>, std::less<>>> loaded_;
    /// Every file in the folder, found when first listed and added to as files arrive: walking the page's file system
    /// takes a slow phone a millisecond for every few files.
    mutable std::optional<std::set<std::string, std::less<>>> found_;
};

}  // namespace trunvale
