#pragma once

#include <stdexcept>

namespace trunvale {

/// Bad data or bad wiring: nothing that playing can cause, and nothing to recover from.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace trunvale
