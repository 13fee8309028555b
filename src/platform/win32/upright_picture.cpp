#include "platform/win32/upright_picture.h"

#include <span>

#include "platform/jpeg_orientation.h"
#include "platform/picture_orientation.h"

namespace vantrel::win32 {

Dib RenderUpright(const OlePicture& picture, Rgb backColour)
{
    if (!picture)
        return {};
    Dib stored(picture.WidthPx(), picture.HeightPx());
    if (!stored)
        return {};
    stored.Fill({ 0, 0, stored.Width(), stored.Height() }, backColour);
    if (!picture.Render(stored.Dc(), stored.Width(), stored.Height()))
        return {};
    const int orientation = picture.Orientation();
    if (orientation == UprightOrientation)
        return stored;

    const PixelSize storedSize { stored.Width(), stored.Height() };
    const PixelSize uprightSize = UprightSize(storedSize, orientation);
    Dib upright(uprightSize.Width, uprightSize.Height);
    if (!upright)
        return {};
    const auto area = static_cast<std::size_t>(storedSize.Width) * static_cast<std::size_t>(storedSize.Height);
    if (!StandUpright(std::span<const std::uint32_t>(stored.Pixels(), area), storedSize, orientation,
            std::span<std::uint32_t>(upright.Pixels(), area)))
        return {};
    return upright;
}

}
