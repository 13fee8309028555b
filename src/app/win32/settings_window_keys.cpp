// The settings dialog's window and the keyboard: the keys handed to the
// form before the window's own handling, the focus given to the child
// windows and followed into them, the focus mark by the keyboard-cue rule,
// and the events that tell a screen reader what changed.
#include "app/win32/settings_window.h"

#include <optional>
#include <vector>

#include "dialog/accessible_tree.h"
#include "dialog/dialog_keys.h"
#include "dialog/settings_form.h"

namespace vantrel::win32 {

namespace {

using C = DialogControl;

// The keys the dialog handles, by virtual key code.
std::optional<DialogKey> DialogKeyOf(WPARAM virtualKey)
{
    switch (virtualKey) {
    case VK_TAB:
        return DialogKey::Tab;
    case VK_RETURN:
        return DialogKey::Enter;
    case VK_ESCAPE:
        return DialogKey::Escape;
    case VK_SPACE:
        return DialogKey::Space;
    case VK_LEFT:
        return DialogKey::Left;
    case VK_RIGHT:
        return DialogKey::Right;
    case VK_UP:
        return DialogKey::Up;
    case VK_DOWN:
        return DialogKey::Down;
    case VK_PRIOR:
        return DialogKey::PageUp;
    case VK_NEXT:
        return DialogKey::PageDown;
    case VK_HOME:
        return DialogKey::Home;
    case VK_END:
        return DialogKey::End;
    default:
        return std::nullopt;
    }
}

DWORD WinEventOf(ControlChange change)
{
    switch (change) {
    case ControlChange::Focus:
        return EVENT_OBJECT_FOCUS;
    case ControlChange::State:
        return EVENT_OBJECT_STATECHANGE;
    case ControlChange::Value:
        return EVENT_OBJECT_VALUECHANGE;
    case ControlChange::Name:
        return EVENT_OBJECT_NAMECHANGE;
    }
    return EVENT_OBJECT_STATECHANGE;
}

}

bool SettingsWindow::Dispatch(const MSG& message)
{
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    if (OnKey(message))
        return true;
    TranslateMessage(&message);
    DispatchMessageW(&message);
    FollowFocus();
    return true;
}

bool SettingsWindow::OnKey(const MSG& message)
{
    if (!m_form || !m_window || (message.message != WM_KEYDOWN && message.message != WM_KEYUP))
        return false;
    if (message.hwnd != m_window.Get() && !IsChild(m_window, message.hwnd))
        return false;
    const std::optional<DialogKey> key = DialogKeyOf(message.wParam);
    if (!key)
        return false;
    if (message.message == WM_KEYUP)
        return m_form->OnKeyUp(*key);
    return m_form->OnKeyDown(*key, GetKeyState(VK_SHIFT) < 0);
}

void SettingsWindow::FollowFocus()
{
    if (!m_form || !m_window)
        return;
    const HWND focus = GetFocus();
    DialogControl control = DialogControl::Count;
    if (focus == m_list)
        control = C::PictureList;
    else if (focus == m_scroll)
        control = C::IntervalBar;
    else if (focus == m_check)
        control = C::SampleCheck;
    if (control == DialogControl::Count || control == m_form->Focused())
        return;
    m_form->OnFocusTaken(control);
    Repaint(m_focusMark.Follow(control));
}

void SettingsWindow::MoveFocus(DialogControl control) noexcept
{
    if (!m_window)
        return;
    const HWND child = ChildWindowOf(control);
    SetFocus(child ? child : m_window.Get());
    Repaint(m_focusMark.Follow(control));
}

void SettingsWindow::ShowFocusCues() noexcept
{
    if (!m_window || m_cuesShown)
        return;
    m_cuesShown = true;
    // The window and its children show their focus from now on; the
    // WM_UPDATEUISTATE this sends back shows the mark, and where the system
    // sends none the mark shows all the same.
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS), 0);
    OnUpdateUiState(MAKEWPARAM(UIS_CLEAR, UISF_HIDEFOCUS));
}

void SettingsWindow::Announce(DialogControl control, ControlChange change) noexcept
{
    // The child of the accessible object that stands for the control.
    const std::int32_t child = AccessibleChildId(control);
    if (m_window && child > 0)
        NotifyWinEvent(WinEventOf(change), m_window, OBJID_CLIENT, child);
}

void SettingsWindow::OnUpdateUiState(WPARAM wParam)
{
    const WORD action = LOWORD(wParam);
    if ((HIWORD(wParam) & UISF_HIDEFOCUS) == 0 || (action != UIS_SET && action != UIS_CLEAR))
        return;
    Repaint(m_focusMark.Hide(action == UIS_SET));
}

void SettingsWindow::Repaint(const std::vector<PixelRect>& areas)
{
    if (!m_window)
        return;
    for (const PixelRect& area : areas) {
        const RECT rect { area.Left, area.Top, area.Right, area.Bottom };
        InvalidateRect(m_window, &rect, FALSE);
    }
}

KeyboardCues SettingsWindow::SystemKeyboardCues() noexcept
{
    BOOL always = FALSE;
    if (!SystemParametersInfoW(SPI_GETKEYBOARDCUES, 0, &always, 0))
        return KeyboardCues::UntilKeyboardUsed;
    return always ? KeyboardCues::Always : KeyboardCues::UntilKeyboardUsed;
}

HWND SettingsWindow::ChildWindowOf(DialogControl control) const
{
    switch (control) {
    case C::PictureList:
        return m_list;
    case C::IntervalBar:
        return m_scroll;
    case C::SampleCheck:
        return m_check;
    default:
        return nullptr;
    }
}

}
