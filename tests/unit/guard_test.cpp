// The load steps' guard, EachOnItsOwn: each statement runs whatever the ones
// before it gave, and one that fails leaves its target as it was.
//
// A failure is a value the statement gives back, never an exception. So a
// failed read returns through its call as a read that went through does,
// and every store before it stays live. That is why the build leaves GCC's
// dead-store elimination on: with a guard that caught a throw from a call
// returning through a hidden pointer, GCC 12 dropped the stores that had
// initialised the call's target, which then held whatever was in its memory
// (the guard needed -fno-tree-dse; nothing does now).
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/each_on_its_own.h"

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
    virtual std::optional<Measures> Read() = 0;
};

class FailingSource final : public Source {
public:
    std::optional<Measures> Read() override { return std::nullopt; }
};

class ReadingSource final : public Source {
public:
    std::optional<Measures> Read() override { return Measures { 3, 4, 10, 12 }; }
};

// A local assigned in a statement of its own, as the load steps do; kept
// out of line, so the compiler cannot see through the call.
[[gnu::noinline]] double SumAfterARead(Source& source)
{
    Measures measures;
    EachOnItsOwn([&] {
        const std::optional<Measures> read = source.Read();
        measures = read.value_or(measures);
        return read.has_value();
    });
    return measures.Width + 10 * measures.Height + 100 * measures.PerPixelX + 1000 * measures.PerPixelY;
}

}

namespace vantrel {
namespace {

using namespace guard_test;

TEST(EachOnItsOwn, AFailedReadLeavesItsTargetAsItWas)
{
    FailingSource failing;
    EXPECT_EQ(SumAfterARead(failing), 1 + 20 + 1500 + 15000);
    ReadingSource reading;
    EXPECT_EQ(SumAfterARead(reading), 3 + 40 + 1000 + 12000);
}

TEST(EachOnItsOwn, EveryStatementRunsInItsOrderWhateverTheOnesBeforeGave)
{
    std::vector<std::string> ran;
    EachOnItsOwn(
        [&] {
            ran.emplace_back("first fails");
            return false;
        },
        [&] {
            ran.emplace_back("second reads nothing");
            return std::optional<int> {};
        },
        [&] {
            ran.emplace_back("third goes through");
            return true;
        },
        [&] {
            ran.emplace_back("fourth reads");
            return std::optional<int> { 4 };
        },
        [&] {
            ran.emplace_back("fifth fails");
            return false;
        });
    EXPECT_EQ(ran,
        (std::vector<std::string> {
            "first fails", "second reads nothing", "third goes through", "fourth reads", "fifth fails" }));
}

// Only a statement that can fail goes through the guard: one that gives
// nothing back is written down as it is.
static_assert(CanFail<bool (*)()>);
static_assert(CanFail<std::optional<int> (*)()>);
static_assert(!CanFail<void (*)()>);

}
}
