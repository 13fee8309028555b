// Rounding half to even and the single-precision store.
#include <gtest/gtest.h>

#include "core/numeric.h"

namespace vantrel {
namespace {

// Runs a table of doubles through RoundHalfEven. Only an exact half looks for the even neighbour:
// 2.5 gives 2, but 2.5001 gives 3.
TEST(RoundHalfEven, HalvesGoToTheEvenNeighbour)
{
    struct Case {
        double value;
        double rounded;
    };
    const Case cases[] = {
        { 682.5, 682 },
        { 683.5, 684 },
        { 0.5, 0 },
        { 1.5, 2 },
        { 2.5, 2 },
        { -0.5, 0 },
        { -1.5, -2 },
        { -2.5, -2 },
        { 2.4999, 2 },
        { 2.5001, 3 },
        { -2.5001, -3 },
        { 7, 7 },
        { -72.3, -72 },
    };
    // A result of -0.0 would also pass for -0.5, because it compares equal to 0.
    for (const Case& c : cases)
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
}

}
}
