// The black cover of a monitor beside the primary one: a borderless topmost
// popup without a task bar entry and without a title (the saver window's
// title stays the only one of the program), whose mouse input goes to its
// CoverForm; the form's end of the program ends the saver's process.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "app/win32/window_host.h"
#include "saver/cover_host.h"
#include "platform/monitors.h"
#include "saver/cover_form.h"

namespace vantrel::win32 {

class CoverWindow final : public CoverHost {
public:
    // testRun as for the saver window.
    explicit CoverWindow(bool testRun);
    CoverWindow(const CoverWindow&) = delete;
    CoverWindow& operator=(const CoverWindow&) = delete;

    // Creates the window over area and shows it topmost without activating it.
    bool Create(const CoverArea& area);
    HWND Handle() const { return m_window; }

    void EndProgram() override;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    CoverForm m_form;
    HostWindow m_window; // last: it goes before the form it talks to
};

// A cover for every monitor of the list that the primary's does not contain,
// each ending the program at once; made before the saver window, which then
// stays above them.
std::vector<std::unique_ptr<CoverWindow>> CoverOtherMonitors(MonitorList& monitors, bool testRun);

}
