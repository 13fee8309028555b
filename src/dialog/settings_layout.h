// The settings dialog's design: every control with its kind, container,
// place, size, colours, border and caption, in stacking order (each
// container's controls from the bottom up), and the dialog's fixed texts.
#pragma once

#include <cstdint>
#include <span>

#include "core/colour.h"
#include "core/text.h"
#include "dialog/dialog_control.h"

namespace vantrel {

inline constexpr char16_t DialogFontFace[] = u"ＭＳ Ｐゴシック";
inline constexpr double DialogFontPoints = 9.75;
inline constexpr int DialogFontCharSet = 128; // Shift-JIS

inline constexpr char16_t CreditLine[] = u"Vantrel 1.0.0  (C) 2026 Vantrel developers";
inline constexpr char16_t WebAddress[] = u"https://vantrel.example/";

enum class ControlKind : std::uint8_t { PictureBox, Image, Label, ListBox, ScrollBar, CheckBox };

// Text colours of the labels: white letters or the platform's default
// label text colour.
enum class LabelStyle : std::uint8_t { White, Default };
enum class LabelAlign : std::uint8_t { Left, Centre, Right };

// What an image control shows when the dialog is created.
enum class ImagePicture : std::uint8_t { None, NormalFace, PressedFace, Sample };

struct ControlLayout {
    DialogControl Id {};
    const char* Name = nullptr;
    ControlKind Kind {};
    // The container; Count for the window itself.
    DialogControl Container {};
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Width = 0;
    std::int32_t Height = 0;
    bool Visible = true;
    // The standard single border (picture boxes, images, labels).
    bool Border = false;
    // Picture boxes: the back colour, and whether the box sizes itself to
    // its picture.
    Rgb BackColour {};
    bool AutoSize = false;
    // Images: the picture, at its natural size or stretched over the control.
    ImagePicture Picture = ImagePicture::None;
    bool Stretch = false;
    // Labels.
    const char16_t* Caption = u"";
    LabelStyle Style = LabelStyle::Default;
    bool Underline = false;
    LabelAlign Align = LabelAlign::Left;
    // A label sized to its text: it grows from its left edge with the text.
    bool SizedToText = false;
    // The hand pointer shows over the control once the load step has handed
    // it on: the one list of the controls that have it.
    bool HandPointer = false;
};

// The width of the standard single border on each side.
inline constexpr std::int32_t BorderPx = 2;
// A control's border by its design: BorderPx, or 0 without one.
std::int32_t BorderOf(DialogControl control);
// The inner side of a picture box whose outer side is outer: inside its
// border, and none when the border leaves nothing.
std::int32_t InnerSide(DialogControl box, std::int32_t outer);

// The whole design, each container's controls from the bottom up; a
// container comes before its controls.
std::span<const ControlLayout> SettingsLayout();
const ControlLayout& LayoutOf(DialogControl control);

// The image button a caption label lies on, or the button itself; Count
// for any other control.
DialogControl ImageButtonOf(DialogControl control);

// A vertical scroll bar's value and range. A value outside the range is not
// accepted.
struct ScrollBarValue {
    std::int16_t Min = 0;
    std::int16_t Max = 0;
    std::int16_t SmallChange = 1;
    std::int16_t LargeChange = 1;
    std::int16_t Value = 0;

    bool Accepts(std::int32_t value) const { return value >= Min && value <= Max; }
};

// IntervalBar's range, steps and first value: the interval in seconds, negated,
// so that the upper arrow lengthens it.
inline constexpr ScrollBarValue IntervalBarDesign { -60, -5, 5, 5, -5 };
// SampleCheck's first value: checked.
inline constexpr std::int16_t SampleCheckDesignValue = 1;

// MainPanel's design size: the client area the load step gives the window.
inline constexpr std::int32_t MainPanelWidth = 537;
inline constexpr std::int32_t MainPanelHeight = 389;

}
