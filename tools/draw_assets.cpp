// Draws the program's built-in pictures into assets/. Run by hand after a
// change to a picture; its output is committed:
//   g++ -std=c++20 -O2 tools/draw_assets.cpp -o /tmp/draw_assets && /tmp/draw_assets assets
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Pictures are painted in floating point on a Canvas and only turned into bytes at the end. For
// each size asked of WriteIcon, DrawIcon paints a fresh canvas, so small icons are drawn anew
// rather than shrunk, and IconImage encodes it. WriteIcon then joins the encoded images behind one
// directory and writes the file. Colour components run from 0 to 1 and are not multiplied by
// alpha. Paint order matters, since each Blend lies over what is already there.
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
    // No bounds check here: callers must keep x and y inside the canvas, or go through Blend.
    Rgba& At(int x, int y) { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }
    const Rgba& At(int x, int y) const { return m_pixels[static_cast<std::size_t>(y) * m_width + x]; }

    // Source-over with plain alpha. Half-covered white over opaque black gives grey 0.5 with alpha
    // 1; over an empty pixel it stays pure white with alpha 0.5, because the sum is divided by
    // outA.
    void Blend(int x, int y, Rgba c, double coverage)
    {
        // Line and Disc may reach past the edges; this check clips them.
        if (x < 0 || y < 0 || x >= m_width || y >= m_height || coverage <= 0)
            return;
        Rgba& d = At(x, y);
        const double a = std::clamp(coverage * c.a, 0.0, 1.0);
        const double outA = a + d.a * (1 - a);
        // Nothing visible above or below, and the division that follows would be by zero.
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
        // Ink reaches width / 2 + 0.5 from the segment, so a margin of width is enough for widths
        // of 1 and up.
        const int minX = static_cast<int>(std::floor(std::min(x1, x2) - width));
        const int maxX = static_cast<int>(std::ceil(std::max(x1, x2) + width));
        const int minY = static_cast<int>(std::floor(std::min(y1, y2) - width));
        const int maxY = static_cast<int>(std::ceil(std::max(y1, y2) + width));
        const double dx = x2 - x1, dy = y2 - y1;
        const double length2 = dx * dx + dy * dy;
        for (int y = minY; y <= maxY; ++y)
            for (int x = minX; x <= maxX; ++x) {
                const double px = x + 0.5, py = y + 0.5;
                // Position of the nearest point along the segment, 0 to 1 once clamped, which
                // rounds the ends. A segment of no length becomes a dot.
                double t = length2 > 0 ? ((px - x1) * dx + (py - y1) * dy) / length2 : 0;
                t = std::clamp(t, 0.0, 1.0);
                const double distance = std::hypot(px - (x1 + t * dx), py - (y1 + t * dy));
                // For width 2, coverage is full up to 0.5 from the segment, half at 1 and none
                // from 1.5.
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
    // Row by row from the top, all transparent at first.
    std::vector<Rgba> m_pixels;
};

// The icon: a turned wireframe cube round a shaded ball on a dark tile.
Canvas DrawIcon(int size)
{
    Canvas canvas(size, size);
    const double s = size;
    const double corner = s * 0.18;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Rounded tile.
            const double px = x + 0.5, py = y + 0.5;
            // How far the pixel lies beyond the inner square on this axis, 0 within it. The length
            // of (qx, qy) less the corner radius is then the distance outside the rounded edge,
            // negative inside.
            const double qx = std::max({ corner - px, px - (s - corner), 0.0 });
            const double qy = std::max({ corner - py, py - (s - corner), 0.0 });
            const double outside = std::hypot(qx, qy) - corner;
            const double coverage = std::clamp(0.5 - outside, 0.0, 1.0);
            const double shade = 0.10 + 0.10 * (1 - py / s);
            canvas.Blend(x, y, { shade * 0.6, shade * 0.7, shade, 1 }, coverage);
        }

    // Cube corners turned about Y and X, orthographic.
    const double ay = 0.6, ax = 0.45;
    // Each corner holds across, depth and up, in that order; only the first and last place it on
    // the canvas.
    std::array<std::array<double, 3>, 8> p {};
    const int signs[8][3] = { { 1, 1, -1 }, { -1, 1, -1 }, { -1, -1, -1 }, { 1, -1, -1 }, { 1, 1, 1 }, { -1, 1, 1 },
        { -1, -1, 1 }, { 1, -1, 1 } };
    for (int i = 0; i < 8; ++i) {
        double x = signs[i][0], y = signs[i][1], z = signs[i][2];
        const double x1 = x * std::cos(ay) + z * std::sin(ay);
        const double z1 = -x * std::sin(ay) + z * std::cos(ay);
        const double y1 = y * std::cos(ax) - z1 * std::sin(ax);
        const double z2 = y * std::sin(ax) + z1 * std::cos(ax);
        p[i] = { x1, y1, z2 };
    }
    // Corners 0-3 and 4-7 are opposite faces in the same order, so corner i joins i + 4.
    const int edges[12][2] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 4 },
        { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };
    // A corner lies at most 1.74 from the centre, or 0.44 of the size when scaled, so the cube
    // fits however it is turned.
    const double scale = s * 0.25, cx = s / 2, cy = s / 2;
    const double width = std::max(1.0, s / 24);
    auto drawEdges = [&](bool near) {
        for (auto& e : edges) {
            const double depth = (p[e[0]][1] + p[e[1]][1]) / 2; // y grows away from the viewer
            // Depth -1.8 gives white and 1.8 gives 0.22; corners stay within that range.
            const double grey = 1.0 - (depth + 1.8) / 3.6 * 0.78;
            // Each edge falls into exactly one of the two passes.
            if ((grey >= 0.6) != near)
                continue;
            canvas.Line(cx + p[e[0]][0] * scale, cy - p[e[0]][2] * scale, cx + p[e[1]][0] * scale,
                cy - p[e[1]][2] * scale, width, { grey, grey, grey, 1 });
        }
    };
    // Far edges go first so that the ball covers them; the near ones are drawn over it afterwards.
    drawEdges(false);
    // Shaded ball: nested discs lightening towards a highlight up and left.
    const double radius = s * 0.2;
    // The last disc has t = 1: a tenth of the radius, shifted by 0.45 of it both ways. Centres
    // move more slowly than radii shrink, so each disc stays inside the one before.
    for (int i = 0; i < 18; ++i) {
        const double t = i / 17.0;
        const double r = radius * (1 - t * 0.9);
        const double offset = radius * 0.45 * t;
        canvas.Disc(cx - offset, cy - offset, r,
            { std::min(1.0, 0.30 + 0.9 * t), std::min(1.0, 0.12 + 0.9 * t), std::min(1.0, 0.22 + 0.9 * t), 1 });
    }
    drawEdges(true);
    return canvas;
}

