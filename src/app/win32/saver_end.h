// How the saver ends: at once, by terminating its own process.
#pragma once

#include <windows.h>

namespace vantrel::win32 {

// A picture may be decoding on a worker thread at that moment; ExitProcess
// would stop that thread wherever it is and then run every library's detach
// code, which deadlocks when the stopped thread held a lock that code takes
// (a heap's or GDI's), leaving the saver on the screen. The saver has
// nothing to save or flush, so it skips the detach step.
[[noreturn]] inline void EndSaverProcess() noexcept
{
    TerminateProcess(GetCurrentProcess(), 0);
    ExitProcess(0);
}

}
