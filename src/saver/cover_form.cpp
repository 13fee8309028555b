// The covers of the monitors beside the primary one, and their mouse rule.
#include "saver/cover_form.h"

#include <algorithm>
#include <cstdint>

namespace vantrel {

namespace {

// Decides which areas beside the primary monitor need a cover, and ends the program on a cover's
// mouse input. PlanCovers turns the monitor list into areas, and PlanCoverChange compares such a
// plan with the covers already standing; both only compute, so the caller does the making and
// removing. A CoverForm acts solely through its host, at once on a button press and on movement
// when ApplyMouseMove says so.
bool IsEmpty(const MonitorArea& area) { return area.Right <= area.Left || area.Bottom <= area.Top; }

bool Contains(const MonitorArea& outer, const MonitorArea& inner)
{
    return inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right
        && inner.Bottom <= outer.Bottom;
}

const MonitorArea* FindPrimary(const std::vector<MonitorArea>& monitors)
{
    for (const MonitorArea& monitor : monitors)
        if (monitor.Primary && !IsEmpty(monitor))
            return &monitor;
    // With no usable monitor marked primary, the one at the origin stands in. If that is missing
    // too, the result is null and every area counts as beside the primary.
    for (const MonitorArea& monitor : monitors)
        if (monitor.Left == 0 && monitor.Top == 0 && !IsEmpty(monitor))
            return &monitor;
    return nullptr;
}

}

std::vector<CoverArea> PlanCovers(const std::vector<MonitorArea>& monitors)
{
    const MonitorArea* primary = FindPrimary(monitors);
    std::vector<CoverArea> covers;
    for (const MonitorArea& monitor : monitors) {
        // The primary contains itself, so this test skips it as well. A monitor that only partly
        // overlaps it still gets a cover of its full area.
        if (IsEmpty(monitor) || (primary && Contains(*primary, monitor)))
            continue;
        // In 64 bits, so that no area the platform reports can overflow them.
        const std::int64_t width = std::int64_t { monitor.Right } - monitor.Left;
        const std::int64_t height = std::int64_t { monitor.Bottom } - monitor.Top;
        if (width > INT32_MAX || height > INT32_MAX)
            continue;
        const CoverArea cover { monitor.Left, monitor.Top, static_cast<std::int32_t>(width),
            static_cast<std::int32_t>(height) };
        // Monitors showing the same area share one cover.
        if (std::find(covers.begin(), covers.end(), cover) == covers.end())
            covers.push_back(cover);
    }
    return covers;
}

CoverChange PlanCoverChange(const std::vector<CoverArea>& standing, const std::vector<MonitorArea>& monitors)
{
    CoverChange change;
    // A list the platform could not give says nothing of the monitors.
    if (monitors.empty()) {
        change.Keep.assign(standing.size(), true);
        return change;
    }
    const std::vector<CoverArea> planned = PlanCovers(monitors);
    // Keep has one entry for each standing cover, in the same order. Areas must match exactly, so
    // a monitor that was resized drops its old cover here and gets a new one in Make.
    for (const CoverArea& cover : standing)
        change.Keep.push_back(std::find(planned.begin(), planned.end(), cover) != planned.end());
    for (const CoverArea& area : planned)
        if (std::find(standing.begin(), standing.end(), area) == standing.end())
            change.Make.push_back(area);
    return change;
}

CoverForm::CoverForm(CoverHost& host, bool testRun)
    : m_host(host)
    , m_testRun(testRun)
{
}

void CoverForm::OnPointerDown() { m_host.EndProgram(); }

void CoverForm::OnPointerMove(float x, float y)
{
    if (ApplyMouseMove(m_mouse, m_testRun, x, y) == MouseVerdict::End)
        m_host.EndProgram();
}

}
