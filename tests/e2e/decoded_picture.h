// The built-in pictures as the build decoded them, apart from the product's
// picture loader: ImageMagick wrote each to a binary PPM (P6, 8 bits) at
// build time (cmake/windows.cmake). Two decoders of one JPEG may round the
// inverse transform differently, so a picture on the screen is compared
// with them within a tolerance.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>

#include "e2e/saver_driver.h"

#include "support/test_files.h"

namespace vantrel::e2e {

inline constexpr int DecoderTolerance = 4;

inline std::optional<ScreenPixels> ReadDecodedPicture(const std::string& path)
{
    std::istringstream in(test::FileBytes(path));
    std::string magic;
    int width = 0, height = 0, maximum = 0;
    in >> magic >> width >> height >> maximum;
    in.get(); // the one whitespace character before the pixels
    if (!in || magic != "P6" || maximum != 255 || width <= 0 || height <= 0)
        return std::nullopt;
    ScreenPixels image { width, height, {} };
    image.Pixels.reserve(static_cast<std::size_t>(width) * height);
    for (int i = 0; i < width * height; ++i) {
        unsigned char rgb[3] {};
        if (!in.read(reinterpret_cast<char*>(rgb), 3))
            return std::nullopt;
        image.Pixels.push_back(static_cast<std::uint32_t>(rgb[0]) << 16 | rgb[1] << 8 | rgb[2]);
    }
    return image;
}

// Whether two colours (0x00RRGGBB) are the same within the tolerance.
inline bool Near(std::uint32_t a, std::uint32_t b)
{
    for (int shift : { 16, 8, 0 })
        if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > DecoderTolerance)
            return false;
    return true;
}

}
