// The calling thread's DPI awareness and hosting, for the windows it makes.
#pragma once

#include <windows.h>

namespace vantrel::win32 {

// Runs the calling thread without DPI awareness while the owner lives:
// windows created meanwhile are laid out in 96-DPI pixels and scaled by the
// system on a scaled display. The thread's previous context comes back at
// the end.
class ThreadDpiUnaware {
public:
    ThreadDpiUnaware()
        : m_previous(SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_UNAWARE))
    {
    }
    ThreadDpiUnaware(const ThreadDpiUnaware&) = delete;
    ThreadDpiUnaware& operator=(const ThreadDpiUnaware&) = delete;
    ~ThreadDpiUnaware()
    {
        if (m_previous)
            SetThreadDpiAwarenessContext(m_previous);
    }

private:
    DPI_AWARENESS_CONTEXT m_previous;
};

// Mixed DPI hosting for the windows the calling thread makes while the
// owner lives: they may be made and re-parented across DPI awareness, each
// scaled by the system on its own. (Whether a parent of another process
// takes a child of another awareness is up to that parent's thread too.)
// Windows 10 has it from version 1803 on, and so does Wine 10; where the
// system has no such function (older systems, Wine 8) nothing changes. The thread's previous
// behaviour comes back at the end.
class ThreadMixedDpiHosting {
public:
    ThreadMixedDpiHosting()
        : m_set(HostingFunction())
        , m_previous(m_set ? m_set(DPI_HOSTING_BEHAVIOR_MIXED) : DPI_HOSTING_BEHAVIOR_INVALID)
    {
    }
    ThreadMixedDpiHosting(const ThreadMixedDpiHosting&) = delete;
    ThreadMixedDpiHosting& operator=(const ThreadMixedDpiHosting&) = delete;
    ~ThreadMixedDpiHosting()
    {
        if (m_set && m_previous != DPI_HOSTING_BEHAVIOR_INVALID)
            m_set(m_previous);
    }

private:
    using SetHosting = DPI_HOSTING_BEHAVIOR(WINAPI*)(DPI_HOSTING_BEHAVIOR);

    static SetHosting HostingFunction()
    {
        const HMODULE user32 = GetModuleHandleW(L"user32.dll");
        if (!user32)
            return nullptr;
        // Through the generic function type, which matches every other.
        const auto generic = reinterpret_cast<void (*)()>(GetProcAddress(user32, "SetThreadDpiHostingBehavior"));
        return reinterpret_cast<SetHosting>(generic);
    }

    SetHosting m_set;
    DPI_HOSTING_BEHAVIOR m_previous;
};

// Runs the calling thread in the DPI awareness of another window, which may
// belong to another process, from now until the thread's awareness is next
// set; false when that window's awareness cannot be had or taken.
inline bool TakeWindowDpiAwareness(HWND window)
{
    const DPI_AWARENESS_CONTEXT awareness = GetWindowDpiAwarenessContext(window);
    return awareness && SetThreadDpiAwarenessContext(awareness);
}

}
