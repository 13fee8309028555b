// The random source on Windows: a Mersenne Twister reseeded from the
// performance counter.
#pragma once

#include <random>

#include "platform/random_source.h"

namespace vantrel::win32 {

// The counter is the system's high-resolution clock (ticks of 100 ns or
// finer): two reseeds a few statements apart read different counts, so
// their draws are independent.
class ClockRandom final : public RandomSource {
public:
    ClockRandom();

    void Reseed() noexcept override;
    float NextUnit() noexcept override;

private:
    std::mt19937 m_engine;
};

}
