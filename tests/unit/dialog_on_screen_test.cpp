// The settings dialog after a display change: left where it is while it lies
// wholly on a work area, otherwise moved whole onto the nearest one.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "dialog/dialog_on_screen.h"

namespace vantrel {
namespace {

// The dialog's outer size, 545 x 416, with its top-left corner at (x, y).
PixelRect DialogAt(std::int32_t x, std::int32_t y) { return { x, y, x + 545, y + 416 }; }

TEST(DialogOnScreen, MovedWholeOntoTheNearestWorkAreaOnlyWhenItIsNotWhollyOnOne)
{
    const PixelRect small { 0, 0, 800, 570 }; // 800 x 600 less a task bar of 30
    const PixelRect wide { 0, 0, 1920, 1040 };
    const PixelRect right { 1920, 0, 3200, 1024 };
    struct Case {
        const char* what;
        PixelRect window;
        std::vector<PixelRect> workAreas;
        PixelRect nearest;
        std::optional<PixelPoint> place;
    };
    const Case cases[] = {
        { "centred on a large screen, which stays", DialogAt(687, 312), { wide }, wide, std::nullopt },
        { "after a shrink to 800 x 600: up and left, as little as needed", DialogAt(687, 312), { small }, small,
            PixelPoint { 255, 154 } },
        { "only its bottom off", DialogAt(100, 300), { small }, small, PixelPoint { 100, 154 } },
        { "on the second monitor, which went", DialogAt(2300, 200), { wide }, wide, PixelPoint { 1375, 200 } },
        { "on the second monitor, which stayed", DialogAt(2300, 200), { wide, right }, right, std::nullopt },
        { "across two monitors: onto the nearer one", DialogAt(1700, 100), { wide, right }, wide,
            PixelPoint { 1375, 100 } },
        { "left of and above the area", DialogAt(-300, -50), { small }, small, PixelPoint { 0, 0 } },
        { "touching the area's edges, which is on it", DialogAt(255, 154), { small }, small, std::nullopt },
        { "larger than the area: its corner at the area's", DialogAt(50, 40), { { 0, 0, 500, 400 } },
            { 0, 0, 500, 400 }, PixelPoint { 0, 0 } },
        { "no work area known", DialogAt(687, 312), {}, {}, std::nullopt },
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceOnWorkArea(c.window, c.workAreas, c.nearest), c.place) << c.what;
}

}
}
