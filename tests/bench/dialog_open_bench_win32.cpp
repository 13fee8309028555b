// Time from starting Vantrel.scr /c to its settings dialog on the screen
// with its list filled, with a picture folder of 32766 and one of 32767
// JPEG files (the most the list holds), beside the same start with an empty
// folder. Prints the median of a few starts of each and their ratio, for the
// reference program given by VANTREL_REFERENCE_PROGRAM (a build of the code
// before the start scanned once and filled the list in its own order;
// "before") beside this build's ("after"), the starts of both taken in turn
// in this run, so that both see the same load on the machine.
//
// The folders are those of the scan benchmark: VANTREL_SCAN_FOLDERS names a
// folder holding sub-folders "32766" and "32767".
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_clock.h"

#include "support/settings_file_builder.h"

namespace {

using vantrel::bench::Median;
using vantrel::bench::Seconds;
using vantrel::test::SettingsFileBuilder;
using vantrel::test::SettingsKey;

constexpr int Repeats = 5;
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
    const std::wstring folder
        = std::wstring(temp) + L"vantrel-dialog-bench-" + std::to_wstring(GetCurrentProcessId()) + L"-" + name;
    CreateDirectoryW(folder.c_str(), nullptr);
    return folder;
}

// The settings file: the folder key with the folder, every other key at its
// default.
void WriteSettings(const std::wstring& programFolder, const std::wstring& pictureFolder)
{
    const std::string bytes
        = SettingsFileBuilder()
              .Section()
              .Value(SettingsKey::ImageFolder, std::string(pictureFolder.begin(), pictureFolder.end()))
              .Bytes();
    const HANDLE file
        = CreateFileW((programFolder + L"\\Vantrel.ini").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return;
    DWORD written = 0;
    WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
    CloseHandle(file);
}

// Seconds from the start of the process to its dialog being visible; a
// negative value when it did not appear in time. listed: the entries its
// list holds then.
double OpenOnce(const std::wstring& program, int& listed)
{
    listed = -1;
    std::wstring commandLine = L"\"" + program + L"\" /c";
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION process {};
    const double start = Seconds();
    if (!CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    double shown = -1;
    while (Seconds() - start < TimeoutMs / 1000.0) {
        const HWND window = FindWindowW(nullptr, DialogTitle);
        if (window && IsWindowVisible(window)) {
            shown = Seconds() - start;
            if (const HWND list = FindWindowExW(window, nullptr, L"LISTBOX", nullptr))
                listed = static_cast<int>(SendMessageW(list, LB_GETCOUNT, 0, 0));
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
    wchar_t reference[MAX_PATH] {};
    const bool withReference = GetEnvironmentVariableW(L"VANTREL_REFERENCE_PROGRAM", reference, MAX_PATH) > 0;
    if (!withReference)
        std::printf("VANTREL_REFERENCE_PROGRAM is not set: no \"before\" figures\n");

    const std::wstring empty = TempFolder(L"empty");
    // The programs, each a copy in a folder of its own with its settings file.
    struct Program {
        const char* name;
        std::wstring folder;
        std::wstring file;
    };
    std::vector<Program> programs;
    if (withReference)
        programs.push_back({ "before", TempFolder(L"before"), reference });
    programs.push_back({ "after", TempFolder(L"after"), ModuleFolder() + L"\\Vantrel.scr" });
    for (Program& program : programs) {
        const std::wstring copy = program.folder + L"\\Vantrel.scr";
        CopyFileW(program.file.c_str(), copy.c_str(), FALSE);
        program.file = copy;
    }

    const std::wstring folders[3] = { empty, std::wstring(root) + L"\\32766", std::wstring(root) + L"\\32767" };
    const char* names[3] = { "empty folder", "32766 pictures", "32767 pictures" };
    // times[program][folder], the starts taken in turn.
    std::vector<std::vector<std::vector<double>>> times(programs.size(), std::vector<std::vector<double>>(3));
    std::vector<std::vector<int>> listed(programs.size(), std::vector<int>(3, -1));
    for (int i = 0; i < Repeats; ++i)
        for (int f = 0; f < 3; ++f)
            for (std::size_t p = 0; p < programs.size(); ++p) {
                WriteSettings(programs[p].folder, folders[f]);
                times[p][static_cast<std::size_t>(f)].push_back(
                    OpenOnce(programs[p].file, listed[p][static_cast<std::size_t>(f)]));
            }
    std::vector<std::vector<double>> medians(programs.size(), std::vector<double>(3));
    for (int f = 0; f < 3; ++f)
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::vector<double>& starts = times[p][static_cast<std::size_t>(f)];
            medians[p][static_cast<std::size_t>(f)] = Median(starts);
            std::printf("/c to visible dialog, %-6s %-15s: median %.3f s of", programs[p].name, names[f],
                medians[p][static_cast<std::size_t>(f)]);
            for (double t : starts)
                std::printf(" %.3f", t);
            std::printf(" (%d listed)\n", listed[p][static_cast<std::size_t>(f)]);
        }
    std::printf("/c to the visible dialog with its list filled        before       after\n");
    for (int f = 0; f < 3; ++f) {
        std::printf("  %-50s", (std::string(names[f]) + " (s)").c_str());
        if (!withReference)
            std::printf("%12s", "-");
        for (std::size_t p = 0; p < programs.size(); ++p)
            std::printf("%12.3f", medians[p][static_cast<std::size_t>(f)]);
        std::printf("\n");
    }
    // The fastest start of each: the least the machine's other work added.
    for (int f = 0; f < 3; ++f) {
        std::printf("  %-50s", (std::string(names[f]) + ", fastest start (s)").c_str());
        if (!withReference)
            std::printf("%12s", "-");
        for (std::size_t p = 0; p < programs.size(); ++p) {
            const std::vector<double>& starts = times[p][static_cast<std::size_t>(f)];
            std::printf("%12.3f", *std::min_element(starts.begin(), starts.end()));
        }
        std::printf("\n");
    }
    for (int f = 1; f < 3; ++f) {
        std::printf("  %-50s", (std::string(names[f]) + " / empty folder").c_str());
        if (!withReference)
            std::printf("%12s", "-");
        for (std::size_t p = 0; p < programs.size(); ++p)
            std::printf("%12.1f", medians[p][0] > 0 ? medians[p][static_cast<std::size_t>(f)] / medians[p][0] : 0.0);
        std::printf("\n");
    }

    for (const Program& program : programs) {
        DeleteFileW((program.folder + L"\\Vantrel.ini").c_str());
        DeleteFileW(program.file.c_str());
        RemoveDirectoryW(program.folder.c_str());
    }
    RemoveDirectoryW(empty.c_str());
    return 0;
}
