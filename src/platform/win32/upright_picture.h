// The image of a decoded picture as a picture box holds it: at its natural
// size over the box's back colour, stood upright by its orientation tag (a
// 4000 x 3000 photograph tagged 6 becomes a 3000 x 4000 portrait).
#pragma once

#include "core/colour.h"
#include "platform/win32/dib.h"
#include "platform/win32/ole_picture.h"

namespace vantrel::win32 {

// An empty image when there is no picture, it does not render, or an image
// of its size cannot be made.
Dib RenderUpright(const OlePicture& picture, Rgb backColour);

}
