// The saver window and the display's power state: its registration when it
// is made (through the registration it is given: one that fails leaves the
// saver as it is) and its undoing before the window goes; the system's
// report, delivered to the real window, turned into the form's call; and,
// while off, no frame, the window topmost, a click or a move ending the
// saver, and the next frame after it going on from where the last one left.
#include <gtest/gtest.h>

#include <windows.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "app/win32/screen_window.h"
#include "app/win32/screen_window_options.h"
#include "saver/screen_form.h"
#include "support/counting_ends_host.h"
#include "support/message_pump.h"
#include "support/picture_bytes.h"
#include "support/saver_setup.h"
#include "support/test_files.h"

namespace vantrel::win32 {
namespace {

using test::CountingEnds;
using test::PumpFor;
using test::PumpUntil;

// The registration calls a window made, counted; Register gives a handle of
// its own, or none when it is to fail.
struct Registrations {
    static inline bool Fail = false;
    static inline std::vector<HWND> Registered;
    static inline std::vector<HPOWERNOTIFY> Unregistered;
    static inline std::vector<bool> WindowThereWhenUndone;
    static inline const HPOWERNOTIFY Given = reinterpret_cast<HPOWERNOTIFY>(static_cast<std::uintptr_t>(0x5a5a));

    static HPOWERNOTIFY Register(HWND window)
    {
        Registered.push_back(window);
        if (Fail) {
            SetLastError(ERROR_ACCESS_DENIED);
            return nullptr;
        }
        return Given;
    }
    static BOOL Unregister(HPOWERNOTIFY registration)
    {
        Unregistered.push_back(registration);
        WindowThereWhenUndone.push_back(!Registered.empty() && IsWindow(Registered.back()));
        return TRUE;
    }
    static DisplayStateRegistration Calls(bool fail)
    {
        Fail = fail;
        Registered.clear();
        Unregistered.clear();
        WindowThereWhenUndone.clear();
        return { &Register, &Unregister };
    }
};

// The saver on a Display of 640 x 480 as the program makes it, with the
// sample or with a slideshow, and the ends of the program counted.
struct Saver {
    explicit Saver(LoadedSettings settings, DisplayStateRegistration registration = Registrations::Calls(false))
        : window(ScreenTwips { 640 * 15.0, 480 * 15.0, 15, 15 }, { .DisplayState = registration })
        , host(window)
        , form(std::move(settings), host, false)
    {
    }
    static LoadedSettings Sample()
    {
        LoadedSettings settings;
        settings.Values.UseSample = 1;
        return settings;
    }
    bool Start()
    {
        if (!window.Create(form))
            return false;
        form.Start();
        return true;
    }

