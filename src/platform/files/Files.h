#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace trunvale {

/// The whole file, or nothing if it cannot be read or holds more than `limit` bytes. `error`, if given, then says
/// why: std::errc::file_too_large for a long file, which is not read at all.
std::optional<std::string> readFile(const std::string& path, std::size_t limit = SIZE_MAX,
                                    std::error_code* error = nullptr);

/// Writes a temporary file of its own beside the old one, flushes it to the disk and renames it over the old one,
/// which a failure leaves as it was. Two writers never share a temporary file.
std::error_code replaceFile(const std::string& path, std::string_view bytes);

/// Keeps other processes from taking the folder for as long as this one lives. False if another has it already.
bool takeFolder(const std::string& folder);

/// The folder "assets" beside the running program.
std::string assetsBesideProgram();

/// The user's folder for this application's data, by the XDG rules. It is made if need be.
std::string userDataFolder(const std::string& application);

}  // namespace trunvale
