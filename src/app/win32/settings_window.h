// The settings dialog's window: the Windows host of SettingsForm, which turns
// the window's messages into calls of the form and of its control surface.
#pragma once

#include <windows.h>

#include <wrl/client.h>

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "app/win32/named_control_accessible.h"
#include "app/win32/settings_accessible.h"
#include "app/win32/settings_painter.h"
#include "app/win32/window_host.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"
#include "dialog/focus_mark.h"
#include "dialog/settings_host.h"
#include "dialog/settings_layout.h"
#include "platform/win32/dialog_font.h"
#include "platform/win32/dib_picture_box.h"
#include "platform/win32/dpi_context.h"

namespace vantrel {
class SettingsForm;
}

namespace vantrel::win32 {

// A sizable frame whose client area shows the dialog's picture boxes, images
// and labels, painted by its SettingsPainter where its ControlSurface places
// them, with the list box, the scroll bar and the check box as child windows;
// a screen reader reads it through its accessible object.
class SettingsWindow final : public SettingsHost, public AccessibleWindow {
public:
    // The timer of the preview's wait for its decode.
    static constexpr UINT_PTR PreviewWaitTimerId = 1;

    SettingsWindow();
    ~SettingsWindow() override;
    SettingsWindow(const SettingsWindow&) = delete;
    SettingsWindow& operator=(const SettingsWindow&) = delete;

    // Creates the hidden window with its controls; the form gets its events.
    bool Create(SettingsForm& form);
    HWND Handle() const override { return m_window; }
    // Shows the window and dispatches its events until it is gone.
    void RunModal();
    // The face the labels and the list use.
    const Text& FontFace() const { return m_fontFace; }

    ScreenTwips Screen() noexcept override;
    bool SetClientSizePx(std::int32_t width, std::int32_t height) noexcept override;
    std::optional<PixelRect> WindowRect() noexcept override;
    bool MoveToPx(std::int32_t left, std::int32_t top) noexcept override;
    PictureBox& Picture(DialogControl box) noexcept override;
    void SetCaption(DialogControl label, const Text& text) noexcept override;
    Text Caption(DialogControl label) noexcept override;
    void SetButtonFace(DialogControl image, ButtonFace face) noexcept override;
    void ListClear() noexcept override;
    void ListAddItems(const std::vector<Text>& items) noexcept override;
    std::int32_t ListCount() noexcept override;
    void SetListHorizontalExtent(std::int32_t extent) noexcept override;
    void ShowIntervalBarValue(std::int16_t value) noexcept override;
    void ShowSampleCheckValue(std::int16_t value) noexcept override;
    void SetHandCursor(DialogControl control) noexcept override;
    void SetMousePointer(MousePointer pointer) noexcept override;
    std::optional<PixelPoint> CursorPos() noexcept override;
    void DrawAnimatedRects(const PixelRect& from, const PixelRect& to) noexcept override;
    void MovePicture(DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width,
        std::int32_t height) noexcept override;
    void ShowPicture(DialogControl box, bool visible) noexcept override;
    std::optional<Text> ListSelectedText() noexcept override;
    void MoveFocus(DialogControl control) noexcept override;
    void ShowFocusCues() noexcept override;
    void Announce(DialogControl control, ControlChange change) noexcept override;
    void StartPreviewWait() noexcept override;
    void StopPreviewWait() noexcept override;
    void PumpEvents() noexcept override;
    double MillisecondsNow() noexcept override;
    void Unload() noexcept override;
    void EndProgram() noexcept override;

    std::optional<AccessibleElement> AccessibleChild(std::int32_t childId) override;
    std::int32_t FocusedChild() override;
    HWND ControlWindow(DialogControl control) const override { return ChildWindowOf(control); }
    std::int32_t AccessibleChildAt(PixelPoint client) override;
    void RequestDefaultAction(DialogControl control) override;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // The accessible object of the client area for WM_GETOBJECT; 0 for any
    // other object.
    LRESULT OnGetObject(WPARAM wParam, LPARAM lParam);
    // The list box's messages before its own procedure: its WM_GETOBJECT
    // serves the list box's object named by its heading. The procedure is
    // put back as the list box or the window goes.
    static LRESULT CALLBACK ListMessage(HWND list, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT OnListGetObject(WPARAM wParam, LPARAM lParam);
    void RestoreListProcedure() noexcept;
    // Dispatches one message of the modal loop or of a pump, the dialog's
    // keys handed to the form first; false on WM_QUIT, which is posted again.
    bool Dispatch(const MSG& message);
    // A key for the dialog's window or one of its children: true when the
    // form took it.
    bool OnKey(const MSG& message);
    // A child window that took the focus on its own is the form's focus.
    void FollowFocus();
    void OnUpdateUiState(WPARAM wParam);
    // The areas of the client area to paint again.
    void Repaint(const std::vector<PixelRect>& areas);
    HWND ChildWindowOf(DialogControl control) const;
    // The system's keyboard-cue setting (SPI_GETKEYBOARDCUES).
    static KeyboardCues SystemKeyboardCues() noexcept;
    bool CreateControls();
    void OnPaint();
    void OnMouseDown(LPARAM position);
    void OnMouseUp(UINT message, LPARAM position);
    bool OnSetCursor(HWND over);
    void OnCommand(WPARAM wParam, LPARAM lParam);
    void OnVScroll(WPARAM wParam, LPARAM lParam);
    // After a display change the dialog is moved whole onto the nearest
    // monitor's work area when it no longer lies wholly on one.
    void OnDisplayChange();

    // The control the pointer is over: a child window, or the windowless
    // control under it on the client area; Count for none.
    DialogControl ControlUnder(HWND over) const;
    void InvalidateControl(DialogControl control);

    static constexpr std::size_t ControlCount = static_cast<std::size_t>(DialogControl::Count);

    SettingsForm* m_form = nullptr;
    ThreadDpiUnaware m_dpiUnaware;
    OwnedWindow m_owner;
    HWND m_list = nullptr;
    // The list box's own procedure, while ListMessage stands before it.
    WNDPROC m_listProcedure = nullptr;
    HWND m_scroll = nullptr;
    HWND m_check = nullptr;

    Text m_fontFace;
    Font m_font;
    Font m_underlinedFont;
    HCURSOR m_handCursor = nullptr;
    HCURSOR m_linkCursor = nullptr;

    std::array<std::unique_ptr<DibPictureBox>, ControlCount> m_boxes;
    std::array<Text, ControlCount> m_captions;

    // Labels invalidated since the last paint.
    std::array<bool, ControlCount> m_waitingForPaint {};

    // Where the controls lie and what the mouse does over them.
    ControlSurface m_surface;
    // The system's keyboard-cue setting as the window is made, the focus
    // mark by it, and whether the cues show: from the start where the
    // system shows them always, from the first key otherwise.
    KeyboardCues m_cues = SystemKeyboardCues();
    FocusMark m_focusMark { m_surface, m_cues };
    bool m_cuesShown = m_cues == KeyboardCues::Always;
    // What paints the controls without a window of their own.
    SettingsPainter m_painter { m_surface, m_boxes, m_captions, m_font, m_underlinedFont };

    // The accessible objects of the client area and of the list box, once
    // a reader asked for them.
    Microsoft::WRL::ComPtr<SettingsAccessible> m_accessible;
    Microsoft::WRL::ComPtr<NamedControlAccessible> m_listAccessible;

    // Last, so that the window goes before everything it shows.
    HostWindow m_window;
};

}
