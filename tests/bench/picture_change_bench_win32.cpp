// Frame gaps around slideshow changes of a 6000 x 4000 JPEG, fitted on a
// 1920 x 1080 screen, with the saver's real drawing path paced like the
// frame timer (a frame every 12 ms) and a change every second, as with an
// interval of 1: the longest gap between two frames around a change and the
// time the change itself takes on the user-interface thread, with the next
// picture decoded ahead on the worker thread and, beside it, with every
// change decoding its picture itself. The JPEG is made by scripts/bench and
// found in the folder VANTREL_BENCH_PICTURES names.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench_clock.h"

#include "../support/saver_setup.h"

namespace {

using namespace vantrel;
using bench::Seconds;
using bench::Median;

constexpr double FramePeriodMs = 12;
constexpr int Changes = 6;

struct Figures {
    double typicalGapMs = 0;
    double longestGapMs = 0;
    double longestQuietGapMs = 0; // between frames with no change in between
    double longestChangeMs = 0;
    double medianChangeMs = 0;
    int pictureWidth = 0;
};

Figures Measure(const std::string& picture, bool decodeAhead)
{
    test::SaverSetup saver(1920, 1080);
    MainModule& module = saver.module;
    module.UseSample = 0;
    module.SizeMode = 1;
    module.IntervalSeconds = 1;
    module.ImageList = { u"", Text(picture.begin(), picture.end()) };
    module.ImageCount = 1;
    auto& window = saver.window;
    auto& form = saver.form;
    window.PicDBox().SetDecodeAhead(decodeAhead);
    Figures figures;
    if (!saver.Start())
        return figures;
    figures.pictureWidth = window.PicD().Width();

    std::vector<double> gaps, quietGaps, changes;
    const double start = Seconds();
    double nextChange = start + 1.0;
    double last = Seconds();
    while (static_cast<int>(changes.size()) < Changes) {
        bool changed = false;
        if (Seconds() >= nextChange) {
            changed = true;
            const double before = Seconds();
            form.Timer2_Timer();
            GdiFlush();
            changes.push_back((Seconds() - before) * 1e3);
            nextChange += 1.0;
        }
        form.Timer1_Timer();
        UpdateWindow(window.Handle());
        GdiFlush();
        const double now = Seconds();
        gaps.push_back((now - last) * 1e3);
        if (!changed)
            quietGaps.push_back((now - last) * 1e3);
        last = now;
        const double rest = FramePeriodMs - (Seconds() - now) * 1e3;
        if (rest > 1)
            Sleep(static_cast<DWORD>(rest));
    }
    figures.typicalGapMs = Median(gaps);
    figures.longestGapMs = *std::max_element(gaps.begin(), gaps.end());
    figures.longestQuietGapMs = *std::max_element(quietGaps.begin(), quietGaps.end());
    figures.longestChangeMs = *std::max_element(changes.begin(), changes.end());
    figures.medianChangeMs = Median(changes);
    return figures;
}

}

int main()
{
    const char* folder = std::getenv("VANTREL_BENCH_PICTURES");
    const std::string picture = std::string(folder ? folder : ".") + "\\6000x4000.jpg";
    std::printf("Slideshow changes of a 6000 x 4000 JPEG, fitted on 1920 x 1080, one a second, a frame every %.0f ms\n",
        FramePeriodMs);
    std::printf("  %-26s %11s %11s %13s %13s %14s\n", "", "typical gap", "longest gap", "without change", "change median",
        "change longest");
    for (bool ahead : { false, true }) {
        const Figures f = Measure(picture, ahead);
        if (f.pictureWidth == 0) {
            std::printf("  %s did not load\n", picture.c_str());
            return 1;
        }
        std::printf("  %-26s %8.1f ms %8.1f ms %10.1f ms %10.1f ms %11.1f ms\n",
            ahead ? "decoded ahead on a worker" : "decoded at the change", f.typicalGapMs, f.longestGapMs,
            f.longestQuietGapMs, f.medianChangeMs, f.longestChangeMs);
    }
    return 0;
}
