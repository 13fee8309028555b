// What the settings dialog's logic needs from the window that hosts it: its
// controls by name, the screen, the pointer, the caption animation and the
// event pump. The shell's services come through platform/shell_services.h.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/colour.h"
#include "core/pixel_rect.h"
#include "core/screen_twips.h"
#include "core/text.h"
#include "dialog/control_access.h"
#include "dialog/dialog_control.h"
#include "platform/picture_box.h"

namespace vantrel {

// The application-wide mouse pointer.
enum class MousePointer : std::uint8_t { Default, Hourglass };

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    virtual ScreenTwips Screen() noexcept = 0;
    // Gives the window the outer size whose client area is width x height
    // pixels with the frame the window has; false when the system refused.
    virtual bool SetClientSizePx(std::int32_t width, std::int32_t height) noexcept = 0;
    // The window's outer rectangle in screen pixels; none when it cannot be
    // read.
    virtual std::optional<PixelRect> WindowRect() noexcept = 0;
    // False when the system refused the move.
    virtual bool MoveToPx(std::int32_t left, std::int32_t top) noexcept = 0;

    // The image of one of the picture boxes (MainPanel, PanelTexture,
    // PreviewSource, SettingsPanel, PreviewBox, KindBox, SizeBox): it covers
    // the box's inner area, inside the border the design gives the box. Any
    // other control is a programming error, which ends the program.
    virtual PictureBox& Picture(DialogControl box) noexcept = 0;

    // The text of a label.
    virtual void SetCaption(DialogControl label, const Text& text) noexcept = 0;
    virtual Text Caption(DialogControl label) noexcept = 0;

    // The picture of an image button (OkButton, CancelButton, FolderButton, ClearButton).
    virtual void SetButtonFace(DialogControl image, ButtonFace face) noexcept = 0;

    // PictureList, which keeps its entries sorted itself. An entry the list
    // has no room for is left out: ListCount says how many it holds.
    virtual void ListClear() noexcept = 0;
    // Adds the entries one after another; the list is drawn again only
    // once, after the last.
    virtual void ListAddItems(const std::vector<Text>& items) noexcept = 0;
    virtual std::int32_t ListCount() noexcept = 0;
    // The width in pixels over which the list can be scrolled sideways.
    virtual void SetListHorizontalExtent(std::int32_t extent) noexcept = 0;

    // IntervalBar and SampleCheck show the values their logic holds.
    virtual void ShowIntervalBarValue(std::int16_t value) noexcept = 0;
    virtual void ShowSampleCheckValue(std::int16_t value) noexcept = 0;

    // The hand pointer shows while the pointer is over the control.
    virtual void SetHandCursor(DialogControl control) noexcept = 0;
    virtual void SetMousePointer(MousePointer pointer) noexcept = 0;

    // The pointer's position in screen pixels; none when it cannot be read.
    virtual std::optional<PixelPoint> CursorPos() noexcept = 0;
    // The system's animation of a caption moving between the rectangles;
    // where the system plays none, nothing shows.
    virtual void DrawAnimatedRects(const PixelRect& from, const PixelRect& to) noexcept = 0;

    // A picture box's place and outer size (border included) in its
    // container, and whether it shows. The outer size stays as given even
    // when no inner area is left inside the border.
    virtual void MovePicture(
        DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height) noexcept
        = 0;
    virtual void ShowPicture(DialogControl box, bool visible) noexcept = 0;

    // The text of PictureList's selected entry; none when no entry is selected.
    virtual std::optional<Text> ListSelectedText() noexcept = 0;

    // The keyboard focus moves to the control: a child window takes it
    // itself, a windowless control through the dialog's window, which
    // draws the focus mark round it (FocusMarkOf) while the keyboard cues
    // show. Count: no control has it.
    virtual void MoveFocus(DialogControl control) noexcept = 0;
    // The keyboard was used: the focus mark shows from now on.
    virtual void ShowFocusCues() noexcept = 0;
    // Tells a screen reader that something of the control changed.
    virtual void Announce(DialogControl control, ControlChange change) noexcept = 0;

    // While a chosen picture is still being decoded for the preview, the
    // host calls the form's OnPreviewWait every few milliseconds, from the
    // start of the wait until it stops.
    virtual void StartPreviewWait() noexcept = 0;
    virtual void StopPreviewWait() noexcept = 0;

    // Dispatches the window events that are waiting, once.
    virtual void PumpEvents() noexcept = 0;
    // The program's steady clock in milliseconds (the saver reads the same
    // clock in whole milliseconds), by which the pick's scan paces its pump.
    virtual double MillisecondsNow() noexcept = 0;
    // Removes the window. The program ends after it whatever closed the
    // dialog, and a host may let the program's end take the window: then
    // this does not return.
    virtual void Unload() noexcept = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() noexcept = 0;
};

}
