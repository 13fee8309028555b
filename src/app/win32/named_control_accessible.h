// A control window's own accessible object with the name the dialog gives
// the control: the system's standard object for the window's client area,
// which a reader gets from the control's own WM_GETOBJECT, named as the
// dialog shows it (the list box by the heading painted above it, which no
// window holds and so the system cannot find) and otherwise the system's.
#pragma once

#include <windows.h>

#include <oleacc.h>
#include <wrl/client.h>

#include "app/win32/settings_accessible.h"
#include "dialog/dialog_control.h"

namespace vantrel::win32 {

// No type information, as for the dialog's own object: through the standard
// object's, Invoke would answer the standard object's own name.
class NamedControlAccessible final : public AccessibleWithoutTypeInfo, public IOleWindow {
public:
    // The standard object of the control's window for its client area,
    // whose name is read from the window's element of the control at every
    // call; null where the system makes none.
    static Microsoft::WRL::ComPtr<NamedControlAccessible> Create(
        AccessibleWindow& window, DialogControl control, HWND controlWindow);
    NamedControlAccessible(const NamedControlAccessible&) = delete;
    NamedControlAccessible& operator=(const NamedControlAccessible&) = delete;

    // The window is going: from now on the name is no longer known, and
    // asking for it answers that the object is no longer connected.
    void Disconnect() { m_window = nullptr; }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override;
    ULONG STDMETHODCALLTYPE AddRef() override;
    ULONG STDMETHODCALLTYPE Release() override;

    // IAccessible: the name of the object itself is the dialog's, every
    // other call is the standard object's.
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

    // IOleWindow: the control's window, as for the standard object.
    HRESULT STDMETHODCALLTYPE GetWindow(HWND* window) override;
    HRESULT STDMETHODCALLTYPE ContextSensitiveHelp(BOOL enter) override;

private:
    // Starts with one reference, the caller's.
    NamedControlAccessible(AccessibleWindow& window, DialogControl control, HWND controlWindow,
        Microsoft::WRL::ComPtr<IAccessible> standard);
    ~NamedControlAccessible() = default;

    LONG m_references = 1;
    AccessibleWindow* m_window;
    DialogControl m_control;
    HWND m_controlWindow;
    Microsoft::WRL::ComPtr<IAccessible> m_standard;
};

}
