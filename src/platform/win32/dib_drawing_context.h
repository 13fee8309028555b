// The drawing context of a picture box's image: the GDI calls of the portable
// drawing interface on the DC of the box's DIB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/drawing_context.h"
#include "platform/win32/gdi.h"

namespace vantrel::win32 {

class DibPictureBox;

// Draws into the box's image and tells the box what it drew. The brushes it
// creates are owned here until the caller releases them; one still held when
// the box goes is released after the image's context, which deselects it, is
// gone.
class DibDrawingContext final : public DrawingContext {
public:
    explicit DibDrawingContext(DibPictureBox& box)
        : m_box(box)
    {
    }

    std::int32_t InnerWidth() const noexcept override;
    std::int32_t InnerHeight() const noexcept override;
    Object NullPen() noexcept override;
    Object CreateSolidBrush(Rgb colour) noexcept override;
    Object Select(Object object) noexcept override;
    void Release(Object object) noexcept override;
    void Circle(std::int32_t x, std::int32_t y, std::int32_t radius) noexcept override;
    void Edge(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
        EdgeStyle style) noexcept override;

    // Brushes created here and not yet released.
    std::size_t HeldBrushes() const { return m_brushes.size(); }

private:
    DibPictureBox& m_box;
    std::vector<Brush> m_brushes;
};

}
