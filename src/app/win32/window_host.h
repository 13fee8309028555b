// What every window of the program shares: its class, the procedure that
// routes its messages to its host, its owner there, and a pump's dispatch.
#pragma once

#include <windows.h>

namespace vantrel::win32 {

template<typename Host>
LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

// The class of a host's windows: what it gives them beyond the routing to
// the host and the arrow pointer.
struct HostClass {
    const wchar_t* Name = nullptr;
    UINT Style = 0;
    WORD Icon = 0; // an icon resource of the program, at the system's two icon sizes; 0 for none
    HBRUSH Background = nullptr;
};

// A host's window as CreateWindowExW makes it.
struct HostWindowShape {
    DWORD ExStyle = 0;
    const wchar_t* Title = L"";
    DWORD Style = WS_POPUP;
    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    HWND Owner = nullptr;
};

namespace detail {

inline HICON LoadIconResource(HINSTANCE instance, WORD icon, int widthMetric, int heightMetric) noexcept
{
    return static_cast<HICON>(LoadImageW(instance, MAKEINTRESOURCEW(icon), IMAGE_ICON, GetSystemMetrics(widthMetric),
        GetSystemMetrics(heightMetric), LR_DEFAULTCOLOR));
}

// Registers the class unless it is registered already.
inline bool RegisterHostClassOnce(HINSTANCE instance, const HostClass& hostClass, WNDPROC windowProc) noexcept
{
    WNDCLASSEXW windowClass {};
    if (GetClassInfoExW(instance, hostClass.Name, &windowClass))
        return true;
    windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = hostClass.Style;
    windowClass.lpfnWndProc = windowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.hbrBackground = hostClass.Background;
    windowClass.lpszClassName = hostClass.Name;
    if (hostClass.Icon) {
        windowClass.hIcon = LoadIconResource(instance, hostClass.Icon, SM_CXICON, SM_CYICON);
        windowClass.hIconSm = LoadIconResource(instance, hostClass.Icon, SM_CXSMICON, SM_CYSMICON);
    }
    return RegisterClassExW(&windowClass) != 0;
}

}

// Makes the host's window, its class registered first if need be; from its
// first message on, the window is the host's m_window and its messages go
// to the host. False when the window could not be made.
template<typename Host>
bool CreateHostWindow(Host& host, const HostClass& hostClass, const HostWindowShape& shape) noexcept
{
    HINSTANCE instance = GetModuleHandleW(nullptr);
    if (!detail::RegisterHostClassOnce(instance, hostClass, &RouteToHost<Host>))
        return false;
    return CreateWindowExW(shape.ExStyle, hostClass.Name, shape.Title, shape.Style, shape.Left, shape.Top, shape.Width,
               shape.Height, shape.Owner, nullptr, instance, &host)
        != nullptr;
}

// A host's window, from its WM_NCCREATE to its WM_NCDESTROY, destroyed once:
// by the system (a parent that goes, DestroyWindow elsewhere), whereupon it
// is forgotten, or else by Destroy or the owner's end. Destroying sends the
// window its last messages while its object is being torn down, and the
// form the object talks to may be gone already; so the window is detached
// from its object first, and those messages get the default handling.
class HostWindow {
public:
    HostWindow() = default;
    HostWindow(const HostWindow&) = delete;
    HostWindow& operator=(const HostWindow&) = delete;
    ~HostWindow() { Destroy(); }

    operator HWND() const noexcept { return m_handle; }
    HWND Get() const noexcept { return m_handle; }

    void Destroy() noexcept
    {
        const HWND window = m_handle;
        if (!window)
            return;
        Forget();
        DestroyWindow(window);
    }

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;

    void Attach(HWND window, void* host) noexcept
    {
        m_handle = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    void Forget() noexcept
    {
        SetWindowLongPtrW(m_handle, GWLP_USERDATA, 0);
        m_handle = nullptr;
    }

    HWND m_handle = nullptr;
};

// The window procedure of a host class. From WM_NCCREATE on, the host's
// m_window (a HostWindow) is the window and the host gets every message
// until WM_NCDESTROY: WM_PAINT goes to the host's OnPaint if it has one,
// which paints every pixel of the client area, so that nothing is erased
// first; every other message to its HandleMessage. Nothing but its result
// leaves a window procedure: a handler that throws ends the program here. A
// host declares this function its friend.
template<typename Host>
LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept
{
    if (message == WM_NCCREATE) {
        auto* host = static_cast<Host*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        host->m_window.Attach(window, host);
    }
    auto* host = reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!host)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        host->m_window.Forget();
        return DefWindowProcW(window, message, wParam, lParam);
    }
    if constexpr (requires { host->OnPaint(); }) {
        if (message == WM_PAINT) {
            host->OnPaint();
            return 0;
        }
        if (message == WM_ERASEBKGND)
            return 1;
    }
    return host->HandleMessage(message, wParam, lParam);
}

// Dispatches a message a host's event pump took from the queue; a WM_QUIT
// is put back for the message loop, and false tells the pump to stop.
inline bool DispatchPumpedMessage(const MSG& message) noexcept
{
    if (message.message == WM_QUIT) {
        PostQuitMessage(static_cast<int>(message.wParam));
        return false;
    }
    TranslateMessage(&message);
    DispatchMessageW(&message);
    return true;
}

}
