#include "app/win32/cover_window.h"

#include <windowsx.h>

#include "app/win32/saver_end.h"
#include "app/win32/window_host.h"

namespace vantrel::win32 {

namespace {

constexpr wchar_t WindowClassName[] = L"VantrelMonitorCover";

bool RegisterWindowClass(HINSTANCE instance, WNDPROC windowProc)
{
    WNDCLASSEXW windowClass {};
    windowClass.lpfnWndProc = windowProc;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A stock object: never released.
    windowClass.hbrBackground = static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH));
    return RegisterWindowClassOnce(instance, WindowClassName, windowClass);
}

class ProcessEnd final : public CoverHost {
public:
    void EndProgram() override { EndSaverProcess(); }
};

}

CoverWindow::CoverWindow(CoverHost& end, bool testRun)
    : m_form(end, testRun)
{
}

CoverWindow::~CoverWindow()
{
    if (m_window) {
        SetWindowLongPtrW(m_window, GWLP_USERDATA, 0);
        DestroyWindow(m_window);
    }
}

bool CoverWindow::Create(const CoverArea& area)
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!RegisterWindowClass(instance, &RouteToHost<CoverWindow>))
        return false;
    if (!CreateWindowExW(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, WindowClassName, L"", WS_POPUP, area.Left, area.Top,
            area.Width, area.Height, nullptr, nullptr, instance, this))
        return false;
    ShowWindow(m_window, SW_SHOWNOACTIVATE);
    SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE);
    UpdateWindow(m_window);
    return true;
}

LRESULT CoverWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        m_form.Cover_MouseDown();
        return 0;
    case WM_MOUSEMOVE:
        m_form.Cover_MouseMove(static_cast<float>(GET_X_LPARAM(lParam)), static_cast<float>(GET_Y_LPARAM(lParam)));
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

std::vector<std::unique_ptr<CoverWindow>> CoverOtherMonitors(MonitorList& monitors, bool testRun)
{
    static ProcessEnd end;
    std::vector<std::unique_ptr<CoverWindow>> covers;
    for (const CoverArea& area : PlanCovers(monitors.Monitors())) {
        auto cover = std::make_unique<CoverWindow>(end, testRun);
        if (cover->Create(area))
            covers.push_back(std::move(cover));
    }
    return covers;
}

}
