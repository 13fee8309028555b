// What only the benchmarks and the tests ask of a saver window: the
// references they measure the saver against and compare it with, and the
// screen and the dots per inch they measure it on.
#pragma once

#include <cstdint>
#include <optional>

#include "app/win32/screen_window.h"
#include "core/screen_twips.h"
#include "platform/win32/dib_picture_box_options.h"
#include "platform/win32/power_notification.h"

namespace vantrel::win32 {

// How a saver window is made. The defaults are the product's.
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

// The screen and the dots per inch the window measures from now on, in
// place of the system's.
struct ScreenWindowReferences {
    static void OverrideScreen(ScreenWindow& window, ScreenTwips screen) { window.m_screenOverride = screen; }
    static void OverrideDotsPerInch(ScreenWindow& window, std::int32_t dotsPerInch)
    {
        window.m_dotsPerInchOverride = dotsPerInch;
    }
};

}
