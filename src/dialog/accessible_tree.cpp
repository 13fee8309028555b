// The settings dialog as a screen reader reads it: the elements in reading
// order, what each is read from, the changes between two readings, and the
// default actions.
#include "dialog/accessible_tree.h"

#include <array>

#include "dialog/settings_form.h"

namespace vantrel {

namespace {

using C = DialogControl;
using R = AccessibleRole;

// Where an element's value comes from.
enum class ValueFrom : std::uint8_t { None, Name, IntervalCaption };

struct ElementDesign {
    DialogControl Control = DialogControl::Count;
    AccessibleRole Role = AccessibleRole::StaticText;
    // The label whose caption names the element: the control itself for a
    // label.
    DialogControl NamedBy = DialogControl::Count;
    ValueFrom Value = ValueFrom::None;
    bool Focusable = false;
    bool SystemObject = false;
};

constexpr ElementDesign Static(DialogControl label, ValueFrom value = ValueFrom::None)
{
    return { label, R::StaticText, label, value };
}

constexpr ElementDesign Focusable(DialogControl control, AccessibleRole role, DialogControl namedBy)
{
    return { control, role, namedBy, ValueFrom::None, true };
}

// The reading order: down the left column (the list, the sample check, the
// folder and its count), then the interval, the sizes, the preview and the
// kinds, then the foot of the window; each heading before what it names. The
// controls that take the focus come in the order of the focus.
constexpr std::array Design {
    Static(C::PictureListHeading),
    ElementDesign { C::PictureList, R::List, C::PictureListHeading, ValueFrom::None, true, true },
    Focusable(C::SampleCheck, R::CheckButton, C::SampleLabel),
    Focusable(C::FolderButton, R::PushButton, C::FolderCaption),
    Static(C::PictureCount, ValueFrom::Name),
    Static(C::PicturesUnit),
    Focusable(C::ClearButton, R::PushButton, C::ClearCaption),
    Static(C::FolderPath, ValueFrom::Name),
    Static(C::IntervalHeading),
    ElementDesign { C::IntervalBar, R::SpinButton, C::IntervalHeading, ValueFrom::IntervalCaption, true },
    Static(C::SecondsUnit),
    Static(C::SizeHeading),
    Focusable(C::SizeBoxNatural, R::RadioButton, C::SizeLabelNatural),
    Focusable(C::SizeBoxFitted, R::RadioButton, C::SizeLabelFitted),
    Static(C::PreviewHeading),
    ElementDesign { C::PreviewBox, R::Graphic, C::PreviewHeading },
    Static(C::PreviewSize),
    Static(C::KindsHeading),
    Focusable(C::KindBoxBmp, R::CheckButton, C::KindLabelBmp),
    Focusable(C::KindBoxGif, R::CheckButton, C::KindLabelGif),
    Focusable(C::KindBoxJpeg, R::CheckButton, C::KindLabelJpeg),
    Focusable(C::KindBoxWmf, R::CheckButton, C::KindLabelWmf),
    Static(C::Credit),
    Focusable(C::OkButton, R::PushButton, C::OkCaption),
    Focusable(C::CancelButton, R::PushButton, C::CancelCaption),
    ElementDesign { C::Address, R::Link, C::Address, ValueFrom::Name, true },
};

// The element of a label that names a box or a button is that box's or
// button's; every other control stands for itself.
DialogControl StandsFor(DialogControl control)
{
    for (const ElementDesign& design : Design)
        if (design.Control == control)
            return control;
    for (const ElementDesign& design : Design)
        if (design.NamedBy == control)
            return design.Control;
    return control;
}

bool IsBox(DialogControl control)
{
    for (int i = 0; i < 4; ++i)
        if (control == KindBox(i))
            return true;
    return control == SizeBox(0) || control == SizeBox(1);
}

AccessibleState StateOf(const ElementDesign& design, const DialogView& view)
{
    AccessibleState state;
    state.Focusable = design.Focusable;
    state.Focused = design.Focusable && view.Focused == design.Control;
    if (IsBox(design.Control))
        state.Checked = view.Form.Toggle(design.Control) == ToggleState::On;
    if (design.Control == C::SampleCheck) {
        state.Checked = view.Form.SampleCheckValue() == 1;
        state.Mixed = view.Form.SampleCheckValue() == 2;
    }
    // A second pick inside a running scan does nothing.
    state.Unavailable = design.Control == C::FolderButton && view.Form.Scanning();
    state.Invisible = !view.Surface.Shown(design.Control);
    return state;
}

Text DefaultActionOf(const ElementDesign& design, const AccessibleState& state)
{
    switch (design.Role) {
    case R::CheckButton:
        return state.Checked ? u"Uncheck" : u"Check";
    case R::RadioButton:
        return u"Check";
    case R::PushButton:
        return u"Press";
    case R::Link:
        return u"Jump";
    default:
        return {};
    }
}

}

std::vector<AccessibleElement> DescribeDialog(const DialogView& view)
{
    std::vector<AccessibleElement> elements;
    elements.reserve(Design.size());
    for (const ElementDesign& design : Design) {
        AccessibleElement element;
        element.Control = design.Control;
        element.Role = design.Role;
        element.Name = view.Window.Caption(design.NamedBy);
        switch (design.Value) {
        case ValueFrom::None:
            break;
        case ValueFrom::Name:
            element.Value = element.Name;
            break;
        case ValueFrom::IntervalCaption:
            element.Value = view.Window.Caption(C::IntervalCaption);
            break;
        }
        element.State = StateOf(design, view);
        element.Place = view.Surface.ClientRect(design.Control);
        element.DefaultAction = DefaultActionOf(design, element.State);
        element.SystemObject = design.SystemObject;
        elements.push_back(std::move(element));
    }
    return elements;
}

std::int32_t AccessibleChildId(DialogControl control)
{
    const DialogControl element = StandsFor(control);
    for (std::size_t i = 0; i < Design.size(); ++i)
        if (Design[i].Control == element)
            return static_cast<std::int32_t>(i) + 1;
    return 0;
}

std::vector<AccessibleChange> ChangesBetween(
    const std::vector<AccessibleElement>& before, const std::vector<AccessibleElement>& after)
{
    std::vector<AccessibleChange> changes;
    const std::size_t count = before.size() < after.size() ? before.size() : after.size();
    for (std::size_t i = 0; i < count; ++i) {
        const AccessibleElement& was = before[i];
        const AccessibleElement& is = after[i];
        const auto id = static_cast<std::int32_t>(i) + 1;
        if (is.Name != was.Name)
            changes.push_back({ AccessibleEvent::NameChange, id });
        if (is.Value != was.Value)
            changes.push_back({ AccessibleEvent::ValueChange, id });
        if (is.Place != was.Place)
            changes.push_back({ AccessibleEvent::LocationChange, id });
        AccessibleState wasState = was.State;
        AccessibleState isState = is.State;
        // The focus is told of by itself, and not as a change of state.
        wasState.Focused = isState.Focused = false;
        if (isState != wasState)
            changes.push_back({ AccessibleEvent::StateChange, id });
        if (is.State.Focused && !was.State.Focused && !is.SystemObject)
            changes.push_back({ AccessibleEvent::Focus, id });
    }
    return changes;
}

bool PerformDefaultAction(SettingsForm& form, DialogControl control)
{
    if (IsBox(control)) {
        form.OnControlClicked(control);
        return true;
    }
    if (control == C::SampleCheck) {
        form.OnSampleCheckClicked();
        return true;
    }
    if (control != C::Count && ImageButtonOf(control) == control) {
        form.OnButtonPressed(control);
        form.OnButtonReleased(control);
        return true;
    }
    if (control == C::Address) {
        form.OnAddressPressed();
        return true;
    }
    return false;
}

}
