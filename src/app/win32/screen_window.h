// The saver's full-screen window: the Windows host of ScreenForm, which turns
// its timer ticks and mouse input into calls of the form.
#pragma once

#include <windows.h>

#include <optional>

#include "app/win32/cover_window.h"
#include "app/win32/window_host.h"
#include "platform/win32/clock_random.h"
#include "platform/win32/dib_picture_box.h"
#include "platform/win32/power_notification.h"
#include "saver/screen_host.h"

namespace vantrel {
class ScreenForm;
}

namespace vantrel::win32 {

// How a saver window is made. The defaults are the product's; the others are
// the references the benchmarks measure the saver against and the tests
// compare it with.
struct ScreenWindowOptions {
    // Off: Display keeps a copy of Backdrop as its backdrop, a screen-sized
    // image more.
    bool SharedBackdrop = true;
    // Off: the frame's event pump queries the queue for each kind of
    // message even when nothing waits.
    bool QueueLookFirst = true;
    // How NaturalPicture decodes the next slideshow picture ahead.
    DecodeAheadOptions NaturalPictureDecode {};
    // How the window registers for the display's power state when it is
    // made: one that fails, or one the system never reports to, leaves the
    // saver drawing as it does without.
    DisplayStateRegistration DisplayState = SystemDisplayStateRegistration;
};

// A borderless topmost popup that hosts the Display picture box, delivers
// the frame timer ticks and mouse input to the form and brings the changed
// parts of Display to the screen.
class ScreenWindow final : public ScreenHost {
public:
    // The window's timers: the frame timer draws the frames, the slideshow timer counts the
    // slideshow's seconds.
    static constexpr UINT_PTR FrameTimerId = 1;
    static constexpr UINT_PTR SlideshowTimerId = 2;

    // screenOverride replaces the measured screen (used to measure frame cost
    // on sizes other than the real screen's).
    explicit ScreenWindow(
        std::optional<ScreenTwips> screenOverride = std::nullopt, const ScreenWindowOptions& options = {});
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    // Creates the hidden window, registers it for the display's power state
    // (a registration that fails leaves the saver as it is without one) and
    // starts the frame timer; the form gets its events.
    bool Create(ScreenForm& form);
    HWND Handle() const { return m_window; }
    DibPictureBox& DisplayBox() { return m_display; }
    DibPictureBox& NaturalPictureBox() { return m_naturalPicture; }
    DibPictureBox& BackdropBox() { return m_backdrop; }
    // Copies what changed on Display since the last call onto the window.
    void Present();
    // On a display change (WM_DISPLAYCHANGE, or WM_DPICHANGED for a new
    // scale) the covers follow the monitors first, then the form the screen
    // (null: no covers to follow).
    void FollowDisplaysWith(MonitorCovers* covers) { m_covers = covers; }
    // For tests: the screen and the primary monitor's dots per inch the
    // window reports from now on, in place of the system's.
    void OverrideScreen(ScreenTwips screen) { m_screenOverride = screen; }
    void OverrideDotsPerInch(std::int32_t dotsPerInch) { m_dotsPerInchOverride = dotsPerInch; }

    ScreenTwips Screen() override;
    std::int32_t PrimaryDotsPerInch() override;
    void SetOuterSizePx(std::int32_t width, std::int32_t height) override;
    void MoveTo(std::int32_t left, std::int32_t top) override;
    void SetBackColour(Rgb colour) override;
    PictureBox& Display() override { return m_display; }
    PictureBox& Backdrop() override { return m_backdrop; }
    PictureBox& BallSprite() override { return m_ballSprite; }
    PictureBox& BallMask() override { return m_ballMask; }
    RandomSource& Random() override { return m_random; }
    void RunWaitingEventsButFrameTick() override;
    void ShowNormal() override;
    void MakeTopmost() override;
    void EndProgram() override;

    // Background pictures.
    PictureBox& NaturalPicture() override { return m_naturalPicture; }
    void StartSlideshowTimer() override;
    std::int64_t MillisecondsNow() override;

    // The clocks while the display is off.
    void StopFrameTimer() override;
    void StartFrameTimer() override;
    void StopSlideshowTimer() override;
    void ResumeSlideshowTimer(std::int32_t firstTickAfterMs) override;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnTimer(WPARAM id);
    void OnMouseDown();
    void OnMouseMove(LPARAM position);
    void OnPowerSettingChange(const POWERBROADCAST_SETTING& setting);
    void OnDisplayChange();
    bool IsFrameTick(const MSG& message) const;

    std::optional<ScreenTwips> m_screenOverride;
    std::optional<std::int32_t> m_dotsPerInchOverride;
    MonitorCovers* m_covers = nullptr;
    ScreenForm* m_form = nullptr;
    Rgb m_backColour;
    DibPictureBox m_display;
    DibPictureBox m_backdrop; // Display's backdrop itself
    DibPictureBox m_naturalPicture;

    int m_dispatchDepth = 0; // handlers running, those inside a frame's event pump included
    bool m_queueLookFirst;
    // The slideshow timer's first tick after a resume comes early; from it
    // on the timer ticks every second again.
    bool m_slideshowPeriodShort = false;

    // The ball's hidden boxes and random numbers.
    DibPictureBox m_ballSprite;
    DibPictureBox m_ballMask;
    ClockRandom m_random;

    // So that the window goes before everything it shows.
    HostWindow m_window;
    // After the window: the registration is undone while the window is still there.
    DisplayStateRegistration m_displayStateCalls;
    PowerNotification m_displayState;
};

}
