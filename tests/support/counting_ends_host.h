// The real saver window as the form's host, for the Windows-side tests: every
// call goes to the window, but the end of the program is counted instead of
// done, and the slideshow timer is not started when the test makes the
// changes due itself.
#pragma once

#include <cstdint>

#include "app/win32/screen_window.h"
#include "saver/screen_host.h"

namespace vantrel::test {

class CountingEnds final : public ScreenHost {
public:
    enum class SlideshowTimer : bool { Window, Test };

    explicit CountingEnds(win32::ScreenWindow& window, SlideshowTimer slideshowTimer = SlideshowTimer::Window)
        : m_window(window)
        , m_slideshowTimer(slideshowTimer)
    {
    }
    int Ends = 0;

    ScreenTwips Screen() override { return m_window.Screen(); }
    std::int32_t PrimaryDotsPerInch() override { return m_window.PrimaryDotsPerInch(); }
    void SetOuterSizePx(std::int32_t width, std::int32_t height) override { m_window.SetOuterSizePx(width, height); }
    void MoveTo(std::int32_t left, std::int32_t top) override { m_window.MoveTo(left, top); }
    void SetBackColour(Rgb colour) override { m_window.SetBackColour(colour); }
    PictureBox& Display() override { return m_window.Display(); }
    PictureBox& Backdrop() override { return m_window.Backdrop(); }
    PictureBox& NaturalPicture() override { return m_window.NaturalPicture(); }
    void StartSlideshowTimer() override
    {
        if (m_slideshowTimer == SlideshowTimer::Window)
            m_window.StartSlideshowTimer();
    }
    std::int64_t MillisecondsNow() override { return m_window.MillisecondsNow(); }
    void StopFrameTimer() override { m_window.StopFrameTimer(); }
    void StartFrameTimer() override { m_window.StartFrameTimer(); }
    void StopSlideshowTimer() override { m_window.StopSlideshowTimer(); }
    void ResumeSlideshowTimer(std::int32_t firstTickAfterMs) override
    {
        if (m_slideshowTimer == SlideshowTimer::Window)
            m_window.ResumeSlideshowTimer(firstTickAfterMs);
    }
    PictureBox& BallSprite() override { return m_window.BallSprite(); }
    PictureBox& BallMask() override { return m_window.BallMask(); }
    RandomSource& Random() override { return m_window.Random(); }
    void RunWaitingEventsButFrameTick() override { m_window.RunWaitingEventsButFrameTick(); }
    void ShowNormal() override { m_window.ShowNormal(); }
    void MakeTopmost() override { m_window.MakeTopmost(); }
    void EndProgram() override { ++Ends; }

private:
    win32::ScreenWindow& m_window;
    SlideshowTimer m_slideshowTimer;
};

}
