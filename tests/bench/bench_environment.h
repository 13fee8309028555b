// What a benchmark is told through its environment: the reference program
// to measure beside this build, the folders of pictures to scan.
#pragma once

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace vantrel::bench {

// The variable's value; empty when it is not set or longer than the
// benchmarks' paths are.
inline std::wstring Environment(const wchar_t* name)
{
    wchar_t value[1024] {};
    const DWORD length = GetEnvironmentVariableW(name, value, 1024);
    return length > 0 && length < 1024 ? std::wstring(value, length) : std::wstring();
}

// A program a benchmark measures.
struct MeasuredProgram {
    const char* name;
    std::wstring file; // empty: the build's own Vantrel.scr
};

// The reference program ("before") when VANTREL_REFERENCE_PROGRAM names
// one, then this build's ("after"); a line says so when there is none.
inline std::vector<MeasuredProgram> ProgramsBeforeAndAfter()
{
    std::vector<MeasuredProgram> programs;
    const std::wstring reference = Environment(L"VANTREL_REFERENCE_PROGRAM");
    if (reference.empty())
        std::printf("VANTREL_REFERENCE_PROGRAM is not set: no \"before\" figures\n");
    else
        programs.push_back({ "before", reference });
    programs.push_back({ "after", L"" });
    return programs;
}

}
