#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace trunvale {

/// The words and numbers of a text between spaces, in turn, as the baker writes its indexes. Not a stream, which costs
/// a slow phone tens of milliseconds for one index.
class Words {
public:
    /// The text must outlive this.
    explicit Words(const std::string& text) : at_(text.c_str()) {}

    /// Empty at the end.
    std::string_view word();
    /// These give false, and from then on always, if the next word is not such a number.
    bool read(float& number);
    bool read(std::uint32_t& number);

    bool fine() const { return fine_; }
    /// The line that the last word or number was on, from 1.
    int line() const { return line_; }

private:
    void skipSpace();
    /// Takes the number that ends at `end`.
    bool took(const char* end);

    const char* at_;
    int line_ = 1;
    bool fine_ = true;
};

}  // namespace trunvale
