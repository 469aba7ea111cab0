// Turns an SVG sheet or a font into a texture and its index. The build runs it for each file that has changed.

#include <cstdio>
#include <filesystem>

#include "baker/Atlas.h"

namespace {

namespace fs = std::filesystem;

/// A picture that has left its sheet must not leave its texture behind.
void clearOutput(const fs::path& output) {
    fs::create_directories(output.parent_path());
    for (const fs::path& file : fs::directory_iterator(output.parent_path())) {
        if (file.string().starts_with(output.string() + ".")) fs::remove(file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool sheet = args.size() == 4 && args[0] == "sheet";
    if (!sheet && !(args.size() == 3 && args[0] == "font")) {
        std::fputs("usage: trunvale-bake sheet SVG STYLE OUTPUT\n       trunvale-bake font FONT OUTPUT\n", stderr);
        return 2;
    }
    try {
        clearOutput(args.back());
        if (sheet) {
            trunvale::baker::bakeSheet(args[1], args[2], args[3]);
        } else {
            trunvale::baker::bakeFont(args[1], args[2]);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", args[1].c_str(), error.what());
        return 1;
    }
    return 0;
}
