// The preview's window: the Windows host of PreviewForm, a child of the
// preview pane of the host that asked for the preview.
#pragma once

#include <windows.h>

#include <cstdint>
#include <optional>

#include "app/win32/window_host.h"
#include "platform/win32/dib_picture_box.h"
#include "platform/win32/dpi_context.h"
#include "preview/preview_host.h"
#include "preview/preview_start.h"

namespace vantrel {
class PreviewForm;
}

namespace vantrel::win32 {

// The window handle a host's 32-bit window number stands for: the number
// sign-extended, as the platform widens a handle a 32-bit program passed.
HWND WindowFromPaneNumber(std::int32_t number);

// A borderless window that becomes a child of the host's preview pane and
// paints the Thumbnail picture at natural size from the image control's
// top-left corner, the back colour elsewhere. Its going away unloads
// PreviewForm and ends the message loop.
class PreviewWindow final : public PreviewHost {
public:
    PreviewWindow() = default;
    PreviewWindow(const PreviewWindow&) = delete;
    PreviewWindow& operator=(const PreviewWindow&) = delete;

    // The form that hears of the window's unload.
    void Attach(PreviewForm& form) { m_form = &form; }
    HWND Handle() const { return m_window; }

    bool PaneExists(std::int32_t pane) noexcept override;
    std::optional<PixelRect> PaneRect(std::int32_t pane) noexcept override;
    ScreenTwips Screen() noexcept override;
    bool Load() noexcept override;
    void SetBackColour(Rgb colour) noexcept override;
    PictureBox& Thumbnail() noexcept override { return m_thumbnail; }
    void PlaceThumbnail(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept override;
    bool AddChildStyle() noexcept override;
    bool SetParent(std::int32_t pane) noexcept override;
    bool LoadInPaneAwareness(std::int32_t pane) noexcept override;
    bool Place(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept override;
    void Show() noexcept override;
    bool PostCloseRequest() noexcept override;
    void EndProgram() noexcept override;

    // After the start-up placed the window in the pane: from then on the
    // window looks at the pane twice a second, and at once when the pane's
    // scale changed, and follows its size as the start-up placed it.
    void WatchPane(std::int32_t pane, const TwipsPlacement& placed);
    static constexpr UINT_PTR PaneWatchTimerId = 1;
    static constexpr UINT PaneWatchIntervalMs = 500;

    // Paints the given part of the client area into dc: what WM_PAINT and
    // WM_PRINTCLIENT show.
    void PaintInto(HDC dc, const RECT& area) const;

private:
    template<typename Host>
    friend LRESULT CALLBACK RouteToHost(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void OnPaint();
    void OnPrintClient(HDC dc);
    void OnDestroy();
    void FollowPane();

    // As classic savers are: the preview is made without DPI awareness (on
    // a scaled display the system scales it whole, as it does the dialog),
    // on a thread whose windows may be hosted across awareness. First, so
    // that the thread's own comes back once the window is gone.
    ThreadDpiUnaware m_dpiUnaware;
    ThreadMixedDpiHosting m_mixedHosting;

    PreviewForm* m_form = nullptr;
    Rgb m_backColour;
    DibPictureBox m_thumbnail;
    RECT m_thumbnailArea {}; // the image control, in client pixels
    std::int32_t m_pane = 0;
    TwipsPlacement m_placed; // in the pane, as last placed

    // Last, so that the window goes before everything it shows.
    HostWindow m_window;
};

}
