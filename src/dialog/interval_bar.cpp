// The interval bar's range and steps.
#include "dialog/interval_bar.h"

#include <algorithm>

#include "dialog/dialog_text.h"

namespace vantrel {

bool IntervalBar::Take(std::int32_t position) noexcept
{
    // The check takes the full 32-bit number before the cast below narrows it; 65531 cast first
    // would turn into -5.
    if (!m_value.Accepts(position))
        return false;
    m_value.Value = static_cast<std::int16_t>(position);
    return true;
}

std::optional<ScrollStep> IntervalBar::StepOf(DialogKey key) noexcept
{
    switch (key) {
    case DialogKey::Up:
    case DialogKey::Left:
        return ScrollStep::LineUp;
    case DialogKey::Down:
    case DialogKey::Right:
        return ScrollStep::LineDown;
    case DialogKey::PageUp:
        return ScrollStep::PageUp;
    case DialogKey::PageDown:
        return ScrollStep::PageDown;
    case DialogKey::Home:
        return ScrollStep::Top;
    case DialogKey::End:
        return ScrollStep::Bottom;
    default:
        return std::nullopt;
    }
}

ControlAccess IntervalBar::Describe(const Text& headingText) const
{
    ControlAccess access;
    access.Name = headingText;
    access.Role = ControlRole::ScrollBar;
    // The positive seconds, not the stored position: at -30 the value told is 30.
    access.Value = DecimalText(Seconds());
    return access;
}

bool IntervalBar::Step(ScrollStep step) noexcept
{
    // Worked out in 32 bits, so that a step past an end cannot wrap before it is clamped.
    std::int32_t position = m_value.Value;
    switch (step) {
    case ScrollStep::LineUp:
        position -= m_value.SmallChange;
        break;
    case ScrollStep::LineDown:
        position += m_value.SmallChange;
        break;
    case ScrollStep::PageUp:
        position -= m_value.LargeChange;
        break;
    case ScrollStep::PageDown:
        position += m_value.LargeChange;
        break;
    case ScrollStep::Top:
        position = m_value.Min;
        break;
    case ScrollStep::Bottom:
        position = m_value.Max;
        break;
    }
    // With a Min of -60 and a LargeChange of 10, a page up from -55 reaches -65 and is held at
    // -60, which is 60 seconds.
    position = std::clamp<std::int32_t>(position, m_value.Min, m_value.Max);
    // At an end the step may change nothing, and false lets OnIntervalScrolled skip the caption
    // and the announcement.
    if (position == m_value.Value)
        return false;
    m_value.Value = static_cast<std::int16_t>(position);
    return true;
}

}
