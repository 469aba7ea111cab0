/*
 * Reads the guide's pages from a TOML text into a map by key, and checks them on the way, so that
 * a misspelt field, an unknown button word or a link to no page is reported on loading.
 */
#include "run/GuidePages.h"

#include "platform/files/Assets.h"

namespace trunvale {
namespace {

using Buttons = GuidePages::Page::Buttons;

Buttons readButtons(const Data* buttons) {
    if (!buttons) return Buttons::Untouched;
    if (buttons->text() == "opening") return Buttons::Opening;
    if (buttons->text() == "closing") return Buttons::Closing;
    buttons->fail("is neither 'opening' nor 'closing'");
}

}  // namespace

GuidePages GuidePages::load(Assets& assets, const std::string& /*name*/) {
    const Data file = assets.parse("text/guide.toml");
    GuidePages table;
    for (const Data& entry : file.items()) {
        entry.allowOnly({"pose", "buttons", "picture", "turbo", "next", "line", "reply"});
        Page& page = table.pages[entry.key()];
        page.pose = entry["pose"].text();
        page.buttons = readButtons(entry.find("buttons"));
        // A missing entry leaves the optional unset, whereas "off" stores an empty string, so the
        // two stay distinct.
        if (const Data* picture = entry.find("picture")) page.picture = picture->text() == "off" ? "" : picture->text();
        page.showsTurbo = entry.boolean("turbo", false);
        // A closing page ends the chain, so it needs no "next".
        if (page.buttons == Buttons::Closing) continue;
        page.next = entry["next"].text();
        // Looked up in the text and not in the table, because the next page may come later and not
        // be loaded yet.
        if (!file.find(page.next)) entry["next"].fail("is no page");
    }
    return table;
}

}  // namespace trunvale
