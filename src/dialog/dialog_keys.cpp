// Where the focus mark goes.
#include "dialog/dialog_keys.h"

namespace vantrel {

DialogControl FocusMarkOf(DialogControl control)
{
    // Box i gives label i only because KindBox and KindLabel count along two rows of DialogControl
    // kept in the same order.
    for (int i = 0; i < 4; ++i)
        if (control == KindBox(i))
            return KindLabel(i);
    for (int i = 0; i < 2; ++i)
        if (control == SizeBox(i))
            return SizeLabel(i);
    switch (control) {
    case DialogControl::SampleCheck:
        return DialogControl::SampleLabel;
    case DialogControl::IntervalBar:
        return DialogControl::IntervalCaption;
    case DialogControl::OkButton:
    case DialogControl::CancelButton:
    case DialogControl::FolderButton:
    case DialogControl::ClearButton:
    case DialogControl::Address:
        return control;
    // The list ends up here, as does a control that cannot have the focus; FocusMark takes Count
    // as nothing to draw.
    default:
        return DialogControl::Count;
    }
}

}
