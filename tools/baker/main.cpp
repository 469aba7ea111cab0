// Turns an SVG sheet or a font into a texture and its index. The build runs it for each file that has changed.

#include <cstdio>
#include <filesystem>

#include "baker/Atlas.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const bool sheet = args.size() == 4 && args[0] == "sheet";
    if (!sheet && !(args.size() == 3 && args[0] == "font")) {
        std::fputs("usage: trunvale-bake sheet SVG STYLE OUTPUT\n       trunvale-bake font FONT OUTPUT\n", stderr);
        return 2;
    }
    try {
        std::filesystem::create_directories(std::filesystem::path(args.back()).parent_path());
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
