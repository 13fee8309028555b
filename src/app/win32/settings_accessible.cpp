// The settings dialog's IAccessible: each call reads the dialog's elements
// from its window and answers for the object itself (CHILDID_SELF) or for
// one child, by the rules of the interface: out parameters are set on every
// path, a missing property is S_FALSE with nothing, a child id that names no
// child is E_INVALIDARG, and a call after the window went is
// RPC_E_DISCONNECTED.
#include "app/win32/settings_accessible.h"

#include <type_traits>

#include "app/start_mode.h"
#include "platform/win32/wide_text.h"

namespace vantrel::win32 {

namespace {

// Answers accessibility clients about the settings dialog and its children. Calls about a child go
// through the Begin overloads, which clear the out parameter, check that the window is still there
// and turn the client's VARIANT into a Reading: an element for a child, no element for the dialog
// itself, a negative Child for an id that fits neither. The answer is then built from that
// element, as text, number or object. The methods share the window pointer, while the reference
// count alone decides how long the object lives.
bool IsInterface(REFIID id, REFIID wanted) { return IsEqualGUID(id, wanted) != FALSE; }

LONG RoleOf(ControlRole role)
{
    switch (role) {
    case ControlRole::StaticText:
        return ROLE_SYSTEM_STATICTEXT;
    case ControlRole::Graphic:
        return ROLE_SYSTEM_GRAPHIC;
    case ControlRole::List:
        return ROLE_SYSTEM_LIST;
    case ControlRole::CheckButton:
        return ROLE_SYSTEM_CHECKBUTTON;
    case ControlRole::RadioButton:
        return ROLE_SYSTEM_RADIOBUTTON;
    case ControlRole::PushButton:
        return ROLE_SYSTEM_PUSHBUTTON;
    case ControlRole::ScrollBar:
        return ROLE_SYSTEM_SCROLLBAR;
    case ControlRole::Link:
        return ROLE_SYSTEM_LINK;
    }
    // A role outside the cases above is reported as a plain client area.
    return ROLE_SYSTEM_CLIENT;
}

// The bits add up: a checked box that can take the focus and has it gives 0x10 + 0x100000 + 0x4 =
// 0x100014. Invisibility comes from the element, not from its control state.
LONG StateBitsOf(const AccessibleElement& element)
{
    const ControlState& state = element.Access.State;
    LONG bits = 0;
    if (state.Checked)
        bits |= STATE_SYSTEM_CHECKED;
    if (state.Mixed)
        bits |= STATE_SYSTEM_MIXED;
    if (state.Pressed)
        bits |= STATE_SYSTEM_PRESSED;
    if (state.Focusable)
        bits |= STATE_SYSTEM_FOCUSABLE;
    if (state.Focused)
        bits |= STATE_SYSTEM_FOCUSED;
    if (state.Unavailable)
        bits |= STATE_SYSTEM_UNAVAILABLE;
    if (element.Invisible)
        bits |= STATE_SYSTEM_INVISIBLE;
    return bits;
}

// Also carries roles and state bits, which the interface returns as VT_I4 just as it does child
// ids.
void SetChildId(VARIANT* out, long child)
{
    out->vt = VT_I4;
    out->lVal = child;
}

}

// The receiver owns the string and frees it with SysFreeString. The length is passed along, so a
// null character inside the text does not cut it. out is written unchecked; the methods below have
// had Begin check it.
HRESULT ToBstr(const Text& text, BSTR* out)
{
    *out = nullptr;
    if (text.empty())
        return S_FALSE;
    *out = SysAllocStringLen(Wide(text), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The window is not owned. A client may hold this object longer than the window exists, so the
// entry points test the pointer before using it.
SettingsAccessible::SettingsAccessible(AccessibleWindow& window)
    : m_window(&window)
{
}

HRESULT SettingsAccessible::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // IAccessible derives from IDispatch and that from IUnknown, so one pointer serves all three
    // ids. It also keeps COM's identity rule that asking for IUnknown gives the same pointer each
    // time.
    if (IsInterface(id, IID_IUnknown) || IsInterface(id, IID_IDispatch) || IsInterface(id, AccessibleInterfaceId)) {
        *object = static_cast<IAccessible*>(this);
        // The pointer handed out carries a reference of its own, which the client gives back
        // through Release.
        AddRef();
        return S_OK;
    }
    return E_NOINTERFACE;
}

ULONG SettingsAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG SettingsAccessible::Release()
{
    // The new count is kept in a local because m_references is gone once the object has deleted
    // itself.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

// A count of zero tells clients that there is no type information, in step with the three methods
// below, which refuse: calls by name through IDispatch do not work, only those through the
// interface itself.
HRESULT AccessibleWithoutTypeInfo::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

HRESULT AccessibleWithoutTypeInfo::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (!info)
        return E_POINTER;
    *info = nullptr;
    return E_NOTIMPL;
}

HRESULT AccessibleWithoutTypeInfo::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) { return E_NOTIMPL; }

HRESULT AccessibleWithoutTypeInfo::Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*)
{
    return E_NOTIMPL;
}

