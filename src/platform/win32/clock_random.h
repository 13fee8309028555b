// Random numbers reseeded from the performance counter, the system's
// high-resolution clock (ticks of 100 ns or finer): two reseeds a few
// statements apart read different counts, so their draws are independent.
#pragma once

#include <random>

#include "platform/random_source.h"

namespace vantrel::win32 {

class ClockRandom final : public RandomSource {
public:
    ClockRandom();

    void Reseed() override;
    float NextUnit() override;

private:
    std::mt19937 m_engine;
};

}
