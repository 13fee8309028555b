// The saver window as ScreenForm sees it, for native tests: every call is
// logged; the random numbers come from a script and the clock from the test.
// A call that can fail fails when its log entry begins with one of failing
// ("move", "slideshow timer start"), and is then logged with " failed" after
// it.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "saver/screen_form.h"
#include "support/fake_picture_box.h"

namespace vantrel::test {

// Random numbers from a script; every call is logged.
class ScriptedRandom final : public RandomSource {
public:
    explicit ScriptedRandom(std::vector<std::string>& log)
        : m_log(log)
    {
    }
    std::deque<float> values;
    void Reseed() noexcept override { m_log.push_back("reseed"); }
    float NextUnit() noexcept override
    {
        float r = 0;
        if (!values.empty()) {
            r = values.front();
            values.pop_front();
        }
        m_log.push_back("unit " + std::to_string(r).substr(0, 4));
        return r;
    }

private:
    std::vector<std::string>& m_log;
};

class FakeScreenHost final : public ScreenHost {
public:
    std::vector<std::string> log;
    FakePictureBox display { "Display", log };
    FakePictureBox backdrop { "Backdrop", log };
    FakePictureBox ballSprite { "BallSprite", log };
    FakePictureBox ballMask { "BallMask", log };
    ScriptedRandom random { log };
    ScreenTwips screen { 1365 * 15.0, 768 * 15.0, 15, 15 };
    ScreenForm* form = nullptr;
    std::set<std::string> failing;

    // Background pictures: NaturalPicture loads from this table and holds the sample
    // when the window is made.
    static constexpr int SampleId = 101;
    test::FakePictureFiles files;
    FakePictureBox naturalPicture { "NaturalPicture", log, &files };
    bool slideshowTimerRunning = false;
    bool slideshowTimerDuringPump = false;
    std::int64_t nowMs = 0; // the clock, moved on by the tests

    FakeScreenHost()
    {
        naturalPicture.BuiltIn[SampleId] = { 400, 300 };
        naturalPicture.LoadBuiltInPicture(SampleId);
        log.clear();
    }
    PictureBox& NaturalPicture() noexcept override { return naturalPicture; }
    bool StartSlideshowTimer() noexcept override
    {
        const bool started = Step("slideshow timer start");
        slideshowTimerRunning = slideshowTimerRunning || started;
        return started;
    }

    std::int64_t MillisecondsNow() noexcept override { return nowMs; }

    // The clocks while the display is off; the frame timer runs from the
    // window's making.
    bool frameTimerRunning = true;
    void StopFrameTimer() noexcept override
    {
        frameTimerRunning = false;
        log.push_back("frame timer stop");
    }
    bool StartFrameTimer() noexcept override
    {
        const bool started = Step("frame timer start");
        frameTimerRunning = frameTimerRunning || started;
        return started;
    }
    void StopSlideshowTimer() noexcept override
    {
        slideshowTimerRunning = false;
        log.push_back("slideshow timer stop");
    }
    bool ResumeSlideshowTimer(std::int32_t firstTickAfterMs) noexcept override
    {
        const bool started = Step("slideshow timer resume after " + std::to_string(firstTickAfterMs) + " ms");
        slideshowTimerRunning = slideshowTimerRunning || started;
        return started;
    }
    // A report of the display's power that the next frame's pump delivers.
    std::optional<DisplayPower> displayPowerDuringPump;
    // A screen that the next frame's pump reports the displays changed to.
    std::optional<ScreenTwips> displayChangeDuringPump;

    ScreenTwips Screen() noexcept override { return screen; }
    std::int32_t dotsPerInch = 96;
    std::int32_t PrimaryDotsPerInch() noexcept override { return dotsPerInch; }
    bool SetOuterSizePx(std::int32_t w, std::int32_t h) noexcept override
    {
        return Step("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    bool MoveTo(std::int32_t x, std::int32_t y) noexcept override
    {
        return Step("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void SetBackColour(Rgb c) noexcept override { log.push_back(c == Rgb {} ? "black" : "colour"); }
    PictureBox& Display() noexcept override { return display; }
    PictureBox& Backdrop() noexcept override { return backdrop; }
    PictureBox& BallSprite() noexcept override { return ballSprite; }
    PictureBox& BallMask() noexcept override { return ballMask; }
    RandomSource& Random() noexcept override { return random; }
    void RunWaitingEventsButFrameTick() noexcept override
    {
        log.push_back("pump");
        if (form && displayPowerDuringPump)
            form->OnDisplayPower(*std::exchange(displayPowerDuringPump, std::nullopt));
        if (form && displayChangeDuringPump) {
            screen = *std::exchange(displayChangeDuringPump, std::nullopt);
            form->OnDisplayChange();
        }
        if (form && slideshowTimerDuringPump)
            form->OnSlideshowTick();
        if (form)
            form->OnFrameTick(); // a tick delivered inside the frame
    }
    bool ShowNormal() noexcept override { return Step("show"); }
    bool MakeTopmost() noexcept override { return Step("topmost"); }
    void EndProgram() noexcept override { log.push_back("end"); }

private:
    // Logs a call that can fail; false when it is one of the failing.
    bool Step(const std::string& entry)
    {
        bool failed = false;
        for (const std::string& prefix : failing)
            failed = failed || entry.rfind(prefix, 0) == 0;
        log.push_back(failed ? entry + " failed" : entry);
        return !failed;
    }
};

}
