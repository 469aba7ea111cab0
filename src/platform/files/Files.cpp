#include "platform/files/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace trunvale {

namespace fs = std::filesystem;

namespace {

/// Each writer's own temporary file is the file's name followed by this and six letters or digits.
constexpr std::string_view temporaryMark = ".new-";
constexpr std::size_t temporaryLetters = 6;

std::error_code lastError() {
    return {errno, std::generic_category()};
}

bool isTemporary(const fs::directory_entry& entry) {
    const std::string name = entry.path().filename();
    const std::size_t mark = name.size() - std::min(name.size(), temporaryLetters + temporaryMark.size());
    std::error_code ignored;
    return mark > 0 && name.compare(mark, temporaryMark.size(), temporaryMark) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(mark + temporaryMark.size()), name.end(),
                       [](unsigned char letter) { return std::isalnum(letter); }) &&
           entry.is_regular_file(ignored);
}

/// Absolute, or empty if none is known.
fs::path homeFolder() {
    if (const char* home = std::getenv("HOME"); home && fs::path(home).is_absolute()) return home;
    // A program started by a service, or by `env -i`, may have no HOME, but its user still has a home.
    if (const passwd* user = getpwuid(getuid()); user && user->pw_dir && fs::path(user->pw_dir).is_absolute()) {
        return user->pw_dir;
    }
    return {};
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
    // Without waiting for a writer, as opening a pipe would: what is not a file is left alone.
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat told {};
    if (opened < 0 || fstat(opened, &told) != 0) {
        why = lastError();
        if (opened >= 0) close(opened);
        return {};
    }
    if (!S_ISREG(told.st_mode)) {
        why = std::make_error_code(S_ISDIR(told.st_mode) ? std::errc::is_a_directory : std::errc::not_supported);
        close(opened);
        return {};
    }
    std::FILE* file = fdopen(opened, "rb");
    if (!file) {
        why = lastError();
        close(opened);
        return {};
    }
    std::string bytes;
    // Counted as it comes, since a file may grow as it is read. The size told spares a large file being copied again
    // at each doubling of the string, which costs a slow phone milliseconds.
    if (told.st_size > 0 && static_cast<std::size_t>(told.st_size) < limit) {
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
    std::string temporary = path + std::string(temporaryMark) + std::string(temporaryLetters, 'X');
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

std::error_code takeFolder(const std::string& folder) {
    // The folder itself, which opens wherever it can be read, whoever owns what is in it. Never closed: the lock goes
    // with the process, however it ends.
    const int lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0 || flock(lock, LOCK_EX | LOCK_NB) != 0) {
        std::error_code error = lastError();
        if (lock >= 0) close(lock);
        return error;
    }
    // Any writer that could still own one holds the lock: these are left by writes that were killed.
    std::error_code ignored;
    for (const auto& entry : fs::directory_iterator(folder, ignored)) {
        if (isTemporary(entry)) fs::remove(entry.path(), ignored);
    }
    return {};
}

std::string assetsBesideProgram() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets";
}

DataFolder userDataFolder(const std::string& application) {
    DataFolder folder;
    std::error_code ignored;
    // The XDG rules ignore a relative XDG_DATA_HOME: it would name another folder from each working folder.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && fs::path(data).is_absolute()) {
        folder.path = fs::path(data) / application;
    } else {
        fs::path home = homeFolder();
        folder.homeless = home.empty();
        if (folder.homeless) home = fs::current_path(ignored);
        folder.path = home / ".local/share" / application;
    }
    // If it cannot be made the game still plays, and reports each save that fails.
    fs::create_directories(folder.path, ignored);
    return folder;
}

}  // namespace trunvale
