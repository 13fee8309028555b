// The bevel and the toggle boxes' two faces.
#include "dialog/toggle_box.h"

namespace vantrel {

// Paints a toggle box's state onto its picture box and turns the same state into the description a
// screen reader gets.
void DrawEdgeBox(PictureBox& box, EdgeStyle edge) { box.Context().Edge(0, 0, box.Width(), box.Height(), edge); }

void ToggleBox::Set(bool on, PictureBox& picture)
{
    m_state = on ? ToggleState::On : ToggleState::Off;
    picture.SetBackColour(on ? ToggleOnColour : ToggleOffColour);
    picture.Clear();
    DrawEdgeBox(picture, on ? EdgeSunken : EdgeRaised);
}

ControlAccess ToggleBox::Describe(const Text& labelText) const
{
    ControlAccess access;
    access.Name = labelText;
    access.Role = m_role;
    // A box still Unset reports unchecked, since On() holds for ToggleState::On alone.
    access.State.Checked = On();
    access.Action = m_role == ControlRole::RadioButton ? DefaultAction::Choose : DefaultAction::Toggle;
    return access;
}

}
