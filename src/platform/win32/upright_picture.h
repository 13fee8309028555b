// The image of a decoded picture as a picture box holds it: at its natural
// size over the box's back colour, stood upright by its orientation tag.
#pragma once

#include <string_view>

#include "core/colour.h"
#include "platform/win32/dib.h"
#include "platform/win32/ole_picture.h"
#include "platform/win32/wic_picture.h"

namespace vantrel::win32 {

// Which decoder turns a file's bytes into the image: the OLE loader for
// every kind, or the imaging component for the kinds it decodes (the OLE
// loader for the others). Both give the same image.
enum class PictureDecoder { OleLoader, ImagingComponent };

// The upright image (a 4000 x 3000 photograph tagged 6 becomes a 3000 x
// 4000 portrait); an empty image when there is no picture, it does not
// render, or an image of its size cannot be made.
Dib RenderUpright(const OlePicture& picture, Rgb backColour);
Dib RenderUpright(const WicPicture& picture, Rgb backColour);

// The image of a picture file's bytes through the decoder asked for.
Dib DecodeUpright(std::string_view bytes, Rgb backColour, PictureDecoder decoder);

}
