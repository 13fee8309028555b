// The sample check's three states and its two clicks.
#include "dialog/sample_check.h"

namespace vantrel {

bool SampleCheck::Take(std::int32_t stored) noexcept
{
    if (stored < 0 || stored > 2)
        return false;
    m_state = static_cast<SampleCheckState>(stored);
    return true;
}

void SampleCheck::ClickBox() noexcept
{
    m_state = m_state == SampleCheckState::Checked ? SampleCheckState::Unchecked : SampleCheckState::Checked;
}

ControlAccess SampleCheck::Describe(const Text& labelText) const
{
    ControlAccess access;
    access.Name = labelText;
    access.Role = ControlRole::CheckButton;
    access.State.Checked = m_state == SampleCheckState::Checked;
    access.State.Mixed = m_state == SampleCheckState::Greyed;
    access.Action = DefaultAction::Toggle;
    return access;
}

bool SampleCheck::ClickLabel() noexcept
{
    // The label swaps the stored number's lowest bit: 0 and 1 swap, and a
    // greyed box (2) would become 3, which it does not hold, so it stays
    // greyed.
    if (m_state == SampleCheckState::Greyed)
        return false;
    return Take(Stored() ^ 1);
}

}
