// Runs row_decode_win32 on a file and reads its line.
#include "bench/platform_decode.h"

#include <windows.h>

#include <cstdio>

namespace vantrel::bench {

// Sends both output streams of the child process into one pipe, drains it until the child's end
// closes, then waits for the exit and parses the text.
std::optional<Decode> PlatformDecode(const std::wstring& file)
{
    SECURITY_ATTRIBUTES inherit { sizeof(inherit), nullptr, TRUE };
    HANDLE read = nullptr;
    HANDLE write = nullptr;
    if (!CreatePipe(&read, &write, &inherit, 0))
        return std::nullopt;
    // The pipe's ends were both created inheritable; the child should get only the write end.
    SetHandleInformation(read, HANDLE_FLAG_INHERIT, 0);
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = write;
    startup.hStdError = write;
    PROCESS_INFORMATION process {};
    std::wstring command = L"row_decode_win32.exe \"" + file + L"\"";
    const bool started
        = CreateProcessW(nullptr, command.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process);
    // While this copy stays open, ReadFile below would never see the pipe end.
    CloseHandle(write);
    std::string output;
    if (started) {
        char buffer[256];
        DWORD got = 0;
        while (ReadFile(read, buffer, sizeof(buffer), &got, nullptr) && got > 0)
            output.append(buffer, got);
        if (WaitForSingleObject(process.hProcess, 120000) != WAIT_OBJECT_0) {
            TerminateProcess(process.hProcess, 1);
            WaitForSingleObject(process.hProcess, 5000);
        }
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(read);
    Decode decode;
    // "decode 1.250 s, peak working set +8.5 MB" gives 1.25 and 8.5; "failed", or the empty output
    // of a failed start, gives no two values.
    if (std::sscanf(output.c_str(), "decode %lf s, peak working set +%lf MB", &decode.seconds, &decode.peakMb) != 2)
        return std::nullopt;
    return decode;
}

}
