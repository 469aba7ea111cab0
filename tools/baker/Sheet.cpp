/*
 * Bakes the pictures of an SVG sheet into PNG textures and a text index that tells where each
 * picture lies. libxml reads the outline first: the viewBox and the top-level groups with their
 * data attributes. librsvg then parses the same file again, to measure and draw each group by its
 * id. A picture is rendered, trimmed unless it brings a box of its own, and packed into an atlas.
 * The index lines gather while the textures are written, and the index file itself comes last.
 */
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <libxml/parser.h>

#include <array>
#include <cmath>
#include <fstream>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "baker/Atlas.h"

namespace trunvale::baker {
namespace {

using Four = std::array<double, 4>;

constexpr int gap = 4;

// One picture of the sheet. The line serves error messages only, and the scale is in pixels per
// unit of the drawing. With a box, the picture covers exactly that area; without one, the area is
// measured from its ink. The slice is in the order left, top, right, bottom.
struct Entry {
    std::string id;
    long line = 0;
    double scale = 1;
    std::optional<Four> box;
    Four slice{};
    bool apart = false;
};

struct Outline {
    RsvgRectangle viewBox{};
    std::vector<Entry> entries;
};

[[noreturn]] void fail(long line, const std::string& what) {
    throw std::runtime_error(fmt::format("line {}: {}", line, what));
}

// xmlGetProp hands out a copy that the caller must free with xmlFree, or null if there is no such
// attribute. Absent and empty attributes both come out as an empty string.
std::string attribute(const xmlNode* node, const char* name) {
    const std::unique_ptr<xmlChar, void (*)(void*)> value(xmlGetProp(node, BAD_CAST name), xmlFree);
    return value ? reinterpret_cast<const char*>(value.get()) : "";
}

// Reads N numbers with white space between them. An absent or empty attribute gives nothing, so
// that callers can fall back on a default, whereas too few numbers or a malformed one is an error:
// "1 2 3" fails for N = 4.
template <std::size_t N>
std::optional<std::array<double, N>> numbers(const xmlNode* node, const char* name) {
    std::istringstream text(attribute(node, name));
    if (text.str().empty()) return {};
    std::array<double, N> values{};
    for (double& value : values) text >> value;
    if (!text) fail(xmlGetLineNo(node), fmt::format("{} needs {} numbers", name, N));
    return values;
}

/// librsvg cannot list a document's elements, nor read attributes of our own.
Outline readOutline(const std::string& path) {
    const std::unique_ptr<xmlDoc, void (*)(xmlDoc*)> document(
        xmlReadFile(path.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_NOERROR | XML_PARSE_NOWARNING), xmlFreeDoc);
    if (!document) fail(xmlGetLastError()->line, xmlGetLastError()->message);
    const xmlNode* root = xmlDocGetRootElement(document.get());
    const auto viewBox = numbers<4>(root, "viewBox");
    // Both the measuring and the framing of pictures are done in the units of this viewBox, so
    // nothing can go on without it.
    if (!viewBox) fail(xmlGetLineNo(root), "the root needs a viewBox");
    // A picture's own scale replaces the sheet's and is not multiplied by it: under a root with 2,
    // a group with 3 is drawn at 3, and a group without a scale at 2.
    const auto sheetScale = numbers<1>(root, "data-scale").value_or(std::array{1.0});

    Outline outline{{(*viewBox)[0], (*viewBox)[1], (*viewBox)[2], (*viewBox)[3]}};
    std::set<std::string> ids;
    for (const xmlNode* node = root->children; node; node = node->next) {
        // Only groups directly below the root are pictures. Groups nested in them, definitions and
        // the text nodes between elements are passed over.
        if (node->type != XML_ELEMENT_NODE || !xmlStrEqual(node->name, BAD_CAST "g")) continue;
        // The values follow the order of Entry's fields. A root that sets data-apart to true sets
        // every picture apart, and a group cannot take that back.
        const Entry entry{attribute(node, "id"),
                          xmlGetLineNo(node),
                          numbers<1>(node, "data-scale").value_or(sheetScale)[0],
                          numbers<4>(node, "data-box"),
                          numbers<4>(node, "data-slice").value_or(Four{}),
                          attribute(node, "data-apart") == "true" || attribute(root, "data-apart") == "true"};
        // The insertion fails for an id seen before. Ids must be unique because librsvg finds the
        // picture by its id, and the index lists it under the same one.
        if (entry.id.empty() || !ids.insert(entry.id).second) fail(entry.line, "a picture needs an id of its own");
        outline.entries.push_back(entry);
    }
    return outline;
}

template <class T>
using Owned = std::unique_ptr<T, void (*)(void*)>;

std::string contentsOf(const std::string& path) {
    std::ostringstream contents;
    contents << std::ifstream(path).rdbuf();
    return contents.str();
}

class Drawing {
public:
    // The handle is loaded last, since load reads both the path and the style. The members are
    // declared in that same order, which is what decides the order of initialisation.
    Drawing(const std::string& path, const std::string& stylePath, const RsvgRectangle& viewBox)
        : path_(path),
          source_(contentsOf(path)),
          style_(contentsOf(stylePath)),
          viewBox_(viewBox),
          whole_(load(source_)) {}

