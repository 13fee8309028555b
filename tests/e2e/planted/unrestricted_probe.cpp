// A program that shows and closes a window the way the saver does, without
// restricting where libraries are searched: beside a planted library it shows
// that the plant is picked up when nothing prevents it.
#include <windows.h>

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int)
{
    FindWindowW(nullptr, L"Vantrel_main");
    HWND window = CreateWindowExW(
        WS_EX_TOOLWINDOW, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, instance, nullptr);
    if (window) {
        ShowWindow(window, SW_SHOWNORMAL);
        UpdateWindow(window);
        DestroyWindow(window);
    }
    return 0;
}
