// Frame cost of the saver's real drawing path (picture boxes, GDI lines,
// partial clear, WM_PAINT of the changed rectangles) on Display sizes from
// 1024 x 768 to 3840 x 2160, with the full clear beside it for comparison.
// Prints the time per frame for each size and the ratio of the largest to
// the smallest.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "core/main_module.h"
#include "app/win32/screen_window.h"
#include "saver/screen_form.h"

#include "bench_clock.h"

namespace {

using namespace vantrel;

constexpr int WarmUpFrames = 50;
constexpr int MeasuredFrames = 1500;

using bench::Seconds;

// Microseconds per frame: one Timer1 tick and the repaint it causes.
double MeasureFrames(int width, int height, bool fullClear)
{
    MainModule module;
    win32::ScreenWindow window(ScreenTwips { width * 15.0, height * 15.0, 15, 15 });
    ScreenForm form(module, window, false);
    if (!window.Create(form))
        return -1;
    form.Form_Load();
    auto frame = [&] {
        if (fullClear)
            window.DisplayBox().MarkAllDrawn();
        form.Timer1_Timer();
        UpdateWindow(window.Handle());
    };
    for (int i = 0; i < WarmUpFrames; ++i)
        frame();
    GdiFlush();
    const double start = Seconds();
    for (int i = 0; i < MeasuredFrames; ++i)
        frame();
    GdiFlush();
    return (Seconds() - start) * 1e6 / MeasuredFrames;
}

}

int main()
{
    struct Size {
        int width, height;
    };
    const Size sizes[] = { { 1024, 768 }, { 1920, 1080 }, { 3840, 2160 } };
    double partial[3] {};
    double full[3] {};
    std::printf("Frame cost, %d frames per size (microseconds per frame)\n", MeasuredFrames);
    std::printf("%-12s %16s %16s\n", "Display", "partial clear", "full clear");
    for (int i = 0; i < 3; ++i) {
        partial[i] = MeasureFrames(sizes[i].width, sizes[i].height, false);
        full[i] = MeasureFrames(sizes[i].width, sizes[i].height, true);
        std::printf("%4d x %-5d %16.1f %16.1f\n", sizes[i].width, sizes[i].height, partial[i], full[i]);
    }
    std::printf("ratio 3840x2160 / 1024x768: partial clear %.2f (target at most 1.5), full clear %.2f\n",
        partial[2] / partial[0], full[2] / full[0]);
    return 0;
}
