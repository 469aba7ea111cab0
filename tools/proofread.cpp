// Parses data files. The build runs it, so that a slip of the pen is not first met in the middle of a game.

#include <cstdio>

#include "platform/core/Error.h"
#include "platform/files/Data.h"
#include "platform/files/Files.h"

int main(int argc, char** argv) {
    using namespace trunvale;
    try {
        for (const std::string& path : std::vector<std::string>(argv + 1, argv + argc)) {
            const auto text = readFile(path);
            if (!text) throw Error(path + ": cannot be read");
            Data::parse(*text, path);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
