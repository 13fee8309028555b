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
    std::unique_ptr<CoverForm> Form;
    std::unique_ptr<CoverWindow> Window; // last: it goes before the form it talks to
};

// A cover for every monitor of the list that the primary's does not contain,
// each ending the program at once; made before the saver window, which then
// stays above them.
// testRun as for the saver window.
std::vector<LoadedCover> CoverOtherMonitors(MonitorList& monitors, bool testRun);

}
