// What the preview start-up needs from the preview window and from the
// host's pane it is embedded in. A call that can fail says whether it went
// through; one that cannot gives nothing back. The pane is named by the 32-bit number the
// host passed; the Windows side turns it into its window handle.
#pragma once

#include <cstdint>
#include <optional>

#include "core/colour.h"
#include "core/pixel_rect.h"
#include "core/screen_twips.h"
#include "platform/picture_box.h"

namespace vantrel {

class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    // Whether the number names an existing window.
    virtual bool PaneExists(std::int32_t pane) noexcept = 0;
    // The pane's outer rectangle in screen pixels; none when it cannot be had.
    virtual std::optional<PixelRect> PaneRect(std::int32_t pane) noexcept = 0;
    // The screen in twips, at the standard 15 twips a pixel when the
    // platform cannot tell its dots per inch; the preview takes its twips
    // per pixel.
    virtual ScreenTwips Screen() noexcept = 0;

    // Creates the form's window: hidden, borderless, out of the task bar;
    // false when it cannot be made.
    [[nodiscard]] virtual bool Load() noexcept = 0;
    virtual void SetBackColour(Rgb colour) noexcept = 0;
    // The image control: shows its picture at natural size from the
    // control's top-left corner, clipped to the control.
    virtual PictureBox& Thumbnail() noexcept = 0;
    virtual void PlaceThumbnail(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
        = 0;

    // Adds the child-window bit to the window's style; false when the
    // platform refused.
    [[nodiscard]] virtual bool AddChildStyle() noexcept = 0;
    // Makes the pane the window's parent; false when the platform refused.
    [[nodiscard]] virtual bool SetParent(std::int32_t pane) noexcept = 0;
    // Makes the window again as Load makes it, now in the host's own DPI
    // awareness, and measures in the host's pixels from then on (a host of
    // another awareness may refuse a child of ours); the first window goes
    // without an unload. False when no window could be made so.
    [[nodiscard]] virtual bool LoadInPaneAwareness(std::int32_t pane) noexcept = 0;
    // Left and top relative to the parent's client area; all in pixels.
    // False when the platform refused.
    [[nodiscard]] virtual bool Place(
        std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
        = 0;
    // Shows the window and returns at once.
    virtual void Show() noexcept = 0;

    // Queues a close request to the window itself; false when the queue
    // would not take it.
    [[nodiscard]] virtual bool PostCloseRequest() noexcept = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() noexcept = 0;
};

}
