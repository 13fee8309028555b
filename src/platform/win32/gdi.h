// Owners of GDI and USER resources: each releases exactly what it acquired,
// once, and puts selected objects back before they are released.
#pragma once

#include <windows.h>

#include <utility>

namespace vantrel::win32 {

// Sole owner of one handle; Release frees it exactly once.
template<typename Handle, typename Release>
class UniqueHandle {
public:
    UniqueHandle() = default;
    explicit UniqueHandle(Handle handle)
        : m_handle(handle)
    {
    }
    UniqueHandle(UniqueHandle&& other) noexcept
        : m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    UniqueHandle& operator=(UniqueHandle&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    UniqueHandle(const UniqueHandle&) = delete;
    UniqueHandle& operator=(const UniqueHandle&) = delete;
    ~UniqueHandle() { Reset(); }

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void Reset()
    {
        if (m_handle)
            Release {}(m_handle);
        m_handle = nullptr;
    }

private:
    Handle m_handle = nullptr;
};

struct DeleteGdiObject {
    void operator()(HGDIOBJ object) const { DeleteObject(object); }
};

struct DeleteMemoryDc {
    void operator()(HDC dc) const { DeleteDC(dc); }
};

// Pens, brushes and bitmaps created by this program, and memory contexts.
using Bitmap = UniqueHandle<HBITMAP, DeleteGdiObject>;
using Pen = UniqueHandle<HPEN, DeleteGdiObject>;
using Brush = UniqueHandle<HBRUSH, DeleteGdiObject>;
using MemoryDc = UniqueHandle<HDC, DeleteMemoryDc>;

struct DestroyWindowHandle {
    void operator()(HWND window) const { DestroyWindow(window); }
};

// A window of the program's own that no host routes, destroyed with its owner.
using OwnedWindow = UniqueHandle<HWND, DestroyWindowHandle>;

// The device context of a window (or of the screen for a null window);
// ReleaseDC on release.
class WindowDc {
public:
    explicit WindowDc(HWND window)
        : m_window(window)
        , m_dc(GetDC(window))
    {
    }
    WindowDc(const WindowDc&) = delete;
    WindowDc& operator=(const WindowDc&) = delete;
    ~WindowDc()
    {
        if (m_dc)
            ReleaseDC(m_window, m_dc);
    }
    HDC Get() const { return m_dc; }

private:
    HWND m_window;
    HDC m_dc;
};

// BeginPaint and EndPaint around one WM_PAINT.
class PaintDc {
public:
    explicit PaintDc(HWND window)
        : m_window(window)
        , m_dc(BeginPaint(window, &m_paint))
    {
    }
    PaintDc(const PaintDc&) = delete;
    PaintDc& operator=(const PaintDc&) = delete;
    ~PaintDc() { EndPaint(m_window, &m_paint); }

    HDC Get() const { return m_dc; }
    const RECT& Area() const { return m_paint.rcPaint; }

private:
    HWND m_window;
    PAINTSTRUCT m_paint {};
    HDC m_dc;
};

// Selects an object into a context and puts the one it replaced back.
class Selection {
public:
    Selection(HDC dc, HGDIOBJ object)
        : m_dc(dc)
        , m_previous(dc && object ? SelectObject(dc, object) : nullptr)
    {
    }
    Selection(Selection&& other) noexcept
        : m_dc(std::exchange(other.m_dc, nullptr))
        , m_previous(std::exchange(other.m_previous, nullptr))
    {
    }
    Selection& operator=(Selection&& other) noexcept
    {
        if (this != &other) {
            Restore();
            m_dc = std::exchange(other.m_dc, nullptr);
            m_previous = std::exchange(other.m_previous, nullptr);
        }
        return *this;
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;
    ~Selection() { Restore(); }

private:
    void Restore()
    {
        if (m_dc && m_previous && m_previous != HGDI_ERROR)
            SelectObject(m_dc, m_previous);
        m_dc = nullptr;
        m_previous = nullptr;
    }
    HDC m_dc;
    HGDIOBJ m_previous;
};

}