// Only a VT_I4 variant can name a child. Any other type, VT_EMPTY included, gives the default
// Reading, whose negative Child makes Begin answer E_INVALIDARG.
SettingsAccessible::Reading SettingsAccessible::Read(const VARIANT& child)
{
    return child.vt == VT_I4 ? Read(child.lVal) : Reading {};
}

SettingsAccessible::Reading SettingsAccessible::Read(long child)
{
    Reading reading;
    if (!m_window)
        return reading;
    if (child == CHILDID_SELF) {
        reading.Child = CHILDID_SELF;
        return reading;
    }
    // The window is asked anew on each call, so a Reading describes the element as it is now and
    // is not kept between calls.
    reading.Element = m_window->AccessibleChild(child);
    if (reading.Element)
        reading.Child = child;
    return reading;
}

HRESULT SettingsAccessible::Begin(const VARIANT& child, Reading& reading)
{
    if (!m_window)
        return RPC_E_DISCONNECTED;
    reading = Read(child);
    return reading.Child < 0 ? E_INVALIDARG : S_OK;
}

template<typename Out>
HRESULT SettingsAccessible::Begin(Out* out)
{
    if (!out)
        return E_POINTER;
    // Clearing comes before the window test, so a disconnected call still leaves a defined value.
    // VariantInit overwrites without freeing, as the client's VARIANT may hold uninitialised
    // memory that VariantClear would take for something to release.
    if constexpr (std::is_same_v<Out, VARIANT>)
        VariantInit(out);
    else
        *out = {};
    return m_window ? S_OK : RPC_E_DISCONNECTED;
}

// Errors are found in a fixed order: null pointer, lost window, bad child.
template<typename Out>
HRESULT SettingsAccessible::Begin(Out* out, const VARIANT& child, Reading& reading)
{
    const HRESULT begun = Begin(out);
    return begun == S_OK ? Begin(child, reading) : begun;
}

// For properties that no element has. The child is checked all the same, so a bad id gets
// E_INVALIDARG and not S_FALSE.
HRESULT SettingsAccessible::NoText(const VARIANT& child, BSTR* text)
{
    Reading reading;
    const HRESULT begun = Begin(text, child, reading);
    return begun == S_OK ? S_FALSE : begun;
}

// Prefers the child's own object and falls back to its id when there is none or it cannot be had;
// the client then uses that id with this object. The reference ChildObject obtained passes to the
// client inside the VARIANT, so it is not released here.
void SettingsAccessible::SetChild(VARIANT* out, long child)
{
    IDispatch* object = nullptr;
    const Reading reading = Read(child);
    if (reading.Element && ChildObject(*reading.Element, &object) == S_OK && object) {
        out->vt = VT_DISPATCH;
        out->pdispVal = object;
        return;
    }
    SetChildId(out, child);
}

// S_FALSE leaves object as the caller set it, null, and means that the child is reached only by
// its id through this object. The caller must have made sure that m_window is not null.
HRESULT SettingsAccessible::ChildObject(const AccessibleElement& element, IDispatch** object)
{
    const HWND control = m_window->ControlWindow(element.Control);
    if (!element.SystemObject || !control)
        return S_FALSE;
    // The client area's object, which the control's window serves named as
    // the dialog names the control.
    return AccessibleObjectFromWindow(
        control, static_cast<DWORD>(OBJID_CLIENT), IID_IDispatch, reinterpret_cast<void**>(object));
}

