// The settings dialog's controls by name, and the faces of its image
// buttons: the names the form and the window that hosts it share.
#pragma once

#include <cstdint>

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

// The two pictures an image button shows: those of Image2(0) and Image2(1).
enum class ButtonFace : std::uint8_t { Normal, Pressed };

}
