// What the settings dialog's logic needs from the window that hosts it: its
// controls by name, the screen, the pointer, the caption animation and the
// event pump.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/colour.h"
#include "core/text.h"
#include "platform/picture_box.h"
#include "platform/screen_host.h"

namespace vantrel {

// Every control of the settings dialog. Arrays of like controls are numbered
// from 0 (Pic_kind0 is Pic_kind(0)).
enum class DialogControl : std::uint8_t {
    // On the window.
    Pic_C,
    Pic_Mbl,
    Pic_F,
    Image2_0,
    Image2_1,
    // On Pic_C.
    Pic_1,
    Image_ok,
    lbl_ok,
    Image_can,
    lbl_can,
    lbl_9,
    lbl_URL,
    // On Pic_1.
    Image1,
    lbl_18,
    List_1,
    lbl_13,
    Pic_K,
    lbl_PreSize,
    lbl_12,
    Pic_kind0,
    Pic_kind1,
    Pic_kind2,
    Pic_kind3,
    lbl_Kind0,
    lbl_Kind1,
    lbl_Kind2,
    lbl_Kind3,
    lbl_19,
    lbl_intval,
    Intval,
    lbl_20,
    lbl_21,
    Pic_Size0,
    Pic_Size1,
    lbl_Size0,
    lbl_Size1,
    Chk_Sample,
    lbl_Sample,
    Folder,
    lbl_folder,
    lbl_Kei,
    lbl_17,
    Cmd_Clear,
    lbl_clear,
    Folder_Path,
    Count
};

inline constexpr DialogControl PicKind(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::Pic_kind0) + index);
}
inline constexpr DialogControl LblKind(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::lbl_Kind0) + index);
}
inline constexpr DialogControl PicSize(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::Pic_Size0) + index);
}
inline constexpr DialogControl LblSize(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::lbl_Size0) + index);
}

struct PointPx {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    bool operator==(const PointPx&) const = default;
};

struct RectPx {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    bool operator==(const RectPx&) const = default;
};

// The two pictures an image button shows: those of Image2(0) and Image2(1).
enum class ButtonFace : std::uint8_t { Normal, Pressed };

// The application-wide mouse pointer.
enum class MousePointer : std::uint8_t { Default, Hourglass };

// Failures whose description the platform gives in its own words.
enum class PlatformError : std::uint8_t {
    FileNotFound, // a file that was listed can no longer be found
    Overflow,     // a count went past the largest value it can hold
};

class SettingsHost {
public:
    virtual ~SettingsHost() = default;

    virtual ScreenTwips Screen() = 0;
    // Gives the window the outer size whose client area is width x height
    // pixels with the frame the window has.
    virtual void SetClientSizePx(std::int32_t width, std::int32_t height) = 0;
    // The window's outer rectangle in screen pixels.
    virtual RectPx WindowRect() = 0;
    virtual void MoveToPx(std::int32_t left, std::int32_t top) = 0;

    // The image of one of the picture boxes (Pic_C, Pic_Mbl, Pic_F, Pic_1,
    // Pic_K, Pic_kind, Pic_Size): it covers the box's inner area, inside the
    // border the design gives the box.
    virtual PictureBox& Picture(DialogControl box) = 0;

    // The text of a label.
    virtual void SetCaption(DialogControl label, const Text& text) = 0;
    virtual Text Caption(DialogControl label) = 0;

    // The picture of an image button (Image_ok, Image_can, Folder, Cmd_Clear).
    virtual void SetButtonFace(DialogControl image, ButtonFace face) = 0;

    // List_1, which keeps its entries sorted itself.
    virtual void ListClear() = 0;
    virtual void ListAddItem(const Text& item) = 0;
    // Adds the entries one after another; the list is drawn again only
    // once, after the last.
    virtual void ListAddItems(const std::vector<Text>& items) = 0;
    virtual std::int32_t ListCount() = 0;
    // The width in pixels over which the list can be scrolled sideways.
    virtual void SetListHorizontalExtent(std::int32_t extent) = 0;

    // Intval and Chk_Sample show the values their logic holds.
    virtual void ShowIntvalValue(std::int16_t value) = 0;
    virtual void ShowCheckValue(std::int16_t value) = 0;

    // The hand pointer shows while the pointer is over the control.
    virtual void SetHandCursor(DialogControl control) = 0;
    virtual void SetMousePointer(MousePointer pointer) = 0;

    // The pointer's position in screen pixels; none when it cannot be read.
    virtual std::optional<PointPx> CursorPos() = 0;
    // The system's animation of a caption moving between the rectangles.
    virtual void DrawAnimatedRects(const RectPx& from, const RectPx& to) = 0;

    // A picture box's place and outer size (border included) in its
    // container, and whether it shows. The outer size stays as given even
    // when no inner area is left inside the border.
    virtual void MovePicture(
        DialogControl box, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height)
        = 0;
    virtual void ShowPicture(DialogControl box, bool visible) = 0;

    // The text of List_1's selected entry; none when no entry is selected.
    virtual std::optional<Text> ListSelectedText() = 0;

    // The system's modal folder browser, owned by the dialog, with the
    // instruction text above its tree: the chosen folder's path, or none
    // when the user cancels or chooses an item that is not a folder of the
    // file system.
    virtual std::optional<Text> BrowseForFolder(const Text& instruction) = 0;
    // Opens the address with the system's handler for it ("open").
    virtual void OpenAddress(const Text& address) = 0;
    // A modal message with one OK button and the program's title.
    virtual void ShowMessage(const Text& message) = 0;
    // The platform's description of the error.
    virtual Text ErrorDescription(PlatformError error) = 0;
    // The platform's description of why its last file operation failed;
    // empty when it gave none.
    virtual Text LastFailureDescription() = 0;

    // Dispatches the window events that are waiting, once.
    virtual void PumpEvents() = 0;
    // Milliseconds on a steady clock from an arbitrary start, by which the
    // pick's scan paces its event pump.
    virtual double ClockMs() = 0;
    // Removes the window.
    virtual void Unload() = 0;
    // Ends the program at once; in the product this does not return.
    virtual void EndProgram() = 0;
};

}
