// The settings dialog's client object as a screen reader walks it: which
// controls are its children and in what order (their child ids), which child
// a label stands for, and each child's element: what the form tells of the
// control (SettingsForm::Access), where it lies on the client area, whether
// it shows, and the words of its default action.
#pragma once

#include <array>
#include <cstdint>

#include "core/pixel_rect.h"
#include "core/text.h"
#include "dialog/control_access.h"
#include "dialog/control_surface.h"
#include "dialog/dialog_control.h"

namespace vantrel {

class SettingsForm;

// The children in reading order: down the left column (the list, the sample
// check, the folder button with its count, Clear, the path), then the
// interval, the sizes, the preview and the kinds, then the foot of the
// window; each heading before what it names. The controls that take the
// focus come in the order of the focus. A child's id is its place here + 1.
inline constexpr std::array<DialogControl, 26> AccessibleChildren = {
    DialogControl::PictureListHeading,
    DialogControl::PictureList,
    DialogControl::SampleCheck,
    DialogControl::FolderButton,
    DialogControl::PictureCount,
    DialogControl::PicturesUnit,
    DialogControl::ClearButton,
    DialogControl::FolderPath,
    DialogControl::IntervalHeading,
    DialogControl::IntervalBar,
    DialogControl::SecondsUnit,
    DialogControl::SizeHeading,
    DialogControl::SizeBoxNatural,
    DialogControl::SizeBoxFitted,
    DialogControl::PreviewHeading,
    DialogControl::PreviewBox,
    DialogControl::PreviewSize,
    DialogControl::KindsHeading,
    DialogControl::KindBoxBmp,
    DialogControl::KindBoxGif,
    DialogControl::KindBoxJpeg,
    DialogControl::KindBoxWmf,
    DialogControl::Credit,
    DialogControl::OkButton,
    DialogControl::CancelButton,
    DialogControl::Address,
};

// The child id of the child a control stands for: the control's own, or for
// a label that names a box or lies on a button, that box's or button's (and
// the interval's number, the bar's); 0 for a control that is no child (the
// panels, the photograph, the hidden pictures).
std::int32_t AccessibleChildId(DialogControl control);
// The control of a child id; Count for an id that names no child.
DialogControl AccessibleChildControl(std::int32_t childId);

struct AccessibleElement {
    DialogControl Control = DialogControl::Count;
    ControlAccess Access;
    // On the window's client area.
    PixelRect Place;
    bool Invisible = false;
    // The control's own window answers for it with the system's object.
    bool SystemObject = false;
};

AccessibleElement DescribeChild(SettingsForm& form, const ControlSurface& surface, DialogControl control);

// The default action in the platform's words ("Check", "Uncheck", "Press",
// "Jump"); empty for none.
Text DefaultActionName(const ControlAccess& access);

}
