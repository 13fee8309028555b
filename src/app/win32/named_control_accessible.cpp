// A control window's standard accessible object with the dialog's name for
// the control: the name of the object itself comes from the dialog's
// element of the control, everything else (the entries and their names,
// states, selection, place, navigation, hit test) from the standard object.
#include "app/win32/named_control_accessible.h"

#include <optional>
#include <utility>

#include "dialog/accessible_tree.h"

namespace vantrel::win32 {

namespace {

bool IsInterface(REFIID id, REFIID wanted) { return IsEqualGUID(id, wanted) != FALSE; }

}

// The object is built only once the system has given a standard object, because the forwarding
// methods below use m_standard without testing it. A null control window gives a null result as
// well, before the system is asked.
Microsoft::WRL::ComPtr<NamedControlAccessible> NamedControlAccessible::Create(
    AccessibleWindow& window, DialogControl control, HWND controlWindow)
{
    Microsoft::WRL::ComPtr<IAccessible> standard;
    Microsoft::WRL::ComPtr<NamedControlAccessible> named;
    if (!controlWindow
        || FAILED(CreateStdAccessibleObject(
            controlWindow, OBJID_CLIENT, AccessibleInterfaceId, reinterpret_cast<void**>(standard.GetAddressOf())))
        || !standard)
        return named;
    // The object starts with a count of one, and Attach takes that reference over. A plain
    // assignment would add a second, and the object would never reach zero.
    named.Attach(new NamedControlAccessible(window, control, controlWindow, std::move(standard)));
    return named;
}

// The window is held by plain pointer and not kept alive, so Disconnect has to be called before it
// goes.
NamedControlAccessible::NamedControlAccessible(
    AccessibleWindow& window, DialogControl control, HWND controlWindow, Microsoft::WRL::ComPtr<IAccessible> standard)
    : m_window(&window)
    , m_control(control)
    , m_controlWindow(controlWindow)
    , m_standard(std::move(standard))
{
}

// The two bases have different addresses, so the cast decides which method table the caller gets.
// IUnknown is answered through IAccessible whichever interface is asked, as COM compares that
// pointer to tell whether two objects are the same.
HRESULT NamedControlAccessible::QueryInterface(REFIID id, void** object)
{
    if (!object)
        return E_POINTER;
    *object = nullptr;
    // Only the interfaces this object answers itself: one of the standard
    // object's others would lead a reader back to the object without the
    // name.
    if (IsInterface(id, IID_IUnknown) || IsInterface(id, IID_IDispatch) || IsInterface(id, AccessibleInterfaceId))
        *object = static_cast<IAccessible*>(this);
    else if (IsInterface(id, IID_IOleWindow))
        *object = static_cast<IOleWindow*>(this);
    else
        return E_NOINTERFACE;
    // The pointer handed out is a reference of its own, which the caller gives back with Release.
    AddRef();
    return S_OK;
}

ULONG NamedControlAccessible::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&m_references)); }

ULONG NamedControlAccessible::Release()
{
    // The new count is kept in a local because the member is gone after the delete.
    const LONG left = InterlockedDecrement(&m_references);
    if (left == 0)
        delete this;
    return static_cast<ULONG>(left);
}

HRESULT NamedControlAccessible::get_accName(VARIANT child, BSTR* name)
{
    // Only VT_I4 with CHILDID_SELF (0) means the control itself. A child of 3, say, is an entry,
    // whose name the standard object knows, even after Disconnect.
    if (child.vt != VT_I4 || child.lVal != CHILDID_SELF)
        return m_standard->get_accName(child, name);
    if (!name)
        return E_POINTER;
    *name = nullptr;
    if (!m_window)
        return RPC_E_DISCONNECTED;
    const std::optional<AccessibleElement> element = m_window->AccessibleChild(AccessibleChildId(m_control));
    // With no element, or one without a name, the system's own name is better than silence.
    if (!element || element->Access.Name.empty())
        return m_standard->get_accName(child, name);
    return ToBstr(element->Access.Name, name);
}

// From here on the standard object's result is passed back unchanged, success codes such as
// S_FALSE included. None of these calls needs m_window, so Disconnect does not affect them.
HRESULT NamedControlAccessible::get_accParent(IDispatch** parent) { return m_standard->get_accParent(parent); }

HRESULT NamedControlAccessible::get_accChildCount(long* count) { return m_standard->get_accChildCount(count); }

HRESULT NamedControlAccessible::get_accChild(VARIANT child, IDispatch** object)
{
    return m_standard->get_accChild(child, object);
}

HRESULT NamedControlAccessible::get_accValue(VARIANT child, BSTR* value)
{
    return m_standard->get_accValue(child, value);
}

HRESULT NamedControlAccessible::get_accDescription(VARIANT child, BSTR* description)
{
    return m_standard->get_accDescription(child, description);
}

HRESULT NamedControlAccessible::get_accRole(VARIANT child, VARIANT* role)
{
    return m_standard->get_accRole(child, role);
}

HRESULT NamedControlAccessible::get_accState(VARIANT child, VARIANT* state)
{
    return m_standard->get_accState(child, state);
}

HRESULT NamedControlAccessible::get_accHelp(VARIANT child, BSTR* help) { return m_standard->get_accHelp(child, help); }

HRESULT NamedControlAccessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic)
{
    return m_standard->get_accHelpTopic(file, child, topic);
}

HRESULT NamedControlAccessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut)
{
    return m_standard->get_accKeyboardShortcut(child, shortcut);
}

HRESULT NamedControlAccessible::get_accFocus(VARIANT* child) { return m_standard->get_accFocus(child); }

HRESULT NamedControlAccessible::get_accSelection(VARIANT* children) { return m_standard->get_accSelection(children); }

HRESULT NamedControlAccessible::get_accDefaultAction(VARIANT child, BSTR* action)
{
    return m_standard->get_accDefaultAction(child, action);
}

HRESULT NamedControlAccessible::accSelect(long flags, VARIANT child) { return m_standard->accSelect(flags, child); }

HRESULT NamedControlAccessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child)
{
    return m_standard->accLocation(left, top, width, height, child);
}

HRESULT NamedControlAccessible::accNavigate(long direction, VARIANT start, VARIANT* end)
{
    return m_standard->accNavigate(direction, start, end);
}

// The point is in screen coordinates. An answer of CHILDID_SELF leads back to get_accName here,
// and so to the dialog's name.
HRESULT NamedControlAccessible::accHitTest(long left, long top, VARIANT* child)
{
    return m_standard->accHitTest(left, top, child);
}

HRESULT NamedControlAccessible::accDoDefaultAction(VARIANT child) { return m_standard->accDoDefaultAction(child); }

// This does not touch the dialog's element, so get_accName goes on answering the dialog's name for
// the control itself.
HRESULT NamedControlAccessible::put_accName(VARIANT child, BSTR name) { return m_standard->put_accName(child, name); }

HRESULT NamedControlAccessible::put_accValue(VARIANT child, BSTR value)
{
    return m_standard->put_accValue(child, value);
}

// The handle was stored at creation, so it is still answered after Disconnect.
HRESULT NamedControlAccessible::GetWindow(HWND* window)
{
    if (!window)
        return E_POINTER;
    *window = m_controlWindow;
    return S_OK;
}

HRESULT NamedControlAccessible::ContextSensitiveHelp(BOOL) { return E_NOTIMPL; }

}
