// The image behind every picture box: a top-down 32-bit DIB section in a
// memory DC, whose pixels the program can also read and write directly.
#pragma once

#include <windows.h>

#include <cstdint>

#include "core/colour.h"
#include "platform/win32/gdi.h"

namespace vantrel::win32 {

// A top-down 32-bit image selected into its own memory DC.
class Dib {
public:
    Dib() = default;
    Dib(std::int32_t width, std::int32_t height);

    explicit operator bool() const { return static_cast<bool>(m_bitmap); }
    HDC Dc() const { return m_dc.Get(); }
    std::int32_t Width() const { return m_width; }
    std::int32_t Height() const { return m_height; }
    // Pixel as 0x00RRGGBB; the caller keeps inside the image.
    std::uint32_t Pixel(std::int32_t x, std::int32_t y) const;
    // All pixels, rows top-down, after pending drawing has reached them.
    const std::uint32_t* Pixels() const;
    std::uint32_t* Pixels();
    void Fill(const RECT& area, Rgb colour);

private:
    // The selection comes first: a move assignment puts the old context's
    // own bitmap back before the old bitmap is deleted, which Windows
    // refuses while that bitmap is still selected.
    Selection m_selection { nullptr, nullptr };
    Bitmap m_bitmap;
    MemoryDc m_dc;
    std::uint32_t* m_bits = nullptr;
    std::int32_t m_width = 0;
    std::int32_t m_height = 0;
};

}
