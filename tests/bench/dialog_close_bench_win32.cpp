// Time from a press that closes the settings dialog of the real Vantrel.scr
// to the dialog leaving the screen and to the program's end: the release of
// the mouse on 設定 (OK, which saves first) and on ｷｬﾝｾﾙ (Cancel), Escape
// and Alt+F4. Each way is taken a few times, with the dialog's frame as Wine
// makes it by default (a window for the window manager to manage, though
// none runs on the virtual screen) and as the end-to-end tests have it
// (Wine draws the frame itself, Managed = N). The medians and every figure
// are printed for the reference program given by VANTREL_REFERENCE_PROGRAM
// ("before", a build of the code before the dialog closed at once) beside
// this build's Vantrel.scr ("after"), the starts of both taken in turn in
// this run, so that both see the same load on the machine.
//
// The dialog has left the screen when a row of its client area, read from
// the screen, no longer shows what it showed before the press (the window's
// own state says nothing here: under Wine 8 a hidden window reads as hidden
// while the X server still shows it); the program has ended when its process
// is signalled.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_clock.h"
#include "bench/bench_environment.h"
#include "e2e/dialog_driver.h"

namespace {

using namespace vantrel::e2e;
using vantrel::bench::MeasuredProgram;
using vantrel::bench::Median;
using vantrel::bench::ProgramsBeforeAndAfter;
using vantrel::bench::Seconds;

constexpr int Repeats = 5;
constexpr int MainPanelWidth = 537; // the dialog's client width
constexpr double TimeoutSeconds = 20;

enum class Closing { Ok, Cancel, Escape, AltF4 };

struct Way {
    Closing closing;
    const char* name;
    // The reference program closes this way too (it had no keys of its
    // own).
    bool before = true;
};
constexpr Way Ways[] = {
    { Closing::Ok, "OK released" },
    { Closing::Cancel, "Cancel released" },
    { Closing::Escape, "Escape pressed", false },
    { Closing::AltF4, "Alt+F4 pressed" },
};

// Wine's X11 driver reads it when a program starts.
struct FrameMode {
    const wchar_t* managed;
    const char* name;
};
constexpr FrameMode FrameModes[] = {
    { L"Y", "managed" },
    { L"N", "unmanaged" },
};

void SetManaged(const wchar_t* value)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Managed", REG_SZ, value,
        static_cast<DWORD>((wcslen(value) + 1) * sizeof(wchar_t)));
}

struct Timing {
    double leftScreen = -1; // seconds from the press; negative: not within the timeout
    double ended = -1;
};

// The press, made up to its last step: the release of the button that has
// been held down for a moment, or the keys at once.
void PressAndRelease(HWND window, Closing closing, double& pressedAt)
{
    if (closing == Closing::Escape || closing == Closing::AltF4) {
        SetForegroundWindow(window);
        pressedAt = Seconds();
        if (closing == Closing::Escape)
            PressKey(VK_ESCAPE);
        else
            PressKey(VK_F4, VK_MENU);
        return;
    }
    // The captions of OK and Cancel on MainPanel, each lying on its button.
    const POINT caption = closing == Closing::Ok ? OnMainPanel(370, 349) : OnMainPanel(470, 349);
    const POINT p = OnScreen(window, caption.x, caption.y);
    Press(p.x, p.y);
    Sleep(100);
    pressedAt = Seconds();
    Release(p.x, p.y);
}

Timing CloseOnce(const std::wstring& program, Closing closing)
{
    DialogSettings settings;
    settings.Program = program;
    OpenDialog dialog { settings };
    Timing timing;
    if (!dialog.window)
        return timing;
    // A row across the list, the preview and the photograph, which the
    // press does not change.
    const POINT rowStart = OnScreen(dialog.window, 0, OnSettingsPanel(0, 100).y);
    const std::vector<std::uint32_t> shown = CaptureArea(rowStart.x, rowStart.y, MainPanelWidth, 1).Pixels;
    double pressedAt = 0;
    PressAndRelease(dialog.window, closing, pressedAt);
    while (Seconds() - pressedAt < TimeoutSeconds) {
        const double now = Seconds();
        if (timing.leftScreen < 0 && CaptureArea(rowStart.x, rowStart.y, MainPanelWidth, 1).Pixels != shown)
            timing.leftScreen = now - pressedAt;
        if (dialog.process.WaitForExit(0)) {
            timing.ended = now - pressedAt;
            if (timing.leftScreen < 0)
                timing.leftScreen = timing.ended;
            break;
        }
        Sleep(1);
    }
    return timing;
}

void PrintRow(const char* label, const std::vector<double>& values)
{
    std::printf("%s: median %.3f s of", label, Median(values));
    for (const double value : values)
        std::printf(" %.3f", value);
    std::printf("\n");
}

}

int main()
{
    // The caption font's fallback; the frame mode is set for each case.
    PrepareWineForDialogs();
    const std::vector<MeasuredProgram> programs = ProgramsBeforeAndAfter();
    std::printf("Wine %d\n", WineMajorVersion());

    // The cases: each frame mode with each way of closing.
    struct Case {
        const FrameMode* mode;
        const Way* way;
        std::string name;
    };
    std::vector<Case> cases;
    for (const FrameMode& mode : FrameModes)
        for (const Way& way : Ways)
            cases.push_back({ &mode, &way, std::string(way.name) + ", " + mode.name });
    // left[program][case], ended[program][case]
    std::vector<std::vector<std::vector<double>>> left(programs.size(), std::vector<std::vector<double>>(cases.size()));
    auto ended = left;
    for (std::size_t c = 0; c < cases.size(); ++c) {
        SetManaged(cases[c].mode->managed);
        for (int i = 0; i < Repeats; ++i)
            for (std::size_t p = 0; p < programs.size(); ++p) {
                if (!programs[p].file.empty() && !cases[c].way->before)
                    continue;
                MoveMouse(5, 5);
                const Timing timing = CloseOnce(programs[p].file, cases[c].way->closing);
                left[p][c].push_back(timing.leftScreen);
                ended[p][c].push_back(timing.ended);
            }
    }
    // As the end-to-end tests have it.
    SetManaged(L"N");

    for (std::size_t c = 0; c < cases.size(); ++c)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            if (left[p][c].empty())
                continue;
            const std::string name = cases[c].name + ", " + programs[p].name;
            PrintRow((name + ", to the dialog off the screen").c_str(), left[p][c]);
            PrintRow((name + ", to the program's end").c_str(), ended[p][c]);
        }
    const auto table = [&](const char* title, const std::vector<std::vector<std::vector<double>>>& figures) {
        std::printf("%-50s      before       after\n", title);
        for (std::size_t c = 0; c < cases.size(); ++c) {
            std::printf("  %-48s", cases[c].name.c_str());
            if (programs.size() == 1) // no reference program: its column empty
                std::printf("%12s", "-");
            for (std::size_t p = 0; p < programs.size(); ++p) {
                if (figures[p][c].empty())
                    std::printf("%12s", "-");
                else
                    std::printf("%12.3f", Median(figures[p][c]));
            }
            std::printf("\n");
        }
    };
    table("press to the dialog off the screen (s)", left);
    table("press to the program's end (s)", ended);
    return 0;
}