    ScreenWindow window;
    CountingEnds host;
    ScreenForm form;
};

// The console display's state as the system reports it, delivered to the window.
struct DisplayReport {
    GUID setting = GUID_CONSOLE_DISPLAY_STATE;
    DWORD dataLength = sizeof(DWORD);
    DWORD value = 0;
};

LRESULT Deliver(HWND window, const DisplayReport& report, WPARAM event = PBT_POWERSETTINGCHANGE)
{
    // POWERBROADCAST_SETTING with its data in place.
    alignas(POWERBROADCAST_SETTING) unsigned char bytes[sizeof(POWERBROADCAST_SETTING) + sizeof(DWORD)] {};
    auto* setting = reinterpret_cast<POWERBROADCAST_SETTING*>(bytes);
    setting->PowerSetting = report.setting;
    setting->DataLength = report.dataLength;
    std::memcpy(setting->Data, &report.value, sizeof(report.value));
    return SendMessageW(window, WM_POWERBROADCAST, event, reinterpret_cast<LPARAM>(setting));
}

LRESULT DeliverState(HWND window, DWORD value) { return Deliver(window, { .value = value }); }

// The frame timer is there: killing it succeeds (so a test does this last).
bool FrameTimerThere(HWND window) { return KillTimer(window, ScreenWindow::FrameTimerId) != 0; }

bool Topmost(HWND window) { return (GetWindowLongW(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0; }

using Angles = std::array<std::int16_t, 3>;

// What Display shows, every pixel.
std::vector<std::uint32_t> Shown(ScreenWindow& window)
{
    const Dib& image = window.DisplayBox().Image();
    const std::uint32_t* pixels = image.Pixels();
    return { pixels, pixels + static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) };
}

TEST(SaverWindowDisplayPower, NoFrameWhileOffAndTheNextGoesOnFromThePoseAndTheBall)
{
    Saver saver(Saver::Sample());
    ASSERT_TRUE(saver.Start());
    const HWND handle = saver.window.Handle();
    ASSERT_TRUE(PumpUntil([&] { return saver.form.Scene().Angles[0] >= 3; })) << "the frames run";

    EXPECT_EQ(DeliverState(handle, 0), TRUE);
    ASSERT_TRUE(saver.form.Dark());
    const Angles pose = saver.form.Scene().Angles;
    const BallFields ball = saver.form.Ball();
    const std::vector<std::uint32_t> before = Shown(saver.window);
    // The frame timer stopped, and ticks that come all the same draw nothing.
    PostMessageW(handle, WM_TIMER, ScreenWindow::FrameTimerId, 0);
    PostMessageW(handle, WM_TIMER, ScreenWindow::FrameTimerId, 0);
    PumpFor(300);
    EXPECT_EQ(saver.form.Scene().Angles, pose);
    EXPECT_EQ(saver.form.Ball().BallOffsetX, ball.BallOffsetX);
    EXPECT_EQ(saver.form.Ball().BallOffsetY, ball.BallOffsetY);
    EXPECT_TRUE(Shown(saver.window) == before) << "nothing was drawn";
    EXPECT_TRUE(IsWindowVisible(handle)) << "the window stays";
    EXPECT_TRUE(Topmost(handle));
    EXPECT_FALSE(FrameTimerThere(handle));

    // Back on: the next frame is the one that was due, one step on.
    EXPECT_EQ(DeliverState(handle, 1), TRUE);
    ASSERT_FALSE(saver.form.Dark());
    ASSERT_TRUE(PumpUntil([&] { return saver.form.Scene().Angles != pose; })) << "the frames run again";
    EXPECT_EQ(saver.form.Scene().Angles,
        (Angles { static_cast<std::int16_t>(pose[0] + 1), static_cast<std::int16_t>(pose[1] + 2),
            static_cast<std::int16_t>(pose[2] + 1) }));
    EXPECT_EQ(saver.form.Ball().BallOffsetX, ball.BallOffsetX + ball.StepX);
    EXPECT_EQ(saver.form.Ball().BallOffsetY, ball.BallOffsetY + ball.StepY);
    EXPECT_EQ(saver.form.Ball().BallColourIndex, ball.BallColourIndex);
    EXPECT_FALSE(Shown(saver.window) == before) << "and drawn";
    EXPECT_TRUE(FrameTimerThere(handle));
}

// Each report from the display seen and from the display off: only the
// console display's state, a DWORD of 0, 1 or 2, counts.
TEST(SaverWindowDisplayPower, OnlyTheConsoleDisplaysStateTurnsTheDisplayOffOrOn)
{
    struct Case {
        const char* name;
        bool darkBefore;
        DisplayReport report;
        WPARAM event;
        bool darkAfter;
    };
    const Case cases[] = {
        { "off", false, { .value = 0 }, PBT_POWERSETTINGCHANGE, true },
        { "on while seen", false, { .value = 1 }, PBT_POWERSETTINGCHANGE, false },
        { "dimmed while seen", false, { .value = 2 }, PBT_POWERSETTINGCHANGE, false },
        { "on", true, { .value = 1 }, PBT_POWERSETTINGCHANGE, false },
        { "dimmed", true, { .value = 2 }, PBT_POWERSETTINGCHANGE, false },
        { "off while off", true, { .value = 0 }, PBT_POWERSETTINGCHANGE, true },
        { "a state the display does not have", true, { .value = 3 }, PBT_POWERSETTINGCHANGE, true },
        { "another setting's off", false, { .setting = GUID_MONITOR_POWER_ON, .value = 0 }, PBT_POWERSETTINGCHANGE,
            false },
        { "another setting's on", true, { .setting = GUID_ACDC_POWER_SOURCE, .value = 1 }, PBT_POWERSETTINGCHANGE,
            true },
        { "a state too short", false, { .dataLength = 2, .value = 0 }, PBT_POWERSETTINGCHANGE, false },
        { "another event", false, { .value = 0 }, PBT_APMRESUMEAUTOMATIC, false },
    };
    Saver saver(Saver::Sample());
    ASSERT_TRUE(saver.Start());
    const HWND handle = saver.window.Handle();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case from off, and on from there if it starts seen, so that
        // the frame timer is as the state says.
        DeliverState(handle, 0);
        if (!c.darkBefore)
            DeliverState(handle, 1);
        ASSERT_EQ(saver.form.Dark(), c.darkBefore);
        const LRESULT result = Deliver(handle, c.report, c.event);
        if (c.event == PBT_POWERSETTINGCHANGE) {
            EXPECT_EQ(result, TRUE) << "the report is granted";
        }
        EXPECT_EQ(saver.form.Dark(), c.darkAfter);
        EXPECT_EQ(FrameTimerThere(handle), !c.darkAfter);
    }
}

TEST(SaverWindowDisplayPower, AClickOrAMoveEndsTheSaverWhileTheDisplayIsOff)
{
    Saver clicked(Saver::Sample());
    ASSERT_TRUE(clicked.Start());
    DeliverState(clicked.window.Handle(), 0);
    SendMessageW(clicked.window.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 100));
    EXPECT_EQ(clicked.host.Ends, 1);

