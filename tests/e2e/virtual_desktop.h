// What the tests of the saver on more than one display share: pointer input
// anywhere on the virtual desktop, a window of the test's own in one colour
// beneath the saver, the windows of the saver's process, and the comparisons
// of rectangles and of the pixels of a look at the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

#include "e2e/saver_driver.h"
#include "support/message_pump.h"

namespace vantrel::e2e {

inline bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Absolute pointer input over the whole desktop, not only the primary
// screen: a second display left of the primary has negative coordinates.
inline void SendDesktopMouse(DWORD flags, int x, int y)
{
    const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
    const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
    const int width = GetSystemMetrics(SM_CXVIRTUALSCREEN);
    const int height = GetSystemMetrics(SM_CYVIRTUALSCREEN);
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dx = static_cast<LONG>(((x - left) * 65536LL + width - 1) / width);
    input.mi.dy = static_cast<LONG>(((y - top) * 65536LL + height - 1) / height);
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_VIRTUALDESK;
    SendInput(1, &input, sizeof(input));
}

inline int PixelsNotOfColour(const ScreenPixels& shot, std::uint32_t colour)
{
    int count = 0;
    for (std::uint32_t p : shot.Pixels)
        count += p != colour;
    return count;
}

// The visible top-level windows of the process that owns window, window
// among them.
inline std::vector<HWND> VisibleWindowsOfProcess(HWND window)
{
    struct Found {
        DWORD ProcessId = 0;
        std::vector<HWND> Windows;
    } found;
    GetWindowThreadProcessId(window, &found.ProcessId);
    EnumWindows(
        [](HWND each, LPARAM data) -> BOOL {
            auto& f = *reinterpret_cast<Found*>(data);
            DWORD processId = 0;
            GetWindowThreadProcessId(each, &processId);
            if (processId == f.ProcessId && IsWindowVisible(each))
                f.Windows.push_back(each);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.Windows;
}

// A window of the test over the given area in one colour, shown without
// taking the focus: a display, or the part of one that the saver leaves
// uncovered, shows it.
class ColouredWindow {
public:
    ColouredWindow(const RECT& area, COLORREF colour)
        : m_brush(CreateSolidBrush(colour))
    {
        WNDCLASSEXW windowClass {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hbrBackground = m_brush;
        windowClass.lpszClassName = ClassName;
        RegisterClassExW(&windowClass);
        m_window = CreateWindowExW(WS_EX_TOOLWINDOW, ClassName, L"", WS_POPUP, area.left, area.top,
            area.right - area.left, area.bottom - area.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
        ShowWindow(m_window, SW_SHOWNOACTIVATE);
        UpdateWindow(m_window);
        test::PumpFor(300);
    }
    ~ColouredWindow()
    {
        DestroyWindow(m_window);
        UnregisterClassW(ClassName, GetModuleHandleW(nullptr));
        DeleteObject(m_brush);
    }
    ColouredWindow(const ColouredWindow&) = delete;
    ColouredWindow& operator=(const ColouredWindow&) = delete;

private:
    static constexpr wchar_t ClassName[] = L"VantrelTestColouredWindow";
    HBRUSH m_brush;
    HWND m_window = nullptr;
};

}
