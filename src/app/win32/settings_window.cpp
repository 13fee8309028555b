// The settings dialog's window: its frame and child controls made, and its
// messages turned into calls of the control surface and of SettingsForm.
#include "app/win32/settings_window.h"

#include <windowsx.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "app/start_mode.h"
#include "core/resource_ids.h"
#include "dialog/accessible_tree.h"
#include "dialog/dialog_keys.h"
#include "dialog/dialog_on_screen.h"
#include "dialog/settings_form.h"
#include "platform/win32/list_box_order.h"
#include "platform/win32/screen_metrics.h"
#include "platform/win32/steady_clock.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_rect.h"

namespace vantrel::win32 {

namespace {

using C = DialogControl;

// A screen reader's default action, done once its call has returned: the
// control in wParam.
constexpr UINT DefaultActionMessage = WM_APP + 1;

constexpr HostClass SettingsClass { .Name = L"VantrelSettingsForm", .Icon = VANTREL_ICON };
// WS_CLIPCHILDREN keeps the finished picture that OnPaint copies to the window from drawing over
// the list, scroll bar and check box. SetClientSizePx computes the frame from the same two styles,
// so they must match the ones the window is created with.
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD WindowExStyle = 0;

// The macros keep the sign: while the mouse is captured it can be left of or above the client
// area, and a low word of 0xFFFF then means x = -1, not 65535.
PixelPoint ClientPoint(LPARAM position) { return { GET_X_LPARAM(position), GET_Y_LPARAM(position) }; }

// A WM_GETOBJECT that asks for the client area's object: its number comes
// in the low 32 bits.
bool AsksForClientObject(LPARAM lParam) { return static_cast<LONG>(static_cast<DWORD>(lParam)) == OBJID_CLIENT; }

// An object as WM_GETOBJECT's answer; 0, the default handling, for none.
LRESULT ObjectResult(WPARAM wParam, IAccessible* object)
{
    if (!object)
        return 0;
    const LRESULT result = LresultFromObject(AccessibleInterfaceId, wParam, object);
    return result > 0 ? result : 0;
}

// The form asked for a picture box of a control that has none: a fault of
// the program, which ends here rather than draw on nothing.
[[noreturn]] void NotAPictureBox() { std::abort(); }

}

SettingsWindow::SettingsWindow() = default;

SettingsWindow::~SettingsWindow()
{
    // A reader may hold the objects longer than the window lives.
    if (m_accessible)
        m_accessible->Disconnect();
    if (m_listAccessible)
        m_listAccessible->Disconnect();
    RestoreListProcedure();
    // The owner goes after the window it owns, which would otherwise go
    // with it while still attached.
    m_window.Destroy();
    m_owner.Reset();
}

bool SettingsWindow::Create(SettingsForm& form)
{
    m_form = &form;
    // An owned window stays out of the task bar; its owner is never shown.
    m_owner = OwnedWindow(
        CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr));
    if (!CreateHostWindow(*this, SettingsClass,
            { .ExStyle = WindowExStyle,
                .Title = Wide(SettingsFormTitle),
                .Style = WindowStyle,
                .Left = CW_USEDEFAULT,
                .Top = CW_USEDEFAULT,
                .Width = MainPanelWidth,
                .Height = MainPanelHeight,
                .Owner = m_owner.Get() }))
        return false;
    // The window's own icon in its title bar and in the task switcher.
    for (const WPARAM size : { ICON_BIG, ICON_SMALL })
        SendMessageW(
            m_window, WM_SETICON, size, GetClassLongPtrW(m_window, size == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
    return CreateControls();
}

bool SettingsWindow::CreateControls()
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    m_fontFace = ChooseDialogFace(DialogFontFace);
    m_font = CreateDialogFont(m_fontFace, DialogFontPoints, static_cast<BYTE>(DialogFontCharSet), false);
    m_underlinedFont = CreateDialogFont(m_fontFace, DialogFontPoints, static_cast<BYTE>(DialogFontCharSet), true);
    m_handCursor = LoadCursorW(instance, MAKEINTRESOURCEW(VANTREL_HAND_CURSOR));
    m_linkCursor = LoadCursorW(instance, MAKEINTRESOURCEW(VANTREL_LINK_CURSOR));

    m_painter.LoadPictures();

    // Each picture box's image covers its inner area, in its back colour.
    for (const ControlLayout& layout : SettingsLayout()) {
        m_captions[At(layout.Id)] = layout.Caption;
        if (layout.Kind != ControlKind::PictureBox)
            continue;
        auto box = std::make_unique<DibPictureBox>(layout.Visible ? m_window.Get() : nullptr);
        const PixelRect inner = m_surface.InnerRect(layout.Id);
        box->SetBackColour(layout.BackColour);
        box->Place(inner.Left, inner.Top, inner.Width(), inner.Height());
        m_boxes[At(layout.Id)] = std::move(box);
    }
    m_boxes[At(C::PanelTexture)]->LoadBuiltInPicture(VANTREL_PANEL_TEXTURE);

    const auto child = [&](DialogControl control, DWORD exStyle, const wchar_t* className, DWORD style) {
        const RECT place = ToRect(m_surface.ClientRect(control));
        HWND window = CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, place.left, place.top,
            place.right - place.left, place.bottom - place.top, m_window, nullptr, instance, nullptr);
        if (window && m_font)
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), FALSE);
        return window;
    };
    m_list = child(C::PictureList, WS_EX_CLIENTEDGE, L"LISTBOX",
        WS_VSCROLL | WS_HSCROLL | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    m_scroll = child(C::IntervalBar, 0, L"SCROLLBAR", SBS_VERT);
    m_check = child(C::SampleCheck, 0, L"BUTTON", BS_3STATE);
    // Through the window's own procedure slot rather than the common
    // controls' subclassing, whose library the program would then load as
    // it starts, before it restricts where libraries are looked for.
    if (m_list) {
        SetWindowLongPtrW(m_list, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        m_listProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&SettingsWindow::ListMessage)));
    }
    ShowIntervalBarValue(IntervalBarDesign.Value);
    ShowSampleCheckValue(SampleCheckDesignValue);
    // The focus mark and the list's own focus rectangle stay hidden until
    // the keyboard is used, so that a mouse user sees the dialog as it
    // always was, unless the system is set to show the keyboard cues always.
    SendMessageW(m_window, WM_CHANGEUISTATE, MAKEWPARAM(m_cuesShown ? UIS_CLEAR : UIS_SET, UISF_HIDEFOCUS), 0);
    return m_list && m_scroll && m_check;
}

