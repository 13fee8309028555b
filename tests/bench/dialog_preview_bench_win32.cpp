// The settings dialog's preview of big photos in the real Vantrel.scr /c on
// the screen it runs on (scripts/bench gives it 1024 x 768): for a 12, a 48
// and a 100 Mpx JPEG and a 100 Mpx bitmap, each the only picture of its
// folder, the time from choosing the picture in the list (a click on its
// name, as a user makes it) to the preview box on the screen showing the
// picture, beside the platform's own decode of the same file row by row
// (row_decode_win32), measured in the same run, and how the dialog answers
// meanwhile:
//   - a message sent to the dialog every 10 ms (WM_NULL, waited for), from
//     the choice to the preview on the screen: the longest wait for its
//     answer;
//   - a click on a size box while the preview decodes: the time from its
//     release to the box's new face on the screen, and how long after that
//     the preview showed (so that the click fell within the decode);
//   - Cancel clicked while the preview decodes: the time from its release to
//     the program's end.
// Each is taken a few times, for the reference program given by
// VANTREL_REFERENCE_PROGRAM ("before", a build of the code from before the
// preview was decoded off the dialog's thread) and for this build's
// Vantrel.scr ("after"), in turn, each beside a decode of its own, so that
// all see the same load on the machine. The pictures are made by
// scripts/bench, each in a folder of its own under the one
// VANTREL_BENCH_PICTURES names.
//
// The preview is on the screen when the box's pixels, read from the screen,
// show the picture inside the box's bevel and then hold for half a second;
// the time is that of the first reading that showed them so.
#include <windows.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "bench/bench_clock.h"
#include "bench/bench_environment.h"
#include "bench/platform_decode.h"
#include "e2e/dialog_driver.h"
#include "e2e/folder_browser_driver.h"

namespace {

using namespace vantrel;
using namespace vantrel::e2e;
using bench::Decode;
using bench::MeasuredProgram;
using bench::Median;
using bench::PlatformDecode;
using bench::ProgramsBeforeAndAfter;
using bench::Seconds;

constexpr int Repeats = 3;
constexpr double PreviewTimeoutS = 20;
constexpr double HoldS = 0.5;
constexpr double AnswerGoalS = 0.05; // a few tens of milliseconds

// Client rectangles of the dialog: the preview box, 100 x 75 for a 4:3
// picture from (192, 28) of SettingsPanel, and the natural size box (off,
// the settings say fitted).
constexpr int PreviewWidth = 100;
constexpr int PreviewHeight = 75;
const RECT PreviewBox { OnSettingsPanel(192, 28).x, OnSettingsPanel(192, 28).y,
    OnSettingsPanel(192 + PreviewWidth, 28 + PreviewHeight).x,
    OnSettingsPanel(192 + PreviewWidth, 28 + PreviewHeight).y };
const RECT NaturalSizeBox { OnSettingsPanel(320, 80).x, OnSettingsPanel(320, 80).y, OnSettingsPanel(333, 93).x,
    OnSettingsPanel(333, 93).y };
const POINT NaturalSizeBoxMiddle = OnSettingsPanel(326, 86);
const POINT CancelCaption = OnMainPanel(424 + 47, 340 + 10);

std::vector<std::uint32_t> ScreenPixelsOf(HWND window, const RECT& area)
{
    const POINT origin = OnScreen(window, area.left, area.top);
    return CaptureArea(origin.x, origin.y, area.right - area.left, area.bottom - area.top).Pixels;
}

// Whether the pixels of the preview box show the picture in it: the box's
// bevel, each of its four outer lines of one colour along its length, round
// a photograph (plasma with grain has thousands of colours in the box).
// Before the choice the box is black inside; while it decodes the box is
// hidden and the dialog's backdrop photograph shows in its place, with no
// bevel.
bool ShowsAPicture(const std::vector<std::uint32_t>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(PreviewWidth) * PreviewHeight)
        return false;
    const auto at = [&](int x, int y) { return pixels[static_cast<std::size_t>(y) * PreviewWidth + x]; };
    // The corners belong to one line or the other: left out.
    for (int x = 1; x < PreviewWidth - 1; ++x)
        if (at(x, 0) != at(1, 0) || at(x, PreviewHeight - 1) != at(1, PreviewHeight - 1))
            return false;
    for (int y = 1; y < PreviewHeight - 1; ++y)
        if (at(0, y) != at(0, 1) || at(PreviewWidth - 1, y) != at(PreviewWidth - 1, 1))
            return false;
    std::set<std::uint32_t> colours;
    for (int y = 2; y < PreviewHeight - 2; ++y)
        for (int x = 2; x < PreviewWidth - 2; ++x)
            colours.insert(at(x, y));
    return colours.size() >= 200;
}

