// The run-time's random numbers: a uniform generator that can be reseeded
// from the system clock.
#pragma once

namespace vantrel {

class RandomSource {
public:
    virtual ~RandomSource() = default;

    // Reseeds the generator from the clock.
    virtual void Reseed() noexcept = 0;
    // The next uniform single-precision value r, 0 <= r < 1.
    virtual float NextUnit() noexcept = 0;
};

}
