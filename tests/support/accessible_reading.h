// What the tests read of the settings dialog's accessible objects, as a
// screen reader reads them: the interface's own id, the dialog's children by
// their child ids, and a child's name, value, role, state and place on the
// screen, empty, -1 or an empty rectangle where the object gives none.
#pragma once

#include <windows.h>

#include <oleacc.h>

#include <string>

namespace vantrel::test {

// IID_IAccessible, {618736E0-3C3D-11CF-810C-00AA00389B71}: mingw-w64's
// oleacc library gives a jump thunk's bytes under that name.
inline constexpr GUID AccessibleId = { 0x618736e0, 0x3c3d, 0x11cf, { 0x81, 0x0c, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71 } };

// The children in the order the dialog reads them, by their child id.
enum Child : long {
    ListHeading = 1,
    List,
    SampleCheck,
    FolderButton,
    Count,
    CountUnit,
    ClearButton,
    FolderPath,
    IntervalHeading,
    Interval,
    SecondsUnit,
    SizeHeading,
    NaturalSize,
    FittedSize,
    PreviewHeading,
    Preview,
    PreviewSize,
    KindsHeading,
    Bmp,
    Gif,
    Jpeg,
    Wmf,
    Credit,
    Ok,
    Cancel,
    Address,
    ChildCount = Address
};

inline VARIANT ChildVariant(long child)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_I4;
    v.lVal = child;
    return v;
}

// The text of a call's answer, which is freed; empty unless it is S_OK.
inline std::wstring TextOf(HRESULT result, BSTR text)
{
    std::wstring out;
    if (result == S_OK && text)
        out.assign(text, SysStringLen(text));
    SysFreeString(text);
    return out;
}

// The number of a call's answer, which is cleared; -1 unless it succeeded
// with one.
inline long NumberOf(HRESULT result, VARIANT& v)
{
    const long number = SUCCEEDED(result) && v.vt == VT_I4 ? v.lVal : -1;
    VariantClear(&v);
    return number;
}

inline std::wstring NameOf(IAccessible& object, long child)
{
    BSTR name = nullptr;
    const HRESULT result = object.get_accName(ChildVariant(child), &name);
    return TextOf(result, name);
}

inline std::wstring ValueOf(IAccessible& object, long child)
{
    BSTR value = nullptr;
    const HRESULT result = object.get_accValue(ChildVariant(child), &value);
    return TextOf(result, value);
}

inline long RoleOf(IAccessible& object, long child)
{
    VARIANT role;
    VariantInit(&role);
    const HRESULT result = object.get_accRole(ChildVariant(child), &role);
    return NumberOf(result, role);
}

inline long StateOf(IAccessible& object, long child)
{
    VARIANT state;
    VariantInit(&state);
    const HRESULT result = object.get_accState(ChildVariant(child), &state);
    return NumberOf(result, state);
}

// The rectangle of a child's place on the screen.
inline RECT LocationOf(IAccessible& object, long child)
{
    long left = 0;
    long top = 0;
    long width = 0;
    long height = 0;
    if (FAILED(object.accLocation(&left, &top, &width, &height, ChildVariant(child))))
        return {};
    return { left, top, left + width, top + height };
}

}
