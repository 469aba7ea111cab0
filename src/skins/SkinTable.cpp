/*
 * Turns a puppet's skin file into lists of changes, one list per skin, that can be applied without
 * reading the file again. load checks the part names in the file against the puppet, then goes
 * through the puppet's parts for each skin and works out picture, visibility and drawing order.
 * The changes refer to parts by their index in the puppet, so a table fits only the puppet it was
 * loaded against.
 */
#include "skins/SkinTable.h"

#include "platform/animation/Animation.h"
#include "platform/files/Assets.h"
#include "platform/render/Picture.h"

namespace trunvale {
namespace {

bool names(const std::vector<Data>& list, const std::string& part) {
    return std::any_of(list.begin(), list.end(), [&](const Data& name) { return name.text() == part; });
}

void checkParts(const std::vector<Data>& mentions, const Animation& puppet) {
    for (const Data& mention : mentions) {
        // Lists such as "hide" name a part as text, while tables such as "borrow" and "order" have
        // it as the key of an entry.
        const std::string& name = mention.isText() ? mention.text() : mention.key();
        const auto isIt = [&](const Animation::Part& part) { return part.name == name; };
        if (std::none_of(puppet.parts.begin(), puppet.parts.end(), isIt))
            mention.fail("there is no part '" + name + "'");
    }
}

const Picture* pictureIn(int skin, const Picture& atRest, Assets& assets) {
    // The search for the dash starts at the last slash, so a dash in a folder does not count. For
    // skin 3, "evil/cap-0" becomes "evil/cap-3"; a name without a dash just gets "-3" added. If
    // there is no such picture, the one at rest serves.
    const std::size_t dash = atRest.name.find('-', atRest.name.rfind('/'));
    const Picture* own = assets.tryPicture(atRest.name.substr(0, dash) + "-" + std::to_string(skin));
    return own ? own : &atRest;
}

const Data* entryFor(const Data& skin, std::string_view table, const std::string& part) {
    return skin.find(table) ? skin[table].find(part) : nullptr;
}

}  // namespace

bool SkinTable::exists(Assets& assets, const std::string& puppet) {
    return assets.remember<bool>("skins/" + puppet, [&] { return assets.has("skins/" + puppet + ".toml"); });
}

SkinTable SkinTable::load(Assets& assets, const std::string& puppet) {
    const Data file = assets.parse("skins/" + puppet + ".toml");
    file.allowOnly({"key", "switched", "skins"});
    const auto& figure = assets.get<Animation>("cast/" + puppet);
    const auto key = characterWithKey(file["key"].text());
    if (!key) file["key"].fail("no character has this key");
    checkParts(file.items("switched"), figure);

    SkinTable table{.key = *key};
    for (const Data& skin : file["skins"].items()) {
        skin.allowOnly({"hide", "keep", "borrow", "order"});
        for (const Data& mentions : skin.items()) checkParts(mentions.items(), figure);
        // Taken before the list grows, so it is the index of the skin being added.
        const int number = static_cast<int>(table.skins.size());
        std::vector<Change>& changes = table.skins.emplace_back();
        for (std::size_t i = 0; i < figure.parts.size(); ++i) {
            const Animation::Part& part = figure.parts[i];
            Change change{.part = i};
            // A picture from another character's sheet is no part of this one's costume.
            const bool isOwn = part.picture && part.picture->name.starts_with(figure.name + "/");
            if (isOwn && !names(skin.items("keep"), part.name)) {
                const Data* lender = entryFor(skin, "borrow", part.name);
                // As this falls back on the picture at rest, a part that is not kept has a picture
                // in each skin, and changing skins replaces what the last one put there.
                change.picture = pictureIn(lender ? lender->integer() : number, *part.picture, assets);
            }
            // Parts that are not "switched" get no value here, which leaves their visibility to
            // others.
            if (names(file.items("switched"), part.name)) change.shown = !names(skin.items("hide"), part.name);
            if (const Data* order = entryFor(skin, "order", part.name)) change.order = order->integer();
            if (change.picture || change.shown || change.order) changes.push_back(change);
        }
    }
    return table;
}

}  // namespace trunvale
