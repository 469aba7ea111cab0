#include "platform/scene/Services.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace trunvale {

void logToStandardError(Severity severity, std::string_view line) {
    std::fprintf(stderr, "%s%.*s\n", severity == Severity::Error ? "error: " : "", static_cast<int>(line.size()),
                 line.data());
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
