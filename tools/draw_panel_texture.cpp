// Draws the settings dialog's panel texture, assets/panel_texture.bmp: a
// grey, marble-like strip of 540 x 21 whose rows repeat every 21 pixels, so
// that strips laid one under the other show no seam. Run through
// tools/draw_assets.
#include "canvas.h"

#include <numbers>

namespace {

using namespace tools;

constexpr int Width = 540;
constexpr int Height = 21;

// Smooth noise on a lattice that wraps vertically after periodY cells.
double LatticeValue(int x, int y, int periodY)
{
    y = ((y % periodY) + periodY) % periodY;
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double Noise(double x, double y, int periodY)
{
    const int x0 = static_cast<int>(std::floor(x));
    const int y0 = static_cast<int>(std::floor(y));
    const double fx = x - x0, fy = y - y0;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = LatticeValue(x0, y0, periodY), b = LatticeValue(x0 + 1, y0, periodY);
    const double c = LatticeValue(x0, y0 + 1, periodY), d = LatticeValue(x0 + 1, y0 + 1, periodY);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Octaves whose vertical lattice periods all divide the strip's height.
double Turbulence(double x, double y)
{
    double sum = 0, scale = 1, weight = 0.5;
    for (int octave = 0; octave < 4; ++octave) {
        const int cells = 1 << octave; // 1, 2, 4, 8 cells over 21 pixels
        sum += weight * Noise(x * cells / Height, y * cells / Height, cells);
        weight /= 2;
        scale *= 2;
    }
    return sum;
}

}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "assets";
    Canvas canvas(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const double t = Turbulence(x, y);
            // Veins: thin dark lines where a slanted wave crosses zero.
            const double wave = std::sin(x * 0.02 + 2 * std::numbers::pi * y / Height + 4.5 * t);
            const double vein = std::exp(-std::abs(wave) * 5);
            double grey = 0.70 + 0.22 * (t - 0.45) - 0.16 * vein;
            grey = std::clamp(grey, 0.25, 0.92);
            canvas.At(x, y) = { grey, grey, grey * 1.02, 1 };
        }
    if (!WritePpm(folder + "/panel_texture.bmp.ppm", canvas)) {
        std::fprintf(stderr, "cannot write the panel texture\n");
        return 1;
    }
    return 0;
}
