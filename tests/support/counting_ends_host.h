// The real saver window as the form's host, for the Windows-side tests: every
// call goes to the window, but the end of the program is counted instead of
// done, and the slideshow timer is not started when the test makes the
// changes due itself.
#pragma once

#include <cstdint>

#include "app/win32/screen_window.h"
#include "saver/screen_host.h"

namespace vantrel::test {

// Stands between the form and a real window: calls are passed on and the window's results come
// back unchanged. Two things are held back: the end of the program, which only raises a counter,
// and, in Test mode, the start and the resume of the slideshow timer, which report success without
// reaching the window. The window is borrowed by reference, so it must outlive this object.
class CountingEnds final : public ScreenHost {
public:
    // Test covers starting and resuming only; a stop is passed to the window in both modes.
    enum class SlideshowTimer : bool { Window, Test };

    explicit CountingEnds(win32::ScreenWindow& window, SlideshowTimer slideshowTimer = SlideshowTimer::Window)
        : m_window(window)
        , m_slideshowTimer(slideshowTimer)
    {
    }
    int Ends = 0;

    ScreenTwips Screen() noexcept override { return m_window.Screen(); }
    std::int32_t PrimaryDotsPerInch() noexcept override { return m_window.PrimaryDotsPerInch(); }
    bool SetOuterSizePx(std::int32_t width, std::int32_t height) noexcept override
    {
        return m_window.SetOuterSizePx(width, height);
    }
    bool MoveTo(std::int32_t left, std::int32_t top) noexcept override { return m_window.MoveTo(left, top); }
    void SetBackColour(Rgb colour) noexcept override { m_window.SetBackColour(colour); }
    PictureBox& Display() noexcept override { return m_window.Display(); }
    PictureBox& Backdrop() noexcept override { return m_window.Backdrop(); }
    PictureBox& NaturalPicture() noexcept override { return m_window.NaturalPicture(); }
    bool StartSlideshowTimer() noexcept override
    {
        // The || stops at Test, so the window is not asked and the form is told that the timer
        // runs; in Window mode a failure of the window's own start comes back as false.
        return m_slideshowTimer == SlideshowTimer::Test || m_window.StartSlideshowTimer();
    }
    std::int64_t MillisecondsNow() noexcept override { return m_window.MillisecondsNow(); }
    void StopFrameTimer() noexcept override { m_window.StopFrameTimer(); }
    bool StartFrameTimer() noexcept override { return m_window.StartFrameTimer(); }
    void StopSlideshowTimer() noexcept override { m_window.StopSlideshowTimer(); }
    bool ResumeSlideshowTimer(std::int32_t firstTickAfterMs) noexcept override
    {
        // In Test mode firstTickAfterMs is dropped as well, so no tick follows from this call.
        return m_slideshowTimer == SlideshowTimer::Test || m_window.ResumeSlideshowTimer(firstTickAfterMs);
    }
    PictureBox& BallSprite() noexcept override { return m_window.BallSprite(); }
    PictureBox& BallMask() noexcept override { return m_window.BallMask(); }
    RandomSource& Random() noexcept override { return m_window.Random(); }
    void RunWaitingEventsButFrameTick() noexcept override { m_window.RunWaitingEventsButFrameTick(); }
    bool ShowNormal() noexcept override { return m_window.ShowNormal(); }
    bool MakeTopmost() noexcept override { return m_window.MakeTopmost(); }
    // Returns to the caller, so the code after the call goes on running, and a second end shows as
    // Ends at 2.
    void EndProgram() noexcept override { ++Ends; }

private:
    win32::ScreenWindow& m_window;
    SlideshowTimer m_slideshowTimer;
};

}