// Whether the preview box shows no picture: black inside, as it is before
// the choice and after a file that cannot be loaded.
bool ShowsNoPicture(const std::vector<std::uint32_t>& pixels)
{
    if (pixels.size() != static_cast<std::size_t>(PreviewWidth) * PreviewHeight)
        return false;
    // Inside the empty box's bevel, four pixels wide.
    for (int y = 4; y < PreviewHeight; ++y)
        for (int x = 4; x < PreviewWidth - 4; ++x)
            if (pixels[static_cast<std::size_t>(y) * PreviewWidth + x] != 0)
                return false;
    return true;
}

// Sends WM_NULL to the dialog every 10 ms from its own thread, each time
// waiting for the answer, until stopped; keeps the longest wait.
class AnswerProbe {
public:
    explicit AnswerProbe(HWND window)
        : m_thread([this, window] {
            while (!m_stop) {
                const double sent = Seconds();
                DWORD_PTR result = 0;
                const bool answered = SendMessageTimeoutW(window, WM_NULL, 0, 0, SMTO_NORMAL, 30000, &result) != 0;
                const double waited = Seconds() - sent;
                if (!answered) {
                    ++m_unanswered;
                } else {
                    ++m_answered;
                    m_longest = std::max(m_longest.load(), waited);
                }
                Sleep(10);
            }
        })
    {
    }
    ~AnswerProbe() { Stop(); }
    AnswerProbe(const AnswerProbe&) = delete;
    AnswerProbe& operator=(const AnswerProbe&) = delete;

    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }
    double Longest() const { return m_longest; }
    int Answered() const { return m_answered; }
    int Unanswered() const { return m_unanswered; }

private:
    std::atomic<bool> m_stop { false };
    std::atomic<double> m_longest { 0 };
    std::atomic<int> m_answered { 0 };
    std::atomic<int> m_unanswered { 0 };
    std::thread m_thread;
};

// The picture's entry in the list, pressed and released on: the moment of
// the release, when the list reports the choice (Wine's list box does at
// the release: with the button held down for 0.6 s the preview still takes
// its usual time from the release).
std::optional<double> ChooseTheEntry(HWND dialog)
{
    const HWND list = ListBoxOf(dialog);
    if (!list || ListCount(list) != 1)
        return std::nullopt;
    RECT item {};
    if (SendMessageW(list, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&item)) == LB_ERR)
        return std::nullopt;
    POINT point { 20, (item.top + item.bottom) / 2 };
    ClientToScreen(list, &point);
    Press(point.x, point.y);
    Sleep(30);
    const double chosen = Seconds();
    Release(point.x, point.y);
    return chosen;
}

// A press and a release on a client point of the dialog: the moment of
// the release.
double ClickAt(HWND dialog, POINT client)
{
    const POINT p = OnScreen(dialog, client.x, client.y);
    Press(p.x, p.y);
    Sleep(30);
    const double released = Seconds();
    Release(p.x, p.y);
    return released;
}

// Reads the preview box from the screen until it has shown the picture for
// HoldS: the moment of the first reading of what then held; none when it
// did not within the timeout. Calls each(now) between readings.
template<typename Each>
std::optional<double> WaitForPreview(HWND dialog, double from, Each each)
{
    std::vector<std::uint32_t> held;
    double heldSince = 0;
    while (Seconds() - from < PreviewTimeoutS) {
        const double now = Seconds();
        std::vector<std::uint32_t> pixels = ScreenPixelsOf(dialog, PreviewBox);
        if (!ShowsAPicture(pixels)) {
            held.clear();
        } else if (pixels != held) {
            held = std::move(pixels);
            heldSince = now;
        } else if (now - heldSince >= HoldS) {
            return heldSince;
        }
        each(now);
        Sleep(2);
    }
    return std::nullopt;
}

struct Figures {
    std::vector<double> preview;       // s from the choice
    std::vector<double> longestAnswer; // s
    int answered = 0;
    int unanswered = 0;
    std::vector<double> sizeBoxHandled;       // s from the release
    std::vector<double> sizeBoxBeforePreview; // s from the box's change to the preview on the screen
    std::vector<double> cancelEnded;          // s from the release
    int failures = 0;
    int leftEmpty = 0; // of the failed runs, those whose box showed no picture at their end
};

DialogSettings SettingsFor(const std::string& folder, const std::wstring& program)
{
    DialogSettings settings;
    settings.Folder = folder;
    settings.SizeMode = 1;
    settings.Program = program;
    return settings;
}