void SettingsWindow::RunModal()
{
    if (!m_window)
        return;
    ShowWindow(m_window, SW_SHOWNORMAL);
    UpdateWindow(m_window);
    SetForegroundWindow(m_window);
    MSG message;
    while (m_window && GetMessageW(&message, nullptr, 0, 0) > 0)
        Dispatch(message);
}

ScreenTwips SettingsWindow::Screen() noexcept { return ReadScreenTwips(); }

bool SettingsWindow::SetClientSizePx(std::int32_t width, std::int32_t height) noexcept
{
    // The frame as the window itself measures it, in its own pixels. The
    // system's frame metrics need not agree with it: Wine 10 on a scaled
    // display answered AdjustWindowRectEx in this DPI-unaware thread with the
    // scaled frame, which left the client 539 x 416 instead of 537 x 389. A
    // second pass takes up what the first one's rounding left.
    for (int pass = 0; pass < 2; ++pass) {
        RECT outer {};
        RECT client {};
        if (!GetWindowRect(m_window, &outer) || !GetClientRect(m_window, &client))
            return false;
        if (client.right == width && client.bottom == height)
            return true;
        if (!SetWindowPos(m_window, nullptr, 0, 0, outer.right - outer.left + width - client.right,
                outer.bottom - outer.top + height - client.bottom, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
            return false;
    }
    RECT client {};
    return GetClientRect(m_window, &client) && client.right == width && client.bottom == height;
}

std::optional<PixelRect> SettingsWindow::WindowRect() noexcept
{
    RECT outer {};
    if (!GetWindowRect(m_window, &outer))
        return std::nullopt;
    return PixelRect { outer.left, outer.top, outer.right, outer.bottom };
}

bool SettingsWindow::MoveToPx(std::int32_t left, std::int32_t top) noexcept
{
    return SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

PictureBox& SettingsWindow::Picture(DialogControl box) noexcept
{
    DibPictureBox* found = m_boxes[At(box)].get();
    if (!found)
        NotAPictureBox();
    return *found;
}

void SettingsWindow::SetCaption(DialogControl label, const Text& text) noexcept
{
    if (m_captions[At(label)] == text)
        return;
    m_captions[At(label)] = text;
    // A label that waits for its paint already is painted with its latest
    // text: the scan's count changes many times between two paints.
    if (m_waitingForPaint[At(label)] || !m_window)
        return;
    InvalidateControl(label);
    m_waitingForPaint[At(label)] = true;
}

Text SettingsWindow::Caption(DialogControl label) noexcept { return m_captions[At(label)]; }

void SettingsWindow::SetButtonFace(DialogControl image, ButtonFace face) noexcept
{
    m_painter.SetButtonFace(image, face);
    InvalidateControl(image);
}

void SettingsWindow::ListClear() noexcept { SendMessageW(m_list, LB_RESETCONTENT, 0, 0); }

void SettingsWindow::ListAddItems(const std::vector<Text>& items) noexcept
{
    // A shown list would draw itself and its scroll bar again after every
    // entry.
    SendMessageW(m_list, WM_SETREDRAW, FALSE, 0);
    SendMessageW(m_list, LB_INITSTORAGE, items.size(), 0);
    // An empty list takes the entries at its end in its own order, worked
    // out once, instead of searching its place for each one.
    const auto locale = static_cast<LCID>(SendMessageW(m_list, LB_GETLOCALE, 0, 0));
    const std::optional<std::vector<std::size_t>> order
        = ListCount() == 0 ? SortedListBoxOrder(locale, items) : std::nullopt;
    if (order) {
        for (const std::size_t i : *order)
            SendMessageW(m_list, LB_INSERTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(Wide(items[i])));
    } else {
        for (const Text& item : items)
            SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
    }
    SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(m_list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::int32_t SettingsWindow::ListCount() noexcept
{
    const LRESULT count = SendMessageW(m_list, LB_GETCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<std::int32_t>(count);
}

void SettingsWindow::SetListHorizontalExtent(std::int32_t extent) noexcept
{
    SendMessageW(m_list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
}

void SettingsWindow::ShowIntervalBarValue(std::int16_t value) noexcept
{
    SCROLLINFO info {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMin = IntervalBarDesign.Min;
    info.nMax = IntervalBarDesign.Max;
    info.nPos = value;
    SetScrollInfo(m_scroll, SB_CTL, &info, TRUE);
}

void SettingsWindow::ShowSampleCheckValue(std::int16_t value) noexcept
{
    const WPARAM state = value == 1 ? BST_CHECKED : value == 2 ? BST_INDETERMINATE : BST_UNCHECKED;
    SendMessageW(m_check, BM_SETCHECK, state, 0);
}

void SettingsWindow::SetHandCursor(DialogControl control) noexcept { m_surface.SetHandPointer(control); }

void SettingsWindow::SetMousePointer(MousePointer pointer) noexcept
{
    m_surface.SetMousePointer(pointer);
    SetCursor(LoadCursorW(nullptr, pointer == MousePointer::Hourglass ? IDC_WAIT : IDC_ARROW));
}

std::optional<PixelPoint> SettingsWindow::CursorPos() noexcept
{
    POINT position {};
    if (!GetCursorPos(&position))
        return std::nullopt;
    return PixelPoint { position.x, position.y };
}

void SettingsWindow::DrawAnimatedRects(const PixelRect& from, const PixelRect& to) noexcept
{
    const RECT start { from.Left, from.Top, from.Right, from.Bottom };
    const RECT end { to.Left, to.Top, to.Right, to.Bottom };
    ::DrawAnimatedRects(m_window, IDANI_CAPTION, &start, &end);
}

void SettingsWindow::MovePicture(
    DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
{
    DibPictureBox* picture = m_boxes[At(box)].get();
    if (!picture)
        NotAPictureBox();
    InvalidateControl(box);
    m_surface.Move(box, { left, top }, { width, height });
    const PixelRect inner = m_surface.InnerRect(box);
    picture->MoveOnHost(inner.Left, inner.Top);
    InvalidateControl(box);
}

void SettingsWindow::ShowPicture(DialogControl box, bool visible) noexcept
{
    if (m_surface.SetShown(box, visible))
        InvalidateControl(box);
}

std::optional<Text> SettingsWindow::ListSelectedText() noexcept
{
    const LRESULT selected = SendMessageW(m_list, LB_GETCURSEL, 0, 0);
    if (selected == LB_ERR)
        return std::nullopt;
    const LRESULT length = SendMessageW(m_list, LB_GETTEXTLEN, static_cast<WPARAM>(selected), 0);
    if (length == LB_ERR)
        return std::nullopt;
    std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1);
    const LRESULT copied
        = SendMessageW(m_list, LB_GETTEXT, static_cast<WPARAM>(selected), reinterpret_cast<LPARAM>(text.data()));
    if (copied == LB_ERR)
        return std::nullopt;
    return FromWide(text.data(), static_cast<std::size_t>(copied));
}

double SettingsWindow::MillisecondsNow() noexcept { return SteadyMilliseconds(); }

// The preview's wait for its decode: a timer's ticks, so that the dialog's
// messages go on between them. (SetTimer raises 5 ms to its minimum.)
void SettingsWindow::StartPreviewWait() noexcept { SetTimer(m_window, PreviewWaitTimerId, 5, nullptr); }

void SettingsWindow::StopPreviewWait() noexcept { KillTimer(m_window, PreviewWaitTimerId); }

void SettingsWindow::PumpEvents() noexcept
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (!Dispatch(message))
            return;
}

void SettingsWindow::Unload() noexcept
{
    // The dialog is the program's last window and its unload is always
    // followed by the program's end (OK and Cancel end it themselves, Main
    // after the close box), so the window goes with the process, whose end
    // takes it off the screen at once. A DestroyWindow first would hide it,
    // and before Wine 8's X11 driver withdraws a window that a window
    // manager manages, it waits for the manager to have taken the window as
    // mapped: with no window manager to answer, the dialog stood frozen on
    // the screen for the 2 s that wait runs.
    EndProgram();
}

void SettingsWindow::EndProgram() noexcept { ExitProcess(0); }

LRESULT SettingsWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETOBJECT:
        if (const LRESULT object = OnGetObject(wParam, lParam))
            return object;
        break;
    case DefaultActionMessage:
        if (m_form && wParam < ControlCount)
            m_form->DoDefaultAction(static_cast<DialogControl>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        OnMouseDown(lParam);
        return 0;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP:
    case WM_XBUTTONUP:
        OnMouseUp(message, lParam);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != m_window)
            m_surface.Cancel();
        return 0;
    case WM_SETCURSOR:
        if (OnSetCursor(reinterpret_cast<HWND>(wParam)))
            return TRUE;
        break;
    case WM_COMMAND:
        OnCommand(wParam, lParam);
        return 0;
    case WM_VSCROLL:
        OnVScroll(wParam, lParam);
        return 0;
    case WM_CTLCOLORLISTBOX:
        SetTextColor(reinterpret_cast<HDC>(wParam), RGB(0, 0, 0));
        SetBkColor(reinterpret_cast<HDC>(wParam), RGB(255, 255, 255));
        return reinterpret_cast<LRESULT>(GetStockObject(WHITE_BRUSH));
    case WM_TIMER:
        if (wParam == PreviewWaitTimerId && m_form)
            m_form->OnPreviewWait();
        return 0;
    case WM_DISPLAYCHANGE:
        OnDisplayChange();
        break;
    case WM_SETTINGCHANGE:
        // A task bar that moved or took another size after the change.
        if (wParam == SPI_SETWORKAREA)
            OnDisplayChange();
        break;
    case WM_SETFOCUS:
        // Back in the window (after another window was active): the child
        // that had the focus gets it again.
        if (m_form) {
            if (const HWND child = ChildWindowOf(m_form->Focused()))
                SetFocus(child);
        }
        return 0;
    case WM_UPDATEUISTATE:
        OnUpdateUiState(wParam);
        break;
    case WM_CLOSE:
        // The close box, the system menu and Alt+F4 unload the dialog;
        // nothing is saved.
        if (m_form)
            m_form->Unload();
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

namespace {

BOOL CALLBACK AddWorkArea(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& work = info.rcWork;
        reinterpret_cast<std::vector<PixelRect>*>(data)->push_back({ work.left, work.top, work.right, work.bottom });
    }
    return TRUE;
}

}

// The work areas as this thread sees them: in the dialog's own pixels, as its
// window's rectangle.
void SettingsWindow::OnDisplayChange()
{
    RECT outer {};
    if (!m_window || !GetWindowRect(m_window, &outer))
        return;
    std::vector<PixelRect> workAreas;
    EnumDisplayMonitors(nullptr, nullptr, &AddWorkArea, reinterpret_cast<LPARAM>(&workAreas));
    MONITORINFO nearest {};
    nearest.cbSize = sizeof(nearest);
    if (!GetMonitorInfoW(MonitorFromWindow(m_window, MONITOR_DEFAULTTONEAREST), &nearest))
        return;
    const RECT& work = nearest.rcWork;
    const std::optional<PixelPoint> place = PlaceOnWorkArea({ outer.left, outer.top, outer.right, outer.bottom },
        workAreas, { work.left, work.top, work.right, work.bottom });
    if (place)
        SetWindowPos(m_window, nullptr, place->X, place->Y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

LRESULT SettingsWindow::OnGetObject(WPARAM wParam, LPARAM lParam)
{
    if (!AsksForClientObject(lParam) || !m_form)
        return 0;
    if (!m_accessible)
        m_accessible.Attach(new SettingsAccessible(*this));
    return ObjectResult(wParam, m_accessible.Get());
}

LRESULT CALLBACK SettingsWindow::ListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    auto* window = reinterpret_cast<SettingsWindow*>(GetWindowLongPtrW(list, GWLP_USERDATA));
    if (!window || !window->m_listProcedure)
        return DefWindowProcW(list, message, wParam, lParam);
    if (message == WM_GETOBJECT) {
        if (const LRESULT object = window->OnListGetObject(wParam, lParam))
            return object;
    }
    const WNDPROC own = window->m_listProcedure;
    if (message == WM_NCDESTROY)
        window->RestoreListProcedure();
    return CallWindowProcW(own, list, message, wParam, lParam);
}

void SettingsWindow::RestoreListProcedure() noexcept
{
    if (!m_list || !m_listProcedure)
        return;
    SetWindowLongPtrW(m_list, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_listProcedure));
    SetWindowLongPtrW(m_list, GWLP_USERDATA, 0);
    m_listProcedure = nullptr;
}

LRESULT SettingsWindow::OnListGetObject(WPARAM wParam, LPARAM lParam)
{
    // Any other object of the list box (its window, its scroll bars) is the
    // system's.
    if (!AsksForClientObject(lParam) || !m_form)
        return 0;
    if (!m_listAccessible)
        m_listAccessible = NamedControlAccessible::Create(*this, C::PictureList, m_list);
    return ObjectResult(wParam, m_listAccessible.Get());
}

std::optional<AccessibleElement> SettingsWindow::AccessibleChild(std::int32_t childId)
{
    const DialogControl control = AccessibleChildControl(childId);
    if (!m_form || control == C::Count)
        return std::nullopt;
    return DescribeChild(*m_form, m_surface, control);
}

std::int32_t SettingsWindow::FocusedChild() { return m_form ? AccessibleChildId(m_form->Focused()) : 0; }

std::int32_t SettingsWindow::AccessibleChildAt(PixelPoint client)
{
    const HWND child = ChildWindowFromPointEx(m_window, { client.X, client.Y }, CWP_SKIPINVISIBLE);
    for (const DialogControl control : { C::PictureList, C::IntervalBar, C::SampleCheck })
        if (child && child == ChildWindowOf(control))
            return AccessibleChildId(control);
    const DialogControl under = m_surface.HitTest(client);
    return under == C::Count ? 0 : AccessibleChildId(under);
}

void SettingsWindow::RequestDefaultAction(DialogControl control)
{
    PostMessageW(m_window, DefaultActionMessage, static_cast<WPARAM>(control), 0);
}

void SettingsWindow::InvalidateControl(DialogControl control)
{
    if (!m_window)
        return;
    const RECT area = ToRect(m_surface.DirtyArea(control));
    // No background erase is asked for, because OnPaint fills the whole area itself and an erase
    // would only flicker.
    InvalidateRect(m_window, &area, FALSE);
}

void SettingsWindow::OnPaint()
{
    PaintDc paint { m_window };
    // The paint takes in every invalid area.
    m_waitingForPaint.fill(false);
    m_painter.Paint(paint.Get(), paint.Area());
    // Over what was just painted: the paint's clip keeps the rest as it
    // was, and a mark that moves repaints its whole rectangle.
    if (const std::optional<PixelRect> mark = m_focusMark.Shown()) {
        const RECT rect = ToRect(*mark);
        DrawFocusRect(paint.Get(), &rect);
    }
}

void SettingsWindow::OnMouseDown(LPARAM position)
{
    const PointerOutcome outcome = m_surface.Press(ClientPoint(position));
    // With the capture, the release arrives here even if the button goes up outside the window.
    if (outcome.Capture)
        SetCapture(m_window);
    if (m_form)
        m_form->Pointer(outcome.Action, outcome.Control);
}

void SettingsWindow::OnMouseUp(UINT message, LPARAM position)
{
    // The surface handles the release before the capture is let go; in the other order
    // WM_CAPTURECHANGED would cancel the press first. Every button ends up here, so the surface is
    // told whether it was the left one.
    const PointerOutcome outcome = m_surface.Release(ClientPoint(position), message == WM_LBUTTONUP);
    // The mouse is let go before the form acts: an action may open a modal
    // window or end the program.
    if (outcome.Capture)
        ReleaseCapture();
    if (m_form)
        m_form->Pointer(outcome.Action, outcome.Control);
}

bool SettingsWindow::OnSetCursor(HWND over)
{
    HCURSOR cursor = nullptr;
    switch (m_surface.ShapeOver(ControlUnder(over))) {
    case PointerShape::Hourglass:
        cursor = LoadCursorW(nullptr, IDC_WAIT);
        break;
    case PointerShape::Hand:
        cursor = m_handCursor;
        break;
    case PointerShape::Link:
        cursor = m_linkCursor;
        break;
    case PointerShape::Arrow:
        break;
    }
    // An arrow or a cursor that failed to load returns false, and DefWindowProcW then picks the
    // shape, including the sizing arrows on the frame.
    if (!cursor)
        return false;
    SetCursor(cursor);
    return true;
}

DialogControl SettingsWindow::ControlUnder(HWND over) const
{
    if (over == m_list)
        return C::PictureList;
    if (over == m_scroll)
        return C::IntervalBar;
    if (over == m_check)
        return C::SampleCheck;
    POINT position {};
    RECT client {};
    if (over != m_window || !GetCursorPos(&position) || !ScreenToClient(m_window, &position)
        || !GetClientRect(m_window, &client) || !PtInRect(&client, position))
        return DialogControl::Count;
    return m_surface.HitTest({ position.x, position.y });
}

void SettingsWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!m_form)
        return;
    const HWND from = reinterpret_cast<HWND>(lParam);
    if (from == m_check && HIWORD(wParam) == BN_CLICKED)
        m_form->OnSampleCheckClicked();
    else if (from == m_list && HIWORD(wParam) == LBN_SELCHANGE)
        m_form->OnPictureChosen();
}

void SettingsWindow::OnVScroll(WPARAM wParam, LPARAM lParam)
{
    if (!m_form || reinterpret_cast<HWND>(lParam) != m_scroll)
        return;
    switch (LOWORD(wParam)) {
    case SB_TOP:
        m_form->OnIntervalScrolled(ScrollStep::Top);
        break;
    case SB_BOTTOM:
        m_form->OnIntervalScrolled(ScrollStep::Bottom);
        break;
    case SB_LINEUP:
        m_form->OnIntervalScrolled(ScrollStep::LineUp);
        break;
    case SB_LINEDOWN:
        m_form->OnIntervalScrolled(ScrollStep::LineDown);
        break;
    case SB_PAGEUP:
        m_form->OnIntervalScrolled(ScrollStep::PageUp);
        break;
    case SB_PAGEDOWN:
        m_form->OnIntervalScrolled(ScrollStep::PageDown);
        break;
    default:
        break;
    }
}

}
