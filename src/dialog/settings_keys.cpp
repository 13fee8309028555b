// The settings dialog from the keyboard and for a screen reader: the focus
// and its order, what each key does on the control that has the focus, and
// what a reader is told of each control.
#include "dialog/settings_form.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "dialog/dialog_keys.h"
#include "dialog/dialog_text.h"

namespace vantrel {

namespace {

using C = DialogControl;

// The stop of FocusOrder that control is, the size group's second box
// being the first's stop; FocusStopCount for none.
std::size_t StopOf(DialogControl control)
{
    if (control == C::SizeBoxFitted)
        control = C::SizeBoxNatural;
    const auto stops = std::span(FocusOrder).first(FocusStopCount);
    const auto found = std::find(stops.begin(), stops.end(), control);
    return static_cast<std::size_t>(found - stops.begin());
}

bool IsArrow(DialogKey key)
{
    return key == DialogKey::Left || key == DialogKey::Right || key == DialogKey::Up || key == DialogKey::Down;
}

}

bool SettingsForm::OnKeyDown(DialogKey key, bool shift)
{
    // The focus mark shows from the first key on, whichever it is.
    m_window.ShowFocusCues();
    switch (key) {
    case DialogKey::Tab:
        MoveFocusBy(shift ? -1 : 1);
        return true;
    case DialogKey::Escape:
        // A click on Cancel: its face, the pump, then the close.
        LetGoOfSpace();
        DoDefaultAction(C::CancelButton);
        return true;
    case DialogKey::Enter:
        // On a focused button or the address Enter is that control's
        // click; anywhere else it is a click on OK.
        LetGoOfSpace();
        DoDefaultAction(ButtonOf(m_focus) || m_focus == C::Address ? m_focus : C::OkButton);
        return true;
    default:
        return OnFocusedKey(key);
    }
}

bool SettingsForm::OnFocusedKey(DialogKey key)
{
    if (key == DialogKey::Space) {
        if (m_spacePressed != C::Count)
            return true; // the key repeating while held
        if (ButtonOf(m_focus)) {
            // Pressed while Space is held, and acting on its release, as
            // with the mouse.
            m_spacePressed = m_focus;
            OnButtonPressed(m_focus);
            return true;
        }
        if (m_focus == C::PictureList || m_focus == C::IntervalBar || m_focus == C::Count)
            return false;
        DoDefaultAction(m_focus);
        return true;
    }
    if (m_focus == C::SizeBoxNatural || m_focus == C::SizeBoxFitted) {
        if (!IsArrow(key))
            return false;
        // As in a radio group: the arrow moves to the other box and chooses it.
        const DialogControl other = m_focus == C::SizeBoxNatural ? C::SizeBoxFitted : C::SizeBoxNatural;
        MoveFocus(other);
        SizeChoice(other == C::SizeBoxNatural ? 0 : 1);
        return true;
    }
    if (m_focus == C::IntervalBar) {
        const std::optional<ScrollStep> step = IntervalBar::StepOf(key);
        if (!step)
            return false;
        OnIntervalScrolled(*step);
        return true;
    }
    return false;
}

bool SettingsForm::OnKeyUp(DialogKey key)
{
    if (key != DialogKey::Space || m_spacePressed == C::Count)
        return false;
    const DialogControl button = std::exchange(m_spacePressed, C::Count);
    OnButtonReleased(button);
    return true;
}

void SettingsForm::LetGoOfSpace()
{
    // A button held down by Space goes back to its normal face without
    // acting.
    const DialogControl button = std::exchange(m_spacePressed, C::Count);
    if (ImageButton* held = ButtonOf(button)) {
        held->Show(ButtonFace::Normal);
        m_window.SetButtonFace(held->Image(), ButtonFace::Normal);
    }
}

void SettingsForm::OnFocusTaken(DialogControl control)
{
    if (control == m_focus || !Focusable(control))
        return;
    LetGoOfSpace();
    m_focus = control;
    m_window.Announce(control, ControlChange::Focus);
}

void SettingsForm::MoveFocus(DialogControl control)
{
    if (control == C::Count || control == m_focus)
        return;
    LetGoOfSpace();
    m_focus = control;
    m_window.MoveFocus(control);
    m_window.Announce(control, ControlChange::Focus);
}

void SettingsForm::MoveFocusBy(int direction)
{
    const auto count = static_cast<std::int32_t>(FocusStopCount);
    const auto at = static_cast<std::int32_t>(StopOf(m_focus));
    // From no focus, Tab goes to the first stop and Shift+Tab to the last.
    const std::int32_t next = at == count ? (direction > 0 ? 0 : count - 1) : (at + direction + count) % count;
    DialogControl stop = FocusOrder[static_cast<std::size_t>(next)];
    // The size group's stop is its chosen box.
    if (stop == C::SizeBoxNatural && m_sizes[1].On())
        stop = C::SizeBoxFitted;
    MoveFocus(stop);
}

DialogControl SettingsForm::FocusTargetOf(DialogControl control) const
{
    for (const ToggleBox& kind : m_kinds)
        if (control == kind.Box() || control == kind.Label())
            return kind.Box();
    for (const ToggleBox& size : m_sizes)
        if (control == size.Box() || control == size.Label())
            return size.Box();
    for (const ImageButton& button : m_buttons)
        if (control == button.Image() || control == button.Caption())
            return button.Image();
    if (control == C::SampleLabel)
        return C::SampleCheck;
    return Focusable(control) ? control : C::Count;
}

void SettingsForm::DoDefaultAction(DialogControl control)
{
    if (ButtonOf(control) && ButtonOf(control)->Image() == control) {
        OnButtonPressed(control);
        OnButtonReleased(control);
        return;
    }
    if (control == C::SampleCheck)
        return OnSampleCheckClicked();
    if (control == C::Address)
        return OnAddressPressed();
    if (ToggleOf(control))
        OnControlClicked(control);
}

ControlAccess SettingsForm::Access(DialogControl control)
{
    ControlAccess access;
    if (const ToggleBox* toggle = ToggleOf(control))
        access = toggle->Describe(m_window.Caption(toggle->Label()));
    else if (ImageButton* button = ButtonOf(control); button && button->Image() == control)
        // A second pick does not start inside a running scan.
        access = button->Describe(m_window.Caption(button->Caption()), control == C::FolderButton && m_scanning);
    else if (control == C::SampleCheck)
        access = m_sample.Describe(m_window.Caption(C::SampleLabel));
    else if (control == C::IntervalBar)
        access = m_interval.Describe(m_window.Caption(C::IntervalHeading));
    else
        access = DescribeOther(control);
    access.State.Focusable = Focusable(control);
    access.State.Focused = control == m_focus;
    return access;
}

ControlAccess SettingsForm::DescribeOther(DialogControl control)
{
    ControlAccess access;
    switch (control) {
    case C::PictureList:
        access.Name = m_window.Caption(C::PictureListHeading);
        access.Role = ControlRole::List;
        access.Value = m_window.ListSelectedText().value_or(Text {});
        break;
    case C::Address:
        access.Name = m_window.Caption(C::Address);
        access.Role = ControlRole::Link;
        access.Action = DefaultAction::Open;
        break;
    case C::PreviewBox:
        access.Name = m_window.Caption(C::PreviewHeading);
        access.Role = ControlRole::Graphic;
        access.Value = m_window.Caption(C::PreviewSize);
        break;
    case C::PictureCount:
        // Named by the counter word beside it, the path by the button that
        // picks it.
        access.Name = m_window.Caption(C::PicturesUnit);
        access.Value = m_window.Caption(control);
        break;
    case C::FolderPath:
        access.Name = m_window.Caption(C::FolderCaption);
        access.Value = m_window.Caption(control);
        break;
    default:
        access.Name = m_window.Caption(control);
        break;
    }
    return access;
}

}
