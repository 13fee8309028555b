// Drives the real settings dialog from a test: starts it, finds its
// window, clicks its controls.
#include "e2e/dialog_driver.h"

#include <utility>

namespace vantrel::e2e {

namespace {

// SendInput gets no MOUSEEVENTF_MOVE and no coordinates, so the button event acts wherever the
// pointer stands. That is why the pointer has to be moved first.
void SendMouse(DWORD flags, int x, int y)
{
    MoveMouse(x, y);
    INPUT input {};
    input.type = INPUT_MOUSE;
    input.mi.dwFlags = flags;
    SendInput(1, &input, sizeof(input));
}

// Creates the key when it is missing and overwrites an existing value. A key that cannot be opened
// is passed over without a report.
void SetText(HKEY root, const wchar_t* key, const wchar_t* name, DWORD type, const std::wstring& value)
{
    HKEY opened = nullptr;
    if (RegCreateKeyExW(root, key, 0, nullptr, 0, KEY_SET_VALUE, nullptr, &opened, nullptr) != ERROR_SUCCESS)
        return;
    // The registry counts bytes, terminator included: L"N" has size 1 and is stored as (1 + 1) * 2
    // = 4 bytes. A multi-string value already carries one null inside its size, so the one added
    // here is the second that closes the list.
    RegSetValueExW(opened, name, 0, type, reinterpret_cast<const BYTE*>(value.c_str()),
        static_cast<DWORD>((value.size() + 1) * sizeof(wchar_t)));
    RegCloseKey(opened);
}

}

// The program of the folder, with the settings file written beside it.
std::wstring WithSettingsFile(const SaverFolder& folder, const DialogSettings& settings, const std::string& bytes)
{
    // Both files have to be in the folder before the path is returned, because OpenDialog passes
    // that path straight to the process it starts.
    if (!settings.NoFile)
        WriteBytes(folder.File(L"Vantrel.ini"), bytes);
    if (!settings.Program.empty())
        CopyFileW(settings.Program.c_str(), folder.Program().c_str(), FALSE);
    return folder.Program();
}

std::string SettingsFileBytes(const DialogSettings& s)
{
    using test::SettingsKey;
    test::SettingsFileBuilder file;
    file.Section().Value(SettingsKey::ImageFolder, s.Folder);
    for (int kind = 0; kind < 4; ++kind)
        file.Number(test::ImageKindKeyOf(kind), s.Kinds[static_cast<std::size_t>(kind)]);
    file.Number(SettingsKey::SizeMode, s.SizeMode)
        .Number(SettingsKey::IntervalSeconds, s.IntervalSeconds)
        .Number(SettingsKey::UseSample, s.UseSample);
    return file.Bytes();
}

void PrepareWineForDialogs()
{
    SetText(HKEY_CURRENT_USER, L"Software\\Wine\\X11 Driver", L"Managed", REG_SZ, L"N");
    // A multi-string: the file and face, then the empty string that ends the list.
    SetText(HKEY_LOCAL_MACHINE, L"Software\\Microsoft\\Windows NT\\CurrentVersion\\FontLink\\SystemLink", L"Tahoma",
        REG_MULTI_SZ, std::wstring(L"ipagp.ttf,IPAPGothic") + L'\0');
}

POINT OnScreen(HWND window, int x, int y)
{
    POINT point { x, y };
    ClientToScreen(window, &point);
    return point;
}

void Press(int x, int y, MouseButton button)
{
    SendMouse(button == MouseButton::Left ? MOUSEEVENTF_LEFTDOWN : MOUSEEVENTF_RIGHTDOWN, x, y);
}

void Release(int x, int y, MouseButton button)
{
    SendMouse(button == MouseButton::Left ? MOUSEEVENTF_LEFTUP : MOUSEEVENTF_RIGHTUP, x, y);
}

void ClickOn(HWND window, POINT client)
{
    const POINT p = OnScreen(window, client.x, client.y);
    Press(p.x, p.y);
    Sleep(60);
    Release(p.x, p.y);
}

// One capture serves the whole area, so the pixels all belong to the same moment. Pixel (x, y) of
// the area ends up at index y * width + x, and an empty area gives an empty vector.
std::vector<std::uint32_t> ClientPixels(HWND window, const RECT& area)
{
    const ScreenPixels shot = CaptureScreen();
    const POINT origin = OnScreen(window, area.left, area.top);
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < area.bottom - area.top; ++y)
        for (int x = 0; x < area.right - area.left; ++x)
            pixels.push_back(shot.At(origin.x + x, origin.y + y));
    return pixels;
}

std::vector<std::uint32_t> SettledClientPixels(HWND window, const RECT& area, DWORD quietMs, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    std::vector<std::uint32_t> last = ClientPixels(window, area);
    DWORD sameSince = start;
    // Unsigned differences of tick counts stay right when GetTickCount wraps to zero. The loop
    // ends on whichever comes first, quietMs without a change or timeoutMs in total.
    while (GetTickCount() - sameSince < quietMs && GetTickCount() - start < timeoutMs) {
        Sleep(50);
        std::vector<std::uint32_t> now = ClientPixels(window, area);
        if (now != last) {
            last = std::move(now);
            // Any difference restarts the quiet period, so two changes 300 ms apart do not count
            // as settled with the default 400 ms.
            sameSince = GetTickCount();
        }
    }
    return last;
}

std::optional<POINT> CloseBox(HWND window)
{
    RECT outer {};
    GetWindowRect(window, &outer);
    // Along the caption, from the right, where the frame's hit test finds the close box.
    for (int y = outer.top + 2; y < outer.top + 40; y += 2)
        for (int x = outer.right - 2; x > outer.right - 80; x -= 2) {
            // WM_NCHITTEST takes screen coordinates, which is why the scan runs over the window
            // rectangle and the point found can be clicked without conversion.
            const LRESULT hit = SendMessageW(window, WM_NCHITTEST, 0, MAKELPARAM(x, y));
            if (hit == HTCLOSE)
                return POINT { x, y };
        }
    return std::nullopt;
}

// The members are initialised in the order the struct declares them: the folder first, then the
// path and bytes that need it, then the process, whose start needs the file written. The window
// stays null when the program does not start or its dialog is not found in time, so tests check it
// before use.
OpenDialog::OpenDialog(const DialogSettings& settings, const std::wstring& argumentText)
    : ini(folder.File(L"Vantrel.ini"))
    , iniBytes(settings.RawFile ? *settings.RawFile : SettingsFileBytes(settings))
    , process(WithSettingsFile(folder, settings, iniBytes), argumentText)
{
    if (process.Started())
        window = WaitForWindow(DialogTitle, StartTimeoutMs);
    // The opening animation and the first paint are over.
    Sleep(600);
}

}
