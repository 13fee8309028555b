// A picture decoded to what one drawing of it shows: the screen-sized part
// of it (or smaller), made from the decoder's rows as they come, never the
// whole picture at its natural size.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/colour.h"
#include "core/picture_drawing.h"
#include "platform/win32/dib.h"
#include "platform/win32/upright_picture.h"

namespace vantrel::win32 {

struct DrawnPicture {
    // The part of the drawing that lies on the destination, pixel for pixel
    // what the drawing of the whole upright picture puts there: its top-left
    // corner is Drawing.OnDestination()'s.
    Dib Kept;
    PictureDrawing Drawing;
    // The upright picture's natural size.
    std::int32_t NaturalWidth = 0;
    std::int32_t NaturalHeight = 0;
    explicit operator bool() const { return static_cast<bool>(Kept); }
};

// The drawing the rule gives a picture of this upright natural size, with
// an unscaled copy's size the picture's own.
PictureDrawing DrawingOf(const DrawingRule& rule, std::int32_t width, std::int32_t height);

// The source pixels a ColorOnColor StretchBlt of `source` pixels onto
// `length` pixels from `at` of a destination `destination` pixels long
// takes, one for each destination pixel that lies on it (from max(at, 0) to
// min(at + length, destination)), along the columns or, with vertical, the
// rows. They are the platform's own: a strip of numbered pixels stretched
// by StretchBlt itself, which picks along each axis on its own. Empty when
// that fails.
std::vector<std::int32_t> StretchPicks(
    std::int32_t source, std::int32_t at, std::int32_t length, std::int32_t destination, bool vertical);

// The picture of a file's bytes (taken over, and let go of once the decoder
// has them) drawn as the rule says for its upright natural size, over
// backColour, through the decoder asked for: the imaging component's rows
// for the kinds it decodes, the OLE loader's picture drawn a band of rows
// at a time for the others (and for what the component refuses). Nothing
// larger than the kept part is made; empty when the picture does not load,
// the rule gives no area on the destination, or an image cannot be made.
DrawnPicture DecodeDrawn(std::string bytes, Rgb backColour, PictureDecoder decoder, const DrawingRule& rule);

}
