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

struct ScreenWindowOptions;
struct ScreenWindowReferences;

// A borderless topmost popup that hosts the Display picture box, delivers
// the frame timer ticks and mouse input to the form and brings the changed
// parts of Display to the screen.
class ScreenWindow final : public ScreenHost {
public:
    // The window's timers: the frame timer draws the frames, the slideshow timer counts the
    // slideshow's seconds.
    static constexpr UINT_PTR FrameTimerId = 1;
    static constexpr UINT_PTR SlideshowTimerId = 2;

    ScreenWindow();
    // For the tests and benchmarks: screen in place of the measured one (to
    // measure a frame's cost on sizes other than the real screen's), and a
    // window made otherwise than the product's (screen_window_options.h).
    explicit ScreenWindow(ScreenTwips screen);
    ScreenWindow(std::optional<ScreenTwips> screen, const ScreenWindowOptions& options);
    ScreenWindow(const ScreenWindow&) = delete;
    ScreenWindow& operator=(const ScreenWindow&) = delete;

    // Creates the hidden window, registers it for the display's power state
    // (a registration that fails leaves the saver as it is without one) and
    // starts the frame timer; the form gets its events.
    bool Create(ScreenForm& form);
    HWND Handle() const { return m_window; }
    DibPictureBox& DisplayBox() { return m_display; }
    DibPictureBox& NaturalPictureBox() { return m_naturalPicture; }
    DibPictureBox& BackdropBox() { return m_display.BackdropBox(); }
    // Copies what changed on Display since the last call onto the window.
    void Present();
    // On a display change (WM_DISPLAYCHANGE, or WM_DPICHANGED for a new
    // scale) the covers follow the monitors first, then the form the screen
    // (null: no covers to follow).
    void FollowDisplaysWith(MonitorCovers* covers) { m_covers = covers; }

    ScreenTwips Screen() noexcept override;
    std::int32_t PrimaryDotsPerInch() noexcept override;
    bool SetOuterSizePx(std::int32_t width, std::int32_t height) noexcept override;
    bool MoveTo(std::int32_t left, std::int32_t top) noexcept override;
    void SetBackColour(Rgb colour) noexcept override;
    PictureBox& Display() noexcept override { return m_display; }
    // Display's own, made with the window.
    PictureBox& Backdrop() noexcept override { return m_display.BackdropBox(); }
    PictureBox& BallSprite() noexcept override { return m_ballSprite; }
    PictureBox& BallMask() noexcept override { return m_ballMask; }
    RandomSource& Random() noexcept override { return m_random; }
    void RunWaitingEventsButFrameTick() noexcept override;
    bool ShowNormal() noexcept override;
    bool MakeTopmost() noexcept override;
    void EndProgram() noexcept override;

    // Background pictures.
    PictureBox& NaturalPicture() noexcept override { return m_naturalPicture; }
    bool StartSlideshowTimer() noexcept override;
    std::int64_t MillisecondsNow() noexcept override;

    // The clocks while the display is off.
    void StopFrameTimer() noexcept override;
    bool StartFrameTimer() noexcept override;
    void StopSlideshowTimer() noexcept override;
    bool ResumeSlideshowTimer(std::int32_t firstTickAfterMs) noexcept override;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    friend struct ScreenWindowReferences;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnTimer(WPARAM id);
    void OnMouseDown();
    void OnMouseMove(LPARAM position);
    void OnPowerSettingChange(const POWERBROADCAST_SETTING& setting);
    void OnDisplayChange();
    bool IsFrameTick(const MSG& message) const;

    // What the tests and benchmarks measure in place of the system's.
    std::optional<ScreenTwips> m_screenOverride;
    std::optional<std::int32_t> m_dotsPerInchOverride;
    MonitorCovers* m_covers = nullptr;
    ScreenForm* m_form = nullptr;
    Rgb m_backColour;
    DibPictureBox m_display; // and Backdrop, its own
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
