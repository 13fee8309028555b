// The settings dialog's accessible object: the IAccessible that its window
// serves on WM_GETOBJECT for its client area, one simple child per element
// of the dialog's accessible tree (the list's child is the list box's own
// object), read afresh from the window at every call.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <cstdint>
#include <optional>

#include "core/pixel_rect.h"
#include "dialog/accessible_tree.h"

namespace vantrel::win32 {

// IID_IAccessible, {618736E0-3C3D-11CF-810C-00AA00389B71}. mingw-w64's
// oleacc library gives a jump thunk's bytes under that name instead.
inline constexpr GUID AccessibleInterfaceId
    = { 0x618736e0, 0x3c3d, 0x11cf, { 0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 } };

// A text as a new BSTR for an accessible object's out parameter: S_FALSE
// with none for the empty text.
HRESULT ToBstr(const Text& text, BSTR* out);

// What the accessible object asks of the window it serves.
class AccessibleWindow {
public:
    virtual ~AccessibleWindow() = default;
    virtual HWND Handle() const = 0;
    // The element of a child id; none for an id that names no child.
    virtual std::optional<AccessibleElement> AccessibleChild(std::int32_t childId) = 0;
    // The child id of the control with the focus; 0 for none.
    virtual std::int32_t FocusedChild() = 0;
    // The child window whose own object stands for the control; null for
    // none.
    virtual HWND ControlWindow(DialogControl control) const = 0;
    // The child id of the element at a client point; 0 for none.
    virtual std::int32_t AccessibleChildAt(PixelPoint client) = 0;
    // Does the control's default action once the call has returned: the
    // action may open a modal window or end the program.
    virtual void RequestDefaultAction(DialogControl control) = 0;
};

// An accessible object with no type information: readers call it through
// its vtable.
class AccessibleWithoutTypeInfo : public IAccessible {
public:
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) final;
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) final;
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) final;
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) final;

protected:
    AccessibleWithoutTypeInfo() = default;
    ~AccessibleWithoutTypeInfo() = default;
};

class SettingsAccessible final : public AccessibleWithoutTypeInfo {
public:
    // Starts with one reference, the caller's.
    explicit SettingsAccessible(AccessibleWindow& window);
    SettingsAccessible(const SettingsAccessible&) = delete;
    SettingsAccessible& operator=(const SettingsAccessible&) = delete;

    // The window is going: from now on every call answers that the object
    // is no longer connected to it.
    void Disconnect() { m_window = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* children) override;
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
    HRESULT STDMETHODCALLTYPE accSelect(long flags, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height, VARIANT child) override;
    HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
    HRESULT STDMETHODCALLTYPE accHitTest(long left, long top, VARIANT* child) override;
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT child, BSTR name) override;
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT child, BSTR value) override;

private:
    ~SettingsAccessible() = default;

    // The child a VARIANT names (CHILDID_SELF, or 1 to the number of
    // children; -1 for none) and its element as the window shows it now.
    struct Reading {
        long Child = -1;
        std::optional<AccessibleElement> Element;
    };
    Reading Read(const VARIANT& child);
    Reading Read(long child);
    // The start of a call with an out parameter: E_POINTER without it,
    // else it is cleared, then RPC_E_DISCONNECTED once the window went;
    // S_OK for the call to go on.
    template<typename Out>
    HRESULT Begin(Out* out);
    // The start of a call about a child: RPC_E_DISCONNECTED once the window
    // went, E_INVALIDARG for a VARIANT that names no child, else S_OK with
    // the child read; with an out parameter, that one's start first.
    HRESULT Begin(const VARIANT& child, Reading& reading);
    template<typename Out>
    HRESULT Begin(Out* out, const VARIANT& child, Reading& reading);
    // A text property that no child has: S_FALSE with none.
    HRESULT NoText(const VARIANT& child, BSTR* text);
    // A child's own object, for the controls whose window answers for them:
    // S_FALSE with none for the others.
    HRESULT ChildObject(const AccessibleElement& element, IDispatch** object);
    // A child in an out VARIANT: its own object where it has one, else its
    // id.
    void SetChild(VARIANT* out, long child);

    LONG m_references = 1;
    AccessibleWindow* m_window;
};

}
