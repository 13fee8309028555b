// The bevelled frame drawn round a picture box, and the two-state toggle
// boxes built with it: the four kind boxes and the two size boxes.
#pragma once

#include <cstdint>

#include "core/colour.h"
#include "core/text.h"
#include "dialog/control_access.h"
#include "dialog/dialog_control.h"
#include "platform/picture_box.h"

namespace vantrel {

// Edge styles of DrawEdgeBox.
inline constexpr EdgeStyle EdgeRaised = EdgeStyle::Raised;
inline constexpr EdgeStyle EdgeSunken = EdgeStyle::Sunken;

// A bevel round the box's whole inner area, on its persistent image.
void DrawEdgeBox(PictureBox& box, EdgeStyle edge);

inline constexpr Rgb ToggleOnColour { 255, 255, 0 }; // entry 14 of the 16-colour palette
inline constexpr Rgb ToggleOffColour { 192, 192, 192 };

// Plain white until first set.
enum class ToggleState : std::uint8_t { Unset, On, Off };

// A 13 x 13 picture box that shows on (yellow, sunken) or off (grey,
// raised), with the label beside it that a click reaches it through too. A
// kind box is a check button of its own; the two size boxes are radio
// buttons, one of them chosen.
class ToggleBox {
public:
    constexpr ToggleBox(DialogControl box, DialogControl label, ControlRole role) noexcept
        : m_box(box)
        , m_label(label)
        , m_role(role)
    {
    }

    DialogControl Box() const noexcept { return m_box; }
    DialogControl Label() const noexcept { return m_label; }
    ToggleState State() const noexcept { return m_state; }
    bool On() const noexcept { return m_state == ToggleState::On; }

    // The colour first, which repaints the box's whole image, then the
    // bevel on top.
    void Set(bool on, PictureBox& picture);

    // What a screen reader is told, named by its label's text.
    ControlAccess Describe(const Text& labelText) const;

private:
    DialogControl m_box;
    DialogControl m_label;
    ControlRole m_role;
    ToggleState m_state = ToggleState::Unset;
};

}
