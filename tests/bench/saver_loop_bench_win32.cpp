// The saver as it runs: the real window, form and message loop, frames
// driven by the frame timer, for a few seconds on each Display size. Prints the frame
// rate the timer gives and the saver process's own CPU time per frame and
// per second; the Wine server's and the X server's share are measured from
// outside by tests/bench/saver_cpu_share.
#include <windows.h>

#include <cstdio>

#include "bench/bench_clock.h"

#include "support/saver_setup.h"

namespace {

using namespace vantrel;

constexpr double RunSeconds = 5;

double ProcessCpuSeconds()
{
    FILETIME created, exited, kernel, user;
    GetProcessTimes(GetCurrentProcess(), &created, &exited, &kernel, &user);
    auto seconds
        = [](const FILETIME& t) { return ((static_cast<ULONGLONG>(t.dwHighDateTime) << 32) | t.dwLowDateTime) / 1e7; };
    return seconds(kernel) + seconds(user);
}

struct LoopFigures {
    double framesPerSecond = 0;
    double cpuMicrosecondsPerFrame = 0;
    double cpuShare = 0; // of one core
};

LoopFigures RunSaver(int width, int height)
{
    test::SaverSetup saver(width, height);
    if (!saver.Start())
        return {};
    auto& form = saver.form;

    // One second to settle, then the measured run.
    auto run = [&](double seconds) {
        long frames = 0;
        auto angles = form.Scene().Angles;
        const double end = bench::Seconds() + seconds;
        MSG message;
        while (bench::Seconds() < end && GetMessageW(&message, nullptr, 0, 0) > 0) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
            if (form.Scene().Angles != angles) {
                angles = form.Scene().Angles;
                ++frames;
            }
        }
        return frames;
    };
    run(1);
    const double cpuStart = ProcessCpuSeconds();
    const double start = bench::Seconds();
    const long frames = run(RunSeconds);
    const double elapsed = bench::Seconds() - start;
    const double cpu = ProcessCpuSeconds() - cpuStart;
    LoopFigures figures;
    figures.framesPerSecond = frames / elapsed;
    figures.cpuMicrosecondsPerFrame = frames ? cpu * 1e6 / frames : 0;
    figures.cpuShare = cpu / elapsed;
    return figures;
}

}

int main()
{
    struct Size {
        int width, height;
    };
    const Size sizes[] = { { 1024, 768 }, { 3840, 2160 } };
    std::printf("The running saver, %.0f s per size (the saver's process only)\n", RunSeconds);
    std::printf("%-12s %14s %18s %14s\n", "Display", "frames/s", "CPU us per frame", "CPU of a core");
    double perFrame[2] {};
    for (int i = 0; i < 2; ++i) {
        const LoopFigures f = RunSaver(sizes[i].width, sizes[i].height);
        perFrame[i] = f.cpuMicrosecondsPerFrame;
        std::printf("%4d x %-5d %14.1f %18.1f %13.1f%%\n", sizes[i].width, sizes[i].height, f.framesPerSecond,
            f.cpuMicrosecondsPerFrame, f.cpuShare * 100);
    }
    std::printf("CPU per frame 3840x2160 / 1024x768: %.2f\n", perFrame[1] / perFrame[0]);
    return 0;
}
