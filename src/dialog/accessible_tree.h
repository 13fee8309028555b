// What a screen reader finds in the settings dialog: one element per
// control in reading order, each with its name (the caption it shows, or
// the text of the label that names it), role, state, value, place and
// default action; the changes between two readings that a reader is told
// of; and what a reader's default action does on the form.
#pragma once

#include <cstdint>
#include <vector>

#include "core/pixel_rect.h"
#include "core/text.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"
#include "dialog/settings_host.h"

namespace vantrel {

class SettingsForm;

enum class AccessibleRole : std::uint8_t {
    StaticText,
    Graphic,
    List,
    CheckButton,
    RadioButton,
    PushButton,
    SpinButton,
    Link,
};

struct AccessibleState {
    bool Checked = false;
    bool Mixed = false; // the greyed sample check
    bool Focusable = false;
    bool Focused = false;
    bool Unavailable = false;
    bool Invisible = false;
    bool operator==(const AccessibleState&) const = default;
};

struct AccessibleElement {
    DialogControl Control = DialogControl::Count;
    AccessibleRole Role = AccessibleRole::StaticText;
    Text Name;
    Text Value;
    AccessibleState State;
    // On the window's client area.
    PixelRect Place;
    // What the default action does, in the platform's words; empty for
    // none.
    Text DefaultAction;
    // The control's own window answers for it with the system's object.
    bool SystemObject = false;
    bool operator==(const AccessibleElement&) const = default;
};

// What the tree is read from: the form, the captions its window shows, where
// the controls lie and which control has the focus (Count for none).
struct DialogView {
    const SettingsForm& Form;
    SettingsHost& Window;
    const ControlSurface& Surface;
    DialogControl Focused = DialogControl::Count;
};

// Every element, in reading order; a reader's child id is the index + 1.
std::vector<AccessibleElement> DescribeDialog(const DialogView& view);

// The child id of the element that stands for a control (a label names its
// box or button, so it stands for that); 0 for none.
std::int32_t AccessibleChildId(DialogControl control);

enum class AccessibleEvent : std::uint8_t { Focus, StateChange, ValueChange, NameChange, LocationChange };

struct AccessibleChange {
    AccessibleEvent Event {};
    std::int32_t ChildId = 0;
    bool operator==(const AccessibleChange&) const = default;
};

// What changed from one reading to the next, element by element. An
// element that the system's own object answers for tells of its own focus.
std::vector<AccessibleChange> ChangesBetween(
    const std::vector<AccessibleElement>& before, const std::vector<AccessibleElement>& after);

// Does what a click on the control does; false when it has no default
// action.
bool PerformDefaultAction(SettingsForm& form, DialogControl control);

}
