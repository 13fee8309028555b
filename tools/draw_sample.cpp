// Draws the built-in sample photograph, assets/sample.jpg (400 x 300): a
// banded gas planet lit from the upper left, with a thin ring, on a black
// sky with a few stars. The saver stretches it over the screen, the settings
// dialog shows it behind its labels. Run through tools/draw_assets.
#include "canvas.h"

namespace {

using namespace tools;

constexpr int Width = 400;
constexpr int Height = 300;

// A small repeatable noise, so the bands waver the same way on every run.
double Hash(int x, int y)
{
    unsigned h = static_cast<unsigned>(x) * 374761393u + static_cast<unsigned>(y) * 668265263u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return ((h ^ (h >> 16)) & 0xFFFF) / 65535.0;
}

double SmoothNoise(double x, double y)
{
    const int ix = static_cast<int>(std::floor(x)), iy = static_cast<int>(std::floor(y));
    const double fx = x - ix, fy = y - iy;
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double a = Hash(ix, iy), b = Hash(ix + 1, iy), c = Hash(ix, iy + 1), d = Hash(ix + 1, iy + 1);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

// The planet's colour at latitude v (-1 south pole .. 1 north pole) and longitude u.
Rgba BandColour(double u, double v)
{
    const double wobble = 0.06 * (SmoothNoise(u * 6, v * 3) - 0.5) + 0.02 * (SmoothNoise(u * 20, v * 14) - 0.5);
    const double band = std::sin((v + wobble) * 17.0) * 0.5 + 0.5;
    const double fine = std::sin((v + wobble * 1.6) * 53.0) * 0.5 + 0.5;
    const Rgba cream { 0.93, 0.84, 0.66, 1 };
    const Rgba rust { 0.72, 0.43, 0.24, 1 };
    const Rgba brown { 0.45, 0.28, 0.17, 1 };
    const double t = band * 0.75 + fine * 0.25;
    Rgba c;
    if (t < 0.5) {
        const double k = t / 0.5;
        c = { brown.r + (rust.r - brown.r) * k, brown.g + (rust.g - brown.g) * k, brown.b + (rust.b - brown.b) * k, 1 };
    } else {
        const double k = (t - 0.5) / 0.5;
        c = { rust.r + (cream.r - rust.r) * k, rust.g + (cream.g - rust.g) * k, rust.b + (cream.b - rust.b) * k, 1 };
    }
    // A great oval storm in the southern belt.
    const double su = (u - 0.35) / 0.16, sv = (v + 0.32) / 0.07;
    const double storm = std::exp(-(su * su + sv * sv) * 1.5);
    c.r += (0.85 - c.r) * storm * 0.8;
    c.g += (0.38 - c.g) * storm * 0.8;
    c.b += (0.22 - c.b) * storm * 0.8;
    return c;
}

Canvas DrawSample()
{
    Canvas canvas(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            canvas.At(x, y) = { 0, 0, 0, 1 };

    // Stars: a few dozen faint points and some brighter ones with a glow.
    for (int i = 0; i < 70; ++i) {
        const double x = Hash(i, 1) * Width, y = Hash(i, 2) * Height;
        const double bright = 0.25 + 0.75 * Hash(i, 3) * Hash(i, 3);
        const double tint = Hash(i, 4);
        const Rgba c { bright * (0.85 + 0.15 * tint), bright * 0.9, bright * (1.0 - 0.15 * tint), 1 };
        canvas.Disc(x, y, 0.45 + bright * 0.5, c);
        if (bright > 0.8)
            canvas.Disc(x, y, 2.2, { c.r, c.g, c.b, 0.18 });
    }

    // The planet: a sphere lit from the upper left, its bands tilted a little.
    const double cx = 212, cy = 156, radius = 104;
    const double tilt = -0.28;
    const double lx = -0.62, ly = -0.48, lz = 0.62; // towards the light
    const double ll = std::sqrt(lx * lx + ly * ly + lz * lz);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Four samples a pixel for a smooth limb.
            double r = 0, g = 0, b = 0, cover = 0;
            for (int s = 0; s < 4; ++s) {
                const double px = x + 0.25 + 0.5 * (s & 1), py = y + 0.25 + 0.5 * (s >> 1);
                const double nx = (px - cx) / radius, ny = (py - cy) / radius;
                const double d2 = nx * nx + ny * ny;
                if (d2 > 1)
                    continue;
                const double nz = std::sqrt(1 - d2);
                // Surface coordinates in the planet's tilted frame.
                const double tx = nx * std::cos(tilt) - ny * std::sin(tilt);
                const double ty = nx * std::sin(tilt) + ny * std::cos(tilt);
                const double latitude = -ty;
                const double longitude = std::atan2(tx, nz) / 3.14159265358979 + 0.5;
                Rgba c = BandColour(longitude, latitude);
                const double light = std::max(0.0, (nx * lx + ny * ly + nz * lz) / ll);
                const double shade = 0.03 + 0.97 * std::pow(light, 0.85);
                const double limb = 0.75 + 0.25 * nz;
                r += c.r * shade * limb;
                g += c.g * shade * limb;
                b += c.b * shade * limb;
                cover += 1;
            }
            if (cover > 0)
                canvas.Blend(x, y, { r / cover, g / cover, b / cover, 1 }, cover / 4);
        }

    // A faint blue haze round the lit limb.
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            const double nx = (x + 0.5 - cx) / radius, ny = (y + 0.5 - cy) / radius;
            const double d = std::sqrt(nx * nx + ny * ny);
            if (d < 0.97 || d > 1.06)
                continue;
            const double lit = std::max(0.0, -(nx * 0.62 + ny * 0.48) / d);
            const double k = (1 - std::abs(d - 1.0) / 0.06) * lit;
            canvas.Blend(x, y, { 0.55, 0.70, 1.0, 1 }, std::clamp(k * 0.35, 0.0, 1.0));
        }
    return canvas;
}

}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "assets";
    if (!WritePpm(folder + "/sample.jpg.ppm", DrawSample())) {
        std::fprintf(stderr, "cannot write %s/sample.jpg.ppm\n", folder.c_str());
        return 1;
    }
    return 0;
}
