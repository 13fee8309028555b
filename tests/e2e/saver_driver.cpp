// Drives the real Vantrel.scr from a test: starts it in a folder of its
// own, reads the screen, moves and clicks the mouse, ends it.
#include "e2e/saver_driver.h"

#include <cstdlib>
#include <string>

#include "platform/win32/gdi.h"

namespace vantrel::e2e {

namespace {

// Cuts the test executable's own path at its last backslash, so the result has no trailing one:
// C:\build\tests.exe gives C:\build. Vantrel.scr is expected beside it.
std::wstring ModuleFolder()
{
    wchar_t path[MAX_PATH] {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder = path;
    return folder.substr(0, folder.find_last_of(L'\\'));
}

// Works depth first, because RemoveDirectoryW removes only an empty directory: the contents go
// first, then the folder itself. Failures are passed over, so whatever cannot be deleted stays
// behind.
void RemoveTree(const std::wstring& folder)
{
    WIN32_FIND_DATAW entry;
    HANDLE find = FindFirstFileW((folder + L"\\*").c_str(), &entry);
    if (find != INVALID_HANDLE_VALUE) {
        do {
            const std::wstring name = entry.cFileName;
            // Following these two entries would recurse into the same folder for ever, or climb
            // into its parent.
            if (name == L"." || name == L"..")
                continue;
            const std::wstring path = folder + L"\\" + name;
            // DeleteFileW refuses a read-only file, so the attributes are reset first.
            SetFileAttributesW(path.c_str(), FILE_ATTRIBUTE_NORMAL);
            if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                RemoveTree(path);
            else
                DeleteFileW(path.c_str());
        } while (FindNextFileW(find, &entry));
        // The search handle must be closed before the folder is removed, since an open one can
        // keep the directory in place.
        FindClose(find);
    }
    RemoveDirectoryW(folder.c_str());
}

}

SaverFolder::SaverFolder()
{
    static int counter = 0;
    wchar_t temp[MAX_PATH] {};
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test programs running side by side apart, and the counter the folders
    // within one of them: process 812 gets vantrel-e2e-812-1, then vantrel-e2e-812-2.
    m_path = std::wstring(temp) + L"vantrel-e2e-" + std::to_wstring(GetCurrentProcessId()) + L"-"
        + std::to_wstring(++counter);
    CreateDirectoryW(m_path.c_str(), nullptr);
    // Program() is built from m_path, which therefore has to be set by now.
    CopyFileW((ModuleFolder() + L"\\Vantrel.scr").c_str(), Program().c_str(), FALSE);
}

SaverFolder::~SaverFolder() { RemoveTree(m_path); }

SaverProcess::SaverProcess(const std::wstring& program, const std::wstring& argumentText)
{
    // The quotes keep a path with spaces together as the first argument.
    std::wstring commandLine = L"\"" + program + L"\"";
    if (!argumentText.empty())
        commandLine += L" " + argumentText;
    STARTUPINFOW startup {};
    startup.cb = sizeof(startup);
    PROCESS_INFORMATION info {};
    // CreateProcessW may write into the command line, hence the writable buffer. When it fails,
    // both handles stay null and Started() is false.
    if (CreateProcessW(
            program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info)) {
        m_process = info.hProcess;
        m_thread = info.hThread;
    }
}

SaverProcess::~SaverProcess()
{
    if (m_process) {
        if (!WaitForExit(0)) {
            TerminateProcess(m_process, 1);
            // TerminateProcess returns before the process is gone. Waiting here lets a SaverFolder
            // destroyed afterwards delete the program file, which cannot be deleted while it runs.
            WaitForSingleObject(m_process, 5000);
        }
        CloseHandle(m_thread);
        CloseHandle(m_process);
    }
}

bool SaverProcess::WaitForExit(DWORD timeoutMs) const
{
    // A timeout of 0 only polls. Without a process this is false at once, which is why Running()
    // also asks Started().
    return m_process && WaitForSingleObject(m_process, timeoutMs) == WAIT_OBJECT_0;
}

HWND WaitForWindow(const wchar_t* title, DWORD timeoutMs)
{
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    for (;;) {
        HWND window = FindWindowW(nullptr, title);
        if (window && IsWindowVisible(window))
            return window;
        // Tested after the search, so even a timeout of 0 looks once.
        if (GetTickCount64() >= end)
            return nullptr;
        Sleep(50);
    }
}

bool WindowAppearsBeforeExit(const SaverProcess& process, const wchar_t* title, DWORD timeoutMs)
{
    bool seen = false;
    const ULONGLONG end = GetTickCount64() + timeoutMs;
    // The 25 ms wait for the exit also paces the search. Hidden windows count here, unlike in
    // WaitForWindow.
    while (!process.WaitForExit(25) && GetTickCount64() < end)
        seen = seen || FindWindowW(nullptr, title) != nullptr;
    return seen;
}

int WineMajorVersion()
{
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    if (!ntdll)
        return 0;
    // Through the generic function type, which matches every other.
    const auto generic = reinterpret_cast<void (*)()>(GetProcAddress(ntdll, "wine_get_version"));
    // Only Wine's ntdll exports this function, so its absence means Windows.
    if (!generic)
        return 0;
    const char* version = reinterpret_cast<const char* (*)()>(generic)();
    // atoi stops at the first dot: "10.0" gives 10.
    return version ? std::atoi(version) : 0;
}

ScreenPixels CaptureScreen() { return CaptureArea(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN)); }

ScreenPixels CaptureArea(int left, int top, int width, int height)
{
    ScreenPixels shot;
    shot.Width = width;
    shot.Height = height;
    const win32::WindowDc screen { nullptr };
    const win32::MemoryDc memory { CreateCompatibleDC(screen.Get()) };
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = shot.Width;
    // A negative height makes the bitmap top-down, so row 0 comes first as At() expects.
    info.bmiHeader.biHeight = -shot.Height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    const win32::Bitmap bitmap { CreateDIBSection(screen.Get(), &info, DIB_RGB_COLORS, &bits, nullptr, 0) };
    if (!bitmap || !bits || !memory)
        return shot;
    const win32::Selection selected { memory.Get(), bitmap.Get() };
    BitBlt(memory.Get(), 0, 0, shot.Width, shot.Height, screen.Get(), left, top, SRCCOPY);
    // GDI may batch drawing calls; the copy must be finished before the bits are read directly.
    GdiFlush();
    const auto* pixels = static_cast<const std::uint32_t*>(bits);
    shot.Pixels.assign(pixels, pixels + static_cast<std::size_t>(shot.Width) * shot.Height);
    // The top byte of a 32-bit BI_RGB pixel carries no colour. Clearing it lets tests compare
    // whole values.
    for (auto& p : shot.Pixels)
        p &= 0x00FFFFFFu;
    return shot;
}

namespace {

// Absolute coordinates are 0..65535 over the primary screen; this value
// lands on the wanted pixel under the platform's mapping.
LONG Normalised(int pixel, int size) { return static_cast<LONG>((pixel * 65536LL + size - 1) / size); }

void SendMouse(DWORD flags, int x, int y)
{
    INPUT input {};
    input.type = INPUT_MOUSE;
    // Rounding up matters: on a screen 1000 wide, pixel 1 becomes 66, which maps back to 1.007 and
    // so pixel 1, while 65 would give 0.99 and land on pixel 0.
    input.mi.dx = Normalised(x, GetSystemMetrics(SM_CXSCREEN));
    input.mi.dy = Normalised(y, GetSystemMetrics(SM_CYSCREEN));
    input.mi.dwFlags = flags | MOUSEEVENTF_ABSOLUTE;
    SendInput(1, &input, sizeof(input));
}

}

void MoveMouse(int x, int y) { SendMouse(MOUSEEVENTF_MOVE, x, y); }

void Click(int x, int y)
{
    // The button events lack MOUSEEVENTF_MOVE, so their coordinates do not move the pointer; it
    // has to be in place first.
    MoveMouse(x, y);
    SendMouse(MOUSEEVENTF_LEFTDOWN, x, y);
    SendMouse(MOUSEEVENTF_LEFTUP, x, y);
}

void PressButton(DWORD downFlag, DWORD upFlag)
{
    INPUT inputs[2] {};
    for (INPUT& input : inputs)
        input.type = INPUT_MOUSE;
    inputs[0].mi.dwFlags = downFlag;
    inputs[1].mi.dwFlags = upFlag;
    SendInput(2, inputs, sizeof(INPUT));
}

void PressKey(WORD key, WORD modifier)
{
    std::vector<INPUT> inputs;
    auto add = [&](WORD vk, DWORD flags) {
        INPUT input {};
        input.type = INPUT_KEYBOARD;
        input.ki.wVk = vk;
        input.ki.dwFlags = flags;
        inputs.push_back(input);
    };
    // The modifier goes down first and up last: F4 with VK_MENU sends Alt down, F4 down, F4 up,
    // Alt up. One SendInput call keeps other input from slipping in between.
    if (modifier)
        add(modifier, 0);
    add(key, 0);
    add(key, KEYEVENTF_KEYUP);
    if (modifier)
        add(modifier, KEYEVENTF_KEYUP);
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

}
