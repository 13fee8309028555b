// The screen's size and resolution from GDI and USER, and the primary
// monitor's effective dots per inch from the shell's scaling functions.
#include "platform/win32/screen_metrics.h"

#include <windows.h>

#include <shellscalingapi.h>

#include "platform/win32/gdi.h"

namespace vantrel::win32 {

namespace {

constexpr int DefaultDotsPerInch = 96;
constexpr double TwipsPerInch = 1440;

double TwipsPerPixelAt(int dotsPerInch) { return TwipsPerInch / (dotsPerInch > 0 ? dotsPerInch : DefaultDotsPerInch); }

}

ScreenTwips ReadScreenTwips()
{
    const WindowDc screen { nullptr };
    const int dpiX = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSX) : DefaultDotsPerInch;
    const int dpiY = screen.Get() ? GetDeviceCaps(screen.Get(), LOGPIXELSY) : DefaultDotsPerInch;
    const double twipsPerPixelX = TwipsPerPixelAt(dpiX);
    const double twipsPerPixelY = TwipsPerPixelAt(dpiY);
    // A screen 1920 pixels wide at 96 dots per inch measures 1920 x 15 = 28800 twips.
    return { GetSystemMetrics(SM_CXSCREEN) * twipsPerPixelX, GetSystemMetrics(SM_CYSCREEN) * twipsPerPixelY,
        twipsPerPixelX, twipsPerPixelY };
}

std::int32_t PrimaryMonitorDpi()
{
    // The primary monitor is the one whose top-left corner is (0, 0).
    const HMONITOR primary = MonitorFromPoint(POINT { 0, 0 }, MONITOR_DEFAULTTOPRIMARY);
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (!primary || FAILED(GetDpiForMonitor(primary, MDT_EFFECTIVE_DPI, &dpiX, &dpiY)) || dpiX == 0)
        return DefaultDotsPerInch;
    return static_cast<std::int32_t>(dpiX);
}

}
