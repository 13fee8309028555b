// The JPEG orientation reader on any bytes, and the upright transform on any
// small picture: the reader answers 1 to 8, and standing a picture upright
// and then turning it back gives the stored pixels again.
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "pictures/jpeg_orientation.h"
#include "pictures/picture_orientation.h"

using namespace vantrel;

namespace {

// The orientation that turns an upright picture back into the stored one.
int Reverse(int orientation)
{
    switch (orientation) {
    case 6:
        return 8;
    case 8:
        return 6;
    default:
        return orientation;
    }
}

}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const int orientation = ReadJpegOrientation(bytes);
    if (orientation < 1 || orientation > 8)
        std::abort();

    // A picture made of the same bytes, turned by the tag read or, for most
    // inputs, which have none, by a value of their first byte (0 and 9 are
    // out of range).
    fuzz::FuzzInput input(data, size);
    const int turn = orientation != UprightOrientation ? orientation : input.Byte() % 10;
    const PixelSize stored { input.Byte() % 17, input.Byte() % 17 };
    std::vector<std::uint32_t> pixels;
    while (!input.Empty())
        pixels.push_back(input.Byte());
    const std::vector<std::uint32_t> upright = StandUpright(pixels, stored, turn);
    const std::size_t area = static_cast<std::size_t>(stored.Width) * static_cast<std::size_t>(stored.Height);
    if (area == 0 || area > pixels.size()) {
        if (!upright.empty())
            std::abort();
        return 0;
    }
    const std::vector<std::uint32_t> back = StandUpright(upright, UprightSize(stored, turn), Reverse(turn));
    if (!std::equal(back.begin(), back.end(), pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(area))
        || back.size() != area)
        std::abort();
    return 0;
}
