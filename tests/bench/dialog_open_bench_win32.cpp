// Time from starting Vantrel.scr /c to its settings dialog on the screen,
// with a picture folder of 32767 JPEG files (scanned at start-up and again
// by the dialog's load step, which then lists every name), beside the same
// start with an empty folder. Prints the median of a few starts of each and
// their ratio.
//
// The folder of 32767 files is the one of the scan benchmark:
// VANTREL_SCAN_FOLDERS names a folder holding a sub-folder "32767".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench_clock.h"

#include "../support/settings_file_builder.h"

namespace {

using vantrel::bench::Seconds;
using vantrel::bench::Median;
using vantrel::test::SettingsFileBuilder;
using vantrel::test::SettingsKey;

constexpr int Repeats = 3;
constexpr wchar_t DialogTitle[] = L"Vantrelの設定";
constexpr DWORD TimeoutMs = 300000;

std::wstring ModuleFolder()
{
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

std::wstring TempFolder(const std::wstring& name)
{
    wchar_t temp[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temp);
    const std::wstring folder = std::wstring(temp) + L"vantrel-dialog-bench-" + std::to_wstring(GetCurrentProcessId())
        + L"-" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The settings file: the folder key with the folder, every other key at its
// default.
void WriteSettings(const std::wstring& programFolder, const std::wstring& pictureFolder)
{
    const std::string bytes = SettingsFileBuilder()
                                  .Section()
                                  .Value(SettingsKey::ImageFolder, std::string(pictureFolder.begin(), pictureFolder.end()))
                                  .Bytes();
    const HANDLE file = CreateFileW(
        (programFolder + L"\\Vantrel.ini").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Seconds from the start of the process to its dialog being visible; a
// negative value when it did not appear in time.
double OpenOnce(const std::wstring& program)
{
    std::wstring commandLine = L"\"" + program + L"\" /c";
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    const double start = Seconds();
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
            &process))
        return -1;
    double shown = -1;
    while (Seconds() - start < TimeoutMs / 1000.0) {
        const HWND window = FindWindowW(nullptr, DialogTitle);
        if (window && IsWindowVisible(window)) {
            shown = Seconds() - start;
            PostMessageW(window, WM_CLOSE, 0, 0);
            break;
        }
        if (WaitForSingleObject(process.hProcess, 1) == WAIT_OBJECT_0)
            break;
    }
    if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0) {
        TerminateProcess(process.hProcess, 1);
        WaitForSingleObject(process.hProcess, 5000);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return shown;
}

}

int main()
{
    wchar_t root[MAX_PATH] {};
    if (!GetEnvironmentVariableW(L"VANTREL_SCAN_FOLDERS", root, MAX_PATH)) {
        std::printf("VANTREL_SCAN_FOLDERS is not set: no folder of 32767 pictures to open the dialog on\n");
        return 0;
    }
    const std::wstring full = std::wstring(root) + L"\\32767";
    const std::wstring empty = TempFolder(L"empty");
    const std::wstring programFolder = TempFolder(L"program");
    const std::wstring program = programFolder + L"\\Vantrel.scr";
    CopyFileW((ModuleFolder() + L"\\Vantrel.scr").c_str(), program.c_str(), FALSE);

    double medians[2] {};
    const std::wstring folders[2] = { empty, full };
    const char* names[2] = { "empty folder", "32767 pictures" };
    for (int f = 0; f < 2; ++f) {
        WriteSettings(programFolder, folders[f]);
        std::vector<double> times;
        for (int i = 0; i < Repeats; ++i)
            times.push_back(OpenOnce(program));
        medians[f] = Median(times);
        std::printf("/c to visible dialog, %-15s: median %.3f s of", names[f], medians[f]);
        for (double t : times)
            std::printf(" %.3f", t);
        std::printf("\n");
    }
    if (medians[0] > 0 && medians[1] > 0)
        std::printf("ratio 32767 pictures / empty folder: %.1f\n", medians[1] / medians[0]);

    DeleteFileW((programFolder + L"\\Vantrel.ini").c_str());
    DeleteFileW(program.c_str());
    RemoveDirectoryW(programFolder.c_str());
    RemoveDirectoryW(empty.c_str());
    return 0;
}
