// The desktop's monitors through EnumDisplayMonitors.
#pragma once

#include <cstdint>

#include "platform/monitors.h"

namespace vantrel::win32 {

class Win32MonitorList final : public MonitorList {
public:
    std::vector<MonitorArea> Monitors() override;
};

// The primary monitor's effective dots per inch, as a per-monitor aware
// program sees it (96 at 100 %); 96 when the system cannot tell.
std::int32_t PrimaryMonitorDpi();

}
