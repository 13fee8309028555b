// The GDI calls of the drawing interface on a picture box's image, each
// drawing reported to the box as drawn and changed.
#include "platform/win32/dib_drawing_context.h"

#include <windows.h>

#include <algorithm>
#include <new>

#include "platform/win32/dib_picture_box.h"

namespace vantrel::win32 {

// The image's own size, not the box's Width(), which for a picture kept as drawn is the natural
// size and can differ from the pixels there are to draw on.
std::int32_t DibDrawingContext::InnerWidth() const noexcept { return m_box.m_image.Width(); }
std::int32_t DibDrawingContext::InnerHeight() const noexcept { return m_box.m_image.Height(); }

DrawingContext::Object DibDrawingContext::NullPen() noexcept
{
    // A stock object belongs to the system. It is not put in m_brushes, so Release finds no match
    // for it and leaves it alone.
    return reinterpret_cast<Object>(GetStockObject(NULL_PEN));
}

DrawingContext::Object DibDrawingContext::CreateSolidBrush(Rgb colour) noexcept
{
    const LOGBRUSH style { BS_SOLID, RGB(colour.r, colour.g, colour.b), 0 };
    Brush brush { CreateBrushIndirect(&style) };
    if (!brush)
        return 0;
    // The handle is read before the brush is moved into the list, which owns it from then on.
    const auto object = reinterpret_cast<Object>(brush.Get());
    try {
        m_brushes.push_back(std::move(brush));
    } catch (const std::bad_alloc&) {
        return 0; // no room to keep it: the brush goes again at once
    }
    return object;
}

DrawingContext::Object DibDrawingContext::Select(Object object) noexcept
{
    HDC dc = m_box.m_image.Dc();
    if (!dc || !object)
        return 0;
    HGDIOBJ replaced = SelectObject(dc, reinterpret_cast<HGDIOBJ>(object));
    // The object replaced goes back to the caller, who can select it again before releasing its
    // own; 0 means nothing was selected.
    return replaced == HGDI_ERROR ? 0 : reinterpret_cast<Object>(replaced);
}

void DibDrawingContext::Release(Object object) noexcept
{
    // Only brushes made by CreateSolidBrush are found here; any other object is ignored. Select
    // another brush first, as GDI objects should not be deleted while selected in a DC.
    const auto owned = std::find_if(m_brushes.begin(), m_brushes.end(),
        [object](const Brush& brush) { return reinterpret_cast<Object>(brush.Get()) == object; });
    if (owned != m_brushes.end())
        m_brushes.erase(owned);
}

void DibDrawingContext::Circle(std::int32_t x, std::int32_t y, std::int32_t radius) noexcept
{
    HDC dc = m_box.m_image.Dc();
    if (!dc)
        return;
    // The ellipse filling the square of the disc's bounding box.
    const RECT area { x - radius, y - radius, x + radius, y + radius };
    // Drawn with the pen and brush now selected. A centre of (10, 10) and radius 4 give the box
    // from 6 to 14 both ways, with 14 itself outside.
    Ellipse(dc, area.left, area.top, area.right, area.bottom);
    m_box.AddDrawnAndInvalidate(area);
}

void DibDrawingContext::Edge(
    std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, EdgeStyle style) noexcept
{
    HDC dc = m_box.m_image.Dc();
    if (!dc)
        return;
    RECT area { left, top, right, bottom };
    ::DrawEdge(dc, &area, style == EdgeStyle::Raised ? EDGE_RAISED : EDGE_SUNKEN, BF_RECT);
    // DrawEdge leaves the rectangle as it was because BF_ADJUST is not passed, so it still
    // describes the whole edge.
    m_box.AddDrawnAndInvalidate(area);
}

}
