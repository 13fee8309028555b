// The settings dialog's controls by name, and the faces of its image
// buttons: the names the form and the window that hosts it share.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

// Every control of the settings dialog. Like controls lie in a row of their
// own, in the order of the kinds (BMP, GIF, JPEG, WMF) or the sizes
// (natural, fitted), so that KindBox(k) and SizeBox(s) can name them.
enum class DialogControl : std::uint8_t {
    // On the window.
    MainPanel,
    PanelTexture,
    PreviewSource,
    NormalFaceImage,
    PressedFaceImage,
    // On MainPanel.
    SettingsPanel,
    OkButton,
    OkCaption,
    CancelButton,
    CancelCaption,
    Credit,
    Address,
    // On SettingsPanel.
    PanelPhoto,
    PictureListHeading,
    PictureList,
    PreviewHeading,
    PreviewBox,
    PreviewSize,
    KindsHeading,
    KindBoxBmp,
    KindBoxGif,
    KindBoxJpeg,
    KindBoxWmf,
    KindLabelBmp,
    KindLabelGif,
    KindLabelJpeg,
    KindLabelWmf,
    IntervalHeading,
    IntervalCaption,
    IntervalBar,
    SecondsUnit,
    SizeHeading,
    SizeBoxNatural,
    SizeBoxFitted,
    SizeLabelNatural,
    SizeLabelFitted,
    SampleCheck,
    SampleLabel,
    FolderButton,
    FolderCaption,
    PictureCount,
    PicturesUnit,
    ClearButton,
    ClearCaption,
    FolderPath,
    Count
};

// A control's place in what is kept for every control, by its name's order.
inline constexpr std::size_t At(DialogControl control) { return static_cast<std::size_t>(control); }

inline constexpr DialogControl KindBox(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::KindBoxBmp) + index);
}
inline constexpr DialogControl KindLabel(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::KindLabelBmp) + index);
}
inline constexpr DialogControl SizeBox(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::SizeBoxNatural) + index);
}
inline constexpr DialogControl SizeLabel(int index)
{
    return static_cast<DialogControl>(static_cast<int>(DialogControl::SizeLabelNatural) + index);
}

// The two pictures an image button shows: those of NormalFaceImage and PressedFaceImage.
enum class ButtonFace : std::uint8_t { Normal, Pressed };

}
