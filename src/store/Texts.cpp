/*
 * Turns the nested tables of a text file into one flat map of dotted keys, and answers lookups
 * from it. A lookup takes the file's name from the key's first part, so the key that `collect`
 * starts with must be that name. The public queries share one private `find`.
 */
#include "store/Texts.h"

#include "platform/core/Error.h"
#include "platform/files/Assets.h"

namespace trunvale {
namespace {

void collect(const Data& table, const std::string& key, TextFile& file) {
    if (table.find("en")) {
        table.allowOnly({"en", "es", "ca", "fr"});
        for (std::size_t language = 0; language < TextFile::languages.size(); ++language) {
            if (const Data* text = table.find(TextFile::languages[language])) file.texts[key][language] = text->text();
        }
        return;
    }
    for (const Data& entry : table.items()) {
        // An entry that is no table is otherwise passed over, so a translation without `en` would
        // vanish unnoticed.
        if (entry.key() == "es" || entry.key() == "ca" || entry.key() == "fr") entry.fail("this text has no English");
        if (entry.isTable()) collect(entry, key + "." + entry.key(), file);
    }
}

const std::string* find(Assets& assets, std::string_view key, int language) {
    const auto& texts = assets.get<TextFile>(key.substr(0, key.find('.'))).texts;
    const auto found = texts.find(key);
    // An unknown language is turned away before it can index the array; `textIn` then falls back
    // to English, number 0.
    if (found == texts.end() || language < 0 || language >= std::ssize(found->second)) return nullptr;
    const auto& text = found->second[language];
    return text ? &*text : nullptr;
}

}  // namespace

TextFile TextFile::load(Assets& assets, const std::string& name) {
    TextFile file;
    collect(assets.parse("text/" + name + ".toml"), name, file);
    return file;
}

const std::string& textIn(Assets& assets, std::string_view key, int language) {
    if (const std::string* text = find(assets, key, language)) return *text;
    if (const std::string* english = find(assets, key, 0)) return *english;
    throw Error("there is no text '" + std::string(key) + "'");
}

bool hasText(Assets& assets, std::string_view key) {
    return hasTranslation(assets, key, 0);
}

bool hasTranslation(Assets& assets, std::string_view key, int language) {
    return find(assets, key, language) != nullptr;
}

}  // namespace trunvale
