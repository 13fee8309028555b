// The real settings window as the form's host, for the Windows-side tests:
// every call goes to the window, but the dialog's unload and the program's
// end are counted instead of done.
#pragma once

#include "app/win32/settings_window.h"
#include "dialog/settings_host.h"

namespace vantrel::test {

class CountingSettingsHost final : public SettingsHost {
public:
    explicit CountingSettingsHost(win32::SettingsWindow& window)
        : m_window(window)
    {
    }
    int Unloads = 0;
    int Ends = 0;

    ScreenTwips Screen() override { return m_window.Screen(); }
    void SetClientSizePx(std::int32_t width, std::int32_t height) override { m_window.SetClientSizePx(width, height); }
    PixelRect WindowRect() override { return m_window.WindowRect(); }
    void MoveToPx(std::int32_t left, std::int32_t top) override { m_window.MoveToPx(left, top); }
    PictureBox& Picture(DialogControl box) override { return m_window.Picture(box); }
    void SetCaption(DialogControl label, const Text& text) override { m_window.SetCaption(label, text); }
    Text Caption(DialogControl label) override { return m_window.Caption(label); }
    void SetButtonFace(DialogControl image, ButtonFace face) override { m_window.SetButtonFace(image, face); }
    void ListClear() override { m_window.ListClear(); }
    void ListAddItem(const Text& item) override { m_window.ListAddItem(item); }
    void ListAddItems(const std::vector<Text>& items) override { m_window.ListAddItems(items); }
    std::int32_t ListCount() override { return m_window.ListCount(); }
    void SetListHorizontalExtent(std::int32_t extent) override { m_window.SetListHorizontalExtent(extent); }
    void ShowIntervalBarValue(std::int16_t value) override { m_window.ShowIntervalBarValue(value); }
    void ShowSampleCheckValue(std::int16_t value) override { m_window.ShowSampleCheckValue(value); }
    void SetHandCursor(DialogControl control) override { m_window.SetHandCursor(control); }
    void SetMousePointer(MousePointer pointer) override { m_window.SetMousePointer(pointer); }
    std::optional<PixelPoint> CursorPos() override { return m_window.CursorPos(); }
    void DrawAnimatedRects(const PixelRect& from, const PixelRect& to) override
    {
        m_window.DrawAnimatedRects(from, to);
    }
    void MovePicture(
        DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override
    {
        m_window.MovePicture(box, left, top, width, height);
    }
    void ShowPicture(DialogControl box, bool visible) override { m_window.ShowPicture(box, visible); }
    std::optional<Text> ListSelectedText() override { return m_window.ListSelectedText(); }
    void PumpEvents() override { m_window.PumpEvents(); }
    double MillisecondsNow() override { return m_window.MillisecondsNow(); }
    void Unload() override { ++Unloads; }
    void EndProgram() override { ++Ends; }

private:
    win32::SettingsWindow& m_window;
};

}
