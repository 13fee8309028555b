// Frame cost of the saver's real drawing path (picture boxes, GDI lines,
// partial clear, the changed rectangle copied to the window) on Display sizes from
// 1024 x 768 to 3840 x 2160, with the full clear beside it for comparison.
// Prints the time per frame for each size and the ratio of the largest to
// the smallest.
#include <windows.h>

#include <cstdio>
#include <memory>

#include "bench/bench_clock.h"

#include "support/saver_setup.h"

namespace {

using namespace vantrel;

constexpr int WarmUpFrames = 50;
constexpr int MeasuredFrames = 1500;

using bench::Seconds;

// Microseconds per frame: one the frame timer tick and its transfer to the window.
double MeasureFrames(int width, int height, bool fullClear)
{
    test::SaverSetup saver(width, height);
    if (!saver.Start())
        return -1;
    auto& window = saver.window;
    auto& form = saver.form;
    auto frame = [&] {
        if (fullClear)
            win32::DibPictureBoxReferences::MarkAllDrawn(window.DisplayBox());
        form.OnFrameTick();
        window.Present();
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

// Ordinary and bouncing frames side by side in one run on 1024 x 768: each
// frame is timed on its own and counted by whether the ball turned in it
// (a bouncing frame also reseeds, draws a colour and repaints the ball with
// its 64 brushes).
struct BounceFigures {
    double ordinaryMicroseconds = 0;
    double bouncingMicroseconds = 0;
    int bounces = 0;
};

BounceFigures MeasureBounces(int frames)
{
    test::SaverSetup saver(1024, 768);
    if (!saver.Start())
        return {};
    auto& window = saver.window;
    auto& form = saver.form;
    double ordinary = 0;
    double bouncing = 0;
    int ordinaryCount = 0;
    BounceFigures figures;
    for (int i = 0; i < WarmUpFrames + frames; ++i) {
        const BallFields before = form.Ball();
        GdiFlush();
        const double start = Seconds();
        form.OnFrameTick();
        window.Present();
        GdiFlush();
        const double spent = Seconds() - start;
        if (i < WarmUpFrames)
            continue;
        if (form.Ball().StepX != before.StepX || form.Ball().StepY != before.StepY) {
            bouncing += spent;
            ++figures.bounces;
        } else {
            ordinary += spent;
            ++ordinaryCount;
        }
    }
    figures.ordinaryMicroseconds = ordinaryCount ? ordinary * 1e6 / ordinaryCount : 0;
    figures.bouncingMicroseconds = figures.bounces ? bouncing * 1e6 / figures.bounces : 0;
    return figures;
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

    const BounceFigures bounces = MeasureBounces(6000);
    std::printf("1024 x 768, 6000 frames: ordinary frame %.1f us, bouncing frame %.1f us (%d bounces), "
                "bouncing / ordinary %.2f\n",
        bounces.ordinaryMicroseconds, bounces.bouncingMicroseconds, bounces.bounces,
        bounces.bouncingMicroseconds / bounces.ordinaryMicroseconds);
    return 0;
}
