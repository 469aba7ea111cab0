#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace trunvale {

/// The whole file, or nothing if it cannot be read or holds more than `limit` bytes. `error`, if given, then says
/// why: std::errc::file_too_large for a long file, which is not read at all, and std::errc::not_supported for what is
/// not a file, such as a pipe or a device, which is not even opened for reading.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = SIZE_MAX,
                                    std::error_code* error = nullptr);

/// Writes a temporary file of its own beside the old one, flushes it to the disk and renames it over the old one,
/// which a failure leaves as it was. Two writers never share a temporary file.
std::error_code replaceFile(const std::string& path, std::string_view bytes);

/// Keeps other processes from taking the folder for as long as this one lives, and then removes the temporary files
/// that writes which never ended left in it. std::errc::operation_would_block if another has it already.
std::error_code takeFolder(const std::string& folder);

/// The folder "assets" beside the running program.
std::string assetsBesideProgram();

struct DataFolder {
    std::string path;
    /// Neither the environment nor the password database gave a home folder, so it is under the working folder.
    bool homeless = false;
};

/// The user's folder for this application's data, by the XDG rules, always an absolute path. It is made if need be.
DataFolder userDataFolder(const std::string& application);

}  // namespace trunvale
