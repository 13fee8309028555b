// The check box that switches the sample picture on: unchecked, checked or
// greyed, written back as the number it was read as (0, 1, 2).
#pragma once

#include <cstdint>

#include "core/text.h"
#include "dialog/control_access.h"

namespace vantrel {

enum class SampleCheckState : std::uint8_t { Unchecked, Checked, Greyed };

class SampleCheck {
public:
    // Takes a stored number. A number the box does not hold (anything but
    // 0, 1 and 2) is not taken: the box keeps its state, and false says so.
    bool Take(std::int32_t stored) noexcept;

    SampleCheckState State() const noexcept { return m_state; }
    // The number a confirmation writes.
    std::int16_t Stored() const noexcept { return static_cast<std::int16_t>(m_state); }

    // A click on the box itself: checked becomes unchecked, anything else
    // checked.
    void ClickBox() noexcept;
    // A click on its label: unchecked and checked swap. False when nothing
    // changes.
    bool ClickLabel() noexcept;

    // What a screen reader is told: a check button, mixed while greyed.
    ControlAccess Describe(const Text& labelText) const;

private:
    SampleCheckState m_state = SampleCheckState::Checked; // as designed
};

}
