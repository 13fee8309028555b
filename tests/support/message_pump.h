// The Windows-side tests' message loop: the thread's messages dispatched
// until a condition holds, or for a while, each with its bound.
#pragma once

#include <windows.h>

namespace vantrel::test {

// Dispatches the thread's messages until done() holds, looked at after every
// message; false when it still does not after some seconds.
template<typename Done>
bool PumpUntil(Done done)
{
    for (int round = 0; round < 1000 && !done(); ++round) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (!done() && PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
    return done();
}

// Dispatches the thread's messages for a while, as the message loop would.
inline void PumpFor(DWORD milliseconds)
{
    const ULONGLONG end = GetTickCount64() + milliseconds;
    while (GetTickCount64() < end) {
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            DispatchMessageW(&message);
    }
}

}
