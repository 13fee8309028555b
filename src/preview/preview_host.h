// What the preview start-up needs from the preview window and from the
// host's pane it is embedded in. The pane is named by the 32-bit number the
// host passed; the Windows side turns it into its window handle.
#pragma once

#include <cstdint>

#include "core/colour.h"
#include "core/pixel_rect.h"
#include "core/screen_twips.h"
#include "platform/picture_box.h"

namespace vantrel {

class PreviewHost {
public:
    virtual ~PreviewHost() = default;

    // Whether the number names an existing window.
    virtual bool PaneExists(std::int32_t pane) = 0;
    // The pane's outer rectangle in screen pixels; false, with the rectangle
    // as it was, when it cannot be had.
    virtual bool GetPaneRect(std::int32_t pane, PixelRect& rect) = 0;
    // The screen in twips; the preview takes its twips per pixel.
    virtual ScreenTwips Screen() = 0;

    // Creates the form's window: hidden, borderless, out of the task bar;
    // false when it cannot be made.
    virtual bool Load() = 0;
    virtual void SetBackColour(Rgb colour) = 0;
    // The image control: shows its picture at natural size from the
    // control's top-left corner, clipped to the control.
    virtual PictureBox& Thumbnail() = 0;
    virtual void PlaceThumbnail(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) = 0;

    // Adds the child-window bit to the window's style.
    virtual void AddChildStyle() = 0;
    // Makes the pane the window's parent; false when the platform refused.
    virtual bool SetParent(std::int32_t pane) = 0;
    // Makes the window again as Load makes it, now in the host's own DPI
    // awareness, and measures in the host's pixels from then on (a host of
    // another awareness may refuse a child of ours); the first window goes
    // without an unload. False when no window could be made so.
    virtual bool LoadInPaneAwareness(std::int32_t pane) = 0;
    // Left and top relative to the parent's client area; all in pixels.
    virtual void Place(std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) = 0;
    // Shows the window and returns at once.
    virtual void Show() = 0;

    // Queues a close request to the window itself.
    virtual void PostCloseRequest() = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() = 0;
};

}
