#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace trunvale {

class Assets;

/// A file of assets/text. Every table in it that has an `en` is a text, whose key is the path to it.
struct TextFile {
    static constexpr std::array<std::string_view, 4> languages{"en", "es", "ca", "fr"};
    using Translations = std::array<std::optional<std::string>, languages.size()>;

    static TextFile load(Assets& assets, const std::string& name);

    std::map<std::string, Translations, std::less<>> texts;
};

/// A key begins with its file: "guide.deAcuerdo.line". A text that lacks the language, or is asked for in an unknown
/// one, is given in English. A key that does not exist is an Error.
const std::string& textIn(Assets& assets, std::string_view key, int language);

bool hasText(Assets& assets, std::string_view key);
bool hasTranslation(Assets& assets, std::string_view key, int language);

}  // namespace trunvale
