// The cover of another monitor: made over its area, its mouse messages
// turned into calls of its CoverForm.
#include "app/win32/cover_window.h"

#include <windowsx.h>

#include "app/win32/saver_end.h"

namespace vantrel::win32 {

bool CoverWindow::Create(CoverForm& form, const CoverArea& area)
{
    m_form = &form;
    // The background is a stock object: never released.
    const HostClass coverClass { .Name = L"VantrelMonitorCover",
        .Background = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)) };
    if (!CreateHostWindow(*this, coverClass,
            { .ExStyle = WS_EX_TOPMOST | WS_EX_TOOLWINDOW,
                .Left = area.Left,
                .Top = area.Top,
                .Width = area.Width,
                .Height = area.Height }))
        return false;
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(m_window);
    return true;
}

void CoverWindow::EndProgram() noexcept { EndSaverProcess(); }

LRESULT CoverWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        if (m_form)
            m_form->OnPointerDown();
        return 0;
    case WM_MOUSEMOVE:
        if (m_form)
            m_form->OnPointerMove(static_cast<float>(GET_X_LPARAM(lParam)), static_cast<float>(GET_Y_LPARAM(lParam)));
        return 0;
    case WM_MOUSEACTIVATE:
        // A click on a cover ends the program; it does not take the
        // activation from the saver window first.
        return MA_NOACTIVATE;
    case WM_SYSCOMMAND:
        if ((wParam & 0xFFF0) == SC_CLOSE)
            return 0;
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

MonitorCovers::MonitorCovers(MonitorList& monitors, bool testRun)
    : m_monitors(monitors)
    , m_testRun(testRun)
{
}

void MonitorCovers::Follow()
{
    std::vector<CoverArea> standing;
    for (const LoadedCover& cover : m_covers)
        standing.push_back(cover.Area);
    // Monitors the platform cannot list leave the covers as they stand.
    const std::optional<std::vector<MonitorArea>> monitors = m_monitors.Monitors();
    if (!monitors)
        return;
    const CoverChange change = PlanCoverChange(standing, *monitors);
    std::vector<LoadedCover> covers;
    for (std::size_t i = 0; i < m_covers.size(); ++i)
        if (change.Keep[i])
            covers.push_back(std::move(m_covers[i]));
    // The covers that go are destroyed here, their windows first.
    m_covers = std::move(covers);
    for (const CoverArea& area : change.Make) {
        LoadedCover cover { area, nullptr, std::make_unique<CoverWindow>() };
        cover.Form = std::make_unique<CoverForm>(*cover.Window, m_testRun);
        if (cover.Window->Create(*cover.Form, area))
            m_covers.push_back(std::move(cover));
    }
}

}
