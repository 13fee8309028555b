// The dialog's windowless controls: where each lies, which one a point hits,
// and what a press and a release over them come to.
#include "dialog/control_surface.h"

#include <utility>

namespace vantrel {

namespace {

// The list box, the scroll bar and the check box are windows of their own:
// the system places, paints and hits them.
bool IsChildWindowKind(ControlKind kind)
{
    return kind == ControlKind::ListBox || kind == ControlKind::ScrollBar || kind == ControlKind::CheckBox;
}

// A label without a border may show beyond its design size, inside its
// container.
bool Overflows(const ControlLayout& layout) { return layout.Kind == ControlKind::Label && !layout.Border; }

// Further than any client area reaches.
constexpr PixelRect Unclipped { 0, 0, 0x7FFF, 0x7FFF };

}

// The place counts from the container's inner corner, not from the client area, so moving a
// container carries its children along without a call for each.
void ControlSurface::Move(DialogControl control, PixelPoint place, PixelSize size)
{
    m_moved[At(control)] = place;
    m_sized[At(control)] = size;
}

// The result tells whether the flag changed. Showing a control that the actions never hid gives
// false, even when the design keeps it invisible.
bool ControlSurface::SetShown(DialogControl control, bool shown)
{
    if (m_hidden[At(control)] == !shown)
        return false;
    m_hidden[At(control)] = !shown;
    return true;
}

bool ControlSurface::Shown(DialogControl control) const { return LayoutOf(control).Visible && !m_hidden[At(control)]; }

PixelPoint ControlSurface::Place(DialogControl control) const
{
    if (const std::optional<PixelPoint>& moved = m_moved[At(control)])
        return *moved;
    const ControlLayout& layout = LayoutOf(control);
    return { layout.Left, layout.Top };
}

PixelPoint ControlSurface::InnerOrigin(DialogControl container) const
{
    // Ends the climb: InnerOrigin, InnerRect and ClientRect call one another once per container,
    // so the layout's containers must not form a loop.
    if (container == DialogControl::Count)
        return { 0, 0 };
    const PixelRect inner = InnerRect(container);
    return { inner.Left, inner.Top };
}

// With the container's inner corner at (100, 50), a control placed at (8, 4) and sized 20 x 10
// gets (108, 54, 128, 64). Nothing is clipped here.
PixelRect ControlSurface::ClientRect(DialogControl control) const
{
    const ControlLayout& layout = LayoutOf(control);
    const PixelPoint origin = InnerOrigin(layout.Container);
    const PixelPoint place = Place(control);
    const PixelSize size = m_sized[At(control)].value_or(PixelSize { layout.Width, layout.Height });
    return { origin.X + place.X, origin.Y + place.Y, origin.X + place.X + size.Width,
        origin.Y + place.Y + size.Height };
}

PixelRect ControlSurface::InnerRect(DialogControl control) const
{
    const PixelRect outer = ClientRect(control);
    const std::int32_t border = BorderOf(control);
    const PixelPoint origin { outer.Left + border, outer.Top + border };
    return { origin.X, origin.Y, origin.X + InnerSide(control, outer.Width()),
        origin.Y + InnerSide(control, outer.Height()) };
}

PixelRect ControlSurface::ContainerClip(DialogControl control) const
{
    const DialogControl container = LayoutOf(control).Container;
    if (container == DialogControl::Count)
        return Unclipped;
    // Each container further out can only narrow the result: an inner rectangle (10, 10, 60, 60)
    // under a clip of (0, 0, 50, 200) leaves (10, 10, 50, 60).
    return Intersection(InnerRect(container), ContainerClip(container));
}

PixelRect ControlSurface::DirtyArea(DialogControl control) const
{
    PixelRect area = ClientRect(control);
    const PixelRect clip = ContainerClip(control);
    // The text may run past the design width, so repainting the control's own rectangle alone
    // could leave old text standing to its right.
    if (Overflows(LayoutOf(control)))
        area.Right = clip.Right;
    return Intersection(area, clip);
}

std::vector<PaintedControl> ControlSurface::ControlsIn(const PixelRect& area) const
{
    std::vector<PaintedControl> painted;
    // The layout's order is the stacking order, so later entries paint over earlier ones; HitTest
    // walks the same list backwards and must stay its mirror.
    for (const ControlLayout& layout : SettingsLayout()) {
        if (!Shown(layout.Id) || IsChildWindowKind(layout.Kind))
            continue;
        const PixelRect place = ClientRect(layout.Id);
        const PixelRect clip = ContainerClip(layout.Id);
        const PixelRect own = Overflows(layout) ? clip : Intersection(place, clip);
        const PixelRect shown = Intersection(own, area);
        if (!shown.Empty())
            painted.push_back({ &layout, place, shown });
    }
    return painted;
}

DialogControl ControlSurface::HitTest(PixelPoint point) const
{
    const auto layout = SettingsLayout();
    for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
        if (!Shown(it->Id) || IsChildWindowKind(it->Kind))
            continue;
        // A label's overflowing text does not count here: a point beyond its own rectangle falls
        // through to whatever lies below.
        if (Intersection(ClientRect(it->Id), ContainerClip(it->Id)).Contains(point))
            return it->Id;
    }
    return DialogControl::Count;
}

PointerOutcome ControlSurface::Press(PixelPoint point)
{
    // Taking a second press would overwrite m_pressed, and the first control would never get its
    // release.
    if (m_pressed != DialogControl::Count)
        return {};
    const DialogControl control = HitTest(point);
    // Returns before m_pressed is set and without capture, so the release that follows gives no
    // outcome.
    if (control == DialogControl::Address)
        return { PointerAction::LinkPress, control, false };
    if (control == DialogControl::Count)
        return {};
    // The control that got the press gets the release, wherever the pointer
    // is then.
    m_pressed = control;
    // The outcome names the control that was hit, which may be a caption and not the button it
    // lies on.
    const bool button = ImageButtonOf(control) != DialogControl::Count;
    return { button ? PointerAction::ButtonDown : PointerAction::Press, control, true };
}

PointerOutcome ControlSurface::Release(PixelPoint point, bool leftButton)
{
    if (m_pressed == DialogControl::Count)
        return {};
    // Cleared before any outcome is chosen, so the next press is accepted however this release
    // ends.
    const DialogControl control = std::exchange(m_pressed, DialogControl::Count);
    if (ImageButtonOf(control) != DialogControl::Count)
        return { PointerAction::ButtonUp, control, true };
    // Tested against the layout as it is now: a control moved away from the point or hidden since
    // the press gives no click.
    if (leftButton && HitTest(point) == control)
        return { PointerAction::Click, control, true };
    // Capture is still true, because the press took the mouse and the window has to let it go even
    // when nothing was clicked.
    return { PointerAction::None, DialogControl::Count, true };
}

void ControlSurface::Cancel() { m_pressed = DialogControl::Count; }

void ControlSurface::SetHandPointer(DialogControl control) { m_hand[At(control)] = true; }

void ControlSurface::SetMousePointer(MousePointer pointer) { m_pointer = pointer; }

PointerShape ControlSurface::ShapeOver(DialogControl control) const
{
    // Comes first so that the hourglass shows everywhere, over Address and over no control too.
    if (m_pointer == MousePointer::Hourglass)
        return PointerShape::Hourglass;
    // Must precede the lookup in m_hand, which has no entry for Count.
    if (control == DialogControl::Count)
        return PointerShape::Arrow;
    if (control == DialogControl::Address)
        return PointerShape::Link;
    return m_hand[At(control)] ? PointerShape::Hand : PointerShape::Arrow;
}

}
