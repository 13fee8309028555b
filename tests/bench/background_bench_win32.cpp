// Background pictures on the saver's real drawing path: start to first frame
// with the sample stretched over a 3840 x 2160 screen beside a black
// background; the cost of one slideshow change (load, place, backdrop copy)
// for a 1920 x 1080 and a 6000 x 4000 JPEG and the longest gap between two
// frames around it; the frame cost on a picture backdrop at 3840 x 2160
// against 1024 x 768; the screen-sized images the saver holds, with Display's
// backdrop Backdrop's image itself beside the copy of it it once kept, and the
// memory it commits. The JPEGs are made by scripts/bench and found in the
// folder VANTREL_BENCH_PICTURES names.
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "app/win32/screen_window.h"
#include "app/win32/screen_window_options.h"
#include "saver/screen_form.h"
#include "settings/settings_file.h"

#include "bench/bench_clock.h"

namespace {

using namespace vantrel;
using bench::Median;
using bench::Seconds;

double CommitMb()
{
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof(counters);
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PagefileUsage / 1048576.0;
}

double PeakCommitMb()
{
    PROCESS_MEMORY_COUNTERS counters {};
    counters.cb = sizeof(counters);
    K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters));
    return counters.PeakPagefileUsage / 1048576.0;
}

ScreenTwips Screen(int width, int height) { return { width * 15.0, height * 15.0, 15, 15 }; }

// A saver window with its form, loaded the way the program loads it.
struct Saver {
    win32::ScreenWindow window;
    ScreenForm form;

    // sharedBackdrop off: Display keeps a copy of Backdrop (the reference).
    Saver(LoadedSettings settings, int width, int height, bool sharedBackdrop = true)
        : window(Screen(width, height), { .SharedBackdrop = sharedBackdrop })
        , form(std::move(settings), window, false)
    {
        if (window.Create(form))
            form.Start();
    }

    void Frame()
    {
        form.OnFrameTick();
        UpdateWindow(window.Handle());
    }
};

// Milliseconds from creating the window to the first frame on the screen.
double StartToFirstFrame(int width, int height, bool sample)
{
    LoadedSettings settings;
    settings.Values.UseSample = sample ? 1 : 0;
    const double start = Seconds();
    Saver saver(std::move(settings), width, height);
    saver.Frame();
    GdiFlush();
    return (Seconds() - start) * 1e3;
}

Text PathOf(const std::string& picture) { return Text(picture.begin(), picture.end()); }

LoadedSettings Slideshow(const std::string& picture)
{
    LoadedSettings settings;
    settings.Values.UseSample = 0;
    settings.Values.SizeMode = 1;
    settings.Values.IntervalSeconds = 1;
    settings.Images.Add(PathOf(picture));
    return settings;
}

struct ChangeFigures {
    double loadMs = 0;
    double changeMs = 0;
    double typicalGapMs = 0;
    double longestGapMs = 0;
    int picturesWide = 0;
};

// Until the picture of the next change has been decoded ahead.
void WaitForDecodeAhead(Saver& saver)
{
    while (win32::DibPictureBoxReferences::DecodingAhead(saver.window.NaturalPictureBox()))
        Sleep(1);
}

// A slideshow tick's change, from the tick to the frame that shows its
// picture (the frames run meanwhile): milliseconds.
double ChangeOnScreen(Saver& saver)
{
    const double start = Seconds();
    saver.form.OnSlideshowTick();
    while (saver.form.Slideshow().WaitingEntry != 0)
        saver.Frame();
    saver.Frame();
    GdiFlush();
    return (Seconds() - start) * 1e3;
}

ChangeFigures MeasureChange(int width, int height, const std::string& picture)
{
    ChangeFigures figures;
    Saver saver(Slideshow(picture), width, height);
    // The load step's picture, on the screen.
    while (saver.form.Slideshow().WaitingEntry != 0)
        saver.Frame();
    figures.picturesWide = saver.window.NaturalPicture().Width();
    std::vector<double> loads, changes;
    for (int i = 0; i < 5; ++i) {
        // As between two changes: the next picture decoded ahead meanwhile.
        WaitForDecodeAhead(saver);
        changes.push_back(ChangeOnScreen(saver));
    }
    for (int i = 0; i < 5; ++i) {
        // A load that decodes the picture itself: the one decoded ahead is
        // taken first.
        WaitForDecodeAhead(saver);
        saver.window.NaturalPicture().LoadPicture(PathOf(picture));
        const double start = Seconds();
        saver.window.NaturalPicture().LoadPicture(PathOf(picture));
        loads.push_back((Seconds() - start) * 1e3);
    }
    figures.loadMs = Median(loads);
    figures.changeMs = Median(changes);
    WaitForDecodeAhead(saver);

    // Frames around a change that the frame's event pump dispatches.
    std::vector<double> gaps;
    double last = Seconds();
    for (int frame = 0; frame < 300; ++frame) {
        if (frame == 150)
            saver.form.OnSlideshowTick();
        saver.Frame();
        const double now = Seconds();
        gaps.push_back((now - last) * 1e3);
        last = now;
    }
    figures.typicalGapMs = Median(gaps);
    figures.longestGapMs = *std::max_element(gaps.begin(), gaps.end());
    return figures;
}

// Microseconds per frame over the sample's backdrop.
double FrameOnPicture(int width, int height)
{
    LoadedSettings settings;
    settings.Values.UseSample = 1;
    Saver saver(std::move(settings), width, height);
    for (int i = 0; i < 50; ++i)
        saver.Frame();
    GdiFlush();
    const int frames = 1500;
    const double start = Seconds();
    for (int i = 0; i < frames; ++i)
        saver.Frame();
    GdiFlush();
    return (Seconds() - start) * 1e6 / frames;
}

