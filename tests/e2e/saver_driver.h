// Drives the real Vantrel.scr from inside Windows (or Wine): starts it in a
// folder of its own, finds its windows, reads the screen's pixels and moves
// and clicks the mouse. Every wait has a timeout, and every process a test
// starts is ended when its owner goes away.
#pragma once

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

namespace vantrel::e2e {

inline constexpr wchar_t SaverTitle[] = L"Vantrel_main";
inline constexpr DWORD StartTimeoutMs = 20000;

// The major version of the Wine the test runs under (8 on Debian 12, 10 on
// Debian 13), for what one Wine does and another does not; 0 on Windows.
int WineMajorVersion();

// A folder under %TEMP% holding a fresh copy of Vantrel.scr; removed with
// everything in it when the owner goes away.
class SaverFolder {
public:
    SaverFolder();
    ~SaverFolder();
    SaverFolder(const SaverFolder&) = delete;
    SaverFolder& operator=(const SaverFolder&) = delete;

    const std::wstring& Path() const { return m_path; }
    std::wstring Program() const { return m_path + L"\\Vantrel.scr"; }
    std::wstring File(const std::wstring& name) const { return m_path + L"\\" + name; }

private:
    std::wstring m_path;
};

class SaverProcess {
public:
    // Starts program with the argument text after its quoted path.
    SaverProcess(const std::wstring& program, const std::wstring& argumentText);
    ~SaverProcess();
    SaverProcess(const SaverProcess&) = delete;
    SaverProcess& operator=(const SaverProcess&) = delete;

    bool Started() const { return m_process != nullptr; }
    DWORD Id() const { return m_process ? GetProcessId(m_process) : 0; }
    bool WaitForExit(DWORD timeoutMs) const;
    bool Running() const { return Started() && !WaitForExit(0); }

private:
    HANDLE m_process = nullptr;
    HANDLE m_thread = nullptr;
};

// Checks the condition every 50 ms until it holds; false when timeoutMs
// passed first.
template<typename Condition>
bool WaitFor(Condition condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(50);
    }
    return true;
}

// The visible top-level window with this title, waiting up to timeoutMs for it.
HWND WaitForWindow(const wchar_t* title, DWORD timeoutMs);

// Waits up to timeoutMs for the process to end, watching all the while for a
// top-level window with this title; whether one appeared.
bool WindowAppearsBeforeExit(const SaverProcess& process, const wchar_t* title, DWORD timeoutMs);

struct ScreenPixels {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint32_t> Pixels; // 0x00RRGGBB, rows top-down

    std::uint32_t At(int x, int y) const { return Pixels[static_cast<std::size_t>(y) * Width + x]; }
};

// A COLORREF as ScreenPixels holds colours, 0x00RRGGBB.
inline std::uint32_t Packed(COLORREF c)
{
    return static_cast<std::uint32_t>(GetRValue(c)) << 16 | static_cast<std::uint32_t>(GetGValue(c)) << 8
        | GetBValue(c);
}

// The primary screen; CaptureArea any part of the desktop, in virtual-screen
// pixels.
ScreenPixels CaptureScreen();
ScreenPixels CaptureArea(int left, int top, int width, int height);

void MoveMouse(int x, int y);
void Click(int x, int y);
// Presses and releases a mouse button where the pointer is, without moving it
// (MOUSEEVENTF_LEFTDOWN and LEFTUP, RIGHTDOWN and RIGHTUP, ...).
void PressButton(DWORD downFlag, DWORD upFlag);
// Presses and releases a key, with the modifier held round it when one is given.
void PressKey(WORD key, WORD modifier = 0);

}
