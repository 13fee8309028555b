// The saver's window: made, its messages routed to ScreenForm, and each
// frame's changes of Display copied onto it.
#include "app/win32/screen_window.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

#include "app/win32/saver_end.h"
#include "app/win32/screen_window_options.h"
#include "core/resource_ids.h"
#include "platform/win32/screen_metrics.h"
#include "platform/win32/steady_clock.h"
#include "platform/win32/wide_text.h"
#include "saver/screen_form.h"

namespace vantrel::win32 {

namespace {

// A context of the window's own: each frame's repaint reuses it instead of
// setting up a fresh one (under Wine 8 that set-up rereads the X resource
// files twice per paint).
constexpr HostClass ScreenClass { .Name = L"VantrelScreenForm", .Style = CS_OWNDC, .Icon = VANTREL_ICON };
constexpr UINT FrameTimerIntervalMs = 1;

Rgb SystemWindowColour()
{
    const COLORREF colour = GetSysColor(COLOR_WINDOW);
    return MakeRgb(GetRValue(colour), GetGValue(colour), GetBValue(colour));
}

}

ScreenWindow::ScreenWindow()
    : ScreenWindow(std::nullopt, ScreenWindowOptions {})
{
}

ScreenWindow::ScreenWindow(ScreenTwips screen)
    : ScreenWindow(screen, ScreenWindowOptions {})
{
}

ScreenWindow::ScreenWindow(std::optional<ScreenTwips> screen, const ScreenWindowOptions& options)
    : m_screenOverride(screen)
    , m_naturalPicture(nullptr, options.NaturalPictureDecode)
    , m_queueLookFirst(options.QueueLookFirst)
    , m_displayStateCalls(options.DisplayState)
{
    // Every clear of Display restores from Backdrop's image itself, which only
    // the load step and a picture change draw into.
    m_display.ShareBackdrop(options.SharedBackdrop);
}

bool ScreenWindow::Create(ScreenForm& form)
{
    m_form = &form;
    // A tool window keeps the saver out of the task bar.
    if (!CreateHostWindow(*this, ScreenClass, { .ExStyle = WS_EX_TOOLWINDOW, .Title = Wide(ScreenFormTitle) }))
        return false;
    m_display.SetHost(m_window);
    m_display.GatherChanges();
    // NaturalPicture shows pictures over the system's window colour and holds the
    // sample picture from the start.
    m_naturalPicture.SetBackColour(SystemWindowColour());
    m_naturalPicture.LoadBuiltInPicture(VANTREL_SAMPLE_PICTURE);
    if (m_displayStateCalls.Register)
        m_displayState = PowerNotification(m_displayStateCalls.Register(m_window), m_displayStateCalls.Unregister);
    // A frame timer the system will not give leaves the window showing its
    // background and ending on the mouse, as it is made.
    static_cast<void>(StartFrameTimer());
    return true;
}

ScreenTwips ScreenWindow::Screen() noexcept { return m_screenOverride ? *m_screenOverride : ReadScreenTwips(); }

std::int32_t ScreenWindow::PrimaryDotsPerInch() noexcept
{
    return m_dotsPerInchOverride ? *m_dotsPerInchOverride : PrimaryMonitorDpi();
}

bool ScreenWindow::SetOuterSizePx(std::int32_t width, std::int32_t height) noexcept
{
    return SetWindowPos(m_window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

bool ScreenWindow::MoveTo(std::int32_t left, std::int32_t top) noexcept
{
    return SetWindowPos(m_window, nullptr, left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE) != FALSE;
}

void ScreenWindow::SetBackColour(Rgb colour) noexcept { m_backColour = colour; }

void ScreenWindow::RunWaitingEventsButFrameTick() noexcept
{
    // Most frames find nothing waiting: one look at the queue (which takes
    // in the input that has arrived, as a peek does) tells so, where the
    // loop below asks three times.
    if (m_queueLookFirst && HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0)
        return;
    // Timer ticks come after every other message. A frame tick at the head
    // of them is held so that the ones behind it (a slideshow tick) can run,
    // and is sent again at the end.
    MSG message;
    bool frameTickHeld = false;
    for (;;) {
        bool found = PeekMessageW(&message, nullptr, 0, WM_TIMER - 1, PM_REMOVE)
            || PeekMessageW(&message, nullptr, WM_TIMER + 1, UINT_MAX, PM_REMOVE);
        if (!found && PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_NOREMOVE)) {
            if (IsFrameTick(message) && frameTickHeld)
                break; // the frame timer again: no other tick is waiting before it
            found = PeekMessageW(&message, nullptr, WM_TIMER, WM_TIMER, PM_REMOVE);
            if (found && IsFrameTick(message)) {
                frameTickHeld = true;
                continue;
            }
        }
        if (!found || !DispatchPumpedMessage(message))
            break;
    }
    if (frameTickHeld)
        PostMessageW(m_window, WM_TIMER, FrameTimerId, 0);
}

bool ScreenWindow::IsFrameTick(const MSG& message) const
{
    return message.message == WM_TIMER && message.hwnd == m_window && message.wParam == FrameTimerId;
}

bool ScreenWindow::StartSlideshowTimer() noexcept
{
    return SetTimer(m_window, SlideshowTimerId, SlideshowTickMs, nullptr) != 0;
}

// KillTimer fails only for a timer that is not running.
void ScreenWindow::StopFrameTimer() noexcept { KillTimer(m_window, FrameTimerId); }

bool ScreenWindow::StartFrameTimer() noexcept
{
    return SetTimer(m_window, FrameTimerId, FrameTimerIntervalMs, nullptr) != 0;
}

void ScreenWindow::StopSlideshowTimer() noexcept
{
    KillTimer(m_window, SlideshowTimerId);
    m_slideshowPeriodShort = false;
}

bool ScreenWindow::ResumeSlideshowTimer(std::int32_t firstTickAfterMs) noexcept
{
    // SetTimer raises a time below its minimum (10 ms) to that minimum.
    const UINT first = static_cast<UINT>(std::clamp<std::int32_t>(firstTickAfterMs, 0, SlideshowTickMs));
    if (SetTimer(m_window, SlideshowTimerId, first, nullptr) == 0)
        return false;
    m_slideshowPeriodShort = first != SlideshowTickMs;
    return true;
}

std::int64_t ScreenWindow::MillisecondsNow() noexcept { return static_cast<std::int64_t>(SteadyMilliseconds()); }

// ShowWindow gives whether the window was visible before, not whether it
// failed; the paint that follows does.
bool ScreenWindow::ShowNormal() noexcept
{
    ShowWindow(m_window, SW_SHOWNORMAL);
    return UpdateWindow(m_window) != FALSE;
}

bool ScreenWindow::MakeTopmost() noexcept
{
    return SetWindowPos(m_window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOACTIVATE | SWP_NOMOVE | SWP_NOSIZE) != FALSE;
}

void ScreenWindow::EndProgram() noexcept { EndSaverProcess(); }

LRESULT ScreenWindow::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    ++m_dispatchDepth;
    const LRESULT result = OnMessage(message, wParam, lParam);
    // What the outermost handler drew reaches the screen in one transfer; a
    // handler inside a frame's event pump leaves that to the frame.
    if (--m_dispatchDepth == 0)
        Present();
    return result;
}

LRESULT ScreenWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        OnTimer(wParam);
        return 0;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN:
    case WM_XBUTTONDOWN:
        OnMouseDown();
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(lParam);
        return 0;
    case WM_POWERBROADCAST:
        if (wParam == PBT_POWERSETTINGCHANGE && lParam) {
            OnPowerSettingChange(*reinterpret_cast<const POWERBROADCAST_SETTING*>(lParam));
            return TRUE;
        }
        break;
    case WM_DISPLAYCHANGE:
    case WM_DPICHANGED:
        // The window is sized to the screen by the form, not to the
        // rectangle a new scale suggests.
        OnDisplayChange();
        return 0;
    case WM_DESTROY:
        // Nothing of the program is left to run once its window is gone.
        m_displayState.Reset();
        PostQuitMessage(0);
        return 0;
    case WM_SYSCOMMAND:
        // The saver has no close control and handles no key, Alt+F4 included.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            return 0;
        break;
    }
    return DefWindowProcW(m_window, message, wParam, lParam);
}

