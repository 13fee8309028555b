// What every window of the program shares: its class, registered once per
// process, and a window procedure that hands each message to the object
// that created the window (the creation parameter of CreateWindowExW).
#pragma once

#include <windows.h>

namespace vantrel::win32 {

// Registers the class unless it is registered already; the size, instance
// and name fields of windowClass are filled in here.
inline bool RegisterWindowClassOnce(HINSTANCE instance, const wchar_t* name, WNDCLASSEXW windowClass)
{
    WNDCLASSEXW existing {};
    if (GetClassInfoExW(instance, name, &existing))
        return true;
    windowClass.cbSize = sizeof(windowClass);
    windowClass.hInstance = instance;
    windowClass.lpszClassName = name;
    return RegisterClassExW(&windowClass) != 0;
}

// The window procedure of a host class. From WM_NCCREATE on, the host's
// m_window is the window and its HandleMessage gets every message; after
// WM_NCDESTROY the window is forgotten, so the host never destroys it twice.
// A host declares this function its friend.
template<typename Host>
LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE) {
        auto* host = static_cast<Host*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
        host->m_window = window;
        SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(host));
    }
    auto* host = reinterpret_cast<Host*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!host)
        return DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        host->m_window = nullptr;
        return DefWindowProcW(window, message, wParam, lParam);
    }
    return host->HandleMessage(message, wParam, lParam);
}

}
