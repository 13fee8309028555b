// Runs the calling thread without DPI awareness while the owner lives:
// windows created meanwhile are laid out in 96-DPI pixels and scaled by the
// system on a scaled display. The thread's previous context comes back at
// the end.
#pragma once

#include <windows.h>

namespace vantrel::win32 {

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

}
