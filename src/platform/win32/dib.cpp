// The DIB section made and selected into its memory DC, and its pixels read
// and filled directly.
#include "platform/win32/dib.h"

#include <algorithm>
#include <utility>

namespace vantrel::win32 {

namespace {

// Puts red in bits 16 to 23 and blue in the lowest byte, as a 32-bit BI_RGB pixel lies in memory.
// Red 0x12, green 0x34, blue 0x56 give 0x00123456. A COLORREF has red lowest instead, so the two
// cannot be interchanged.
std::uint32_t Packed(Rgb c) { return (std::uint32_t { c.r } << 16) | (std::uint32_t { c.g } << 8) | c.b; }

RECT Intersection(const RECT& a, const RECT& b)
{
    RECT out {};
    if (!IntersectRect(&out, &a, &b))
        return RECT {};
    return out;
}

}

Dib::Dib(std::int32_t width, std::int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    BITMAPINFO info {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    Bitmap bitmap { CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0) };
    MemoryDc dc { CreateCompatibleDC(nullptr) };
    // On failure the locals free whatever was made and the members keep their empty defaults, so
    // the object tests false.
    if (!bitmap || !dc || !bits)
        return;
    m_bitmap = std::move(bitmap);
    m_dc = std::move(dc);
    m_selection = Selection { m_dc.Get(), m_bitmap.Get() };
    m_bits = static_cast<std::uint32_t*>(bits);
    m_width = width;
    m_height = height;
}

std::uint32_t Dib::Pixel(std::int32_t x, std::int32_t y) const
{
    // GDI may still hold batched drawing calls, and the pixel read would miss them without the
    // flush.
    GdiFlush();
    return m_bits[static_cast<std::size_t>(y) * m_width + x] & 0x00FFFFFFu;
}

const std::uint32_t* Dib::Pixels() const
{
    GdiFlush();
    return m_bits;
}

std::uint32_t* Dib::Pixels()
{
    GdiFlush();
    return m_bits;
}

void Dib::Fill(const RECT& area, Rgb colour)
{
    // Clipping keeps the direct writes below inside the pixel memory. An empty image is 0 by 0, so
    // nothing is left to fill.
    const RECT clipped = Intersection(area, { 0, 0, m_width, m_height });
    if (!m_bits || IsRectEmpty(&clipped))
        return;
    GdiFlush();
    const std::uint32_t value = Packed(colour);
    for (LONG y = clipped.top; y < clipped.bottom; ++y) {
        std::uint32_t* row = m_bits + static_cast<std::size_t>(y) * m_width;
        std::fill(row + clipped.left, row + clipped.right, value);
    }
}

}
