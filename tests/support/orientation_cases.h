// The orientation tag put into a JPEG file, and the test picture's corners
// for each of the eight tags: tests/e2e/pictures/quadrants.jpg is 64 x 48,
// stored with a red top-left, green top-right, blue bottom-left and white
// bottom-right quarter.
#pragma once

#include <cstdint>
#include <string>

namespace vantrel::test {

inline constexpr std::uint32_t QuarterRed = 0xFF0000;
inline constexpr std::uint32_t QuarterGreen = 0x00FF00;
inline constexpr std::uint32_t QuarterBlue = 0x0000FF;
inline constexpr std::uint32_t QuarterWhite = 0xFFFFFF;

inline constexpr int QuadrantsWidth = 64;
inline constexpr int QuadrantsHeight = 48;

struct OrientationCase {
    int Orientation;
    // The colours of the upright picture's corners.
    std::uint32_t TopLeft, TopRight, BottomLeft, BottomRight;
    bool Portrait() const { return Orientation >= 5; }
};

inline constexpr OrientationCase OrientationCases[] = {
    { 1, QuarterRed, QuarterGreen, QuarterBlue, QuarterWhite }, // upright
    { 2, QuarterGreen, QuarterRed, QuarterWhite, QuarterBlue }, // mirrored left-right
    { 3, QuarterWhite, QuarterBlue, QuarterGreen, QuarterRed }, // a half turn
    { 4, QuarterBlue, QuarterWhite, QuarterRed, QuarterGreen }, // mirrored top-bottom
    { 5, QuarterRed, QuarterBlue, QuarterGreen, QuarterWhite }, // mirrored along the main diagonal
    { 6, QuarterBlue, QuarterRed, QuarterWhite, QuarterGreen }, // stored a quarter turn anticlockwise
    { 7, QuarterWhite, QuarterGreen, QuarterBlue, QuarterRed }, // mirrored along the other diagonal
    { 8, QuarterGreen, QuarterWhite, QuarterRed, QuarterBlue }, // stored a quarter turn clockwise
};

// The JPEG with an EXIF block that holds only the orientation tag (a
// big-endian TIFF directory), placed after its JFIF segment.
inline std::string WithOrientation(const std::string& jpeg, int orientation)
{
    std::string tiff("MM\0\x2A\0\0\0\x08\0\x01", 10);
    tiff += std::string("\x01\x12\0\x03\0\0\0\x01", 8);
    tiff += static_cast<char>((orientation >> 8) & 0xFF);
    tiff += static_cast<char>(orientation & 0xFF);
    tiff += std::string(2, '\0');
    tiff += std::string(4, '\0'); // no further directory
    const std::string data = std::string("Exif\0\0", 6) + tiff;
    std::string segment = "\xFF\xE1";
    segment += static_cast<char>((data.size() + 2) >> 8);
    segment += static_cast<char>((data.size() + 2) & 0xFF);
    segment += data;
    if (jpeg.size() < 6)
        return jpeg;
    // After the start marker and the JFIF segment (FF E0 and its length).
    const std::size_t jfifEnd = 4 + ((static_cast<unsigned char>(jpeg[4]) << 8) | static_cast<unsigned char>(jpeg[5]));
    return jpeg.substr(0, jfifEnd) + segment + jpeg.substr(jfifEnd);
}

// Whether a pixel is within the tolerance of a JPEG's flat colour.
inline bool NearColour(std::uint32_t pixel, std::uint32_t colour)
{
    for (int shift : { 0, 8, 16 }) {
        const int a = static_cast<int>((pixel >> shift) & 0xFF);
        const int b = static_cast<int>((colour >> shift) & 0xFF);
        if (a - b > 40 || b - a > 40)
            return false;
    }
    return true;
}

}
