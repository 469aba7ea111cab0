/*
 * Moves one pointer along a text that ends in a null character, leaving numbers to strtof and
 * strtoull and letting `took` judge where they stopped.
 */
#include "platform/files/Words.h"

#include <cstdlib>

namespace trunvale {
namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

}  // namespace

std::string_view Words::word() {
    skipSpace();
    const char* begin = at_;
    while (*at_ != '\0' && !isSpace(*at_)) ++at_;
    return {begin, static_cast<std::size_t>(at_ - begin)};
}

bool Words::read(float& number) {
    skipSpace();
    char* end = nullptr;
    number = std::strtof(at_, &end);
    return took(end);
}

bool Words::read(std::uint32_t& number) {
    skipSpace();
    char* end = nullptr;
    const unsigned long long read = std::strtoull(at_, &end, 10);
    number = static_cast<std::uint32_t>(read);
    // strtoull accepts a minus sign and wraps the value round. Passing `at_` as the end makes
    // `took` refuse -1 and 4294967296 alike.
    return took(*at_ == '-' || read > UINT32_MAX ? at_ : end);
}

void Words::skipSpace() {
    for (; isSpace(*at_); ++at_) line_ += *at_ == '\n' ? 1 : 0;
}

bool Words::took(const char* end) {
    fine_ = fine_ && end != at_ && (*end == '\0' || isSpace(*end));
    at_ = end;
    return fine_;
}

}  // namespace trunvale
