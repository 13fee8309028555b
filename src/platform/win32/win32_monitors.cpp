#include "platform/win32/win32_monitors.h"

#include <windows.h>

#include <shellscalingapi.h>

namespace vantrel::win32 {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    auto& monitors = *reinterpret_cast<std::vector<MonitorArea>*>(data);
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& area = info.rcMonitor;
        monitors.push_back({ area.left, area.top, area.right, area.bottom, (info.dwFlags & MONITORINFOF_PRIMARY) != 0 });
    }
    return TRUE;
}

}

std::vector<MonitorArea> Win32MonitorList::Monitors()
{
    std::vector<MonitorArea> monitors;
    if (!EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors)))
        monitors.clear();
    return monitors;
}

std::int32_t PrimaryMonitorDpi()
{
    // The primary monitor is the one whose top-left corner is (0, 0).
    const HMONITOR primary = MonitorFromPoint(POINT { 0, 0 }, MONITOR_DEFAULTTOPRIMARY);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (!primary || FAILED(GetDpiForMonitor(primary, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0)
        return USER_DEFAULT_SCREEN_DPI;
    return static_cast<std::int32_t>(dpiX);
}

}
