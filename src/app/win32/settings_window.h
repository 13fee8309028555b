// The settings dialog's window: a sizable frame whose client area shows the
// dialog's picture boxes, images and labels, painted in their stacking
// order, with the list box, the scroll bar and the check box as child
// windows. It turns messages into calls of SettingsForm.
#pragma once

#include <windows.h>

#include <array>
#include <memory>
#include <optional>

#include "platform/win32/dpi_context.h"
#include "core/main_module.h"
#include "dialog/settings_layout.h"
#include "app/win32/window_host.h"
#include "platform/settings_host.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/dib_picture_box.h"

namespace vantrel {
class SettingsForm;
}

namespace vantrel::win32 {

class SettingsWindow final : public SettingsHost {
public:
    SettingsWindow();
    ~SettingsWindow() override;
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    // Creates the hidden window with its controls; the form gets its events.
    bool Create(SettingsForm& form);
    HWND Handle() const { return m_window; }
    // Shows the window and dispatches its events until it is gone.
    void RunModal();
    // The face the labels and the list use.
    const Text& FontFace() const { return m_fontFace; }

    ScreenTwips Screen() override;
    void SetClientSizePx(std::int32_t width, std::int32_t height) override;
    RectPx WindowRect() override;
    void MoveToPx(std::int32_t left, std::int32_t top) override;
    PictureBox& Picture(DialogControl box) override;
    void SetCaption(DialogControl label, const Text& text) override;
    Text Caption(DialogControl label) override;
    void SetButtonFace(DialogControl image, ButtonFace face) override;
    void ListClear() override;
    void ListAddItem(const Text& item) override;
    void ListAddItems(const std::vector<Text>& items) override;
    std::int32_t ListCount() override;
    void SetListHorizontalExtent(std::int32_t extent) override;
    void ShowIntvalValue(std::int16_t value) override;
    void ShowCheckValue(std::int16_t value) override;
    void SetHandCursor(DialogControl control) override;
    void SetMousePointer(MousePointer pointer) override;
    std::optional<PointPx> CursorPos() override;
    void DrawAnimatedRects(const RectPx& from, const RectPx& to) override;
    void MovePicture(
        DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) override;
    void ShowPicture(DialogControl box, bool visible) override;
    std::optional<Text> ListSelectedText() override;
    std::optional<Text> BrowseForFolder(const Text& instruction) override;
    void OpenAddress(const Text& address) override;
    void ShowMessage(const Text& message) override;
    Text ErrorDescription(PlatformError error) override;
    Text LastFailureDescription() override;
    void PumpEvents() override;
    double ClockMs() override;
    void Unload() override;
    void EndProgram() override;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    bool CreateControls();
    void OnPaint();
    void OnMouseDown(LPARAM position);
    void OnMouseUp(UINT message, LPARAM position);
    bool OnSetCursor(HWND over);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnVScroll(WPARAM wParam, LPARAM lParam);

    // Where a control lies on the client area, and the area its container
    // lets it show in.
    RECT ClientRect(DialogControl control) const;
    RECT ContainerClip(DialogControl control) const;
    POINT InnerOrigin(DialogControl container) const;
    // The topmost painted control under a client point; Count for none.
    DialogControl HitTest(POINT point) const;
    void InvalidateControl(DialogControl control);
    void Click(DialogControl control);
    const DibPictureBox& ImagePicture(DialogControl image) const;

    // Whether the control shows: by design and unless the actions hid it.
    bool Shown(const ControlLayout& layout) const;
    // Where the control lies in its container: the design's place unless
    // the actions moved it.
    POINT Place(DialogControl control) const;

    void PaintBox(HDC dc, DialogControl control) const;
    void PaintImage(HDC dc, const ControlLayout& layout) const;
    void PaintLabel(HDC dc, const ControlLayout& layout) const;

    static constexpr std::size_t ControlCount = static_cast<std::size_t>(DialogControl::Count);

    SettingsForm* m_form = nullptr;
    ThreadDpiUnaware m_dpiUnaware;
    HWND m_owner = nullptr;
    HWND m_list = nullptr;
    HWND m_scroll = nullptr;
    HWND m_check = nullptr;

    Text m_fontFace;
    Font m_font;
    Font m_underlinedFont;
    HCURSOR m_handCursor = nullptr;
    HCURSOR m_linkCursor = nullptr;
    MousePointer m_pointer = MousePointer::Default;

    std::array<std::unique_ptr<DibPictureBox>, ControlCount> m_boxes;
    std::array<Text, ControlCount> m_captions;
    std::array<ButtonFace, ControlCount> m_faces {};
    std::array<bool, ControlCount> m_hand {};
    std::unique_ptr<DibPictureBox> m_normalFace;
    std::unique_ptr<DibPictureBox> m_pressedFace;
    std::unique_ptr<DibPictureBox> m_sample;

    // Picture boxes the actions moved, sized or hid.
    std::array<std::optional<POINT>, ControlCount> m_moved {};
    std::array<std::optional<SIZE>, ControlCount> m_sized {};
    std::array<bool, ControlCount> m_hidden {};
    // Labels invalidated since the last paint.
    std::array<bool, ControlCount> m_waitingForPaint {};

    // The control that got a press and gets its release.
    DialogControl m_pressed = DialogControl::Count;
    bool m_pressedIsButton = false;

    // Last, so that the window goes before everything it shows.
    HostWindow m_window;
};

// Shows SettingsForm modally over the settings and the image list of the
// module; returns when the dialog has closed.
void ShowSettingsFormModal(MainModule& module);

}
