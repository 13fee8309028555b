// Owners of GDI and USER resources: each releases exactly what it acquired,
// once, and puts selected objects back before they are released.
#pragma once

#include <windows.h>

#include <utility>

namespace vantrel::win32 {

// A pen, brush or bitmap created by this program; DeleteObject on release.
template<typename Handle>
class GdiObject {
public:
    GdiObject() = default;
    explicit GdiObject(Handle handle)
        : m_handle(handle)
    {
    }
    GdiObject(GdiObject&& other) noexcept
        : m_handle(std::exchange(other.m_handle, nullptr))
    {
    }
    GdiObject& operator=(GdiObject&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, nullptr);
        }
        return *this;
    }
    GdiObject(const GdiObject&) = delete;
    GdiObject& operator=(const GdiObject&) = delete;
    ~GdiObject() { Reset(); }

    Handle Get() const { return m_handle; }
    explicit operator bool() const { return m_handle != nullptr; }
    void Reset()
    {
        if (m_handle)
            DeleteObject(m_handle);
        m_handle = nullptr;
    }

private:
    Handle m_handle = nullptr;
};

using Bitmap = GdiObject<HBITMAP>;
using Pen = GdiObject<HPEN>;
using Brush = GdiObject<HBRUSH>;

// A memory device context; DeleteDC on release.
class MemoryDc {
public:
    MemoryDc() = default;
    explicit MemoryDc(HDC compatibleWith)
        : m_dc(CreateCompatibleDC(compatibleWith))
    {
    }
    MemoryDc(MemoryDc&& other) noexcept
        : m_dc(std::exchange(other.m_dc, nullptr))
    {
    }
    MemoryDc& operator=(MemoryDc&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_dc = std::exchange(other.m_dc, nullptr);
        }
        return *this;
    }
    MemoryDc(const MemoryDc&) = delete;
    MemoryDc& operator=(const MemoryDc&) = delete;
    ~MemoryDc() { Reset(); }

    HDC Get() const { return m_dc; }
    explicit operator bool() const { return m_dc != nullptr; }

private:
    void Reset()
    {
        if (m_dc)
            DeleteDC(m_dc);
        m_dc = nullptr;
    }
    HDC m_dc = nullptr;
};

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