// The images of the saver's boxes that are as large as the screen, counted
// once each, and the memory the saver commits with the sample loaded.
struct HeldImages {
    int count = 0;
    double commitMb = 0;
};

HeldImages ScreenSizedImages(int width, int height, bool sharedBackdrop)
{
    LoadedSettings settings;
    settings.Values.UseSample = 1;
    const double before = CommitMb();
    Saver saver(std::move(settings), width, height, sharedBackdrop);
    saver.Frame();
    HeldImages held;
    held.commitMb = CommitMb() - before;
    win32::ScreenWindow& w = saver.window;
    const win32::Dib* images[] = { &w.DisplayBox().Image(), &w.DisplayBox().OwnBackdrop(), &w.BackdropBox().Image(),
        &w.NaturalPictureBox().Image(), &static_cast<win32::DibPictureBox&>(w.BallSprite()).Image(),
        &static_cast<win32::DibPictureBox&>(w.BallMask()).Image() };
    for (const win32::Dib* image : images)
        held.count += image->Width() == width && image->Height() == height;
    return held;
}

}

int main()
{
    const char* folder = std::getenv("VANTREL_BENCH_PICTURES");
    const std::string pictures = folder ? folder : ".";

    std::printf("Start to first frame at 3840 x 2160 (median of 5, ms)\n");
    std::vector<double> sample, black;
    for (int i = 0; i < 5; ++i) {
        sample.push_back(StartToFirstFrame(3840, 2160, true));
        black.push_back(StartToFirstFrame(3840, 2160, false));
    }
    std::printf("  sample stretched %8.1f\n  black background %8.1f\n", Median(sample), Median(black));

    std::printf("One picture change, fitted (median of 5, ms): a load that decodes the picture to its place, the\n"
                "change from its tick to the frame that shows it (its picture decoded ahead, as between changes),\n"
                "and the frame gaps around a change dispatched inside a frame\n");
    std::printf(
        "  %-11s %-12s %8s %8s %12s %12s\n", "screen", "picture", "load", "change", "typical gap", "longest gap");
    const struct {
        int width, height;
    } screens[] = { { 1920, 1080 }, { 3840, 2160 } };
    for (const auto& screen : screens)
        for (const char* name : { "1920x1080.jpg", "6000x4000.jpg" }) {
            const ChangeFigures f = MeasureChange(screen.width, screen.height, pictures + "\\" + name);
            if (f.picturesWide == 0) {
                std::printf("  %s did not load\n", name);
                continue;
            }
            std::printf("  %4d x %-4d %-12s %8.1f %8.1f %12.2f %12.1f\n", screen.width, screen.height, name, f.loadMs,
                f.changeMs, f.typicalGapMs, f.longestGapMs);
        }

    const double small = FrameOnPicture(1024, 768);
    const double large = FrameOnPicture(3840, 2160);
    std::printf("Frame cost on the sample's backdrop (microseconds per frame)\n");
    std::printf("  1024 x 768 %8.1f\n  3840 x 2160 %7.1f\n  ratio 3840x2160 / 1024x768: %.2f (target at most 1.5)\n",
        small, large, large / small);

    std::printf("Screen-sized images the saver holds with the sample loaded: before (Display keeps a copy of\n"
                "Backdrop as its backdrop, the reference) and after (its backdrop is Backdrop's image itself)\n");
    std::printf("  %-11s %-7s %7s %9s %12s\n", "screen", "", "images", "MiB", "commit MiB");
    for (const auto& screen : { std::pair { 1024, 768 }, std::pair { 3840, 2160 } })
        for (const bool shared : { false, true }) {
            const HeldImages held = ScreenSizedImages(screen.first, screen.second, shared);
            std::printf("  %4d x %-4d %-7s %7d %9.1f %12.1f\n", screen.first, screen.second,
                shared ? "after" : "before", held.count, held.count * (screen.first * 4.0 * screen.second) / 1048576,
                held.commitMb);
        }

    std::printf(
        "Memory at 3840 x 2160 (commit, MiB; one screen-sized image is %.1f MiB)\n", 3840.0 * 2160 * 4 / 1048576);
    const double before = CommitMb();
    {
        LoadedSettings settings;
        settings.Values.UseSample = 1;
        Saver saver(std::move(settings), 3840, 2160);
        saver.Frame();
        std::printf("  saver with the sample loaded: +%.1f (Display image, Backdrop; NaturalPicture %d x %d)\n",
            CommitMb() - before, saver.window.NaturalPicture().Width(), saver.window.NaturalPicture().Height());
    }
    {
        const double peakBefore = PeakCommitMb();
        Saver saver(Slideshow(pictures + "\\6000x4000.jpg"), 3840, 2160);
        while (saver.form.Slideshow().WaitingEntry != 0)
            saver.Frame();
        WaitForDecodeAhead(saver);
        ChangeOnScreen(saver);
        WaitForDecodeAhead(saver);
        saver.Frame();
        std::printf("  the slideshow of the 6000 x 4000 JPEG after a change, once the next change's picture is\n"
                    "  decoded ahead: +%.1f, peak +%.1f (NaturalPicture %d x %d, holding %d x %d)\n",
            CommitMb() - before, std::max(PeakCommitMb(), peakBefore) - before, saver.window.NaturalPicture().Width(),
            saver.window.NaturalPicture().Height(), saver.window.NaturalPictureBox().Image().Width(),
            saver.window.NaturalPictureBox().Image().Height());
    }
    return 0;
}
