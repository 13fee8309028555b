// The random source's reseed from the performance counter and its draws of
// single-precision numbers in [0, 1).
#include "platform/win32/clock_random.h"

#include <windows.h>

#include <cstdint>

namespace vantrel::win32 {

ClockRandom::ClockRandom() { Reseed(); }

void ClockRandom::Reseed() noexcept
{
    LARGE_INTEGER count {};
    QueryPerformanceCounter(&count);
    const auto ticks = static_cast<std::uint64_t>(count.QuadPart);
    // Both halves of the count, spread over the whole engine state.
    std::seed_seq seed { static_cast<std::uint32_t>(ticks), static_cast<std::uint32_t>(ticks >> 32) };
    m_engine.seed(seed);
}

float ClockRandom::NextUnit() noexcept
{
    // The top 24 bits of one draw: every single-precision multiple of 2^-24
    // in [0, 1), uniformly, and never 1.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

}
