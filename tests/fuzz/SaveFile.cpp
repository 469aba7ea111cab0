#include <cstdint>
#include <cstdlib>

#include "store/Nrbf.h"

// Whatever the reader accepts must also survive being written and read again.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace nrbf = trunvale::nrbf;
    if (const auto snapshot = nrbf::read({reinterpret_cast<const char*>(data), size})) {
        const std::string written = nrbf::write(*snapshot);
        const auto again = nrbf::read(written);
        if (!again || nrbf::write(*again) != written) std::abort();
    }
    return 0;
}