// Low byte first, as icon files need; bits above 16 are dropped.
void Put16(std::vector<std::uint8_t>& out, unsigned v)
{
    out.push_back(v & 0xFF);
    out.push_back((v >> 8) & 0xFF);
}

void Put32(std::vector<std::uint8_t>& out, unsigned v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::uint8_t Byte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

// One icon image: BITMAPINFOHEADER, 32-bit BGRA rows bottom-up, AND mask.
std::vector<std::uint8_t> IconImage(const Canvas& c)
{
    std::vector<std::uint8_t> out;
    Put32(out, 40);
    Put32(out, c.Width());
    // The height counts the colour rows and the mask rows together.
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
    // Mask rows are padded to whole 4-byte units: 48 pixels need 6 bytes but take 8.
    const int maskRow = ((c.Width() + 31) / 32) * 4;
    for (int y = c.Height() - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(maskRow, 0);
        for (int x = 0; x < c.Width(); ++x)
            if (c.At(x, y).a < 0.5)
                row[x / 8] |= 0x80 >> (x % 8);
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

bool WriteIcon(const std::string& path, std::initializer_list<int> sizes)
{
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : sizes)
        images.push_back(IconImage(DrawIcon(size)));
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 1);
    Put16(out, static_cast<unsigned>(images.size()));
    // Image data starts after the 6-byte header and a 16-byte entry per image, at 70 for four
    // images.
    unsigned offset = 6 + 16 * static_cast<unsigned>(images.size());
    auto size = sizes.begin();
    for (const auto& image : images) {
        // The field is one byte, and 0 stands for 256.
        out.push_back(*size >= 256 ? 0 : *size);
        out.push_back(*size >= 256 ? 0 : *size);
        out.push_back(0);
        out.push_back(0);
        Put16(out, 1);
        Put16(out, 32);
        Put32(out, static_cast<unsigned>(image.size()));
        Put32(out, offset);
        // The 16-pixel image takes 40 + 1024 + 64 = 1128 bytes, so the second starts at 1198.
        offset += static_cast<unsigned>(image.size());
        ++size;
    }
    // Must keep the order of the entries, whose offsets assume it.
    for (const auto& image : images)
        out.insert(out.end(), image.begin(), image.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}

int main(int argc, char** argv)
{
    // The folder must already exist, as opening the file does not create it.
    const std::string folder = argc > 1 ? argv[1] : "assets";
    if (!WriteIcon(folder + "/vantrel.ico", { 16, 32, 48, 256 })) {
        std::fprintf(stderr, "cannot write %s/vantrel.ico\n", folder.c_str());
        return 1;
    }
    return 0;
}
