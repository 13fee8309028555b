// The benchmarks' clock: seconds from an arbitrary start, steady.
#pragma once

#include <chrono>

namespace vantrel::bench {

inline double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}
