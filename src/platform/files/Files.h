#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace trunvale {

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes a temporary file, flushes it to the disk and renames it over the old one, which a failure leaves as it was.
std::error_code replaceFile(const std::string& path, std::string_view bytes);

/// The folder "assets" beside the running program.
std::string assetsBesideProgram();

/// The user's folder for this application's data, by the XDG rules. It is made if need be.
std::string userDataFolder(const std::string& application);

}  // namespace trunvale
