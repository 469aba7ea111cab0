#include "platform/files/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace trunvale {

namespace fs = std::filesystem;

std::optional<std::string> readFile(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    std::string bytes;
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) bytes.append(block, count);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return {};
    return bytes;
}

std::error_code replaceFile(const std::string& path, std::string_view bytes) {
    const std::string temporary = path + ".new";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (!file) return {errno, std::generic_category()};
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0 &&
                         fsync(fileno(file)) == 0;
    int error = written ? 0 : errno;
    if (std::fclose(file) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        std::remove(temporary.c_str());
        return {error, std::generic_category()};
    }
    // The renaming itself is on the disk only once the folder is.
    if (const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}

std::string assetsBesideProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

std::string userDataFolder(const std::string& application) {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    const fs::path base = data && fs::path(data).is_absolute() ? data : fs::path(home ? home : ".") / ".local/share";
    // If it cannot be made the game still plays, and reports each save that fails.
    std::error_code ignored;
    fs::create_directories(base / application, ignored);
    return base / application;
}

}  // namespace trunvale
