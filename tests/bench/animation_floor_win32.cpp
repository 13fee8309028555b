// The floor of a 100 Hz animation: a bare program with the saver's 1 ms
// timer that copies one 250 x 250 block of a memory image to its window per
// tick. Its window is the saver's kind (a full-screen topmost popup with a
// context of its own), so that its CPU share, measured from outside by
// tests/bench/saver_cpu_share, is what any animation of that size costs
// here. Runs until it is ended. An argument gives another side for the
// block (0: the timer alone), or is "idle": the window without the timer, a
// program that waits for messages that never come.
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cwchar>

#include "platform/win32/dib.h"

namespace {

constexpr int DefaultBlockSide = 250;
constexpr UINT TimerIntervalMs = 1;
constexpr wchar_t ClassName[] = L"VantrelAnimationFloor";

const vantrel::win32::Dib* g_block = nullptr;
int g_side = DefaultBlockSide;

LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER: {
        // CS_OWNDC: the context is the window's own and is not released.
        if (g_side > 0)
            BitBlt(GetDC(window), 0, 0, g_side, g_side, g_block->Dc(), 0, 0, SRCCOPY);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, &paint);
        PatBlt(paint.hdc, paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right - paint.rcPaint.left,
            paint.rcPaint.bottom - paint.rcPaint.top, BLACKNESS);
        EndPaint(window, &paint);
        return 0;
    }
    case WM_ERASEBKGND:
        return 1;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

}

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR arguments, int)
{
    const bool idle = arguments && std::wcscmp(arguments, L"idle") == 0;
    if (arguments && *arguments && !idle)
        g_side = std::clamp(_wtoi(arguments), 0, 4096);
    // The block: a memory image with something in it.
    vantrel::win32::Dib block(std::max(g_side, 1), std::max(g_side, 1));
    if (!block)
        return 1;
    std::uint32_t* pixels = block.Pixels();
    for (int i = 0; i < block.Width() * block.Height(); ++i)
        pixels[i] = static_cast<std::uint32_t>(i * 2654435761u) & 0x00FFFFFF;
    g_block = &block;

    WNDCLASSEXW windowClass {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.style = CS_OWNDC;
    windowClass.lpfnWndProc = WindowProc;
    windowClass.hInstance = instance;
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = ClassName;
    if (!RegisterClassExW(&windowClass))
        return 1;
    const HWND window = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, ClassName, L"Animation floor", WS_POPUP, 0, 0,
        GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN), nullptr, nullptr, instance, nullptr);
    if (!window)
        return 1;
    ShowWindow(window, SW_SHOWNORMAL);
    UpdateWindow(window);
    if (!idle)
        SetTimer(window, 1, TimerIntervalMs, nullptr);

    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return 0;
}