    Saver moved(Saver::Sample());
    ASSERT_TRUE(moved.Start());
    DeliverState(moved.window.Handle(), 0);
    SendMessageW(moved.window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(100, 100));
    EXPECT_EQ(moved.host.Ends, 0) << "the first position is kept";
    SendMessageW(moved.window.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(104, 97));
    EXPECT_EQ(moved.host.Ends, 1);
}

TEST(SaverWindowDisplayPower, TheSlideshowStandsStillAndItsIntervalCountsOn)
{
    const std::wstring folder = test::TempFolder();
    const std::wstring first = folder + L"vantrel-dark-first.bmp";
    const std::wstring second = folder + L"vantrel-dark-second.bmp";
    ASSERT_TRUE(test::WriteBytes(first, test::SolidBmpBytes(320, 240, 0x2040C0)));
    ASSERT_TRUE(test::WriteBytes(second, test::SolidBmpBytes(320, 240, 0xC06020)));
    {
        LoadedSettings settings;
        settings.Values.SizeMode = 1;
        settings.Values.IntervalSeconds = 2;
        settings.Images.Add(Text(first.begin(), first.end()));
        settings.Images.Add(Text(second.begin(), second.end()));
        Saver saver(std::move(settings));
        ASSERT_TRUE(saver.Start());
        ASSERT_TRUE(test::FirstPictureDrawn(saver.form));
        const HWND handle = saver.window.Handle();
        const Dib& backdrop = saver.window.BackdropBox().Image();
        ASSERT_EQ(backdrop.Pixel(320, 240), 0x2040C0u);
        ASSERT_TRUE(PumpUntil([&] { return saver.form.Slideshow().SecondsElapsed == 1; })) << "one tick of two";

        DeliverState(handle, 0);
        // Ticks that come all the same count for nothing; the timer itself
        // is stopped (killing it fails).
        for (int tick = 0; tick < 3; ++tick)
            PostMessageW(handle, WM_TIMER, ScreenWindow::SlideshowTimerId, 0);
        PumpFor(1500);
        EXPECT_EQ(saver.form.Slideshow().SecondsElapsed, 1);
        EXPECT_EQ(saver.form.Slideshow().ImageIndex, 1);
        EXPECT_EQ(backdrop.Pixel(320, 240), 0x2040C0u);
        EXPECT_EQ(KillTimer(handle, ScreenWindow::SlideshowTimerId), 0);

        // Back on, the next tick is the interval's second: it changes the picture.
        DeliverState(handle, 1);
        ASSERT_TRUE(PumpUntil(
            [&] { return saver.form.Slideshow().ImageIndex != 1 || saver.form.Slideshow().SecondsElapsed != 1; }));
        EXPECT_EQ(saver.form.Slideshow().ImageIndex, 0) << "the second and last entry was drawn";
        EXPECT_EQ(saver.form.Slideshow().SecondsElapsed, 0);
        EXPECT_EQ(backdrop.Pixel(320, 240), 0xC06020u);
        // And the timer ticks on: the interval's first tick after the change.
        ASSERT_TRUE(PumpUntil([&] { return saver.form.Slideshow().SecondsElapsed == 1; }));
    }
    DeleteFileW(first.c_str());
    DeleteFileW(second.c_str());
}

// The timer's first tick after a resume comes early, once: a resume with
// nothing left of the second ticks at once and then every second again.
TEST(SaverWindowDisplayPower, TheSlideshowTimerResumedTicksEarlyOnceAndThenEverySecond)
{
    Saver saver(Saver::Sample());
    ASSERT_TRUE(saver.Start());
    const HWND handle = saver.window.Handle();
    saver.window.StopFrameTimer(); // only the slideshow timer's ticks come
    int ticks = 0;
    const auto countTicks = [&] {
        MSG message;
        while (PeekMessageW(&message, handle, 0, 0, PM_REMOVE)) {
            ticks += message.message == WM_TIMER && message.wParam == ScreenWindow::SlideshowTimerId;
            DispatchMessageW(&message);
        }
        return ticks;
    };
    saver.window.ResumeSlideshowTimer(0);
    ASSERT_TRUE(PumpUntil([&] { return countTicks() >= 1; }));
    const ULONGLONG first = GetTickCount64();
    // A timer left at the short period would tick about 50 times in the
    // half second that follows; at a second's, none.
    while (GetTickCount64() - first < 500) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        countTicks();
    }
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(PumpUntil([&] { return countTicks() >= 2; })) << "the next tick a second on";
    saver.window.StopSlideshowTimer();
}