// Frames reach the screen through the window's own context right after the
// handler that drew them, without a round of invalidation and WM_PAINT;
// WM_PAINT still repaints whatever the system asks for.
void ScreenWindow::Present()
{
    const RECT area = m_display.TakeChanged();
    if (IsRectEmpty(&area) || !IsWindowVisible(m_window))
        return;
    const Dib& image = m_display.Image();
    const POINT origin = m_display.Origin();
    const WindowDc window { m_window };
    if (window.Get()) {
        BitBlt(window.Get(), area.left + origin.x, area.top + origin.y, area.right - area.left, area.bottom - area.top,
            image.Dc(), area.left, area.top, SRCCOPY);
    }
}

void ScreenWindow::OnPaint()
{
    PaintDc paint { m_window };
    const RECT& area = paint.Area();
    const Dib& image = m_display.Image();
    const POINT origin = m_display.Origin();
    if (image) {
        BitBlt(paint.Get(), area.left, area.top, area.right - area.left, area.bottom - area.top, image.Dc(),
            area.left - origin.x, area.top - origin.y, SRCCOPY);
    }
    // Whatever Display does not cover shows the window's back colour.
    const RECT covered { origin.x, origin.y, origin.x + image.Width(), origin.y + image.Height() };
    RECT client {};
    GetClientRect(m_window, &client);
    if (!image || covered.right < client.right || covered.bottom < client.bottom) {
        Brush back { CreateSolidBrush(RGB(m_backColour.r, m_backColour.g, m_backColour.b)) };
        RECT right { covered.right, client.top, client.right, client.bottom };
        RECT below { client.left, covered.bottom, covered.right, client.bottom };
        if (back) {
            FillRect(paint.Get(), image ? &right : &client, back.Get());
            if (image)
                FillRect(paint.Get(), &below, back.Get());
        }
    }
}

