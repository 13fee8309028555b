// The covers of the other monitors: which monitors get one, and their
// mouse rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "saver/cover_form.h"

namespace vantrel {
namespace {

// The primary starts at (0, 0), so its width and height serve unchanged as its right and bottom
// edges. The last field is the primary mark, which Other leaves false.
MonitorArea Primary(std::int32_t width, std::int32_t height) { return { 0, 0, width, height, true }; }
MonitorArea Other(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    // A MonitorArea holds four edges, while a CoverArea in the tables below holds a corner and a
    // size. Other(1920, 0, 1280, 1024) therefore becomes a monitor with its right edge at 3200,
    // and its cover reads { 1920, 0, 1280, 1024 } again.
    return { left, top, left + width, top + height, false };
}

TEST(CoverPlan, EveryMonitorButThePrimaryGetsACover)
{
    struct Case {
        const char* layout;
        std::vector<MonitorArea> monitors;
        std::vector<CoverArea> covers;
    };
    // Covers are compared as whole lists, so their order counts too: it follows the order of the
    // monitors, as in "three in a row". A monitor lying wholly inside the primary gets no cover,
    // but one that overlaps it in part is covered at its full size, including the shared strip
    // from 900 to 1024. In the last row the width, INT32_MAX - INT32_MIN, does not fit 32 signed
    // bits, and the expected result is no cover.
    const Case cases[] = {
        { "one monitor", { Primary(1920, 1080) }, {} },
        { "two side by side", { Primary(1920, 1080), Other(1920, 0, 1280, 1024) }, { { 1920, 0, 1280, 1024 } } },
        { "secondary listed first", { Other(1920, 0, 1280, 1024), Primary(1920, 1080) }, { { 1920, 0, 1280, 1024 } } },
        { "stacked", { Primary(1920, 1080), Other(0, 1080, 1920, 1200) }, { { 0, 1080, 1920, 1200 } } },
        { "secondary left of the primary", { Primary(1920, 1080), Other(-1280, 0, 1280, 1024) },
            { { -1280, 0, 1280, 1024 } } },
        { "secondary above the primary", { Primary(1920, 1080), Other(0, -1440, 2560, 1440) },
            { { 0, -1440, 2560, 1440 } } },
        { "left and lower, offset", { Other(-1024, 300, 1024, 768), Primary(1920, 1080) },
            { { -1024, 300, 1024, 768 } } },
        { "three in a row", { Other(-1280, -200, 1280, 1024), Primary(1920, 1080), Other(1920, 100, 1600, 900) },
            { { -1280, -200, 1280, 1024 }, { 1920, 100, 1600, 900 } } },
        { "mirrored inside the primary", { Primary(1024, 768), Other(0, 0, 800, 600) }, {} },
        { "the same area reported twice", { Primary(1024, 768), Other(1024, 0, 800, 600), Other(1024, 0, 800, 600) },
            { { 1024, 0, 800, 600 } } },
        { "overlapping the primary in part", { Primary(1024, 768), Other(900, 0, 800, 600) },
            { { 900, 0, 800, 600 } } },
        { "empty areas", { Primary(1024, 768), Other(1024, 0, 0, 600), Other(1024, 0, 800, -1) }, {} },
        { "no primary marked: the one at (0, 0)", { Other(0, 0, 1024, 768), Other(1024, 0, 800, 600) },
            { { 1024, 0, 800, 600 } } },
        { "no list", {}, {} },
        { "far edges of the coordinate range",
            { Primary(1024, 768), MonitorArea { INT32_MIN, 0, INT32_MAX, 768, false } }, {} },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanCovers(c.monitors), c.covers) << c.layout;
}

// The rows of a display change as the covers meet them: what stays, what
// goes, what is made.
TEST(CoverChange, CoversStayOnlyWhereTheirMonitorStillIs)
{
    const CoverArea right { 1920, 0, 1280, 1024 };
    const CoverArea left { -1280, 0, 1280, 1024 };
    struct Case {
        const char* change;
        std::vector<CoverArea> standing;
        std::vector<MonitorArea> monitors;
        // The first list has one flag for each standing cover, in the same order, true where it
        // stays. The second lists the covers to be made.
        CoverChange expected;
    };
    // A cover stays only if a monitor still wants exactly its area; it is not moved or resized.
    // When the second monitor shifts from 1920 to 2560, the old cover gets false and a new one is
    // planned at 2560. An empty monitor list must be told apart from a lone primary: it keeps both
    // standing covers, whereas a lone primary drops the one at the right.
    const Case cases[] = {
        { "a second monitor added", {}, { Primary(1920, 1080), Other(1920, 0, 1280, 1024) }, { {}, { right } } },
        { "the second monitor removed", { right }, { Primary(1920, 1080) }, { { false }, {} } },
        { "the primary grew, the second stayed", { right }, { Primary(2560, 1440), Other(1920, 0, 1280, 1024) },
            { { true }, {} } },
        { "the primary grew and pushed the second on", { right }, { Primary(2560, 1440), Other(2560, 0, 1280, 1024) },
            { { false }, { { 2560, 0, 1280, 1024 } } } },
        { "the second took another size", { right }, { Primary(1920, 1080), Other(1920, 0, 1024, 768) },
            { { false }, { { 1920, 0, 1024, 768 } } } },
        { "the monitors swapped sides", { right }, { Primary(1920, 1080), Other(-1280, 0, 1280, 1024) },
            { { false }, { left } } },
        { "a third joined the two", { right },
            { Other(-1280, 0, 1280, 1024), Primary(1920, 1080), Other(1920, 0, 1280, 1024) }, { { true }, { left } } },
        { "the platform cannot tell: nothing changes", { right, left }, {}, { { true, true }, {} } },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlanCoverChange(c.standing, c.monitors), c.expected) << c.change;
}

// Stands in for the program's end: it only counts the requests, so a test can go on after one and
// see exactly how many came.
class RecordingHost final : public CoverHost {
public:
    void EndProgram() noexcept override { ++Ends; }
    int Ends = 0;
};

TEST(CoverInput, APressEndsTheProgramWhateverTheRun)
{
    // Each round takes a fresh host and cover, so the count starts at 0 and one press must give
    // exactly one request, in a test run as in a normal one.
    for (bool testRun : { false, true }) {
        RecordingHost host;
        CoverForm cover(host, testRun);
        cover.OnPointerDown();
        EXPECT_EQ(host.Ends, 1) << testRun;
    }
}

TEST(CoverInput, MovementFollowsTheSaverRuleInTheCoversOwnPixels)
{
    RecordingHost host;
    CoverForm cover(host, false);
    cover.OnPointerMove(400, 300); // first report: stored, never ends
    // Each point shares at least one coordinate with (400, 300). The step from (900, 300) to (400,
    // 10) changes both x and y, yet must not end the program, because the rule measures from the
    // first position and not from the previous one.
    for (auto [x, y] : { std::pair { 900.0f, 300.0f }, { 400.0f, 10.0f }, { 400.0f, 300.0f } })
        cover.OnPointerMove(x, y);
    EXPECT_EQ(host.Ends, 0) << "a movement along a row or column of the first position";
    // The moves in between must not have replaced the stored position, or the next check would
    // measure from the wrong point.
    EXPECT_EQ(cover.Mouse().FirstX, 400);
    EXPECT_EQ(cover.Mouse().FirstY, 300);
    // One pixel off in both x and y is enough; there is no wider tolerance.
    cover.OnPointerMove(401, 301);
    EXPECT_EQ(host.Ends, 1);
}

TEST(CoverInput, ATestRunIgnoresMovement)
{
    RecordingHost host;
    CoverForm cover(host, true);
    // From the second report on, (107, 81), both coordinates differ from the first position (10,
    // 20), which would end a normal run.
    for (int i = 0; i < 5; ++i)
        cover.OnPointerMove(10.0f + 97 * i, 20.0f + 61 * i);
    EXPECT_EQ(host.Ends, 0);
}

}
}