// The choice, and the preview on the screen, with the dialog asked every
// 10 ms meanwhile.
void MeasurePreview(const std::string& folder, const std::wstring& program, Figures& figures)
{
    MoveMouse(5, 5);
    OpenDialog dialog { SettingsFor(folder, program) };
    if (!dialog.window || ShowsAPicture(ScreenPixelsOf(dialog.window, PreviewBox))) {
        ++figures.failures;
        return;
    }
    AnswerProbe probe(dialog.window);
    const std::optional<double> chosen = ChooseTheEntry(dialog.window);
    const std::optional<double> shown = chosen ? WaitForPreview(dialog.window, *chosen, [](double) { }) : std::nullopt;
    probe.Stop();
    if (!shown) {
        ++figures.failures;
        figures.leftEmpty += ShowsNoPicture(ScreenPixelsOf(dialog.window, PreviewBox));
        return;
    }
    figures.preview.push_back(*shown - *chosen);
    figures.longestAnswer.push_back(probe.Longest());
    figures.answered += probe.Answered();
    figures.unanswered += probe.Unanswered();
    ClickAt(dialog.window, CancelCaption);
    dialog.process.WaitForExit(10000);
}

// A click on the natural size box a while after the choice, while the
// preview decodes.
void MeasureSizeBoxClick(const std::string& folder, const std::wstring& program, double afterS, Figures& figures)
{
    MoveMouse(5, 5);
    OpenDialog dialog { SettingsFor(folder, program) };
    if (!dialog.window) {
        ++figures.failures;
        return;
    }
    const std::vector<std::uint32_t> boxBefore = ScreenPixelsOf(dialog.window, NaturalSizeBox);
    const std::optional<double> chosen = ChooseTheEntry(dialog.window);
    if (!chosen) {
        ++figures.failures;
        return;
    }
    Sleep(static_cast<DWORD>(afterS * 1000));
    const double released = ClickAt(dialog.window, NaturalSizeBoxMiddle);
    std::optional<double> changed;
    const std::optional<double> shown = WaitForPreview(dialog.window, *chosen, [&](double now) {
        if (!changed && ScreenPixelsOf(dialog.window, NaturalSizeBox) != boxBefore)
            changed = now;
    });
    if (!changed && ScreenPixelsOf(dialog.window, NaturalSizeBox) != boxBefore)
        changed = Seconds();
    if (!shown || !changed) {
        ++figures.failures;
        figures.leftEmpty += !shown && ShowsNoPicture(ScreenPixelsOf(dialog.window, PreviewBox));
        return;
    }
    figures.sizeBoxHandled.push_back(*changed - released);
    figures.sizeBoxBeforePreview.push_back(*shown - *changed);
    ClickAt(dialog.window, CancelCaption);
    dialog.process.WaitForExit(10000);
}

// Cancel clicked a while after the choice, while the preview decodes: the
// time to the program's end.
void MeasureCancel(const std::string& folder, const std::wstring& program, double afterS, Figures& figures)
{
    MoveMouse(5, 5);
    OpenDialog dialog { SettingsFor(folder, program) };
    if (!dialog.window) {
        ++figures.failures;
        return;
    }
    if (!ChooseTheEntry(dialog.window)) {
        ++figures.failures;
        return;
    }
    Sleep(static_cast<DWORD>(afterS * 1000));
    const double released = ClickAt(dialog.window, CancelCaption);
    if (!dialog.process.WaitForExit(static_cast<DWORD>(PreviewTimeoutS * 1000))) {
        ++figures.failures;
        return;
    }
    figures.cancelEnded.push_back(Seconds() - released);
}

void PrintAll(const char* label, const std::vector<double>& values, double scale, const char* unit)
{
    std::printf("    %-44s", label);
    for (const double value : values)
        std::printf(" %.3f", value * scale);
    std::printf(" %s\n", unit);
}

}

