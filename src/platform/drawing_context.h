// The drawing context of a picture box's persistent image, as the painters
// of the program use it: the stock null pen, solid brushes created and
// released by the caller, selection into the context, filled discs in
// whatever pen and brush are selected, and the platform's bevelled edges.
#pragma once

#include <cstdint>

#include "core/colour.h"

namespace vantrel {

// The platform's two-pixel bevels: light above and left (raised) or below
// and right (sunken).
enum class EdgeStyle : std::uint8_t { Raised, Sunken };

class DrawingContext {
public:
    // A pen or brush known to the context; 0 stands for none (a failed call).
    using Object = std::uintptr_t;

    virtual ~DrawingContext() = default;

    // The image's inner size in pixels.
    virtual std::int32_t InnerWidth() const noexcept = 0;
    virtual std::int32_t InnerHeight() const noexcept = 0;

    // The stock pen that draws nothing; it is never released.
    virtual Object NullPen() noexcept = 0;
    // A new solid brush of the colour, which the caller releases; 0 when
    // none can be made.
    virtual Object CreateSolidBrush(Rgb colour) noexcept = 0;
    // Selects a pen or brush and returns the one it replaced, or 0 on failure.
    virtual Object Select(Object object) noexcept = 0;
    // Releases a brush created by CreateSolidBrush; it must not be selected.
    virtual void Release(Object object) noexcept = 0;
    // The platform's filled ellipse for this centre and radius: filled with
    // the selected brush and outlined with the selected pen. Drawing cannot
    // fail: what lies outside the image is left undrawn.
    virtual void Circle(std::int32_t x, std::int32_t y, std::int32_t radius) noexcept = 0;
    // The platform's two-pixel bevel just inside the rectangle (right and
    // bottom exclusive), on all four sides.
    virtual void Edge(
        std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, EdgeStyle style) noexcept
        = 0;
};

}
