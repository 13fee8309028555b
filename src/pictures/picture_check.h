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

// How many bytes of a picture file its loading reads, told from the file's
// first PictureHeadBytes bytes (all of them when it is shorter), so that the
// file's size follows from the picture limits of its kind: a bitmap up to the
// end of its pixel rows as its header gives them (for run-length rows at most
// 4 bytes a pixel and 2 a row more), after at most PictureHeaderBytes of
// headers and colour table; a JPEG or a GIF as many as the largest picture
// the program holds has pixels, 4 bytes each, and PictureHeaderBytes more
// for headers and metadata; a placeable metafile 256 MiB. Whatever lies
// beyond is never looked at (a bitmap's trailing bytes); a file cut short by
// it fails the check. For bytes of none of the kinds, or a bitmap header out
// of the limits, the first bytes are all there is to read.
inline constexpr std::size_t PictureHeadBytes = 64 * 1024;
inline constexpr std::uint64_t PictureHeaderBytes = 16 * 1024 * 1024;
std::uint64_t PictureBytesToRead(std::string_view head);

// The part of a picture file's bytes its loading reads (PictureBytesToRead).
std::string_view PictureBytesOf(std::string_view bytes);

}
