// The black cover of a monitor beside the primary one: the Windows host of
// CoverForm, and the making of a cover for every such monitor.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "app/win32/window_host.h"
#include "platform/monitors.h"
#include "saver/cover_form.h"
#include "saver/cover_host.h"

namespace vantrel::win32 {

// A borderless topmost popup without a task bar entry and without a title
// (the saver window's title stays the only one of the program), whose mouse
// input goes to its CoverForm; the form's end of the program ends the
// saver's process.
class CoverWindow final : public CoverHost {
public:
    CoverWindow() = default;
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    // Creates the window over area and shows it topmost without activating
    // it; the form gets its mouse input.
    bool Create(CoverForm& form, const CoverArea& area);
    HWND Handle() const { return m_window; }

    void EndProgram() noexcept override;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CoverForm* m_form = nullptr;
    HostWindow m_window;
};

// A cover and its form, as the saver's start-up keeps them.
struct LoadedCover {
    CoverArea Area;
    std::unique_ptr<CoverForm> Form;
    std::unique_ptr<CoverWindow> Window; // last: it goes before the form it talks to
};

// The covers of every monitor of the list that the primary's does not
// contain, each ending the program at once. Made before the saver window at
// start, which then stays above them; after a display change the saver
// window follows them again and is then made topmost again.
// testRun as for the saver window.
class MonitorCovers {
public:
    MonitorCovers(MonitorList& monitors, bool testRun);
    MonitorCovers(const MonitorCovers&) = delete;
    MonitorCovers& operator=(const MonitorCovers&) = delete;

    // Covers the monitors as the list reports them now: a cover whose area is
    // planned again stays as it is, the others go, and each planned area
    // that none stands on gets a new cover (one that cannot be made is left
    // out, and is tried again at the next change).
    void Follow();
    const std::vector<LoadedCover>& Covers() const { return m_covers; }

private:
    MonitorList& m_monitors;
    bool m_testRun;
    std::vector<LoadedCover> m_covers;
};

}
