// The drawing canvas shared by the asset programs in tools/: straight RGBA
// pixels in [0, 1] with antialiased lines and discs, and writers for the
// formats the assets are committed in (ICO directly; PPM, which
// tools/draw_assets turns into JPEG or BMP with ImageMagick).
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace tools {

// Draws antialiased shapes into a grid of straight-alpha pixels and encodes the result as an icon
// or a PPM. Line and Disc turn the distance from each pixel centre into a coverage and hand it to
// Blend, which clips to the canvas and composes over what is already there, so later shapes cover
// earlier ones. WriteIcon asks its callback for one canvas per size, lets IconImage encode each,
// then writes the directory ahead of the images. Both writers return the stream's state after the
// last write.
struct Rgba {
    double r = 0, g = 0, b = 0, a = 0;
};

class Canvas {
public:
    Canvas(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width) * height)
    {
    }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // Rows are stored one after another and nothing is bounds-checked here; Blend tests x and y
    // before it calls this.
    Rgba& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Rgba& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

    // Source-over for straight alpha: colours are weighted by alpha, then divided by the resulting
    // alpha. White at coverage 0.5 gives grey 0.5 over opaque black, but stays white with alpha
    // 0.5 over an empty pixel.
    void Blend(int x, int y, Rgba c, double coverage)
    {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0)
            return;
        Rgba& d = At(x, y);
        const double a = std::clamp(coverage * c.a, 0.0, 1.0);
        const double outA = a + d.a * (1 - a);
        // Nothing drawn on an empty pixel would otherwise divide by zero.
        if (outA <= 0)
            return;
        d.r = (c.r * a + d.r * d.a * (1 - a)) / outA;
        d.g = (c.g * a + d.g * d.a * (1 - a)) / outA;
        d.b = (c.b * a + d.b * d.a * (1 - a)) / outA;
        d.a = outA;
    }

    // A line of the given width, antialiased by its distance to the segment.
    void Line(double x1, double y1, double x2, double y2, double width, Rgba c)
    {
        // Pixels outside this box are at least width + 0.5 from the segment, beyond the width / 2
        // + 0.5 where coverage reaches 0.
        const int minX = static_cast<int>(std::floor(std::min(x1, x2) - width));
        const int maxX = static_cast<int>(std::ceil(std::max(x1, x2) + width));
        const int minY = static_cast<int>(std::floor(std::min(y1, y2) - width));
        const int maxY = static_cast<int>(std::ceil(std::max(y1, y2) + width));
        const double dx = x2 - x1, dy = y2 - y1;
        const double length2 = dx * dx + dy * dy;
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // t is the nearest point's position along the segment. Clamping it gives round
                // ends, and a segment of zero length becomes a dot.
                double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const double distance = std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
                // For width 2, coverage is 1 up to distance 0.5, 0.5 at distance 1 and 0 from 1.5.
                Blend(x, y, c, std::clamp(width / 2 + 0.5 - distance, 0.0, 1.0));
            }
    }

    void Disc(double cx, double cy, double radius, Rgba c)
    {
        for (int y = 0; y < m_height; ++y)
            for (int x = 0; x < m_width; ++x) {
                const double distance = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
                Blend(x, y, c, std::clamp(radius + 0.5 - distance, 0.0, 1.0));
            }
    }

private:
    int m_width;
    int m_height;
    std::vector<Rgba> m_pixels;
};

// Low byte first, as ICO files need; Put32 builds on it, so 0x12345678 becomes 78 56 34 12.
inline void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

inline void Put32(std::vector<std::uint8_t>& out, unsigned v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// Clamping before the conversion keeps out-of-range values from wrapping; 0.5 becomes 128.
inline std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// One icon image: BITMAPINFOHEADER, 32-bit BGRA rows bottom-up, AND mask.
inline std::vector<std::uint8_t> IconImage(const Canvas& c)
{
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, c.Width());
    // The height counts the colour rows and the mask rows together, so a 16-pixel icon states 32.
    Put32(out, c.Height() * 2);
    Put16(out, 1);
    Put16(out, 32);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 0);
    for (int y = c.Height() - 1; y >= 0; --y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba& p = c.At(x, y);
            out.push_back(Byte(p.b));
            out.push_back(Byte(p.g));
            out.push_back(Byte(p.r));
            out.push_back(Byte(p.a));
        }
    // Mask rows hold one bit per pixel, padded to 4 bytes: width 16 takes 4 bytes, width 48 takes
    // 8.
    const int maskRow = ((c.Width() + 31) / 32) * 4;
    for (int y = c.Height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        // A set bit marks a transparent pixel, leftmost in the highest bit: x = 10 sets 0x20 in
        // byte 1.
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y).a < 0.5)
                row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

// An icon file of the given images, one per size, drawn by draw(size).
inline bool WriteIcon(const std::string& path, std::initializer_list<int> sizes, const std::function<Canvas(int)>& draw)
{
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes)
        images.push_back(IconImage(draw(size)));
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and 16 bytes per entry, at 54 for three images.
    // The images must be appended in directory order for the offsets to hold.
    unsigned offset = 6 + 16 * static_cast<unsigned>(images.size());
    auto size = sizes.begin();
    for (const auto& image : images) {
        // The field is one byte, and 0 stands for 256. The size comes from the list, so draw must
        // return a square canvas of the size it was given.
        out.push_back(*size >= 256 ? 0 : *size);
        out.push_back(*size >= 256 ? 0 : *size);
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<unsigned>(image.size()));
        Put32(out, offset);
        offset += static_cast<unsigned>(image.size());
        ++size;
    }
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

// A binary PPM of the canvas composed over black.
inline bool WritePpm(const std::string& path, const Canvas& c)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << c.Width() << " " << c.Height() << "\n255\n";
    for (int y = 0; y < c.Height(); ++y)
        for (int x = 0; x < c.Width(); ++x) {
            const Rgba& p = c.At(x, y);
            // Over black, composing is just multiplying by alpha: white at alpha 0.25 is written
            // as 64.
            const char rgb[3] = { static_cast<char>(Byte(p.r * p.a)), static_cast<char>(Byte(p.g * p.a)),
                static_cast<char>(Byte(p.b * p.a)) };
            file.write(rgb, 3);
        }
    return static_cast<bool>(file);
}

}
