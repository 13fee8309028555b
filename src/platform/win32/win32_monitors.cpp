// The desktop's monitors listed through EnumDisplayMonitors, the primary
// one marked.
#include "platform/win32/win32_monitors.h"

#include <windows.h>

namespace vantrel::win32 {

namespace {

BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    auto& monitors = *reinterpret_cast<std::vector<MonitorArea>*>(data);
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoW(monitor, &info)) {
        const RECT& area = info.rcMonitor;
        monitors.push_back(
            { area.left, area.top, area.right, area.bottom, (info.dwFlags & MONITORINFOF_PRIMARY) != 0 });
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

}
