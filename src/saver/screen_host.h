// What the saver window logic needs from the window that hosts it.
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

    virtual ScreenTwips Screen() = 0;
    // The primary monitor's dots per inch: 96 at a scale of 100 %, 192 at
    // 200 %. The saver draws its cube and ball at that scale.
    virtual std::int32_t PrimaryDotsPerInch() = 0;
    virtual void SetOuterSizePx(std::int32_t width, std::int32_t height) = 0;
    virtual void MoveTo(std::int32_t left, std::int32_t top) = 0;
    virtual void SetBackColour(Rgb colour) = 0;

    virtual PictureBox& Display() = 0; // the visible drawing surface covering the window
    // Hidden, screen-sized background buffer, the backdrop of Display (a
    // copy of it, or its image itself). What is drawn into it shows on
    // Display only whole, never in parts: at Display's next
    // SetBackdropFrom(Backdrop()) at the latest.
    virtual PictureBox& Backdrop() = 0;

    // Background pictures: NaturalPicture holds one picture at its natural size, over
    // the system's window colour, and holds the built-in sample picture when
    // the window is created; the slideshow timer ticks once a second, from its start
    // until the program ends.
    virtual PictureBox& NaturalPicture() = 0;
    virtual void StartSlideshowTimer() = 0;
    // The program's steady clock in whole milliseconds from an arbitrary
    // start (the dialog's, too): how long a change has waited for its picture.
    virtual std::int64_t MillisecondsNow() = 0;
    // The clocks while nobody can see the screen. The frame timer, which
    // ticks from the window's making on, stops and starts again. The
    // slideshow timer stops, and starts again with its first tick after the
    // given milliseconds (at once for 0) and a tick every second from then on.
    virtual void StopFrameTimer() = 0;
    virtual void StartFrameTimer() = 0;
    virtual void StopSlideshowTimer() = 0;
    virtual void ResumeSlideshowTimer(std::int32_t firstTickAfterMs) = 0;

    // The ball: hidden square boxes for the painted ball and its mask (72 x
    // 72 at 96 dots per inch), and the random numbers of its colours and
    // direction.
    virtual PictureBox& BallSprite() = 0;
    virtual PictureBox& BallMask() = 0;
    virtual RandomSource& Random() = 0;

    // The frame's event pump, the first step of every frame. The events
    // waiting now run, inside the frame: what their handlers draw reaches
    // the screen with the frame, once it is done. The frame timer's own tick
    // does not run: it is held back and sent again, so that it starts the
    // next frame once this one is done instead of being lost. A frame never
    // starts inside another: ScreenForm's one guard.
    virtual void RunWaitingEventsButFrameTick() = 0;
    // Shows the window in its normal state.
    virtual void ShowNormal() = 0;
    // Topmost above every window that is not, without moving, sizing or activating.
    virtual void MakeTopmost() = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() = 0;
};

}
