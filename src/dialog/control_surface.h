// Where the settings dialog's windowless controls lie on the window's client
// area and what the mouse does over them: each control's rectangle in its
// container (the design's place and size unless the actions moved it), the
// clipping by the containers, the hit test in stacking order, the press and
// release that make a click, and the pointer's shape. The window paints what
// this places and forwards the outcomes to the form.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/pixel_rect.h"
#include "dialog/dialog_control.h"
#include "dialog/settings_host.h"
#include "dialog/settings_layout.h"

namespace vantrel {

// What a press or a release over the dialog comes to for the form.
enum class PointerAction : std::uint8_t {
    None,
    Press,      // any button pressed on another control: the focus may move there
    LinkPress,  // any button pressed on Address
    ButtonDown, // any button pressed on an image button or its caption
    ButtonUp,   // the release that follows, wherever the pointer is then
    Click,      // the left button pressed and released over the same control
};

struct PointerOutcome {
    PointerAction Action = PointerAction::None;
    DialogControl Control = DialogControl::Count;
    // Press: the window holds the mouse until the release. Release: the
    // window lets it go, before the form acts.
    bool Capture = false;
    bool operator==(const PointerOutcome&) const = default;
};

// The pointer the window shows: the window's own arrow, the hourglass, the
// hand over the controls that have it, and the link pointer over Address.
enum class PointerShape : std::uint8_t { Arrow, Hourglass, Hand, Link };

// A windowless control to paint: where it lies and the area it may paint
// in, both in client pixels.
struct PaintedControl {
    const ControlLayout* Layout = nullptr;
    PixelRect Place;
    PixelRect Clip;
};

class ControlSurface {
public:
    // A control's place in its container and its outer size, border
    // included, as the actions set them.
    void Move(DialogControl control, PixelPoint place, PixelSize size);
    // Whether a control shows, as the actions set it; false when that
    // changes nothing.
    bool SetShown(DialogControl control, bool shown);
    // Shown by design and not hidden by the actions.
    bool Shown(DialogControl control) const;

    // The control's outer rectangle, border included, on the client area.
    PixelRect ClientRect(DialogControl control) const;
    // The rectangle inside the control's border; empty when the border
    // leaves nothing.
    PixelRect InnerRect(DialogControl control) const;
    // The part of the client area the control's containers let it show in.
    PixelRect ContainerClip(DialogControl control) const;
    // The part of the client area a change of the control paints again: a
    // label without a border reaches to its container's right edge.
    PixelRect DirtyArea(DialogControl control) const;
    // The windowless controls that show in the area, bottom first.
    std::vector<PaintedControl> ControlsIn(const PixelRect& area) const;
    // The topmost windowless control that shows at the client point; Count
    // for none.
    DialogControl HitTest(PixelPoint point) const;

    // A press of any mouse button, and a release, at a client point. While a
    // press is held a second press does nothing; Cancel drops it (the window
    // lost the mouse).
    PointerOutcome Press(PixelPoint point);
    PointerOutcome Release(PixelPoint point, bool leftButton);
    void Cancel();

    // The hand pointer over the control, from now on; no control has it
    // before the load step hands it on.
    void SetHandPointer(DialogControl control);
    void SetMousePointer(MousePointer pointer);
    // The pointer over a control; Count for none.
    PointerShape ShapeOver(DialogControl control) const;

private:
    static constexpr std::size_t ControlCount = static_cast<std::size_t>(DialogControl::Count);

    PixelPoint Place(DialogControl control) const;
    PixelPoint InnerOrigin(DialogControl container) const;

    std::array<std::optional<PixelPoint>, ControlCount> m_moved {};
    std::array<std::optional<PixelSize>, ControlCount> m_sized {};
    std::array<bool, ControlCount> m_hidden {};
    std::array<bool, ControlCount> m_hand {};
    MousePointer m_pointer = MousePointer::Default;
    // The control that got a press and gets its release.
    DialogControl m_pressed = DialogControl::Count;
};

}
