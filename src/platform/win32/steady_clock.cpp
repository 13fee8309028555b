// The steady clock on the system's performance counter.
#include "platform/win32/steady_clock.h"

#include <windows.h>

namespace vantrel::win32 {

double SteadyMilliseconds()
{
    LARGE_INTEGER now {};
    LARGE_INTEGER frequency {};
    QueryPerformanceCounter(&now);
    QueryPerformanceFrequency(&frequency);
    // Multiplying as doubles before dividing keeps the fractions: 25,000 ticks at 10,000,000 a
    // second give 2.5. A zero frequency skips the division.
    return frequency.QuadPart > 0 ? 1000.0 * static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart)
                                  : 0;
}

}
