// Runs the game without a window, a command to a line; see docs/driver.md.

#include <cstdio>
#include <filesystem>
#include <iostream>

#include "driver/Commands.h"

namespace {

using namespace trunvale;

// Gives false for an unknown name or a malformed value. The surplus character catches trailing
// text: "640x360" fills two fields and passes, "640x360p" fills three and does not.
bool readOption(std::string_view name, const char* value, SessionOptions& options) {
    char surplus = 0;
    if (name == "--data") {
        options.dataFolder = value;
        std::error_code ignored;
        // A folder that cannot be made is not reported here.
        std::filesystem::create_directories(value, ignored);
        return true;
    }
    if (long long seed = 0; name == "--seed" && std::sscanf(value, "%lld%c", &seed, &surplus) == 1) {
        options.seed = static_cast<std::uint64_t>(seed);
        return true;
    }
    int width = 0;
    int height = 0;
    if (name != "--size" || std::sscanf(value, "%5dx%5d%c", &width, &height, &surplus) != 2) return false;
    options.screen = {width, height};
    return width > 0 && height > 0;
}

}  // namespace

int main(int argc, char** argv) {
    SessionOptions options{.log = logToStandardError};
    // Options come in pairs, so a name without a value ends in the usage message.
    for (int i = 1; i < argc; i += 2) {
        if (i + 1 < argc && readOption(argv[i], argv[i + 1], options)) continue;
        std::cerr << "usage: trunvale-drive [--data DIR] [--seed N] [--size WxH]\n";
        return 2;
    }
    try {
        Session session(options);
        // endl flushes each answer, so a program at the other end of a pipe can wait for it before
        // sending its next command. A failing command is answered as well and does not end the
        // loop.
        for (std::string line; std::getline(std::cin, line);) std::cout << answer(session, line) << std::endl;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
    return 0;
}
