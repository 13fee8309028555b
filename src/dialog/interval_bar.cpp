// The interval bar's range and steps.
#include "dialog/interval_bar.h"

#include <algorithm>

namespace vantrel {

bool IntervalBar::Take(std::int32_t position) noexcept
{
    if (!m_value.Accepts(position))
        return false;
    m_value.Value = static_cast<std::int16_t>(position);
    return true;
}

bool IntervalBar::Step(ScrollStep step) noexcept
{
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
    position = std::clamp<std::int32_t>(position, m_value.Min, m_value.Max);
    if (position == m_value.Value)
        return false;
    m_value.Value = static_cast<std::int16_t>(position);
    return true;
}

}
