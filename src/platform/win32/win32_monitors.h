// The desktop's monitors through EnumDisplayMonitors.
#pragma once

#include "platform/monitors.h"

namespace vantrel::win32 {

class Win32MonitorList final : public MonitorList {
public:
    std::optional<std::vector<MonitorArea>> Monitors() override;
};

}