    /// x, y, width and height, with room to spare and on whole pixels.
    Four inkOf(const Entry& entry) const {
        RsvgRectangle ink{};
        // With the viewBox itself as the viewport, the document is not scaled, and the ink comes
        // back in the sheet's own units.
        rsvg_handle_get_geometry_for_layer(whole_.get(), ("#" + entry.id).c_str(), &viewBox_, &ink, nullptr, nullptr);
        constexpr double spare = 16;  // for blurs and mitres, which the measure leaves out
        // Rounds up to a whole pixel at the picture's scale. At scale 2, an ink.x of 10.3 less 16
        // is -5.7, or -11.4 pixels, which becomes -11 pixels or -5.5 units. The left and top edges
        // may so move inwards by less than a pixel, which the spare room absorbs.
        const auto snap = [&](double length) { return std::ceil(length * entry.scale) / entry.scale; };
        return {snap(ink.x - spare), snap(ink.y - spare), snap(ink.width + 2 * spare), snap(ink.height + 2 * spare)};
    }

    Bitmap render(const Entry& entry, const Four& area) const {
        // Never less than one pixel, so that a very thin area still gives a bitmap.
        const auto pixels = [&](double length) {
            return std::max(1, static_cast<int>(std::lround(length * entry.scale)));
        };
        Bitmap bitmap(pixels(area[2]), pixels(area[3]), 4);
        cairo_surface_t* surface = cairo_image_surface_create_for_data(bitmap.bytes.data(), CAIRO_FORMAT_ARGB32,
                                                                       bitmap.width, bitmap.height, bitmap.width * 4);
        cairo_t* cairo = cairo_create(surface);
        // The scale is taken from the rounded size rather than from the entry, so that the area
        // fills the bitmap exactly. An area 10.3 wide at scale 1 gets 10 pixels and is squeezed by
        // 10 / 10.3.
        cairo_scale(cairo, bitmap.width / area[2], bitmap.height / area[3]);
        const RsvgRectangle viewport{0, 0, area[2], area[3]};
        GError* error = nullptr;
        rsvg_handle_render_layer(framing(area).get(), cairo, ("#" + entry.id).c_str(), &viewport, &error);
        // Destroying the surface completes the drawing into the bitmap's bytes, so it must come
        // before they are read. It also comes before fail, which throws and would leave both
        // objects behind.
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        if (error) fail(entry.line, error->message);
        // Cairo keeps a pixel as one native 32-bit number, which lies in memory as blue, green,
        // red, alpha on a little-endian machine. Swapping the first and third bytes gives red,
        // green, blue, alpha. The colours stay multiplied by their alpha.
        for (std::size_t i = 0; i < bitmap.bytes.size(); i += 4) std::swap(bitmap.bytes[i], bitmap.bytes[i + 2]);
        return bitmap;
    }

private:
    // Parses the text as if it had been read from the sheet's path, so that relative references
    // still resolve when the text has been changed. The stream does not copy the text, which
    // therefore has to outlive it; the handle has read everything by the time this returns. The
    // style is set on each handle anew, as it belongs to the handle and not to the text.
    Owned<RsvgHandle> load(const std::string& svg) const {
        const Owned<GFile> base(g_file_new_for_path(path_.c_str()), g_object_unref);
        const Owned<GInputStream> stream(g_memory_input_stream_new_from_data(svg.data(), std::ssize(svg), nullptr),
                                         g_object_unref);
        GError* error = nullptr;
        Owned<RsvgHandle> handle(
            rsvg_handle_new_from_stream_sync(stream.get(), base.get(), RSVG_HANDLE_FLAGS_NONE, nullptr, &error),
            g_object_unref);
        if (!error) {
            rsvg_handle_set_stylesheet(handle.get(), reinterpret_cast<const guint8*>(style_.data()), style_.size(),
                                       &error);
        }
        if (error) throw std::runtime_error(error->message);
        return handle;
    }

