// The orientation tag (0x0112) of a JPEG file's EXIF block: how the stored
// pixels must be turned or mirrored to stand upright.
//
//   1 upright            5 mirrored along the top-left to bottom-right diagonal
//   2 mirrored left-right 6 turned a quarter clockwise to stand upright
//   3 turned a half      7 mirrored along the top-right to bottom-left diagonal
//   4 mirrored top-bottom 8 turned a quarter anticlockwise to stand upright
//
// The reader walks the JPEG segments up to the start of the scan, takes the
// first APP1 segment that begins with "Exif\0\0", and reads the tag from the
// first directory of its TIFF block in either byte order. Every offset and
// length is checked against the bytes it was given, so a truncated or
// damaged file reads as upright.
#pragma once

#include <cstdint>
#include <string_view>

namespace vantrel {

inline constexpr int UprightOrientation = 1;

// 1 to 8; 1 for a file that is no JPEG, has no EXIF block or no orientation
// tag, or whose tag is damaged or out of range. The bytes may be just the
// start of the file: everything the tag needs lies before the scan.
int ReadJpegOrientation(std::string_view bytes);

}