HRESULT SettingsAccessible::get_accParent(IDispatch** parent)
{
    if (const HRESULT begun = Begin(parent); begun != S_OK)
        return begun;
    // The window's own object, whose client area this is.
    return AccessibleObjectFromWindow(
        m_window->Handle(), static_cast<DWORD>(OBJID_WINDOW), IID_IDispatch, reinterpret_cast<void**>(parent));
}

HRESULT SettingsAccessible::get_accChildCount(long* count)
{
    if (const HRESULT begun = Begin(count); begun != S_OK)
        return begun;
    *count = static_cast<long>(AccessibleChildren.size());
    return S_OK;
}

HRESULT SettingsAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    Reading reading;
    if (const HRESULT begun = Begin(object, child, reading); begun != S_OK)
        return begun;
    // The object itself is no child of its own.
    return reading.Element ? ChildObject(*reading.Element, object) : E_INVALIDARG;
}

HRESULT SettingsAccessible::get_accName(VARIANT child, BSTR* name)
{
    Reading reading;
    if (const HRESULT begun = Begin(name, child, reading); begun != S_OK)
        return begun;
    // A child without a name ends as S_FALSE, through ToBstr's answer to empty text.
    return ToBstr(reading.Element ? reading.Element->Access.Name : Text(SettingsFormTitle), name);
}

HRESULT SettingsAccessible::get_accValue(VARIANT child, BSTR* value)
{
    Reading reading;
    if (const HRESULT begun = Begin(value, child, reading); begun != S_OK)
        return begun;
    return ToBstr(reading.Element ? reading.Element->Access.Value : Text(), value);
}

HRESULT SettingsAccessible::get_accDescription(VARIANT child, BSTR* description) { return NoText(child, description); }

HRESULT SettingsAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    Reading reading;
    if (const HRESULT begun = Begin(role, child, reading); begun != S_OK)
        return begun;
    SetChildId(role, reading.Element ? RoleOf(reading.Element->Access.Role) : ROLE_SYSTEM_DIALOG);
    return S_OK;
}

// GetFocus sees only the focus of the calling thread's windows, so the dialog's own state is right
// only on the dialog's thread. The dialog counts as focused when its window itself holds the
// focus, not when a control's window does.
HRESULT SettingsAccessible::get_accState(VARIANT child, VARIANT* state)
{
    Reading reading;
    if (const HRESULT begun = Begin(state, child, reading); begun != S_OK)
        return begun;
    LONG bits = 0;
    if (reading.Element)
        bits = StateBitsOf(*reading.Element);
    else if (GetFocus() == m_window->Handle())
        bits = STATE_SYSTEM_FOCUSED;
    SetChildId(state, bits);
    return S_OK;
}

HRESULT SettingsAccessible::get_accHelp(VARIANT child, BSTR* help) { return NoText(child, help); }

HRESULT SettingsAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    // Begin looks after one out parameter, so topic is checked and cleared by hand before NoText
    // does the same for file.
    if (!topic)
        return E_POINTER;
    *topic = 0;
    return NoText(child, file);
}

HRESULT SettingsAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) { return NoText(child, shortcut); }

HRESULT SettingsAccessible::get_accFocus(VARIANT* child)
{
    if (const HRESULT begun = Begin(child); begun != S_OK)
        return begun;
    // Child ids start at 1, so zero or less means that no child has the focus. The dialog's own
    // window is tried next, and failing that the VARIANT stays empty.
    if (const std::int32_t focused = m_window->FocusedChild(); focused > 0) {
        SetChild(child, focused);
        return S_OK;
    }
    if (GetFocus() == m_window->Handle()) {
        SetChildId(child, CHILDID_SELF);
        return S_OK;
    }
    return S_FALSE;
}

HRESULT SettingsAccessible::get_accSelection(VARIANT* children)
{
    // Nothing in the dialog is chosen the way a selection is.
    const HRESULT begun = Begin(children);
    return begun == S_OK ? S_FALSE : begun;
}

HRESULT SettingsAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    Reading reading;
    if (const HRESULT begun = Begin(action, child, reading); begun != S_OK)
        return begun;
    return ToBstr(reading.Element ? DefaultActionName(reading.Element->Access) : Text(), action);
}

