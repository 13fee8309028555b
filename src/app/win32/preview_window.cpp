// The preview's window: made, placed into the host's pane, painted, and its
// end turned into the form's unload.
#include "app/win32/preview_window.h"

#include <algorithm>

#include "platform/win32/gdi.h"
#include "platform/win32/screen_metrics.h"
#include "platform/win32/wide_text.h"
#include "preview/preview_form.h"

namespace vantrel::win32 {

namespace {

constexpr HostClass PreviewClass { .Name = L"VantrelPreviewForm" };

}

HWND WindowFromPaneNumber(std::int32_t number) { return static_cast<HWND>(LongToHandle(number)); }

bool PreviewWindow::PaneExists(std::int32_t pane) noexcept { return IsWindow(WindowFromPaneNumber(pane)) != FALSE; }

std::optional<PixelRect> PreviewWindow::PaneRect(std::int32_t pane) noexcept
{
    RECT outer {};
    if (!GetWindowRect(WindowFromPaneNumber(pane), &outer))
        return std::nullopt;
    return PixelRect { outer.left, outer.top, outer.right, outer.bottom };
}

ScreenTwips PreviewWindow::Screen() noexcept { return ReadScreenTwips(); }

bool PreviewWindow::Load() noexcept
{
    // Borderless and hidden; a tool window stays out of the task bar.
    return CreateHostWindow(*this, PreviewClass, { .ExStyle = WS_EX_TOOLWINDOW, .Title = Wide(PreviewFormTitle) });
}

void PreviewWindow::SetBackColour(Rgb colour) noexcept
{
    m_backColour = colour;
    if (m_window)
        InvalidateRect(m_window, nullptr, FALSE);
}

void PreviewWindow::PlaceThumbnail(
    std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
{
    m_thumbnailArea = { left, top, left + std::max(width, 0), top + std::max(height, 0) };
    if (m_window)
        InvalidateRect(m_window, nullptr, FALSE);
}

bool PreviewWindow::AddChildStyle() noexcept
{
    // A window can be a child or a popup, not both: the popup bit that made
    // the window borderless on its own gives way to the child bit.
    const LONG_PTR style = GetWindowLongPtrW(m_window, GWL_STYLE);
    if (style == 0)
        return false; // no window, or a style the platform would not give
    // The previous style comes back from a set that went through.
    SetLastError(ERROR_SUCCESS);
    return SetWindowLongPtrW(m_window, GWL_STYLE, (style & ~static_cast<LONG_PTR>(WS_POPUP)) | WS_CHILD) != 0
        || GetLastError() == ERROR_SUCCESS;
}

bool PreviewWindow::SetParent(std::int32_t pane) noexcept
{
    const HWND parent = WindowFromPaneNumber(pane);
    ::SetParent(m_window, parent);
    return m_window && GetAncestor(m_window, GA_PARENT) == parent;
}

bool PreviewWindow::LoadInPaneAwareness(std::int32_t pane) noexcept
{
    if (!TakeWindowDpiAwareness(WindowFromPaneNumber(pane)))
        return false;
    // The first window goes without unloading the form.
    m_window.Destroy();
    return Load();
}

bool PreviewWindow::Place(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
{
    return SetWindowPos(m_window, nullptr, left, top, width, height, SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

void PreviewWindow::Show() noexcept
{
    // The host's page keeps the focus.
    ShowWindow(m_window, SW_SHOWNA);
}

void PreviewWindow::WatchPane(std::int32_t pane, const TwipsPlacement& placed)
{
    m_pane = pane;
    m_placed = placed;
    // A watch the system will not time leaves the window at the size it has.
    if (m_window)
        SetTimer(m_window, PaneWatchTimerId, PaneWatchIntervalMs, nullptr);
}

void PreviewWindow::FollowPane()
{
    if (m_pane != 0)
        m_placed = FollowPaneSize(m_pane, m_placed, *this);
}

bool PreviewWindow::PostCloseRequest() noexcept { return PostMessageW(m_window, WM_CLOSE, 0, 0) != FALSE; }

void PreviewWindow::EndProgram() noexcept { ExitProcess(0); }

void PreviewWindow::PaintInto(HDC dc, const RECT& area) const
{
    // The picture at natural size from the control's corner, clipped to the
    // control; the back colour everywhere else.
    const Dib& image = m_thumbnail.Image();
    RECT picture {};
    if (image) {
        const RECT natural { m_thumbnailArea.left, m_thumbnailArea.top, m_thumbnailArea.left + image.Width(),
            m_thumbnailArea.top + image.Height() };
        RECT shown {};
        if (IntersectRect(&shown, &natural, &m_thumbnailArea))
            IntersectRect(&picture, &shown, &area);
    }
    if (!IsRectEmpty(&picture)) {
        BitBlt(dc, picture.left, picture.top, picture.right - picture.left, picture.bottom - picture.top, image.Dc(),
            picture.left - m_thumbnailArea.left, picture.top - m_thumbnailArea.top, SRCCOPY);
    }
    Brush back { CreateSolidBrush(RGB(m_backColour.r, m_backColour.g, m_backColour.b)) };
    if (!back)
        return;
    if (IsRectEmpty(&picture)) {
        FillRect(dc, &area, back.Get());
        return;
    }
    // What is left of the area round the picture: above, below, left, right.
    const RECT parts[] = {
        { area.left, area.top, area.right, picture.top },
        { area.left, picture.bottom, area.right, area.bottom },
        { area.left, picture.top, picture.left, picture.bottom },
        { picture.right, picture.top, area.right, picture.bottom },
    };
    for (const RECT& part : parts)
        if (!IsRectEmpty(&part))
            FillRect(dc, &part, back.Get());
}

LRESULT PreviewWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_PRINTCLIENT:
        OnPrintClient(reinterpret_cast<HDC>(wParam));
        return 0;
    case WM_TIMER:
        if (wParam == PaneWatchTimerId)
            FollowPane();
        return 0;
    case WM_DPICHANGED_AFTERPARENT:
        FollowPane();
        return 0;
    case WM_DESTROY:
        OnDestroy();
        return 0;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

void PreviewWindow::OnPaint()
{
    PaintDc paint { m_window };
    PaintInto(paint.Get(), paint.Area());
}

void PreviewWindow::OnPrintClient(HDC dc)
{
    RECT client {};
    GetClientRect(m_window, &client);
    PaintInto(dc, client);
}

void PreviewWindow::OnDestroy()
{
    // The host destroyed its pane, or the window was closed: the form is
    // unloaded, and preview mode has no other window to live for.
    if (m_form)
        m_form->OnUnload();
    PostQuitMessage(0);
}

}
