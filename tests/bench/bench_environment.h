// What a benchmark is told through its environment: the reference program
// to measure beside this build, the folders of pictures to scan.
#pragma once

#include <windows.h>

#include <string>

namespace vantrel::bench {

// The variable's value; empty when it is not set or longer than the
// benchmarks' paths are.
inline std::wstring Environment(const wchar_t* name)
{
    wchar_t value[1024] {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

}
