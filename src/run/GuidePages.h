#pragma once

#include <map>
#include <optional>
#include <string>

namespace trunvale {

class Assets;

/// How the guide's panel is set for each of his pages. Their words are texts like any other.
struct GuidePages {
    struct Page {
        enum class Buttons { Untouched, Opening, Closing };

        std::string pose;
        Buttons buttons = Buttons::Untouched;
        /// None leaves the support picture as it is, and an empty one hides it.
        std::optional<std::string> picture;
        bool showsTurbo = false;
        /// Empty on a closing page.
        std::string next;
    };

    static GuidePages load(Assets& assets, const std::string& name);

    std::map<std::string, Page, std::less<>> pages;
};

}  // namespace trunvale
