// What the saver window logic needs from the window that hosts it. A call
// that can fail says whether it went through (false, or no value) and has
// then changed nothing; one that cannot fail gives nothing back.
#pragma once

#include <cstdint>

#include "core/colour.h"
#include "core/screen_twips.h"
#include "platform/picture_box.h"
#include "platform/random_source.h"

namespace vantrel {

class ScreenHost {
public:
    virtual ~ScreenHost() = default;

    // The screen in twips: at the standard 15 twips a pixel when the
    // platform cannot tell its dots per inch.
    virtual ScreenTwips Screen() noexcept = 0;
    // The primary monitor's dots per inch: 96 at a scale of 100 %, 192 at
    // 200 %. The saver draws its cube and ball at that scale.
    // 0 when the platform cannot tell.
    virtual std::int32_t PrimaryDotsPerInch() noexcept = 0;
    [[nodiscard]] virtual bool SetOuterSizePx(std::int32_t width, std::int32_t height) noexcept = 0;
    [[nodiscard]] virtual bool MoveTo(std::int32_t left, std::int32_t top) noexcept = 0;
    // The colour of what Display does not cover.
    virtual void SetBackColour(Rgb colour) noexcept = 0;

    virtual PictureBox& Display() noexcept = 0; // the visible drawing surface covering the window
    // Hidden, screen-sized background buffer, the backdrop of Display (a
    // copy of it, or its image itself). What is drawn into it shows on
    // Display only whole, never in parts: at Display's next
    // SetBackdropFrom(Backdrop()) at the latest.
    virtual PictureBox& Backdrop() noexcept = 0;

    // Background pictures: NaturalPicture holds one picture at its natural size, over
    // the system's window colour, and holds the built-in sample picture when
    // the window is created; the slideshow timer ticks once a second, from its start
    // until the program ends.
    virtual PictureBox& NaturalPicture() noexcept = 0;
    [[nodiscard]] virtual bool StartSlideshowTimer() noexcept = 0;
    // The program's steady clock in whole milliseconds from an arbitrary
    // start (the dialog's, too): how long a change has waited for its picture.
    virtual std::int64_t MillisecondsNow() noexcept = 0;
    // The clocks while nobody can see the screen. The frame timer, which
    // ticks from the window's making on, stops and starts again. The
    // slideshow timer stops, and starts again with its first tick after the
    // given milliseconds (at once for 0) and a tick every second from then on.
    // Stopping a timer cannot fail; starting one can.
    virtual void StopFrameTimer() noexcept = 0;
    [[nodiscard]] virtual bool StartFrameTimer() noexcept = 0;
    virtual void StopSlideshowTimer() noexcept = 0;
    [[nodiscard]] virtual bool ResumeSlideshowTimer(std::int32_t firstTickAfterMs) noexcept = 0;

    // The ball: hidden square boxes for the painted ball and its mask (72 x
    // 72 at 96 dots per inch), and the random numbers of its colours and
    // direction.
    virtual PictureBox& BallSprite() noexcept = 0;
    virtual PictureBox& BallMask() noexcept = 0;
    virtual RandomSource& Random() noexcept = 0;

    // The frame's event pump, the first step of every frame. The events
    // waiting now run, inside the frame: what their handlers draw reaches
    // the screen with the frame, once it is done. The frame timer's own tick
    // does not run: it is held back and sent again, so that it starts the
    // next frame once this one is done instead of being lost. A frame never
    // starts inside another: ScreenForm's one guard.
    virtual void RunWaitingEventsButFrameTick() noexcept = 0;
    // Shows the window in its normal state and paints it.
    [[nodiscard]] virtual bool ShowNormal() noexcept = 0;
    // Topmost above every window that is not, without moving, sizing or activating.
    [[nodiscard]] virtual bool MakeTopmost() noexcept = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() noexcept = 0;
};

}