int main()
{
    const char* root = std::getenv("VANTREL_BENCH_PICTURES");
    if (!root) {
        std::printf("VANTREL_BENCH_PICTURES is not set (scripts/bench sets it): no figures\n");
        return 0;
    }
    PrepareWineForDialogs();
    const std::vector<MeasuredProgram> programs = ProgramsBeforeAndAfter();

    const struct {
        const char* name;
        const char* folder;
        const char* file;
    } pictures[] = { { "12 Mpx JPEG", "12mpx", "picture.jpg" }, { "48 Mpx JPEG", "48mpx", "picture.jpg" },
        { "100 Mpx JPEG", "100mpx", "picture.jpg" }, { "100 Mpx bitmap", "100mpx-bmp", "picture.bmp" } };
    std::printf("The dialog's preview on %d x %d, Wine %d: from the choice in the list to the picture in the "
                "preview box on the screen, beside the platform's row-by-row decode of the file; %d runs each\n",
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), WineMajorVersion(), Repeats);

    struct Row {
        const char* picture;
        const char* program;
        double decode;
        Figures figures;
    };
    std::vector<Row> rows;
    for (const auto& picture : pictures) {
        const std::string folder = std::string(root) + "\\" + picture.folder;
        const std::wstring file = test::Widen(folder + "\\" + picture.file);
        std::vector<double> decodes;
        std::vector<Figures> figures(programs.size());
        for (int i = 0; i < Repeats; ++i) {
            const std::optional<Decode> decode = PlatformDecode(file);
            if (!decode)
                continue;
            decodes.push_back(decode->seconds);
            // The click and Cancel come a third of the platform's decode
            // after the choice, well within the preview's decode.
            const double after = std::max(0.02, decode->seconds / 3);
            for (std::size_t p = 0; p < programs.size(); ++p) {
                MeasurePreview(folder, programs[p].file, figures[p]);
                MeasureSizeBoxClick(folder, programs[p].file, after, figures[p]);
                MeasureCancel(folder, programs[p].file, after, figures[p]);
            }
        }
        std::printf("  %s: platform's decode", picture.name);
        for (const double d : decodes)
            std::printf(" %.3f", d);
        std::printf(" s\n");
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const Figures& f = figures[p];
            std::printf("  %s, %s: %d runs failed (no window, no preview or no end), in %d of them the box "
                        "showed no picture after %.0f s\n",
                picture.name, programs[p].name, f.failures, f.leftEmpty, PreviewTimeoutS);
            PrintAll("choice to the preview on the screen", f.preview, 1, "s");
            PrintAll("longest wait for an answer, choice to preview", f.longestAnswer, 1000, "ms");
            PrintAll("size box click, release to its new face", f.sizeBoxHandled, 1000, "ms");
            PrintAll("preview on the screen after the box's face", f.sizeBoxBeforePreview, 1, "s");
            PrintAll("Cancel during the decode, release to the end", f.cancelEnded, 1, "s");
            std::printf("    messages answered %d, unanswered within 30 s %d\n", f.answered, f.unanswered);
            rows.push_back({ picture.name, programs[p].name, decodes.empty() ? 0 : Median(decodes), f });
        }
        std::fflush(stdout);
    }

    std::printf("\nMedians                                  platform  preview  preview/  longest  size box  box to "
                "  Cancel\n");
    std::printf("  %-16s %-7s                 decode s        s    decode  answer   click ms  preview s  to end s\n",
        "picture", "program");
    for (const Row& row : rows) {
        const Figures& f = row.figures;
        if (f.preview.empty() || row.decode <= 0) {
            std::printf("  %-16s %-7s no preview (%d runs failed, %d showing no picture)\n", row.picture, row.program,
                f.failures, f.leftEmpty);
            continue;
        }
        const double preview = Median(f.preview);
        std::printf("  %-16s %-7s %24.3f %8.3f %9.2f %7.0f ms %9.0f %10.3f %9.3f\n", row.picture, row.program,
            row.decode, preview, preview / row.decode, Median(f.longestAnswer) * 1000,
            f.sizeBoxHandled.empty() ? -1.0 : Median(f.sizeBoxHandled) * 1000,
            f.sizeBoxBeforePreview.empty() ? -1.0 : Median(f.sizeBoxBeforePreview),
            f.cancelEnded.empty() ? -1.0 : Median(f.cancelEnded));
    }
    for (const Row& row : rows) {
        if (std::string(row.picture) != "100 Mpx JPEG" || std::string(row.program) != "after")
            continue;
        const Figures& f = row.figures;
        if (f.preview.empty() || row.decode <= 0 || f.failures) {
            std::printf("Goal for the 100 Mpx JPEG: NOT met (runs failed)\n");
            continue;
        }
        const double slowest = *std::max_element(f.preview.begin(), f.preview.end());
        const double longest = *std::max_element(f.longestAnswer.begin(), f.longestAnswer.end());
        const bool inTime = Median(f.preview) <= 1.5 * row.decode;
        const bool answering = longest <= AnswerGoalS && f.unanswered == 0;
        std::printf("Goal for the 100 Mpx JPEG: the preview on the screen within 1.5 x the platform's decode = "
                    "%.3f s: median %.3f s, slowest %.3f s (%s); the dialog answering throughout, longest wait "
                    "%.0f ms of every run at most %.0f ms (%s)\n",
            1.5 * row.decode, Median(f.preview), slowest, inTime ? "met" : "NOT met", longest * 1000,
            AnswerGoalS * 1000, answering ? "met" : "NOT met");
    }
    return 0;
}
