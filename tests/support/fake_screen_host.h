// The saver window as ScreenForm sees it, for native tests: every call is
// logged; the random numbers come from a script and the clock from the test.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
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
    void Reseed() override { m_log.push_back("reseed"); }
    float NextUnit() override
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
    bool moveDuringPump = false;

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
    PictureBox& NaturalPicture() override { return naturalPicture; }
    void StartSlideshowTimer() override
    {
        slideshowTimerRunning = true;
        log.push_back("slideshow timer start");
    }

    std::int64_t MillisecondsNow() override { return nowMs; }

    // The clocks while the display is off; the frame timer runs from the
    // window's making.
    bool frameTimerRunning = true;
    void StopFrameTimer() override
    {
        frameTimerRunning = false;
        log.push_back("frame timer stop");
    }
    void StartFrameTimer() override
    {
        frameTimerRunning = true;
        log.push_back("frame timer start");
    }
    void StopSlideshowTimer() override
    {
        slideshowTimerRunning = false;
        log.push_back("slideshow timer stop");
    }
    void ResumeSlideshowTimer(std::int32_t firstTickAfterMs) override
    {
        slideshowTimerRunning = true;
        log.push_back("slideshow timer resume after " + std::to_string(firstTickAfterMs) + " ms");
    }
    // A report of the display's power that the next frame's pump delivers.
    std::optional<DisplayPower> displayPowerDuringPump;
    // A screen that the next frame's pump reports the displays changed to.
    std::optional<ScreenTwips> displayChangeDuringPump;

    ScreenTwips Screen() override { return screen; }
    std::int32_t dotsPerInch = 96;
    std::int32_t PrimaryDotsPerInch() override { return dotsPerInch; }
    void SetOuterSizePx(std::int32_t w, std::int32_t h) override
    {
        log.push_back("size " + std::to_string(w) + "x" + std::to_string(h));
    }
    void MoveTo(std::int32_t x, std::int32_t y) override
    {
        log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
    }
    void SetBackColour(Rgb c) override { log.push_back(c == Rgb {} ? "black" : "colour"); }
    PictureBox& Display() override { return display; }
    PictureBox& Backdrop() override { return backdrop; }
    PictureBox& BallSprite() override { return ballSprite; }
    PictureBox& BallMask() override { return ballMask; }
    RandomSource& Random() override { return random; }
    void RunWaitingEventsButFrameTick() override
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
    void ShowNormal() override { log.push_back("show"); }
    void MakeTopmost() override { log.push_back("topmost"); }
    void EndProgram() override { log.push_back("end"); }
};

}
