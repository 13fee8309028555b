// What a screen reader is told about one of the settings dialog's controls:
// its name, role, state, value and default action, and the changes the
// window announces.
#pragma once

#include <cstdint>

#include "core/text.h"

namespace vantrel {

enum class ControlRole : std::uint8_t {
    CheckButton, // the kind boxes and the sample check
    RadioButton, // the size boxes
    PushButton,  // the four image buttons
    Link,        // the web address
    StaticText,  // the headings, the count, the path, the preview's size
    Graphic,     // the preview
    ScrollBar,   // the interval
    List,        // the picture list
};

// What a press of the reader's default action does: nothing, toggle a box,
// choose a size, press a button, open the address.
enum class DefaultAction : std::uint8_t { None, Toggle, Choose, Press, Open };

struct ControlState {
    bool Checked = false;
    bool Mixed = false;   // the greyed sample check
    bool Pressed = false; // a button held down
    bool Focusable = false;
    bool Focused = false;
    bool Unavailable = false;
    bool operator==(const ControlState&) const = default;
};

struct ControlAccess {
    Text Name;
    ControlRole Role = ControlRole::StaticText;
    ControlState State;
    // The interval's seconds, the count, the path, the list's chosen name.
    Text Value;
    DefaultAction Action = DefaultAction::None;
    bool operator==(const ControlAccess&) const = default;
};

// What changed about a control, for the window to announce.
enum class ControlChange : std::uint8_t { Focus, State, Value, Name };

}
