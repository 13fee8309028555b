#include "app/win32/settings_window.h"

#include <windowsx.h>
#include <shellapi.h>
#include <shlobj.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "app/resource_ids.h"
#include "app/start_mode.h"
#include "app/win32/program_settings.h"
#include "dialog/dialog_messages.h"
#include "dialog/settings_form.h"
#include "platform/win32/com_apartment.h"
#include "platform/win32/list_box_order.h"
#include "platform/win32/screen_metrics.h"
#include "platform/win32/wide_text.h"
#include "platform/win32/win32_file_system.h"
#include "platform/win32/win32_text_codec.h"

namespace vantrel::win32 {

namespace {

using C = DialogControl;

constexpr HostClass SettingsClass { .Name = L"VantrelSettingsForm", .Icon = VANTREL_ICON };
constexpr DWORD WindowStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD WindowExStyle = 0;

std::size_t At(DialogControl control) { return static_cast<std::size_t>(control); }

bool IsChildWindowKind(ControlKind kind)
{
    return kind == ControlKind::ListBox || kind == ControlKind::ScrollBar || kind == ControlKind::CheckBox;
}

RECT Intersection(const RECT& a, const RECT& b)
{
    RECT out {};
    IntersectRect(&out, &a, &b);
    return out;
}

// The system's text for an error code, without its line end; empty when it
// has none.
Text SystemErrorText(DWORD code)
{
    wchar_t* buffer = nullptr;
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
        reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    Text text;
    if (length != 0 && buffer)
        text = FromWide(buffer, length);
    if (buffer)
        LocalFree(buffer);
    while (!text.empty() && (text.back() == u'\r' || text.back() == u'\n' || text.back() == u' '))
        text.pop_back();
    return text;
}

// An item identifier list the shell allocated.
struct FreeItemList {
    void operator()(ITEMIDLIST* items) const { CoTaskMemFree(items); }
};
using ItemList = std::unique_ptr<ITEMIDLIST, FreeItemList>;

}

SettingsWindow::SettingsWindow() = default;

SettingsWindow::~SettingsWindow()
{
    // The owner goes after the window it owns, which would otherwise go
    // with it while still attached.
    m_window.Destroy();
    if (m_owner)
        DestroyWindow(m_owner);
}

bool SettingsWindow::Create(SettingsForm& form)
{
    m_form = &form;
    // An owned window stays out of the task bar; its owner is never shown.
    m_owner = CreateWindowExW(
        0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (!CreateHostWindow(*this, SettingsClass,
            { .ExStyle = WindowExStyle, .Title = Wide(SettingsFormTitle), .Style = WindowStyle,
                .Left = CW_USEDEFAULT, .Top = CW_USEDEFAULT, .Width = PicCWidth, .Height = PicCHeight,
                .Owner = m_owner }))
        return false;
    // The window's own icon in its title bar and in the task switcher.
    for (const WPARAM size : { ICON_BIG, ICON_SMALL })
        SendMessageW(m_window, WM_SETICON, size, GetClassLongPtrW(m_window, size == ICON_BIG ? GCLP_HICON : GCLP_HICONSM));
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

    // The pictures the design gives the controls.
    const auto builtIn = [](int resourceId) {
        auto box = std::make_unique<DibPictureBox>();
        box->LoadBuiltInPicture(resourceId);
        return box;
    };
    m_normalFace = builtIn(VANTREL_BUTTON_NORMAL);
    m_pressedFace = builtIn(VANTREL_BUTTON_PRESSED);
    m_sample = builtIn(VANTREL_SAMPLE_PICTURE);

    // Each picture box's image covers its inner area, in its back colour.
    for (const ControlLayout& layout : SettingsLayout()) {
        m_captions[At(layout.Id)] = layout.Caption;
        if (layout.Kind != ControlKind::PictureBox)
            continue;
        auto box = std::make_unique<DibPictureBox>(layout.Visible ? m_window.Get() : nullptr);
        const POINT origin = InnerOrigin(layout.Container);
        const std::int32_t border = BorderOf(layout.Id);
        box->SetBackColour(layout.BackColour);
        box->Place(origin.x + layout.Left + border, origin.y + layout.Top + border,
            InnerSide(layout.Id, layout.Width), InnerSide(layout.Id, layout.Height));
        m_boxes[At(layout.Id)] = std::move(box);
    }
    m_boxes[At(C::Pic_Mbl)]->LoadBuiltInPicture(VANTREL_PANEL_TEXTURE);
    m_hand[At(C::Image_ok)] = true;

    const auto child = [&](DialogControl control, DWORD exStyle, const wchar_t* className, DWORD style) {
        const RECT place = ClientRect(control);
        HWND window = CreateWindowExW(exStyle, className, L"", WS_CHILD | WS_VISIBLE | style, place.left, place.top,
            place.right - place.left, place.bottom - place.top, m_window, nullptr, instance, nullptr);
        if (window && m_font)
            SendMessageW(window, WM_SETFONT, reinterpret_cast<WPARAM>(m_font.Get()), FALSE);
        return window;
    };
    m_list = child(C::List_1, WS_EX_CLIENTEDGE, L"LISTBOX",
        WS_VSCROLL | WS_HSCROLL | LBS_SORT | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT);
    m_scroll = child(C::Intval, 0, L"SCROLLBAR", SBS_VERT);
    m_check = child(C::Chk_Sample, 0, L"BUTTON", BS_3STATE);
    ShowIntvalValue(-5);
    ShowCheckValue(1);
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
    while (m_window && GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

ScreenTwips SettingsWindow::Screen() { return ReadScreenTwips(); }

void SettingsWindow::SetClientSizePx(std::int32_t width, std::int32_t height)
{
    RECT outer { 0, 0, width, height };
    if (!AdjustWindowRectEx(&outer, WindowStyle, FALSE, WindowExStyle))
        return;
    SetWindowPos(m_window, nullptr, 0, 0, outer.right - outer.left, outer.bottom - outer.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

RectPx SettingsWindow::WindowRect()
{
    RECT outer {};
    GetWindowRect(m_window, &outer);
    return { outer.left, outer.top, outer.right, outer.bottom };
}

void SettingsWindow::MoveToPx(std::int32_t left, std::int32_t top)
{
    SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

PictureBox& SettingsWindow::Picture(DialogControl box)
{
    DibPictureBox* found = m_boxes[At(box)].get();
    if (!found)
        throw std::invalid_argument("not a picture box");
    return *found;
}

void SettingsWindow::SetCaption(DialogControl label, const Text& text)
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

Text SettingsWindow::Caption(DialogControl label) { return m_captions[At(label)]; }

void SettingsWindow::SetButtonFace(DialogControl image, ButtonFace face)
{
    m_faces[At(image)] = face;
    InvalidateControl(image);
}

void SettingsWindow::ListClear() { SendMessageW(m_list, LB_RESETCONTENT, 0, 0); }

void SettingsWindow::ListAddItem(const Text& item)
{
    SendMessageW(m_list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(Wide(item)));
}

void SettingsWindow::ListAddItems(const std::vector<Text>& items)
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
            ListAddItem(item);
    }
    SendMessageW(m_list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(m_list, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
}

std::int32_t SettingsWindow::ListCount()
{
    const LRESULT count = SendMessageW(m_list, LB_GETCOUNT, 0, 0);
    return count == LB_ERR ? 0 : static_cast<std::int32_t>(count);
}

void SettingsWindow::SetListHorizontalExtent(std::int32_t extent)
{
    SendMessageW(m_list, LB_SETHORIZONTALEXTENT, static_cast<WPARAM>(extent), 0);
}

void SettingsWindow::ShowIntvalValue(std::int16_t value)
{
    SCROLLINFO info {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_POS;
    info.nMin = -60;
    info.nMax = -5;
    info.nPos = value;
    SetScrollInfo(m_scroll, SB_CTL, &info, TRUE);
}

void SettingsWindow::ShowCheckValue(std::int16_t value)
{
    const WPARAM state = value == 1 ? BST_CHECKED : value == 2 ? BST_INDETERMINATE : BST_UNCHECKED;
    SendMessageW(m_check, BM_SETCHECK, state, 0);
}

void SettingsWindow::SetHandCursor(DialogControl control) { m_hand[At(control)] = true; }

void SettingsWindow::SetMousePointer(MousePointer pointer)
{
    m_pointer = pointer;
    SetCursor(LoadCursorW(nullptr, pointer == MousePointer::Hourglass ? IDC_WAIT : IDC_ARROW));
}

std::optional<PointPx> SettingsWindow::CursorPos()
{
    POINT position {};
    if (!GetCursorPos(&position))
        return std::nullopt;
    return PointPx { position.x, position.y };
}

void SettingsWindow::DrawAnimatedRects(const RectPx& from, const RectPx& to)
{
    const RECT start { from.Left, from.Top, from.Right, from.Bottom };
    const RECT end { to.Left, to.Top, to.Right, to.Bottom };
    ::DrawAnimatedRects(m_window, IDANI_CAPTION, &start, &end);
}

void SettingsWindow::MovePicture(
    DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
{
    DibPictureBox* picture = m_boxes[At(box)].get();
    if (!picture)
        throw std::invalid_argument("not a picture box");
    InvalidateControl(box);
    m_moved[At(box)] = POINT { left, top };
    m_sized[At(box)] = SIZE { width, height };
    const POINT origin = InnerOrigin(LayoutOf(box).Container);
    picture->MoveOnHost(origin.x + left + BorderOf(box), origin.y + top + BorderOf(box));
    InvalidateControl(box);
}

void SettingsWindow::ShowPicture(DialogControl box, bool visible)
{
    if (m_hidden[At(box)] == !visible)
        return;
    m_hidden[At(box)] = !visible;
    InvalidateControl(box);
}

std::optional<Text> SettingsWindow::ListSelectedText()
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

std::optional<Text> SettingsWindow::BrowseForFolder(const Text& instruction)
{
    std::array<wchar_t, MAX_PATH> displayName {};
    BROWSEINFOW info {};
    info.hwndOwner = m_window;
    info.pidlRoot = nullptr;
    info.pszDisplayName = displayName.data();
    info.lpszTitle = Wide(instruction);
    info.ulFlags = 0;
    info.lpfn = nullptr;
    info.lParam = 0;
    info.iImage = 0;
    const ItemList chosen { SHBrowseForFolderW(&info) };
    if (!chosen)
        return std::nullopt;
    // The longest path the shell gives back, with its NUL.
    std::array<wchar_t, MAX_PATH> path {};
    if (!SHGetPathFromIDListW(chosen.get(), path.data()))
        return std::nullopt;
    path.back() = L'\0';
    const Text text = FromWide(path.data());
    if (text.empty())
        return std::nullopt;
    return text;
}

void SettingsWindow::OpenAddress(const Text& address)
{
    ShellExecuteW(m_window, L"open", Wide(address), L"", L"", SW_SHOWNORMAL);
}

void SettingsWindow::ShowMessage(const Text& message)
{
    MessageBoxW(m_window, Wide(message), Wide(ProgramTitle), MB_OK);
}

Text SettingsWindow::ErrorDescription(PlatformError error)
{
    switch (error) {
    case PlatformError::FileNotFound:
        return SystemErrorText(ERROR_FILE_NOT_FOUND);
    case PlatformError::Overflow:
        return SystemErrorText(ERROR_ARITHMETIC_OVERFLOW);
    }
    return {};
}

Text SettingsWindow::LastFailureDescription()
{
    const DWORD code = GetLastError();
    return code == ERROR_SUCCESS ? Text() : SystemErrorText(code);
}

double SettingsWindow::ClockMs()
{
    LARGE_INTEGER now {};
    LARGE_INTEGER frequency {};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    return frequency.QuadPart > 0 ? 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart)
                                  : 0;
}

void SettingsWindow::PumpEvents()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
        if (!DispatchPumpedMessage(message))
            return;
}

void SettingsWindow::Unload()
{
    if (m_window)
        DestroyWindow(m_window);
}

void SettingsWindow::EndProgram() { ExitProcess(0); }

LRESULT SettingsWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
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
            m_pressed = DialogControl::Count;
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
    case WM_CLOSE:
        // The close box, the system menu and Alt+F4 unload the dialog;
        // nothing is saved.
        if (m_form)
            m_form->Unload();
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

POINT SettingsWindow::InnerOrigin(DialogControl container) const
{
    if (container == DialogControl::Count)
        return { 0, 0 };
    const ControlLayout& layout = LayoutOf(container);
    const POINT outer = InnerOrigin(layout.Container);
    const POINT place = Place(container);
    const std::int32_t border = BorderOf(container);
    return { outer.x + place.x + border, outer.y + place.y + border };
}

POINT SettingsWindow::Place(DialogControl control) const
{
    if (const std::optional<POINT>& moved = m_moved[At(control)])
        return *moved;
    const ControlLayout& layout = LayoutOf(control);
    return { layout.Left, layout.Top };
}

bool SettingsWindow::Shown(const ControlLayout& layout) const { return layout.Visible && !m_hidden[At(layout.Id)]; }

RECT SettingsWindow::ClientRect(DialogControl control) const
{
    const ControlLayout& layout = LayoutOf(control);
    const POINT origin = InnerOrigin(layout.Container);
    const POINT place = Place(control);
    // The outer size the actions gave a picture box, or the design's.
    const std::optional<SIZE>& sized = m_sized[At(control)];
    const std::int32_t width = sized ? sized->cx : layout.Width;
    const std::int32_t height = sized ? sized->cy : layout.Height;
    return { origin.x + place.x, origin.y + place.y, origin.x + place.x + width, origin.y + place.y + height };
}

RECT SettingsWindow::ContainerClip(DialogControl control) const
{
    const DialogControl container = LayoutOf(control).Container;
    if (container == DialogControl::Count)
        return { 0, 0, 0x7FFF, 0x7FFF };
    const DibPictureBox& box = *m_boxes[At(container)];
    const POINT origin = InnerOrigin(container);
    return Intersection(
        { origin.x, origin.y, origin.x + box.Width(), origin.y + box.Height() }, ContainerClip(container));
}

DialogControl SettingsWindow::HitTest(POINT point) const
{
    const auto layout = SettingsLayout();
    for (auto it = layout.rbegin(); it != layout.rend(); ++it) {
        if (!Shown(*it) || IsChildWindowKind(it->Kind))
            continue;
        const RECT area = Intersection(ClientRect(it->Id), ContainerClip(it->Id));
        if (PtInRect(&area, point))
            return it->Id;
    }
    return DialogControl::Count;
}

void SettingsWindow::InvalidateControl(DialogControl control)
{
    if (!m_window)
        return;
    RECT area = ClientRect(control);
    // A label without a border may reach beyond its design width.
    const ControlLayout& layout = LayoutOf(control);
    if (layout.Kind == ControlKind::Label && !layout.Border)
        area.right = ContainerClip(control).right;
    area = Intersection(area, ContainerClip(control));
    InvalidateRect(m_window, &area, FALSE);
}

const DibPictureBox& SettingsWindow::ImagePicture(DialogControl image) const
{
    switch (LayoutOf(image).Picture) {
    case ImagePicture::Sample:
        return *m_sample;
    case ImagePicture::PressedFace:
        return *m_pressedFace;
    default:
        return m_faces[At(image)] == ButtonFace::Pressed ? *m_pressedFace : *m_normalFace;
    }
}

void SettingsWindow::OnPaint()
{
    PaintDc paint { m_window };
    // The paint takes in every invalid area.
    m_waitingForPaint.fill(false);
    const RECT area = paint.Area();
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return;
    // The area is composed off screen, then shown at once.
    Dib buffer(width, height);
    if (!buffer)
        return;
    HDC dc = buffer.Dc();
    SetViewportOrgEx(dc, -area.left, -area.top, nullptr);
    FillRect(dc, &area, GetSysColorBrush(COLOR_BTNFACE));
    for (const ControlLayout& layout : SettingsLayout()) {
        if (!Shown(layout))
            continue;
        // A label without a border may show beyond its design size, inside its container.
        const bool overflows = layout.Kind == ControlKind::Label && !layout.Border;
        const RECT own = overflows ? ContainerClip(layout.Id) : Intersection(ClientRect(layout.Id), ContainerClip(layout.Id));
        const RECT clip = Intersection(own, area);
        if (IsRectEmpty(&clip))
            continue;
        SaveDC(dc);
        IntersectClipRect(dc, clip.left, clip.top, clip.right, clip.bottom);
        switch (layout.Kind) {
        case ControlKind::PictureBox:
            PaintBox(dc, layout.Id);
            break;
        case ControlKind::Image:
            PaintImage(dc, layout);
            break;
        case ControlKind::Label:
            PaintLabel(dc, layout);
            break;
        default:
            break;
        }
        RestoreDC(dc, -1);
    }
    SetViewportOrgEx(dc, 0, 0, nullptr);
    BitBlt(paint.Get(), area.left, area.top, width, height, dc, 0, 0, SRCCOPY);
}

void SettingsWindow::PaintBox(HDC dc, DialogControl control) const
{
    const DibPictureBox& box = *m_boxes[At(control)];
    RECT place = ClientRect(control);
    if (const std::int32_t border = BorderOf(control)) {
        DrawEdge(dc, &place, EDGE_SUNKEN, BF_RECT);
        InflateRect(&place, -border, -border);
    }
    if (box.Image())
        BitBlt(dc, place.left, place.top, box.Width(), box.Height(), box.Image().Dc(), 0, 0, SRCCOPY);
}

void SettingsWindow::PaintImage(HDC dc, const ControlLayout& layout) const
{
    RECT place = ClientRect(layout.Id);
    if (layout.Border) {
        DrawEdge(dc, &place, EDGE_SUNKEN, BF_RECT);
        InflateRect(&place, -BorderPx, -BorderPx);
    }
    const Dib& picture = ImagePicture(layout.Id).Image();
    if (!picture)
        return;
    if (layout.Stretch) {
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, place.left, place.top, place.right - place.left, place.bottom - place.top, picture.Dc(), 0, 0,
            picture.Width(), picture.Height(), SRCCOPY);
    } else {
        BitBlt(dc, place.left, place.top, picture.Width(), picture.Height(), picture.Dc(), 0, 0, SRCCOPY);
    }
}

void SettingsWindow::PaintLabel(HDC dc, const ControlLayout& layout) const
{
    RECT place = ClientRect(layout.Id);
    if (layout.Border) {
        DrawEdge(dc, &place, EDGE_SUNKEN, BF_RECT);
        InflateRect(&place, -BorderPx, -BorderPx);
    }
    const Text& text = m_captions[At(layout.Id)];
    if (text.empty())
        return;
    const HFONT font = (layout.Underline ? m_underlinedFont : m_font).Get();
    const Selection selected { dc, font };
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, layout.Style == LabelStyle::White ? RGB(255, 255, 255) : GetSysColor(COLOR_BTNTEXT));
    UINT format = DT_SINGLELINE | DT_NOPREFIX | DT_TOP;
    if (layout.SizedToText) {
        format |= DT_LEFT | DT_NOCLIP;
    } else {
        format |= layout.Align == LabelAlign::Centre ? DT_CENTER : layout.Align == LabelAlign::Right ? DT_RIGHT : DT_LEFT;
        if (!layout.Border)
            format |= DT_NOCLIP;
    }
    DrawTextW(dc, Wide(text), static_cast<int>(text.size()), &place, format);
}

void SettingsWindow::OnMouseDown(LPARAM position)
{
    if (!m_form || m_pressed != DialogControl::Count)
        return;
    const DialogControl control = HitTest({ GET_X_LPARAM(position), GET_Y_LPARAM(position) });
    if (control == C::lbl_URL) {
        m_form->lbl_URL_MouseDown();
        return;
    }
    if (control == DialogControl::Count)
        return;
    // The control that got the press gets the release, wherever the pointer is then.
    m_pressed = control;
    m_pressedIsButton = ImageButtonOf(control) != DialogControl::Count;
    SetCapture(m_window);
    if (m_pressedIsButton)
        m_form->Button_MouseDown(control);
}

void SettingsWindow::OnMouseUp(UINT message, LPARAM position)
{
    if (!m_form || m_pressed == DialogControl::Count)
        return;
    const DialogControl control = m_pressed;
    m_pressed = DialogControl::Count;
    ReleaseCapture();
    if (m_pressedIsButton) {
        m_form->Button_MouseUp(control);
        return;
    }
    // A click: the left button pressed and released over the same control.
    if (message == WM_LBUTTONUP && HitTest({ GET_X_LPARAM(position), GET_Y_LPARAM(position) }) == control)
        Click(control);
}

void SettingsWindow::Click(DialogControl control)
{
    for (std::int16_t i = 0; i < 4; ++i) {
        if (control == PicKind(i))
            return m_form->Pic_kind_Click(i);
        if (control == LblKind(i))
            return m_form->lbl_Kind_Click(i);
    }
    for (std::int16_t i = 0; i < 2; ++i) {
        if (control == PicSize(i))
            return m_form->Pic_Size_Click(i);
        if (control == LblSize(i))
            return m_form->lbl_Size_Click(i);
    }
    if (control == C::lbl_Sample)
        m_form->lbl_Sample_Click();
}

bool SettingsWindow::OnSetCursor(HWND over)
{
    if (m_pointer == MousePointer::Hourglass) {
        SetCursor(LoadCursorW(nullptr, IDC_WAIT));
        return true;
    }
    DialogControl control = DialogControl::Count;
    if (over == m_list)
        control = C::List_1;
    else if (over == m_scroll)
        control = C::Intval;
    else if (over == m_check)
        control = C::Chk_Sample;
    else if (over == m_window) {
        POINT position {};
        if (GetCursorPos(&position) && ScreenToClient(m_window, &position)) {
            RECT client {};
            GetClientRect(m_window, &client);
            if (PtInRect(&client, position))
                control = HitTest(position);
        }
    }
    if (control == DialogControl::Count)
        return false;
    if (control == C::lbl_URL && m_linkCursor) {
        SetCursor(m_linkCursor);
        return true;
    }
    if (m_hand[At(control)] && m_handCursor) {
        SetCursor(m_handCursor);
        return true;
    }
    return false;
}

void SettingsWindow::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (!m_form)
        return;
    const HWND from = reinterpret_cast<HWND>(lParam);
    if (from == m_check && HIWORD(wParam) == BN_CLICKED)
        m_form->Chk_Sample_Click();
    else if (from == m_list && HIWORD(wParam) == LBN_SELCHANGE)
        m_form->List_1_Click();
}

void SettingsWindow::OnVScroll(WPARAM wParam, LPARAM lParam)
{
    if (!m_form || reinterpret_cast<HWND>(lParam) != m_scroll)
        return;
    switch (LOWORD(wParam)) {
    case SB_LINEUP:
        m_form->Intval_Scroll(ScrollStep::LineUp);
        break;
    case SB_LINEDOWN:
        m_form->Intval_Scroll(ScrollStep::LineDown);
        break;
    case SB_PAGEUP:
        m_form->Intval_Scroll(ScrollStep::PageUp);
        break;
    case SB_PAGEDOWN:
        m_form->Intval_Scroll(ScrollStep::PageDown);
        break;
    default:
        break;
    }
}

void ShowSettingsFormModal(MainModule& module)
{
    // COM on the dialog's thread, for the shell's folder browser.
    const ComApartment com { COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE };
    Win32FileSystem files;
    const Win32TextCodec codec;
    const SettingsPlatform settings = ProgramSettingsPlatform(files, codec);
    SettingsWindow window;
    SettingsForm form(module, window, files, settings);
    if (!window.Create(form))
        return;
    form.Form_Load();
    window.RunModal();
}

}
