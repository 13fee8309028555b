// The settings dialog of the real Vantrel.scr on a display scaled to 200 %:
// laid out in 96-DPI pixels without DPI awareness, its client area is the
// design's size in its own pixels whatever the system answers for frame
// metrics, and the design's sunken main panel reaches its edges, with no strip
// of the dialog's face colour below or right of it. The build runs these in a
// Wine prefix of 192 dots per inch (scaled_display.h) on a screen of
// 2048 x 1536, where the dialog scaled to twice its size fits; anywhere else
// they skip.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "e2e/dialog_fixture.h"
#include "e2e/scaled_display.h"

namespace vantrel::e2e {
namespace {

constexpr int DesignWidth = 537;
constexpr int DesignHeight = 389;
// The screen the dialog fits on at twice its size, with its frame.
constexpr int ScreenWidth = 2048;
constexpr int ScreenHeight = 1536;

// The client area's pixels on the screen, in the screen's own pixels, and
// how many of them one of the dialog's pixels takes on a side.
struct ClientOnScreen {
    ScreenPixels Shot;
    int Scale = 0;
};

int Brightness(std::uint32_t colour) { return ((colour >> 16 & 0xFF) + (colour >> 8 & 0xFF) + (colour & 0xFF)) / 3; }

// The screen's pixels over an area once they have stopped changing for
// 400 ms (captured every 50 ms), or the last capture after 10 s.
ScreenPixels SettledArea(int left, int top, int width, int height)
{
    const DWORD start = GetTickCount();
    ScreenPixels last = CaptureArea(left, top, width, height);
    DWORD sameSince = start;
    while (GetTickCount() - sameSince < 400 && GetTickCount() - start < 10000) {
        Sleep(50);
        ScreenPixels now = CaptureArea(left, top, width, height);
        if (now.Pixels != last.Pixels) {
            last = std::move(now);
            sameSince = GetTickCount();
        }
    }
    return last;
}

class ScaledDialog : public DialogFixture {
protected:
    void SetUp() override
    {
        if (std::getenv(ScaledRunVariable) == nullptr || std::atoi(std::getenv(ScaledRunVariable)) != ScaledDpi)
            GTEST_SKIP() << "needs a display of 192 dots per inch on 2048 x 1536; run by scripts/windows-tests";
        AssertScaledDisplay();
        if (HasFatalFailure())
            return;
        {
            const ThreadAwareness aware(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
            ASSERT_GE(GetSystemMetrics(SM_CXSCREEN), ScreenWidth) << "a screen the scaled dialog fits on";
            ASSERT_GE(GetSystemMetrics(SM_CYSCREEN), ScreenHeight);
        }
        DialogFixture::SetUp();
    }
};

TEST_F(ScaledDialog, ClientAreaIsTheDesignsSizeAndItsMainPanelReachesItsEdges)
{
    OpenDialog dialog { {} };
    ASSERT_NE(dialog.window, nullptr);
    EXPECT_TRUE(
        AreDpiAwarenessContextsEqual(GetWindowDpiAwarenessContext(dialog.window), DPI_AWARENESS_CONTEXT_UNAWARE));

    // In the dialog's own pixels.
    RECT client {};
    {
        const ThreadAwareness unaware(DPI_AWARENESS_CONTEXT_UNAWARE);
        ASSERT_TRUE(GetClientRect(dialog.window, &client));
    }
    EXPECT_EQ(client.right, DesignWidth);
    EXPECT_EQ(client.bottom, DesignHeight);

    // Where the client area shows on the screen, in the screen's pixels.
    // Windows and Wine 10 scale a DPI-unaware window to the monitor's dots
    // per inch: a per-monitor aware caller is told where it shows, at twice
    // its size. Wine 8 does not scale it: it shows at its own size where its
    // own coordinates say, while it tells a per-monitor aware caller twice
    // them.
    const int wine = WineMajorVersion();
    const bool scaledBySystem = wine == 0 || wine >= 10;
    ClientOnScreen area;
    area.Scale = scaledBySystem ? 2 : 1;
    RECT onScreen {};
    POINT origin { 0, 0 };
    {
        const ThreadAwareness asked(
            scaledBySystem ? DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2 : DPI_AWARENESS_CONTEXT_UNAWARE);
        ASSERT_TRUE(GetClientRect(dialog.window, &onScreen));
        ASSERT_TRUE(ClientToScreen(dialog.window, &origin));
    }
    std::printf("Wine %d: client %ldx%ld in the dialog's pixels, %ldx%ld at (%ld, %ld) on the screen\n", wine,
        client.right, client.bottom, onScreen.right, onScreen.bottom, origin.x, origin.y);
    EXPECT_EQ(onScreen.right, DesignWidth * area.Scale);
    EXPECT_EQ(onScreen.bottom, DesignHeight * area.Scale);
    // The pixels are looked at over the client area as it is, so that an
    // unpainted strip of a client area too large shows as one.
    const int s = area.Scale;
    const int clientWidth = static_cast<int>(onScreen.right) / s;
    const int clientHeight = static_cast<int>(onScreen.bottom) / s;
    ASSERT_GT(clientWidth, 8);
    ASSERT_GT(clientHeight, 8);

    // The screen's pixels once the dialog has painted.
    const ThreadAwareness aware(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2);
    area.Shot = SettledArea(origin.x, origin.y, onScreen.right, onScreen.bottom);
    ASSERT_EQ(area.Shot.Pixels.size(), static_cast<std::size_t>(onScreen.right) * onScreen.bottom);

    // The main panel's sunken edge along all four sides of the client area:
    // its outer line shadow above and left, highlight below and right, its
    // inner line dark shadow and light. At its own size each line is in its
    // colour. Scaled, the system smooths the picture (Windows and Wine 10
    // alike), each screen pixel a blend of the dialog's pixels around it, so
    // there each line is only as much brighter or darker than the face colour
    // of an unpainted strip as its own colour is.
    const std::uint32_t face = Packed(GetSysColor(COLOR_BTNFACE));
    struct Edge {
        const char* Side;
        bool Row; // a row of the dialog's pixels at Line, else a column
        int Line;
        int Colour;
    };
    const Edge edges[] = {
        { "top, outer", true, 0, COLOR_BTNSHADOW },
        { "top, inner", true, 1, COLOR_3DDKSHADOW },
        { "left, outer", false, 0, COLOR_BTNSHADOW },
        { "left, inner", false, 1, COLOR_3DDKSHADOW },
        { "bottom, outer", true, clientHeight - 1, COLOR_BTNHIGHLIGHT },
        { "bottom, inner", true, clientHeight - 2, COLOR_3DLIGHT },
        { "right, outer", false, clientWidth - 1, COLOR_BTNHIGHLIGHT },
        { "right, inner", false, clientWidth - 2, COLOR_3DLIGHT },
    };
    for (const Edge& edge : edges) {
        const std::uint32_t colour = Packed(GetSysColor(edge.Colour));
        const int side = Brightness(colour) - Brightness(face);
        const int length = (edge.Row ? clientWidth : clientHeight) * s;
        int wrong = 0;
        // The screen's lines the dialog's line is scaled to, off the corners.
        for (int line = edge.Line * s; line < (edge.Line + 1) * s; ++line)
            for (int i = 2 * s; i < length - 2 * s; ++i) {
                const std::uint32_t p = edge.Row ? area.Shot.At(i, line) : area.Shot.At(line, i);
                const int from = Brightness(p) - Brightness(face);
                wrong += s == 1 ? p != colour : (side > 0 ? from <= 0 : side < 0 ? from >= 0 : p != colour);
            }
        EXPECT_EQ(wrong, 0) << "screen pixels of the main panel's " << edge.Side << " edge line not in its colour"
                            << (s == 1 ? "" : " (or as bright as the face colour)");
    }

    // Inside the edge the panel shows its texture, the picture panel, the
    // buttons and the credit lines: no line of the screen across it, nor
    // down it, is the plain face colour of an unpainted strip.
    const int width = clientWidth * s;
    const int height = clientHeight * s;
    int plainRows = 0;
    for (int y = 2 * s; y < height - 2 * s; ++y) {
        int plain = 0;
        for (int x = 2 * s; x < width - 2 * s; ++x)
            plain += area.Shot.At(x, y) == face;
        plainRows += plain == width - 4 * s;
    }
    EXPECT_EQ(plainRows, 0) << "screen rows inside the main panel in the plain face colour";
    int plainColumns = 0;
    for (int x = 2 * s; x < width - 2 * s; ++x) {
        int plain = 0;
        for (int y = 2 * s; y < height - 2 * s; ++y)
            plain += area.Shot.At(x, y) == face;
        plainColumns += plain == height - 4 * s;
    }
    EXPECT_EQ(plainColumns, 0) << "screen columns inside the main panel in the plain face colour";
}

}
}