void ScreenWindow::OnTimer(WPARAM id)
{
    if (id == FrameTimerId && m_form)
        m_form->OnFrameTick();
    if (id == SlideshowTimerId && m_slideshowPeriodShort) {
        SetTimer(m_window, SlideshowTimerId, SlideshowTickMs, nullptr);
        m_slideshowPeriodShort = false;
    }
    if (id == SlideshowTimerId && m_form)
        m_form->OnSlideshowTick();
}

void ScreenWindow::OnMouseDown()
{
    if (m_form)
        m_form->OnPointerDown();
}

void ScreenWindow::OnMouseMove(LPARAM position)
{
    if (m_form)
        m_form->OnPointerMove(static_cast<float>(GET_X_LPARAM(position)), static_cast<float>(GET_Y_LPARAM(position)));
}

void ScreenWindow::OnDisplayChange()
{
    if (m_covers)
        m_covers->Follow();
    if (m_form)
        m_form->OnDisplayChange();
}

// The console display's state: a DWORD, 0 off, 1 on, 2 dimmed. Any other
// setting or value is not the display's and changes nothing.
void ScreenWindow::OnPowerSettingChange(const POWERBROADCAST_SETTING& setting)
{
    if (!m_form || !IsEqualGUID(setting.PowerSetting, GUID_CONSOLE_DISPLAY_STATE)
        || setting.DataLength != sizeof(DWORD))
        return;
    DWORD state = 0;
    std::memcpy(&state, setting.Data, sizeof(state));
    constexpr DisplayPower States[] = { DisplayPower::Off, DisplayPower::On, DisplayPower::Dimmed };
    if (state < std::size(States))
        m_form->OnDisplayPower(States[state]);
}

}
