/*
 * Builds the settings dialog's design as one constant table at compile time and answers look-ups
 * into it. Small constexpr builders each fill one ControlLayout, and two wrappers switch on a
 * further flag, so that an entry stays a single expression. The order of the entries carries the
 * stacking, so finding a control by its id goes through a second array computed from the table.
 * LayoutOf reads that array, BorderOf goes through LayoutOf, and InnerSide through BorderOf.
 */
#include "dialog/settings_layout.h"

#include <array>

namespace vantrel {

namespace {

using C = DialogControl;

constexpr Rgb White { 255, 255, 255 };
constexpr Rgb Grey128 { 128, 128, 128 };
constexpr Rgb Black { 0, 0, 0 };

constexpr ControlLayout Box(C id, const char* name, C container, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, bool border, Rgb back)
{
    // The braces fill the first eight members of ControlLayout in their declared order, as in the
    // other builders. Swapping two of the four integer members there would still compile but
    // misplace every control.
    ControlLayout layout { id, name, ControlKind::PictureBox, container, left, top, width, height };
    layout.Border = border;
    layout.BackColour = back;
    return layout;
}

constexpr ControlLayout HiddenAutoSizeBox(
    C id, const char* name, std::int32_t left, std::int32_t top, std::int32_t width, std::int32_t height, Rgb back)
{
    // C::Count as the container puts the box directly on the window, outside Pic_C.
    ControlLayout layout = Box(id, name, C::Count, left, top, width, height, false, back);
    layout.Visible = false;
    layout.AutoSize = true;
    return layout;
}

constexpr ControlLayout Image(C id, const char* name, C container, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, ImagePicture picture, bool stretch, bool border = false)
{
    ControlLayout layout { id, name, ControlKind::Image, container, left, top, width, height };
    layout.Picture = picture;
    layout.Stretch = stretch;
    layout.Border = border;
    return layout;
}

// Two independent choices in one argument, letter colour and underline: Link is White underlined,
// DefaultLink is Default underlined.
enum class Look { White, Link, Default, DefaultLink };

constexpr ControlLayout Label(C id, const char* name, C container, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height, const char16_t* caption, Look look, LabelAlign align = LabelAlign::Left,
    bool border = false)
{
    ControlLayout layout { id, name, ControlKind::Label, container, left, top, width, height };
    layout.Caption = caption;
    // Link counts as white here and as underlined below, so a new Look value has to be weighed in
    // both tests; one named in neither comes out as plain Default.
    layout.Style = (look == Look::White || look == Look::Link) ? LabelStyle::White : LabelStyle::Default;
    layout.Underline = look == Look::Link || look == Look::DefaultLink;
    layout.Align = align;
    layout.Border = border;
    return layout;
}

constexpr ControlLayout WithHandPointer(ControlLayout layout)
{
    layout.HandPointer = true;
    return layout;
}

constexpr ControlLayout SizedToText(ControlLayout layout)
{
    layout.SizedToText = true;
    return layout;
}

// The container is fixed to Pic_1, where the list box, the scroll bar and the check box all lie;
// such a control elsewhere would need its container passed in.
constexpr ControlLayout Other(C id, const char* name, ControlKind kind, std::int32_t left, std::int32_t top,
    std::int32_t width, std::int32_t height)
{
    return { id, name, kind, C::Pic_1, left, top, width, height };
}

// Within each container the labels and images lie beneath the picture boxes
// and the other windowed controls; each caption label lies on its button.
constexpr std::array Layout {
    Box(C::Pic_C, "Pic_C", C::Count, 0, 0, PicCWidth, PicCHeight, true, Rgb { 192, 192, 192 }),
    WithHandPointer(Image(C::Image_ok, "Image_ok", C::Pic_C, 324, 340, 95, 20, ImagePicture::NormalFace, false)),
    SizedToText(Label(C::lbl_ok, "lbl_ok", C::Pic_C, 360, 344, 27, 13, u"設定", Look::Default, LabelAlign::Centre)),
    Image(C::Image_can, "Image_can", C::Pic_C, 424, 340, 95, 20, ImagePicture::NormalFace, false),
    SizedToText(
        Label(C::lbl_can, "lbl_can", C::Pic_C, 452, 344, 41, 13, u"ｷｬﾝｾﾙ", Look::Default, LabelAlign::Centre)),
    SizedToText(Label(C::lbl_9, "lbl(9)", C::Pic_C, 24, 340, 165, 13, CreditLine, Look::Default)),
    SizedToText(Label(C::lbl_URL, "lbl_URL", C::Pic_C, 24, 360, 214, 13, WebAddress, Look::DefaultLink)),

    Box(C::Pic_1, "Pic_1", C::Pic_C, 12, 12, 509, 321, true, Grey128),
    Image(C::Image1, "Image1", C::Pic_1, -4, -4, 517, 365, ImagePicture::Sample, true, true),
    Label(C::lbl_18, "lbl(18)", C::Pic_1, 12, 8, 119, 13, u"・ 背景画像のﾌｧｲﾙ名", Look::White),
    Label(C::lbl_13, "lbl(13)", C::Pic_1, 192, 8, 92, 13, u"・ 画像のﾌﾟﾚﾋﾞｭｰ", Look::White),
    Label(C::lbl_PreSize, "lbl_PreSize", C::Pic_1, 192, 136, 105, 13, u"", Look::White),
    Label(C::lbl_12, "lbl(12)", C::Pic_1, 192, 156, 76, 13, u"・ 画像の種類", Look::White),
    Label(C::lbl_Kind0, "lbl_Kind(0)", C::Pic_1, 220, 176, 32, 13, u"*.bmp", Look::Link),
    Label(C::lbl_Kind1, "lbl_Kind(1)", C::Pic_1, 220, 196, 23, 13, u"*.gif", Look::Link),
    Label(C::lbl_Kind2, "lbl_Kind(2)", C::Pic_1, 220, 216, 25, 13, u"*.jpg", Look::Link),
    Label(C::lbl_Kind3, "lbl_Kind(3)", C::Pic_1, 220, 236, 32, 13, u"*.wmf", Look::Link),
    Label(C::lbl_19, "lbl(19)", C::Pic_1, 304, 8, 183, 13, u"・ 背景画像ﾁｪﾝｼﾞのｲﾝﾀｰﾊﾞﾙ", Look::White),
    Label(C::lbl_intval, "lbl_intval", C::Pic_1, 320, 28, 33, 17, u"", Look::White, LabelAlign::Right, true),
    Label(C::lbl_20, "lbl(20)", C::Pic_1, 372, 32, 13, 13, u"秒", Look::White),
    Label(C::lbl_21, "lbl(21)", C::Pic_1, 304, 60, 103, 13, u"・ 処理画像のｻｲｽﾞ", Look::White),
    Label(C::lbl_Size0, "lbl_Size(0)", C::Pic_1, 336, 80, 42, 13, u"ｵﾘｼﾞﾅﾙ", Look::Link),
    Label(C::lbl_Size1, "lbl_Size(1)", C::Pic_1, 408, 80, 42, 13, u"全画面", Look::Link),
    Label(C::lbl_Sample, "lbl_Sample", C::Pic_1, 28, 216, 97, 13, u"ｻﾝﾌﾟﾙ画像を使用", Look::Link),
    Image(C::Folder, "Folder", C::Pic_1, 12, 260, 169, 20, ImagePicture::NormalFace, true),
    Label(C::lbl_folder, "lbl_folder", C::Pic_1, 24, 264, 143, 13, u"背景画像をﾌｫﾙﾀﾞで指定...", Look::Default,
        LabelAlign::Centre),
    Label(C::lbl_Kei, "lbl_Kei", C::Pic_1, 184, 264, 41, 17, u"", Look::White, LabelAlign::Right, true),
    Label(C::lbl_17, "lbl(17)", C::Pic_1, 228, 268, 17, 13, u"枚", Look::White),
    Image(C::Cmd_Clear, "Cmd_Clear", C::Pic_1, 248, 260, 69, 20, ImagePicture::NormalFace, true),
    Label(C::lbl_clear, "lbl_clear", C::Pic_1, 256, 264, 53, 13, u"ｸﾘｱ", Look::Default, LabelAlign::Centre),
    Label(C::Folder_Path, "Folder_Path", C::Pic_1, 12, 288, 481, 17, u"", Look::White, LabelAlign::Left, true),
    Other(C::List_1, "List_1", ControlKind::ListBox, 12, 28, 169, 173),
    Box(C::Pic_K, "Pic_K", C::Pic_1, 192, 28, 100, 100, true, Black),
    Box(C::Pic_kind0, "Pic_kind(0)", C::Pic_1, 204, 176, 13, 13, false, White),
    Box(C::Pic_kind1, "Pic_kind(1)", C::Pic_1, 204, 196, 13, 13, false, White),
    Box(C::Pic_kind2, "Pic_kind(2)", C::Pic_1, 204, 216, 13, 13, false, White),
    Box(C::Pic_kind3, "Pic_kind(3)", C::Pic_1, 204, 236, 13, 13, false, White),
    Other(C::Intval, "Intval", ControlKind::ScrollBar, 352, 28, 17, 18),
    Box(C::Pic_Size0, "Pic_Size(0)", C::Pic_1, 320, 80, 13, 13, false, White),
    Box(C::Pic_Size1, "Pic_Size(1)", C::Pic_1, 392, 80, 13, 13, false, White),
    Other(C::Chk_Sample, "Chk_Sample", ControlKind::CheckBox, 12, 216, 13, 13),

    HiddenAutoSizeBox(C::Pic_Mbl, "Pic_Mbl", 12, 412, 540, 21, Rgb { 192, 192, 192 }),
    HiddenAutoSizeBox(C::Pic_F, "Pic_F", 100, 488, 29, 25, Grey128),
    Image(C::Image2_0, "Image2(0)", C::Count, 568, 244, 95, 20, ImagePicture::NormalFace, false),
    Image(C::Image2_1, "Image2(1)", C::Count, 568, 272, 95, 20, ImagePicture::PressedFace, false),
};

// The array's size is deduced from its entries, so a new DialogControl value without an entry
// stops the build. The index below also relies on each Id standing in the table once, since a
// second entry with the same Id would overwrite the first one's position.
static_assert(Layout.size() == static_cast<std::size_t>(DialogControl::Count), "every control is placed once");

// Inverts the table, so that a control leads to its position. Image_ok is the second entry, so
// index[Image_ok] becomes 1, whatever number the enumeration gives it. Positions are kept in a
// byte, which serves tables of up to 256 entries.
constexpr std::array<std::uint8_t, Layout.size()> IndexByControl()
{
    std::array<std::uint8_t, Layout.size()> index {};
    for (std::size_t i = 0; i < Layout.size(); ++i)
        index[static_cast<std::size_t>(Layout[i].Id)] = static_cast<std::uint8_t>(i);
    return index;
}

// Being constexpr, the index is complete before the program starts, so even a static initialiser
// elsewhere can use LayoutOf.
constexpr auto Index = IndexByControl();

}

std::span<const ControlLayout> SettingsLayout() { return Layout; }

// The argument must name a real control: Count, which stands for the window in Container, lies one
// past the end of Index. Code that climbs from a control to its container has to stop at Count
// before calling this.
const ControlLayout& LayoutOf(DialogControl control) { return Layout[Index[static_cast<std::size_t>(control)]]; }

std::int32_t BorderOf(DialogControl control) { return LayoutOf(control).Border ? BorderPx : 0; }

std::int32_t InnerSide(DialogControl box, std::int32_t outer)
{
    // The border takes its width on both sides: Pic_K, 100 across with a border, gives 100 - 2 * 2
    // = 96, while a bordered box 3 across would give -1 and so 0.
    const std::int32_t inner = outer - 2 * BorderOf(box);
    return inner > 0 ? inner : 0;
}

// Folds a caption label and the image beneath it into one id, so that a caller can treat both as
// the same button. Count means no button here, so it must be tested for before the result goes to
// LayoutOf.
DialogControl ImageButtonOf(DialogControl control)
{
    switch (control) {
    case C::Image_ok:
    case C::lbl_ok:
        return C::Image_ok;
    case C::Image_can:
    case C::lbl_can:
        return C::Image_can;
    case C::Folder:
    case C::lbl_folder:
        return C::Folder;
    case C::Cmd_Clear:
    case C::lbl_clear:
        return C::Cmd_Clear;
    default:
        return C::Count;
    }
}

}