// Nothing here can be selected, but a lost window or a bad child is still reported as such first.
HRESULT SettingsAccessible::accSelect(long, VARIANT child)
{
    Reading reading;
    const HRESULT begun = Begin(child, reading);
    return begun == S_OK ? DISP_E_MEMBERNOTFOUND : begun;
}

HRESULT SettingsAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    // All four pointers are checked before the first write, so a call with one of them null
    // changes nothing.
    if (!left || !top || !width || !height)
        return E_POINTER;
    *left = *top = *width = *height = 0;
    Reading reading;
    if (const HRESULT begun = Begin(child, reading); begun != S_OK)
        return begun;
    // Both corners are mapped and the size taken from their difference. A child at (10, 20) to
    // (110, 45) in a client area whose corner is at (300, 200) on the screen gives left 310, top
    // 220, width 100, height 25.
    RECT place {};
    if (const std::optional<AccessibleElement>& element = reading.Element)
        place = { element->Place.Left, element->Place.Top, element->Place.Right, element->Place.Bottom };
    else if (!GetClientRect(m_window->Handle(), &place))
        return E_FAIL;
    // Client pixels to the screen's.
    MapWindowPoints(m_window->Handle(), nullptr, reinterpret_cast<POINT*>(&place), 2);
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
}

// Walks the children by id alone, so one marked invisible is not skipped.
HRESULT SettingsAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    Reading reading;
    if (const HRESULT begun = Begin(end, start, reading); begun != S_OK)
        return begun;
    const auto count = static_cast<long>(AccessibleChildren.size());
    long to = 0;
    switch (direction) {
    case NAVDIR_FIRSTCHILD:
    case NAVDIR_LASTCHILD:
        // Only the dialog has children; its children have none to go to.
        if (reading.Child != CHILDID_SELF)
            return E_INVALIDARG;
        to = direction == NAVDIR_FIRSTCHILD ? 1 : count;
        break;
    case NAVDIR_NEXT:
    case NAVDIR_PREVIOUS:
        // The object's own siblings are its window's to tell.
        if (reading.Child == CHILDID_SELF)
            return S_FALSE;
        to = reading.Child + (direction == NAVDIR_NEXT ? 1 : -1);
        break;
    // Directions by position, such as up or left, are not answered.
    default:
        return S_FALSE;
    }
    // With 12 children, the next after 12 would be 13 and the one before 1 would be 0; both end
    // the walk with an empty VARIANT.
    if (to < 1 || to > count)
        return S_FALSE;
    SetChild(end, to);
    return S_OK;
}

HRESULT SettingsAccessible::accHitTest(long left, long top, VARIANT* child)
{
    if (const HRESULT begun = Begin(child); begun != S_OK)
        return begun;
    POINT point { left, top };
    // PtInRect leaves out the right and bottom edges: in a client area 400 wide, x = 399 is inside
    // and x = 400 is not. A point on the window's frame is outside too.
    RECT client {};
    if (!ScreenToClient(m_window->Handle(), &point) || !GetClientRect(m_window->Handle(), &client)
        || !PtInRect(&client, point))
        return S_FALSE;
    const std::int32_t id = m_window->AccessibleChildAt({ point.x, point.y });
    // Inside the client area but on no child, the hit is the dialog itself.
    if (id <= 0) {
        SetChildId(child, CHILDID_SELF);
        return S_OK;
    }
    SetChild(child, id);
    return S_OK;
}

HRESULT SettingsAccessible::accDoDefaultAction(VARIANT child)
{
    Reading reading;
    if (const HRESULT begun = Begin(child, reading); begun != S_OK)
        return begun;
    if (!reading.Element || reading.Element->Access.Action == DefaultAction::None)
        return DISP_E_MEMBERNOTFOUND;
    // The window takes the control, not the child id. S_OK says that the request was handed over,
    // not what came of it.
    m_window->RequestDefaultAction(reading.Element->Control);
    return S_OK;
}

// Neither name nor value can be set by a client; the arguments are ignored, and only the window is
// looked at, to tell a lost dialog from a refusal.
HRESULT SettingsAccessible::put_accName(VARIANT, BSTR) { return m_window ? E_NOTIMPL : RPC_E_DISCONNECTED; }

HRESULT SettingsAccessible::put_accValue(VARIANT, BSTR) { return m_window ? E_NOTIMPL : RPC_E_DISCONNECTED; }

}
