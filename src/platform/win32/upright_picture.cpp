// A decoded picture rendered into an image of its natural size and turned
// upright, through the decoder asked for.
#include "platform/win32/upright_picture.h"

#include <span>

#include "pictures/jpeg_orientation.h"
#include "pictures/picture_orientation.h"

namespace vantrel::win32 {

namespace {

std::span<std::uint32_t> PixelsOf(Dib& image)
{
    // Rows of 32-bit pixels need no padding, so width times height covers the image; both are
    // widened first so that the product is not computed in int.
    return { image.Pixels(), static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height()) };
}

// The stored image turned upright by the orientation tag.
Dib StoodUpright(Dib stored, int orientation)
{
    if (!stored || orientation == UprightOrientation)
        return stored;
    const PixelSize storedSize { stored.Width(), stored.Height() };
    const PixelSize uprightSize = UprightSize(storedSize, orientation);
    Dib upright(uprightSize.Width, uprightSize.Height);
    if (!upright)
        return {};
    const std::span<std::uint32_t> from = PixelsOf(stored);
    if (!StandUpright(from, storedSize, orientation, PixelsOf(upright)))
        return {};
    return upright;
}

}

Dib RenderUpright(const OlePicture& picture, Rgb backColour)
{
    if (!picture)
        return {};
    Dib stored(picture.WidthPx(), picture.HeightPx());
    if (!stored)
        return {};
    // Transparent parts of a picture are left unpainted by Render, so the colour has to be there
    // first.
    stored.Fill({ 0, 0, stored.Width(), stored.Height() }, backColour);
    if (!picture.Render(stored.Dc(), stored.Width(), stored.Height()))
        return {};
    return StoodUpright(std::move(stored), picture.Orientation());
}

Dib RenderUpright(const WicPicture& picture, Rgb backColour)
{
    if (!picture)
        return {};
    Dib stored(picture.WidthPx(), picture.HeightPx());
    if (!stored || !picture.Render(PixelsOf(stored), backColour))
        return {};
    return StoodUpright(std::move(stored), picture.Orientation());
}

Dib DecodeUpright(std::string_view bytes, Rgb backColour, PictureDecoder decoder)
{
    // The kind is taken from the bytes themselves, not from a file name.
    if (decoder == PictureDecoder::ImagingComponent && WicPicture::Decodes(CheckPictureBytes(bytes).Kind)) {
        Dib image = RenderUpright(WicPicture::FromBytes(bytes), backColour);
        if (image)
            return image;
        // Whatever the OLE loader would show, shows: a file the imaging
        // component refuses goes to it as well.
    }
    return RenderUpright(OlePicture::FromBytes(bytes), backColour);
}

}
