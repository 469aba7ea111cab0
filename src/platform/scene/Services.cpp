#include "platform/scene/Services.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#if defined(__EMSCRIPTEN__)
#include <emscripten/emscripten.h>
#endif

namespace trunvale {

#if defined(__EMSCRIPTEN__)
namespace {

// Straight to the page: its standard error takes a line a letter at a time, a millisecond for a line on a slow phone.
// clang-format off
EM_JS(void, logInBrowser, (const char* line, int size), { err(UTF8ToString(line, size)); });
// clang-format on

}  // namespace
#endif

void logToStandardError(Severity severity, std::string_view line) {
    const std::string said = (severity == Severity::Error ? "error: " : "") + std::string(line);
#if defined(__EMSCRIPTEN__)
    logInBrowser(said.data(), static_cast<int>(said.size()));
#else
    std::fprintf(stderr, "%s\n", said.c_str());
#endif
}

std::uint64_t localTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
    constexpr std::chrono::seconds yearOneTo1970{62'135'596'800};
    const auto now = std::chrono::system_clock::now();
    const std::time_t time = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&time, &local);
    const Ticks ticks = std::chrono::duration_cast<Ticks>(now.time_since_epoch()) + yearOneTo1970 +
                        std::chrono::seconds{local.tm_gmtoff};
    return static_cast<std::uint64_t>(ticks.count());
}

}  // namespace trunvale
