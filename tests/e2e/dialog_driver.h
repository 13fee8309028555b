// Helpers for driving the settings dialog of the real Vantrel.scr: settings
// files in the program's own encoding, the dialog's controls on the screen,
// mouse presses and releases held apart, and the Wine settings the dialog's
// frame needs.
#pragma once

#include <windows.h>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "e2e/saver_driver.h"

#include "support/settings_file_builder.h"
#include "support/test_files.h"

namespace vantrel::e2e {

inline constexpr wchar_t DialogTitle[] = L"Vantrelの設定";

// The settings a test gives the program; written as the settings file's
// eight keys in code page 932.
struct DialogSettings {
    std::string Folder;
    std::array<int, 4> Kinds { 1, 1, 1, 1 };
    int SizeMode = 1;
    int IntervalSeconds = 30;
    int UseSample = 1;
    // Written as they are instead of the eight keys.
    std::optional<std::string> RawFile;
    // No settings file at all.
    bool NoFile = false;
    // The program started, as a copy of this file; the build's own
    // Vantrel.scr when empty.
    std::wstring Program;
};
std::string SettingsFileBytes(const DialogSettings& settings);

using test::ReadBytes;
using test::WriteBytes;

// Lets Wine draw the frames of the program's windows itself (the virtual
// screen has no window manager), and gives the caption font a Japanese face
// to fall back on. Changes the build's own Wine prefix only.
void PrepareWineForDialogs();

// A client point of the window on the screen.
POINT OnScreen(HWND window, int x, int y);

// Where the dialog's controls lie on its client area: the inner area of
// SettingsPanel starts at (16, 16), that of MainPanel at (2, 2).
inline POINT OnSettingsPanel(int x, int y) { return { 16 + x, 16 + y }; }
inline POINT OnMainPanel(int x, int y) { return { 2 + x, 2 + y }; }

enum class MouseButton { Left, Right };
void Press(int x, int y, MouseButton button = MouseButton::Left);
void Release(int x, int y, MouseButton button = MouseButton::Left);
// A press and a release of the left button on a client point of the window,
// held apart for a moment.
void ClickOn(HWND window, POINT client);

// The screen's pixels over a client rectangle of the window, row by row.
std::vector<std::uint32_t> ClientPixels(HWND window, const RECT& area);

// The screen's pixels over a client rectangle of the window once they have
// stopped changing: captured every 50 ms until they stay the same for
// quietMs. A busy machine can be late with any step between an input and the
// last repaint it causes, so a fixed pause before a capture is a guess; the
// area's own stillness is what the capture waits for. Gives the last capture
// when the area is still changing after timeoutMs.
std::vector<std::uint32_t> SettledClientPixels(
    HWND window, const RECT& area, DWORD quietMs = 400, DWORD timeoutMs = 10000);

// The screen point of the window's close box; none when the frame has none.
std::optional<POINT> CloseBox(HWND window);

// A started copy of the program with its settings dialog shown.
struct OpenDialog {
    OpenDialog(const DialogSettings& settings, const std::wstring& argumentText = L"/c");
    SaverFolder folder;
    std::wstring ini;
    std::string iniBytes;
    SaverProcess process;
    HWND window = nullptr;
};

}
