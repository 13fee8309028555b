// The real settings window as the form's host, for the Windows-side tests:
// every call goes to the window, but the dialog's unload and the program's
// end are counted instead of done.
#pragma once

#include "app/win32/settings_window.h"
#include "dialog/settings_host.h"

namespace vantrel::test {

// Passes the form's calls to a real window, whose answers, empty optionals included, come back as
// they are. Unload and EndProgram stop here: each raises its own counter and returns, so a test
// can still look at the window after the form has asked to close. Beyond the two counters the
// class keeps no state, and the window is borrowed by reference, so it must outlive this object.
class CountingSettingsHost final : public SettingsHost {
public:
    explicit CountingSettingsHost(win32::SettingsWindow& window)
        : m_window(window)
    {
    }
    // Kept apart so that a test can tell an unload from an end of the program; both start at 0 and
    // nothing in the class resets them.
    int Unloads = 0;
    int Ends = 0;

    ScreenTwips Screen() noexcept override { return m_window.Screen(); }
    bool SetClientSizePx(std::int32_t width, std::int32_t height) noexcept override
    {
        return m_window.SetClientSizePx(width, height);
    }
    std::optional<PixelRect> WindowRect() noexcept override { return m_window.WindowRect(); }
    bool MoveToPx(std::int32_t left, std::int32_t top) noexcept override { return m_window.MoveToPx(left, top); }
    // The reference is the one the window gives, so what the form draws through it goes straight
    // to that box and not through this class.
    PictureBox& Picture(DialogControl box) noexcept override { return m_window.Picture(box); }
    void SetCaption(DialogControl label, const Text& text) noexcept override { m_window.SetCaption(label, text); }
    Text Caption(DialogControl label) noexcept override { return m_window.Caption(label); }
    void SetButtonFace(DialogControl image, ButtonFace face) noexcept override { m_window.SetButtonFace(image, face); }
    void ListClear() noexcept override { m_window.ListClear(); }
    // Being noexcept, as the other overrides are, an exception that left the window's call would
    // end the whole test process through std::terminate instead of failing one test.
    void ListAddItems(const std::vector<Text>& items) noexcept override { m_window.ListAddItems(items); }
    std::int32_t ListCount() noexcept override { return m_window.ListCount(); }
    void SetListHorizontalExtent(std::int32_t extent) noexcept override { m_window.SetListHorizontalExtent(extent); }
    void ShowIntervalBarValue(std::int16_t value) noexcept override { m_window.ShowIntervalBarValue(value); }
    void ShowSampleCheckValue(std::int16_t value) noexcept override { m_window.ShowSampleCheckValue(value); }
    void SetHandCursor(DialogControl control) noexcept override { m_window.SetHandCursor(control); }
    void SetMousePointer(MousePointer pointer) noexcept override { m_window.SetMousePointer(pointer); }
    std::optional<PixelPoint> CursorPos() noexcept override { return m_window.CursorPos(); }
    void DrawAnimatedRects(const PixelRect& from, const PixelRect& to) noexcept override
    {
        m_window.DrawAnimatedRects(from, to);
    }
    void MovePicture(DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width,
        std::int32_t height) noexcept override
    {
        m_window.MovePicture(box, left, top, width, height);
    }
    void ShowPicture(DialogControl box, bool visible) noexcept override { m_window.ShowPicture(box, visible); }
    std::optional<Text> ListSelectedText() noexcept override { return m_window.ListSelectedText(); }
    void MoveFocus(DialogControl control) noexcept override { m_window.MoveFocus(control); }
    void ShowFocusCues() noexcept override { m_window.ShowFocusCues(); }
    void Announce(DialogControl control, ControlChange change) noexcept override { m_window.Announce(control, change); }
    void StartPreviewWait() noexcept override { m_window.StartPreviewWait(); }
    void StopPreviewWait() noexcept override { m_window.StopPreviewWait(); }
    void PumpEvents() noexcept override { m_window.PumpEvents(); }
    double MillisecondsNow() noexcept override { return m_window.MillisecondsNow(); }
    // The form gets control back and this call has closed nothing: what it calls next still
    // reaches the window, and two unloads leave Unloads at 2.
    void Unload() noexcept override { ++Unloads; }
    void EndProgram() noexcept override { ++Ends; }

private:
    win32::SettingsWindow& m_window;
};

}
