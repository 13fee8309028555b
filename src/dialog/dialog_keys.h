// The settings dialog's keyboard: the keys it handles, the order in which
// Tab moves the focus through its controls, and where the focus mark goes.
#pragma once

#include <array>
#include <cstdint>

#include "dialog/dialog_control.h"

namespace vantrel {

enum class DialogKey : std::uint8_t { Tab, Enter, Escape, Space, Left, Right, Up, Down, PageUp, PageDown, Home, End };

// The stops of Tab in reading order; Shift+Tab goes back, and both wrap
// round. The two size boxes are one stop, as a radio group is: Tab lands on
// the chosen one, and the arrows move between them.
inline constexpr std::array<DialogControl, 14> FocusOrder = {
    DialogControl::PictureList, DialogControl::SampleCheck, DialogControl::FolderButton, DialogControl::ClearButton,
    DialogControl::IntervalBar, DialogControl::SizeBoxNatural, DialogControl::KindBoxBmp, DialogControl::KindBoxGif,
    DialogControl::KindBoxJpeg, DialogControl::KindBoxWmf, DialogControl::OkButton, DialogControl::CancelButton,
    DialogControl::Address,
    DialogControl::SizeBoxFitted, // not a stop of its own: the size group's second box
};

// The stops Tab visits: FocusOrder without the size group's second box.
inline constexpr std::size_t FocusStopCount = FocusOrder.size() - 1;

// Whether a control can have the focus.
constexpr bool Focusable(DialogControl control)
{
    for (DialogControl stop : FocusOrder)
        if (stop == control)
            return true;
    return false;
}

// The control round which the focus mark is drawn while control has the
// focus: the label of a box too small to hold it (the kind and size boxes,
// the sample check), the number beside the interval bar, or the control
// itself; Count where the control draws its own (the list).
DialogControl FocusMarkOf(DialogControl control);

}
