// Frame gaps around slideshow changes of a 6000 x 4000 JPEG, fitted on a
// 1920 x 1080 screen, with the saver's real drawing path paced like the
// frame timer (a frame every 12 ms, each brought to the window as the saver
// does) and a change due every second, as with
// an interval of 1: the longest gap between two frames around a change, the
// time the call that makes the change takes on the user-interface thread,
// and how long after it came due the change was made. Side by side: every
// change decoding its picture itself; the picture decoded ahead on the
// worker by the OLE loader with the change waiting for the worker (as
// before); the same through the imaging component; and the imaging
// component with changes that never wait (the saver now). Beforehand it
// checks that the imaging component decodes the benchmark's pictures to the
// OLE loader's pixels. The JPEGs are made by scripts/bench and found in the
// folder VANTREL_BENCH_PICTURES names.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/win32/com_apartment.h"
#include "platform/win32/upright_picture.h"
#include "platform/win32/win32_file_system.h"

#include "bench/bench_clock.h"

#include "support/saver_setup.h"

namespace {

using namespace vantrel;
using bench::Median;
using bench::Seconds;

constexpr double FramePeriodMs = 12;
constexpr int Changes = 6;

struct Way {
    const char* name;
    bool ahead;
    win32::PictureDecoder decoder;
    bool waits;
};

const Way Ways[] = {
    { "decoded at the change", false, win32::PictureDecoder::OleLoader, true },
    { "before: OLE ahead, waits", true, win32::PictureDecoder::OleLoader, true },
    { "WIC ahead, waits", true, win32::PictureDecoder::ImagingComponent, true },
    { "now: WIC ahead, no wait", true, win32::PictureDecoder::ImagingComponent, false },
};

struct Figures {
    double typicalGapMs = 0;
    double longestGapMs = 0;
    double longestChangeGapMs = 0; // the gaps that end at a change's frame and at the frame after it
    double longestQuietGapMs = 0;  // between frames with no change in between
    double medianChangeMs = 0;
    double longestChangeMs = 0;
    double medianLateMs = 0;
    double longestLateMs = 0;
    int pictureWidth = 0;
};

double Longest(const std::vector<double>& values)
{
    return values.empty() ? 0 : *std::max_element(values.begin(), values.end());
}

Figures Measure(const std::string& picture, const Way& way)
{
    test::SaverSetup saver(1920, 1080, false, test::SlideshowSettings({ Text(picture.begin(), picture.end()) }, 1, 1),
        { .NaturalPictureDecode = { .On = way.ahead, .Decoder = way.decoder, .LoadsWait = way.waits } });
    auto& window = saver.window;
    auto& form = saver.form;
    Figures figures;
    if (!saver.Start())
        return figures;
    figures.pictureWidth = window.NaturalPicture().Width();

    std::vector<double> gaps, changeGaps, quietGaps, changes, late;
    bool afterChange = false;
    double nextChange = Seconds() + 1.0;
    double dueAt = 0;
    bool waiting = false;
    double last = Seconds();
    while (static_cast<int>(changes.size()) < Changes) {
        bool changed = false;
        if (Seconds() >= nextChange) {
            const double before = Seconds();
            const bool startsOne = !waiting;
            form.OnSlideshowTick();
            GdiFlush();
            if (startsOne) {
                dueAt = before;
                waiting = form.Slideshow().WaitingEntry != 0;
                if (!waiting) {
                    changed = true;
                    changes.push_back((Seconds() - before) * 1e3);
                    late.push_back(0);
                }
            }
            nextChange += 1.0;
        }
        const double frameStart = Seconds();
        form.OnFrameTick();
        window.Present();
        GdiFlush();
        const double now = Seconds();
        if (waiting && form.Slideshow().WaitingEntry == 0) {
            // This frame's call made the change.
            waiting = false;
            changed = true;
            changes.push_back((now - frameStart) * 1e3);
            late.push_back((frameStart - dueAt) * 1e3);
        }
        gaps.push_back((now - last) * 1e3);
        if (changed || afterChange)
            changeGaps.push_back((now - last) * 1e3);
        else
            quietGaps.push_back((now - last) * 1e3);
        afterChange = changed;
        last = now;
        const double rest = FramePeriodMs - (Seconds() - now) * 1e3;
        if (rest > 1)
            Sleep(static_cast<DWORD>(rest));
    }
    figures.typicalGapMs = Median(gaps);
    figures.longestGapMs = Longest(gaps);
    figures.longestChangeGapMs = Longest(changeGaps);
    figures.longestQuietGapMs = Longest(quietGaps);
    figures.longestChangeMs = Longest(changes);
    figures.medianChangeMs = Median(changes);
    figures.medianLateMs = Median(late);
    figures.longestLateMs = Longest(late);
    return figures;
}

// Whether the worker's decoder gives the OLE loader's image of the file.
const char* SameAsOleLoader(const std::string& path)
{
    std::string bytes;
    if (win32::Win32FileSystem().ReadWholeFile(Text(path.begin(), path.end()), bytes) != FileRead::Read)
        return "not read";
    const win32::ComApartment apartment { COINIT_MULTITHREADED };
    const Rgb back = MakeRgb(0xFF, 0xFF, 0xFF);
    const win32::Dib wic = win32::RenderUpright(win32::WicPicture::FromBytes(bytes), back);
    const win32::Dib ole = win32::RenderUpright(win32::OlePicture::FromBytes(bytes), back);
    if (!wic || !ole || wic.Width() != ole.Width() || wic.Height() != ole.Height())
        return "no: not the same size";
    const auto area = static_cast<std::size_t>(wic.Width()) * static_cast<std::size_t>(wic.Height());
    for (std::size_t i = 0; i < area; ++i)
        if ((wic.Pixels()[i] ^ ole.Pixels()[i]) & 0x00FFFFFFu)
            return "no: pixels differ";
    return "yes, every pixel";
}

}

int main()
{
    const char* folder = std::getenv("VANTREL_BENCH_PICTURES");
    const std::string pictures = std::string(folder ? folder : ".") + "\\";
    const std::string picture = pictures + "6000x4000.jpg";
    for (const char* name : { "1920x1080.jpg", "6000x4000.jpg" })
        std::printf(
            "Imaging component's decode of %s as the OLE loader's: %s\n", name, SameAsOleLoader(pictures + name));
    std::printf(
        "Slideshow changes of a 6000 x 4000 JPEG, fitted on 1920 x 1080, one due a second, a frame every %.0f ms\n",
        FramePeriodMs);
    std::printf("  %-24s %11s %19s %11s %14s %13s %14s %11s %12s\n", "", "typical gap", "around a change",
        "longest gap", "without change", "change median", "change longest", "late median", "late longest");
    for (const Way& way : Ways) {
        const Figures f = Measure(picture, way);
        if (f.pictureWidth == 0) {
            std::printf("  %s did not load\n", picture.c_str());
            return 1;
        }
        std::printf("  %-24s %8.1f ms %7.1f ms (%4.1f fr) %8.1f ms %11.1f ms %10.1f ms %11.1f ms %8.0f ms %9.0f ms\n",
            way.name, f.typicalGapMs, f.longestChangeGapMs, f.longestChangeGapMs / FramePeriodMs, f.longestGapMs,
            f.longestQuietGapMs, f.medianChangeMs, f.longestChangeMs, f.medianLateMs, f.longestLateMs);
    }
    std::printf("  (around a change: the gaps ending at a change's frame and at the frame after it, in frame periods of"
                " %.0f ms;\n   late: from the tick that made a change due to the change)\n",
        FramePeriodMs);
    return 0;
}
