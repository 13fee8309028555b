// A look at a picture file's bytes before the platform's decoder sees them:
// which of the four kinds it is (BMP, GIF, JPEG, placeable WMF), whether it
// is complete, has an area and stays within the sizes the program can hold.
// Decoders differ in what they let through (a bitmap cut off after its
// header, a JPEG without its end, a header asking for a picture of many
// gigabytes); whatever fails here never reaches one.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

// The largest picture the program holds, in pixels and along either side.
inline constexpr std::int64_t MaxPicturePixels = 120'000'000;
inline constexpr std::int32_t MaxPictureSidePx = 32'000;

// Whether a picture of this size, in pixels, has an area and is not larger
// than the program holds.
inline constexpr bool WithinPictureLimits(std::int64_t width, std::int64_t height)
{
    return width > 0 && height > 0 && width <= MaxPictureSidePx && height <= MaxPictureSidePx
        && width * height <= MaxPicturePixels;
}

enum class PictureKind { Unknown, Bitmap, Gif, Jpeg, Metafile };

enum class PictureVerdict {
    Sound,     // complete as far as its structure shows, with an area, within the limits
    Unknown,   // none of the four kinds (a metafile without its placeable header included)
    Malformed, // of its kind by its signature, but its structure does not hold together
    Truncated, // ends before what its headers announce
    NoArea,    // zero (or negative) width or height
    TooLarge,  // more pixels, or a longer side, than the program holds
};

struct PictureCheck {
    PictureKind Kind = PictureKind::Unknown;
    PictureVerdict Verdict = PictureVerdict::Unknown;
    // The pixel size the headers announce for the raster kinds; 0 for a
    // metafile, whose pixel size depends on the screen.
    std::int32_t Width = 0;
    std::int32_t Height = 0;
};

PictureCheck CheckPictureBytes(std::string_view bytes);

}
