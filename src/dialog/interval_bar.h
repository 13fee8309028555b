// The vertical scroll bar of the slideshow's interval: it holds the seconds
// negated, so that the upper arrow, which moves towards its minimum,
// lengthens the interval.
#pragma once

#include <cstdint>
#include <optional>

#include "core/text.h"
#include "dialog/control_access.h"
#include "dialog/dialog_keys.h"

#include "dialog/settings_layout.h"

namespace vantrel {

// The arrows, the track above and below the thumb, and the two ends of a
// vertical scroll bar: the upper arrow, the track above and the top move
// towards Min.
enum class ScrollStep : std::uint8_t { LineUp, LineDown, PageUp, PageDown, Top, Bottom };

class IntervalBar {
public:
    const ScrollBarValue& Value() const noexcept { return m_value; }
    std::int16_t Position() const noexcept { return m_value.Value; }
    std::int32_t Seconds() const noexcept { return -static_cast<std::int32_t>(m_value.Value); }

    // A position outside the range is not taken: the bar keeps its own, and
    // false says so.
    bool Take(std::int32_t position) noexcept;
    // Moves by one step, stopping at the ends; false when it stays.
    bool Step(ScrollStep step) noexcept;

    // What a key does while the bar has the focus, as the system's scroll
    // bar takes it: the arrows a line, Page Up and Page Down a page, Home
    // and End to the ends; none for any other key.
    static std::optional<ScrollStep> StepOf(DialogKey key) noexcept;
    // What a screen reader is told: a scroll bar whose value is the seconds.
    ControlAccess Describe(const Text& headingText) const;

private:
    ScrollBarValue m_value = IntervalBarDesign;
};

}
