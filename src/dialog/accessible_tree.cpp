// The settings dialog's children as a screen reader walks them, and each
// child's element.
#include "dialog/accessible_tree.h"

#include "dialog/settings_form.h"
#include "dialog/settings_layout.h"

namespace vantrel {

namespace {

using C = DialogControl;

// The control whose child a label stands for: the box it names, the button
// it lies on, the bar whose seconds it shows; Count for any other.
DialogControl NamedByLabel(DialogControl label)
{
    for (int i = 0; i < 4; ++i)
        if (label == KindLabel(i))
            return KindBox(i);
    for (int i = 0; i < 2; ++i)
        if (label == SizeLabel(i))
            return SizeBox(i);
    if (label == C::SampleLabel)
        return C::SampleCheck;
    if (label == C::IntervalCaption)
        return C::IntervalBar;
    const DialogControl button = ImageButtonOf(label);
    return button == label ? C::Count : button;
}

}

std::int32_t AccessibleChildId(DialogControl control)
{
    for (std::size_t i = 0; i < AccessibleChildren.size(); ++i)
        if (AccessibleChildren[i] == control)
            return static_cast<std::int32_t>(i) + 1;
    const DialogControl named = NamedByLabel(control);
    return named == C::Count ? 0 : AccessibleChildId(named);
}

DialogControl AccessibleChildControl(std::int32_t childId)
{
    if (childId < 1 || static_cast<std::size_t>(childId) > AccessibleChildren.size())
        return C::Count;
    return AccessibleChildren[static_cast<std::size_t>(childId) - 1];
}

AccessibleElement DescribeChild(SettingsForm& form, const ControlSurface& surface, DialogControl control)
{
    AccessibleElement element;
    element.Control = control;
    element.Access = form.Access(control);
    element.Place = surface.ClientRect(control);
    element.Invisible = !surface.Shown(control);
    element.SystemObject = control == C::PictureList;
    return element;
}

Text DefaultActionName(const ControlAccess& access)
{
    switch (access.Action) {
    case DefaultAction::Toggle:
        return access.State.Checked ? u"Uncheck" : u"Check";
    case DefaultAction::Choose:
        return u"Check";
    case DefaultAction::Press:
        return u"Press";
    case DefaultAction::Open:
        return u"Jump";
    case DefaultAction::None:
        break;
    }
    return {};
}

}
