// The time from a display change to the first frame drawn at the new size:
// WM_DISPLAYCHANGE sent to the real saver window (the screen measured again,
// Display and Backdrop remade, the background composed again), then one
// frame tick and its transfer to the window. Beside it, in the same run, an
// ordinary frame at the new size. Grows and shrinks between 1280 x 720,
// 1920 x 1080 and 3840 x 2160, over the sample and over black.
#include <windows.h>

#include <cstdio>
#include <vector>

#include "bench/bench_clock.h"

#include "support/saver_setup.h"

namespace {

using namespace vantrel;

constexpr int Changes = 20; // of each kind, there and back
constexpr int OrdinaryFrames = 200;

struct Size {
    int Width;
    int Height;
};

void ChangeTo(win32::ScreenWindow& window, Size size)
{
    win32::ScreenWindowReferences::OverrideScreen(window, { size.Width * 15.0, size.Height * 15.0, 15, 15 });
    SendMessageW(window.Handle(), WM_DISPLAYCHANGE, 32, MAKELPARAM(size.Width, size.Height));
}

struct Figures {
    double ChangeMs = 0;    // median, change to the first frame drawn
    double FrameMs = 0;     // median ordinary frame at the new size
    double BackAgainMs = 0; // median, the change back
};

Figures Measure(Size from, Size to, bool sample)
{
    LoadedSettings settings;
    settings.Values.UseSample = sample ? 1 : 0;
    test::SaverSetup saver(from.Width, from.Height, true, std::move(settings));
    if (!saver.Start())
        return {};
    auto& window = saver.window;
    auto& form = saver.form;
    // The frames come from the benchmark alone.
    KillTimer(window.Handle(), win32::ScreenWindow::FrameTimerId);
    const auto firstFrame = [&](Size size) {
        GdiFlush();
        const double start = bench::Seconds();
        ChangeTo(window, size);
        form.OnFrameTick();
        window.Present();
        GdiFlush();
        return (bench::Seconds() - start) * 1e3;
    };
    std::vector<double> there;
    std::vector<double> back;
    std::vector<double> frames;
    for (int i = 0; i < Changes; ++i) {
        there.push_back(firstFrame(to));
        for (int f = 0; f < OrdinaryFrames / Changes; ++f) {
            GdiFlush();
            const double start = bench::Seconds();
            form.OnFrameTick();
            window.Present();
            GdiFlush();
            frames.push_back((bench::Seconds() - start) * 1e3);
        }
        back.push_back(firstFrame(from));
    }
    return { bench::Median(there), bench::Median(frames), bench::Median(back) };
}

}

int main()
{
    struct Case {
        Size From;
        Size To;
    };
    const Case cases[] = {
        { { 1280, 720 }, { 1920, 1080 } },
        { { 1920, 1080 }, { 3840, 2160 } },
        { { 1280, 720 }, { 3840, 2160 } },
    };
    std::printf("Display change to the first frame at the new size, median of %d each way (milliseconds)\n", Changes);
    std::printf("%-10s %-24s %12s %12s %14s %10s\n", "background", "change", "grow", "shrink back", "frame at new",
        "grow/frame");
    for (bool sample : { true, false })
        for (const Case& c : cases) {
            const Figures figures = Measure(c.From, c.To, sample);
            char change[64];
            std::snprintf(
                change, sizeof change, "%dx%d -> %dx%d", c.From.Width, c.From.Height, c.To.Width, c.To.Height);
            std::printf("%-10s %-24s %12.2f %12.2f %14.3f %10.0f\n", sample ? "sample" : "black", change,
                figures.ChangeMs, figures.BackAgainMs, figures.FrameMs,
                figures.FrameMs > 0 ? figures.ChangeMs / figures.FrameMs : 0);
        }
    return 0;
}
