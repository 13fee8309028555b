// The monitors of the desktop as the platform reports them, in the pixels of
// the virtual screen: the primary monitor's top-left corner is (0, 0), and a
// monitor left of or above it has negative coordinates.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace vantrel {

struct MonitorArea {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;  // exclusive
    std::int32_t Bottom = 0; // exclusive
    bool Primary = false;

    friend bool operator==(const MonitorArea&, const MonitorArea&) = default;
};

class MonitorList {
public:
    virtual ~MonitorList() = default;
    // Every monitor of the desktop; none when the platform cannot tell.
    virtual std::optional<std::vector<MonitorArea>> Monitors() = 0;
};

}
