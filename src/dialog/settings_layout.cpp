// The settings dialog's design: every control's place, size, look and
// caption, in stacking order.
#include "dialog/settings_layout.h"

#include <array>

namespace vantrel {

namespace {

using C = DialogControl;

constexpr Rgb WhiteBack { 255, 255, 255 };
constexpr Rgb Grey128 { 128, 128, 128 };
constexpr Rgb Black { 0, 0, 0 };

// The builders from here to Other fill one ControlLayout each at compile time, so the table below
// reads as one line per control. Place and size are within the container, and the size is the
// outer one: a bordered box loses its border on both sides, which InnerSide works out. C::Count as
// the container means the control lies in no other control.
constexpr ControlLayout Box(C id, const char* name, C container, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, bool border, Rgb back)
{
    // The initialiser is positional, so it depends on the order of ControlLayout's first eight
    // members. Members not named here keep their defaults, and the lines after it set just what
    // differs.
    ControlLayout layout { id, name, ControlKind::PictureBox, container, left, top, width, height };
    layout.Border = border;
    layout.BackColour = back;
    return layout;
}

// Built on Box with no border and no container, so InnerSide gives such a box its full outer size.
constexpr ControlLayout HiddenAutoSizeBox(
    C id, const char* name, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb back)
{
    ControlLayout layout = Box(id, name, C::Count, left, top, width, height, false, back);
    layout.Visible = false;
    layout.AutoSize = true;
    return layout;
}

// With stretch the picture is fitted to the control. OK and Cancel are 95 x 20, the size of the
// face images themselves, and need none; the folder button (169 wide) and the clear button (69
// wide) use the same face and do.
constexpr ControlLayout Image(C id, const char* name, C container, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, ImagePicture picture, bool stretch, bool border = false)
{
    ControlLayout layout { id, name, ControlKind::Image, container, left, top, width, height };
    layout.Picture = picture;
    layout.Stretch = stretch;
    layout.Border = border;
    return layout;
}

// Each look joins two independent choices, the label style and the underline, which Label takes
// apart again.
enum class Look { White, Link, Default, DefaultLink };

constexpr ControlLayout Label(C id, const char* name, C container, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, const char16_t* caption, Look look, LabelAlign align = LabelAlign::Left,
    bool border = false)
{
    ControlLayout layout { id, name, ControlKind::Label, container, left, top, width, height };
    layout.Caption = caption;
    // Link gives the white style underlined, DefaultLink the default style underlined; White and
    // Default are the same two styles without the line. A new look has to be placed in both this
    // test and the next.
    layout.Style = (look == Look::White || look == Look::Link) ? LabelStyle::White : LabelStyle::Default;
    layout.Underline = look == Look::Link || look == Look::DefaultLink;
    layout.Align = align;
    layout.Border = border;
    return layout;
}

// Takes the entry by value and returns the changed copy, so it wraps any builder. It can be nested
// with SizedToText in either order, since each sets a flag of its own.
constexpr ControlLayout WithHandPointer(ControlLayout layout)
{
    layout.HandPointer = true;
    return layout;
}

// Sets the flag alone: the width and height given in the entry stay as they are.
constexpr ControlLayout SizedToText(ControlLayout layout)
{
    layout.SizedToText = true;
    return layout;
}

// The container is fixed to SettingsPanel, which holds the list, the scroll bar and the check box
// built here. A control of these kinds elsewhere would need the container as a parameter.
constexpr ControlLayout Other(C id, const char* name, ControlKind kind, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height)
{
    return { id, name, kind, C::SettingsPanel, left, top, width, height };
}

// The hand pointer shows over the controls that act on a press (OK's by
// its own design, the rest from the load step on); Address has its own.
// Within each container the labels and images lie beneath the picture boxes
// and the other windowed controls; each caption label lies on its button.
constexpr std::array Layout {
    Box(C::MainPanel, "MainPanel", C::Count, 0, 0, MainPanelWidth, MainPanelHeight, true, Rgb { 192, 192, 192 }),
    WithHandPointer(Image(C::OkButton, "OkButton", C::MainPanel, 324, 340, 95, 20, ImagePicture::NormalFace, false)),
    WithHandPointer(SizedToText(
        Label(C::OkCaption, "OkCaption", C::MainPanel, 360, 344, 27, 13, u"設定", Look::Default, LabelAlign::Centre))),
    WithHandPointer(
        Image(C::CancelButton, "CancelButton", C::MainPanel, 424, 340, 95, 20, ImagePicture::NormalFace, false)),
    WithHandPointer(SizedToText(Label(C::CancelCaption, "CancelCaption", C::MainPanel, 452, 344, 41, 13, u"ｷｬﾝｾﾙ",
        Look::Default, LabelAlign::Centre))),
    SizedToText(Label(C::Credit, "Credit", C::MainPanel, 24, 340, 165, 13, CreditLine, Look::Default)),
    SizedToText(Label(C::Address, "Address", C::MainPanel, 24, 360, 214, 13, WebAddress, Look::DefaultLink)),

    Box(C::SettingsPanel, "SettingsPanel", C::MainPanel, 12, 12, 509, 321, true, Grey128),
    Image(C::PanelPhoto, "PanelPhoto", C::SettingsPanel, -4, -4, 517, 365, ImagePicture::Sample, true, true),
    Label(C::PictureListHeading, "PictureListHeading", C::SettingsPanel, 12, 8, 119, 13, u"・ 背景画像のﾌｧｲﾙ名",
        Look::White),
    Label(C::PreviewHeading, "PreviewHeading", C::SettingsPanel, 192, 8, 92, 13, u"・ 画像のﾌﾟﾚﾋﾞｭｰ", Look::White),
    Label(C::PreviewSize, "PreviewSize", C::SettingsPanel, 192, 136, 105, 13, u"", Look::White),
    Label(C::KindsHeading, "KindsHeading", C::SettingsPanel, 192, 156, 76, 13, u"・ 画像の種類", Look::White),
    WithHandPointer(Label(C::KindLabelBmp, "KindLabelBmp", C::SettingsPanel, 220, 176, 32, 13, u"*.bmp", Look::Link)),
    WithHandPointer(Label(C::KindLabelGif, "KindLabelGif", C::SettingsPanel, 220, 196, 23, 13, u"*.gif", Look::Link)),
    WithHandPointer(Label(C::KindLabelJpeg, "KindLabelJpeg", C::SettingsPanel, 220, 216, 25, 13, u"*.jpg", Look::Link)),
    WithHandPointer(Label(C::KindLabelWmf, "KindLabelWmf", C::SettingsPanel, 220, 236, 32, 13, u"*.wmf", Look::Link)),
    Label(C::IntervalHeading, "IntervalHeading", C::SettingsPanel, 304, 8, 183, 13, u"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ",
        Look::White),
    Label(C::IntervalCaption, "IntervalCaption", C::SettingsPanel, 320, 28, 33, 17, u"", Look::White, LabelAlign::Right,
        true),
    Label(C::SecondsUnit, "SecondsUnit", C::SettingsPanel, 372, 32, 13, 13, u"秒", Look::White),
    Label(C::SizeHeading, "SizeHeading", C::SettingsPanel, 304, 60, 103, 13, u"・ 処理画像のｻｲｽﾞ", Look::White),
    WithHandPointer(
        Label(C::SizeLabelNatural, "SizeLabelNatural", C::SettingsPanel, 336, 80, 42, 13, u"ｵﾘｼﾞﾅﾙ", Look::Link)),
    WithHandPointer(
        Label(C::SizeLabelFitted, "SizeLabelFitted", C::SettingsPanel, 408, 80, 42, 13, u"全画面", Look::Link)),
    WithHandPointer(
        Label(C::SampleLabel, "SampleLabel", C::SettingsPanel, 28, 216, 97, 13, u"ｻﾝﾌﾟﾙ画像を使用", Look::Link)),
    WithHandPointer(
        Image(C::FolderButton, "FolderButton", C::SettingsPanel, 12, 260, 169, 20, ImagePicture::NormalFace, true)),
    WithHandPointer(Label(C::FolderCaption, "FolderCaption", C::SettingsPanel, 24, 264, 143, 13,
        u"背景画像をﾌｫﾙﾀﾞで指定...", Look::Default, LabelAlign::Centre)),
    Label(
        C::PictureCount, "PictureCount", C::SettingsPanel, 184, 264, 41, 17, u"", Look::White, LabelAlign::Right, true),
    Label(C::PicturesUnit, "PicturesUnit", C::SettingsPanel, 228, 268, 17, 13, u"枚", Look::White),
    WithHandPointer(
        Image(C::ClearButton, "ClearButton", C::SettingsPanel, 248, 260, 69, 20, ImagePicture::NormalFace, true)),
    WithHandPointer(Label(C::ClearCaption, "ClearCaption", C::SettingsPanel, 256, 264, 53, 13, u"ｸﾘｱ", Look::Default,
        LabelAlign::Centre)),
    Label(C::FolderPath, "FolderPath", C::SettingsPanel, 12, 288, 481, 17, u"", Look::White, LabelAlign::Left, true),
    WithHandPointer(Other(C::PictureList, "PictureList", ControlKind::ListBox, 12, 28, 169, 173)),
    Box(C::PreviewBox, "PreviewBox", C::SettingsPanel, 192, 28, 100, 100, true, Black),
    WithHandPointer(Box(C::KindBoxBmp, "KindBoxBmp", C::SettingsPanel, 204, 176, 13, 13, false, WhiteBack)),
    WithHandPointer(Box(C::KindBoxGif, "KindBoxGif", C::SettingsPanel, 204, 196, 13, 13, false, WhiteBack)),
    WithHandPointer(Box(C::KindBoxJpeg, "KindBoxJpeg", C::SettingsPanel, 204, 216, 13, 13, false, WhiteBack)),
    WithHandPointer(Box(C::KindBoxWmf, "KindBoxWmf", C::SettingsPanel, 204, 236, 13, 13, false, WhiteBack)),
    WithHandPointer(Other(C::IntervalBar, "IntervalBar", ControlKind::ScrollBar, 352, 28, 17, 18)),
    WithHandPointer(Box(C::SizeBoxNatural, "SizeBoxNatural", C::SettingsPanel, 320, 80, 13, 13, false, WhiteBack)),
    WithHandPointer(Box(C::SizeBoxFitted, "SizeBoxFitted", C::SettingsPanel, 392, 80, 13, 13, false, WhiteBack)),
    WithHandPointer(Other(C::SampleCheck, "SampleCheck", ControlKind::CheckBox, 12, 216, 13, 13)),

    HiddenAutoSizeBox(C::PanelTexture, "PanelTexture", 12, 412, 540, 21, Rgb { 192, 192, 192 }),
    HiddenAutoSizeBox(C::PreviewSource, "PreviewSource", 100, 488, 29, 25, Grey128),
    Image(C::NormalFaceImage, "NormalFaceImage", C::Count, 568, 244, 95, 20, ImagePicture::NormalFace, false),
    Image(C::PressedFaceImage, "PressedFaceImage", C::Count, 568, 272, 95, 20, ImagePicture::PressedFace, false),
};

// A control added to DialogControl without an entry here, or the reverse, stops the build. The
// equal count also lets IndexByControl use Layout.size() as the length of a table indexed by
// control.
static_assert(Layout.size() == static_cast<std::size_t>(DialogControl::Count), "every control is placed once");

// Turns the table round, from stacking position to control, so that LayoutOf needs no search and
// entries can be reordered freely. OkButton is the second entry, so its slot holds 1. Each Id must
// occur once: a repeated one would overwrite its slot, and an absent one would leave 0, which is
// MainPanel's entry. Positions are kept in eight bits, enough for 256 entries.
constexpr std::array<std::uint8_t, Layout.size()> IndexByControl()
{
    std::array<std::uint8_t, Layout.size()> index {};
    for (std::size_t i = 0; i < Layout.size(); ++i)
        index[static_cast<std::size_t>(Layout[i].Id)] = static_cast<std::uint8_t>(i);
    return index;
}

// Computed at compile time, so LayoutOf can be used even while other static objects are being
// initialised.
constexpr auto Index = IndexByControl();

}

// The span views the static table and stays valid for the whole run. Earlier entries lie beneath
// later ones, and a container comes before its contents (MainPanel, then SettingsPanel, then what
// lies in it), so a walk from the front meets each container first.
std::span<const ControlLayout> SettingsLayout() { return Layout; }

// The control must be a real one: Count has no slot in Index, so a caller holding a result that
// may be Count tests it first.
const ControlLayout& LayoutOf(DialogControl control) { return Layout[Index[static_cast<std::size_t>(control)]]; }

// The width of one side's border, in pixels.
std::int32_t BorderOf(DialogControl control) { return LayoutOf(control).Border ? BorderPx : 0; }

// Works for a width or a height alike. The outer size is passed in, not read from the layout,
// because a picture box can be moved to another size at run time.
std::int32_t InnerSide(DialogControl box, std::int32_t outer)
{
    const std::int32_t inner = outer - 2 * BorderOf(box);
    // An outer side shorter than its two borders gives 0, never a negative size.
    return inner > 0 ? inner : 0;
}

// A caption lies on its button, as OkCaption at 360, 344 does within OkButton's 324 to 419 by 340
// to 360, so the pointer may be over either; both lead to the image, which stands for the button.
// A new image button needs its pair of cases here as well as its entry in the form's m_buttons.
DialogControl ImageButtonOf(DialogControl control)
{
    switch (control) {
    case C::OkButton:
    case C::OkCaption:
        return C::OkButton;
    case C::CancelButton:
    case C::CancelCaption:
        return C::CancelButton;
    case C::FolderButton:
    case C::FolderCaption:
        return C::FolderButton;
    case C::ClearButton:
    case C::ClearCaption:
        return C::ClearButton;
    default:
        // Count means no image button, as it means no control elsewhere in the dialog.
        return C::Count;
    }
}

}
