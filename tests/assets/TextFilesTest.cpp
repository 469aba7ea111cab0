/*
 * Goes through the text files and checks the translations as a label would show them: markup
 * understood, colour tags closed, and glyphs present in both fonts.
 */
#include <gmock/gmock.h>

#include <codecvt>
#include <locale>

#include "platform/ui/Label.h"
#include "store/Texts.h"
#include "support/Stage.h"

namespace trunvale {
namespace {

int occurrences(const std::string& text, std::string_view word) {
    int count = 0;
    for (auto at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
    return count;
}

void checkText(const std::string& text) {
    const std::string plain = Label({}, text).plainText();
    EXPECT_EQ(plain.find_first_of("<>"), std::string::npos) << "a tag is not understood";
    // The plain text has lost its tags, so they are counted in the raw one; `<color=` and `<#`
    // both close with `</color>`.
    EXPECT_EQ(occurrences(text, "<color=") + occurrences(text, "<#"), occurrences(text, "</color>"));
    for (const char32_t code : std::wstring_convert<std::codecvt_utf8<char32_t>, char32_t>().from_bytes(plain)) {
        for (const char* font : {"heading", "speech"}) {
            EXPECT_TRUE(code == '\n' || threadAssets().get<Font>(font).glyph(code))
                << font << " lacks " << unsigned{code};
        }
    }
}

TEST(AssetFiles, EveryTextHasItsThreeLanguagesSoundTagsAndGlyphs) {
    for (const std::string& file : threadAssets().list("text")) {
        for (const auto& [key, translations] :
             threadAssets().get<TextFile>(file.substr(5, file.rfind('.') - 5)).texts) {
            SCOPED_TRACE(key);
            // French, at index 3, may be missing; it is then checked as an empty string, which has
            // no tags or glyphs to fault.
            EXPECT_TRUE(translations[0] && translations[1] && translations[2]);
            for (const auto& text : translations) checkText(text.value_or(""));
        }
    }
}

}  // namespace
}  // namespace trunvale
