// Errors that the platform describes in its own words: those the program
// names itself, and the codes the platform reports for its failed
// operations.
#pragma once

#include <cstdint>

namespace vantrel {

enum class PlatformError : std::uint8_t {
    Overflow, // a count went past the largest value it can hold
};

// The platform's own number for why one of its operations failed.
struct PlatformErrorCode {
    std::uint32_t Value = 0;
    bool operator==(const PlatformErrorCode&) const = default;
};

}
