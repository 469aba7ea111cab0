#include "platform/files/Files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace trunvale {

namespace fs = std::filesystem;

namespace {

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t count = write(file, bytes.data(), bytes.size());
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t limit, std::error_code* error) {
    std::error_code ignored;
    std::error_code& why = error ? *error : ignored;
    why.clear();
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        why = lastError();
        return {};
    }
    std::string bytes;
    // Counted as it comes, since the size that the folder tells need not be true of every kind of file. Told, it
    // spares a large file being copied again at each doubling of the string, which costs a slow phone milliseconds.
    struct stat told {};
    if (fstat(fileno(file), &told) == 0 && told.st_size > 0 && static_cast<std::size_t>(told.st_size) < limit) {
        bytes.reserve(static_cast<std::size_t>(told.st_size));
    }
    char block[16384];
    while (const std::size_t count = std::fread(block, 1, sizeof block, file)) {
        if (count > limit - bytes.size()) {
            why = std::make_error_code(std::errc::file_too_large);
            break;
        }
        bytes.append(block, count);
    }
    if (!why && std::ferror(file)) why = lastError();
    std::fclose(file);
    if (why) return {};
    return bytes;
}

std::error_code replaceFile(const std::string& path, std::string_view bytes) {
    std::string temporary = path + ".new-XXXXXX";
    const int file = mkstemp(temporary.data());
    if (file < 0) return lastError();
    std::error_code error;
    if (!writeAll(file, bytes) || fsync(file) != 0) error = lastError();
    if (close(file) != 0 && !error) error = lastError();
    if (!error && std::rename(temporary.c_str(), path.c_str()) != 0) error = lastError();
    if (error) {
        std::remove(temporary.c_str());
        return error;
    }
    // The renaming itself is on the disk only once the folder is.
    if (const int folder = open(fs::path(path).parent_path().c_str(), O_RDONLY); folder >= 0) {
        fsync(folder);
        close(folder);
    }
    return {};
}

bool takeFolder(const std::string& folder) {
    // Never closed: the lock goes with the process, however it ends.
    const int lock = open((folder + "/.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    // A folder that takes no file takes no save either, and each save that fails is told.
    return lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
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
