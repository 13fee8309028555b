// The monitors beside the primary one: the saver window covers the primary
// monitor, and every other monitor gets a black cover of its own that ends
// the program on the saver window's mouse rule, measured in the cover.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/monitors.h"
#include "saver/cover_host.h"
#include "saver/mouse_rule.h"

namespace vantrel {

struct CoverArea {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;

    friend bool operator==(const CoverArea&, const CoverArea&) = default;
};

// One cover for each monitor that the primary one does not contain, in the
// order of the list: a monitor inside the primary's area (a mirrored one), a
// second report of an area already covered, an empty area and one too large
// for 32-bit sizes get none. The primary is the monitor marked so, or else
// the one whose top-left corner is (0, 0); a list without either is covered
// whole.
std::vector<CoverArea> PlanCovers(const std::vector<MonitorArea>& monitors);

// After the displays changed, the covers standing (their areas, in order)
// against the plan for the monitors there are now: a cover whose area is
// planned again stays, with its mouse rule's first position; one whose
// monitor has gone, moved or taken another size goes; and every planned
// area that no cover stands on gets a new one. An empty list (the platform
// could not tell) leaves every cover standing.
struct CoverChange {
    std::vector<bool> Keep;      // one for each standing cover
    std::vector<CoverArea> Make; // in the plan's order
    friend bool operator==(const CoverChange&, const CoverChange&) = default;
};
CoverChange PlanCoverChange(const std::vector<CoverArea>& standing, const std::vector<MonitorArea>& monitors);

// The input of one cover: a press ends the program; a movement ends it by
// the saver window's rule, with a first position of its own.
class CoverForm {
public:
    CoverForm(CoverHost& host, bool testRun);

    void OnPointerDown();
    void OnPointerMove(float x, float y);

    const MouseState& Mouse() const { return m_mouse; }

private:
    CoverHost& m_host;
    bool m_testRun;
    MouseState m_mouse;
};

}
