// The desktop's monitors listed through EnumDisplayMonitors, the primary
// one marked.
#include "platform/win32/win32_monitors.h"

#include <windows.h>

#include <new>

namespace vantrel::win32 {

namespace {

// A monitor the list has no room for stops the listing, which then fails.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data) noexcept
{
    auto& monitors = *reinterpret_cast<std::vector<MonitorArea>*>(data);
    MONITORINFO info {};
    info.cbSize = sizeof(info);
    if (!GetMonitorInfoW(monitor, &info))
        return TRUE;
    const RECT& area = info.rcMonitor;
    try {
        monitors.push_back(
            { area.left, area.top, area.right, area.bottom, (info.dwFlags & MONITORINFOF_PRIMARY) != 0 });
    } catch (const std::bad_alloc&) {
        return FALSE;
    }
    return TRUE;
}

}

std::optional<std::vector<MonitorArea>> Win32MonitorList::Monitors()
{
    std::vector<MonitorArea> monitors;
    if (!EnumDisplayMonitors(nullptr, nullptr, &AddMonitor, reinterpret_cast<LPARAM>(&monitors)))
        return std::nullopt;
    return monitors;
}

}