TEST(SaverWindowDisplayPower, TheWindowRegistersWhenMadeAndUndoesItBeforeItGoes)
{
    HWND handle = nullptr;
    {
        Saver saver(Saver::Sample(), Registrations::Calls(false));
        ASSERT_TRUE(saver.Start());
        handle = saver.window.Handle();
        EXPECT_EQ(Registrations::Registered, std::vector<HWND> { handle });
        EXPECT_TRUE(Registrations::Unregistered.empty());
    }
    EXPECT_EQ(Registrations::Unregistered, std::vector<HPOWERNOTIFY> { Registrations::Given });
    EXPECT_EQ(Registrations::WindowThereWhenUndone, std::vector<bool> { true }) << "before the window went";
    EXPECT_FALSE(IsWindow(handle));

    // A window the system destroys undoes it then, once.
    {
        Saver saver(Saver::Sample(), Registrations::Calls(false));
        ASSERT_TRUE(saver.Start());
        DestroyWindow(saver.window.Handle());
        EXPECT_EQ(Registrations::Unregistered, std::vector<HPOWERNOTIFY> { Registrations::Given });
        EXPECT_EQ(Registrations::WindowThereWhenUndone, std::vector<bool> { true });
    }
    EXPECT_EQ(Registrations::Unregistered, std::vector<HPOWERNOTIFY> { Registrations::Given });
    MSG quit;
    while (PeekMessageW(&quit, nullptr, 0, 0, PM_REMOVE)) {
    }
}

// Nothing registered: the saver as it is with a registration that the
// system never reports to, which is how Wine answers.
TEST(SaverWindowDisplayPower, ARegistrationThatFailsChangesNothing)
{
    const std::vector<std::uint32_t> loaded = [] {
        Saver registered(Saver::Sample(), Registrations::Calls(false));
        EXPECT_TRUE(registered.Start());
        return Shown(registered.window);
    }();
    {
        Saver saver(Saver::Sample(), Registrations::Calls(true));
        ASSERT_TRUE(saver.Start()) << "the window is made all the same";
        const HWND handle = saver.window.Handle();
        EXPECT_EQ(Registrations::Registered, std::vector<HWND> { handle });
        EXPECT_TRUE(IsWindowVisible(handle));
        EXPECT_TRUE(Topmost(handle));
        // The load step showed what it shows with a registration (the sample,
        // before any frame), and the frames run.
        EXPECT_TRUE(Shown(saver.window) == loaded);
        EXPECT_TRUE(PumpUntil([&] { return saver.form.Scene().Angles[0] >= 10; })) << "the frames run";
        EXPECT_FALSE(saver.form.Dark());
        EXPECT_TRUE(FrameTimerThere(handle));
    }
    EXPECT_TRUE(Registrations::Unregistered.empty()) << "nothing to undo";
}

}
}