    /// The sheet with that area as its viewBox. librsvg cuts off whatever needs a layer of its own, such as a shape
    /// with an opacity, at the edges of the viewBox.
    Owned<RsvgHandle> framing(const Four& area) const {
        // Takes the text between the first two double quotes after the first mention of viewBox,
        // which must thus be the root's. In viewBox="0 0 100 50" only 0 0 100 50 is replaced. Each
        // call copies and parses the whole sheet.
        const std::size_t from = source_.find('"', source_.find("viewBox")) + 1;
        const std::string viewBox = fmt::format("{} {} {} {}", area[0], area[1], area[2], area[3]);
        return load(std::string(source_).replace(from, source_.find('"', from) - from, viewBox));
    }

    std::string path_, source_, style_;
    RsvgRectangle viewBox_;
    Owned<RsvgHandle> whole_;
};

/// Cuts the bitmap down to its ink and one clear pixel, and the area with it.
Bitmap trim(const Bitmap& bitmap, const Entry& entry, Four& area) {
    // The bounds start inside out, so the first pixel with any alpha sets all four, and right
    // stays at -1 if there is none. With ink in columns 3 to 5 of a bitmap 10 wide, left becomes 2
    // and right 6, which makes 5 columns. At the bitmap's edge the clear pixel is left out.
    int left = bitmap.width, top = bitmap.height, right = -1, bottom = -1;
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            if (bitmap.at(x, y)[3] == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 1, bitmap.width - 1));
            bottom = std::max(bottom, std::min(y + 1, bitmap.height - 1));
        }
    }
    if (right < 0) fail(entry.line, "the picture '" + entry.id + "' is empty");
    Bitmap trimmed(right - left + 1, bottom - top + 1, 4);
    for (int y = 0; y < trimmed.height; ++y) std::copy_n(bitmap.at(left, top + y), trimmed.width * 4, trimmed.at(0, y));
    // Pixels go back to units through the scale: at scale 2, cutting 2 columns off the left moves
    // the area by 1 unit.
    area = {area[0] + left / entry.scale, area[1] + top / entry.scale, trimmed.width / entry.scale,
            trimmed.height / entry.scale};
    return trimmed;
}

/// Writes the entries' texture, and gives their lines of the index.
std::string bakeTexture(const Drawing& drawing, const std::vector<Entry>& entries, const std::string& output,
                        const std::string& extension) {
    std::vector<Tile> tiles;
    std::vector<Four> areas;
    for (const Entry& entry : entries) {
        Four area = entry.box ? *entry.box : drawing.inkOf(entry);
        const Bitmap bitmap = drawing.render(entry, area);
        // trim also changes the area, so the area may only be stored after this. A picture with a
        // box keeps its empty margins, because its box is meant to be covered in full.
        tiles.push_back({entry.box ? bitmap : trim(bitmap, entry, area), entry.box.has_value()});
        areas.push_back(area);
    }
    const Bitmap atlas = pack(tiles, gap);
    writePng(atlas, output + extension);

    // The index turns the drawings' y, which runs down, into the game's.
    std::string index = fmt::format("{} {} {}\n", extension, atlas.width, atlas.height);
    // Tiles, areas and entries belong together by position, so the three must stay in the same
    // order.
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Tile& tile = tiles[i];
        const auto [x, y, width, height] = areas[i];
        const auto [left, top, right, bottom] = entries[i].slice;
        // All three groups of four run left, bottom, right, top. Atlas rows count downwards, so
        // the bottom is tile.y plus the height. A drawing with y 10 and height 20 gets -30 as its
        // bottom and -10 as its top.
        index += fmt::format("{}  {} {} {} {}  {:g} {:g} {:g} {:g}  {} {} {} {}\n", entries[i].id, tile.x,
                             tile.y + tile.bitmap.height, tile.x + tile.bitmap.width, tile.y, x, -y - height, x + width,
                             -y, left, bottom, right, top);
    }
    return index;
}

}  // namespace

void bakeSheet(const std::string& svgPath, const std::string& stylePath, const std::string& output) {
    const Outline outline = readOutline(svgPath);
    const Drawing drawing(svgPath, stylePath, outline.viewBox);
    std::string index;
    std::vector<Entry> together;
    for (const Entry& entry : outline.entries) {
        if (entry.apart) {
            index += bakeTexture(drawing, {entry}, output, "." + entry.id + ".png");
        } else {
            together.push_back(entry);
        }
    }
    // If every picture is apart, there is no shared texture. A sheet without any pictures still
    // goes through here, so that it too gets a texture and the heading of an index.
    if (!together.empty() || index.empty()) index += bakeTexture(drawing, together, output, ".png");
    writeText(index, output + ".index");
}

}  // namespace trunvale::baker
