// The guard of a statement: a failed one leaves its target as it was, and
// the next statement runs.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/guard.h"

// With external linkage, like the interfaces of the windows and their
// implementations; the compiler treats such calls as the load steps see them.
namespace vantrel::guard_test {

// Large enough to come back through a hidden pointer on every target.
struct Measures {
    double Width = 1, Height = 2, PerPixelX = 15, PerPixelY = 15;
};

class Source {
public:
    virtual ~Source() = default;
    virtual Measures Read() = 0;
};

class FailingSource final : public Source {
public:
    Measures Read() override { throw std::runtime_error("no screen"); }
};

// A local assigned inside a guard, as the load steps do; kept out of line,
// so the compiler cannot see through the call.
[[gnu::noinline]] double SumAfterAGuardedRead(Source& source)
{
    Measures measures;
    Guarded([&] { measures = source.Read(); });
    return measures.Width + 10 * measures.Height + 100 * measures.PerPixelX + 1000 * measures.PerPixelY;
}

}

namespace vantrel {
namespace {

using namespace guard_test;

TEST(Guarded, AFailedAssignmentLeavesItsTargetAsItWas)
{
    FailingSource source;
    EXPECT_EQ(SumAfterAGuardedRead(source), 1 + 20 + 1500 + 15000);
}

TEST(Guarded, TheNextStatementRuns)
{
    int ran = 0;
    Guarded([&] { throw std::runtime_error("fails"); });
    Guarded([&] { ++ran; });
    EXPECT_EQ(ran, 1);
}

}
}
