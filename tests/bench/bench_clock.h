// The benchmarks' clock and their summary of repeated timings.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

namespace vantrel::bench {

// Seconds from an arbitrary start, steady.
inline double Seconds()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The middle value (the upper of the two middle ones for an even count); 0
// for none.
inline double Median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

}
