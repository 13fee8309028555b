// Draws the two faces of the settings dialog's image buttons, 95 x 20 each:
// assets/button_normal.bmp, a metallic bar in a dark frame, and
// assets/button_pressed.bmp, the same bar with a green line along its
// bottom. Run through tools/draw_assets.
#include "canvas.h"

namespace {

using namespace tools;

constexpr int Width = 95;
constexpr int Height = 20;

Canvas DrawFace(bool pressed)
{
    Canvas canvas(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            // Brushed metal: a bright band above the middle, darker towards
            // the edges, with faint horizontal streaks.
            const double v = (y + 0.5) / Height;
            const double band = 0.78 + 0.17 * std::exp(-std::pow((v - 0.32) / 0.22, 2)) - 0.22 * v * v;
            const double streak = 0.025 * std::sin(x * 0.9 + y * 7.3) * std::sin(x * 0.13 + y * 2.1);
            const double grey = std::clamp(band + streak, 0.0, 1.0);
            canvas.At(x, y) = { grey, grey, grey * 1.03, 1 };
        }
    // The dark frame with a light inner line at the top and left.
    for (int x = 0; x < Width; ++x) {
        canvas.At(x, 0) = canvas.At(x, Height - 1) = { 0.20, 0.21, 0.24, 1 };
        canvas.At(x, 1) = { 0.97, 0.97, 0.98, 1 };
    }
    for (int y = 0; y < Height; ++y) {
        canvas.At(0, y) = canvas.At(Width - 1, y) = { 0.20, 0.21, 0.24, 1 };
        if (y > 0 && y < Height - 1)
            canvas.At(1, y) = { 0.93, 0.93, 0.95, 1 };
    }
    if (pressed)
        for (int x = 2; x < Width - 2; ++x) {
            canvas.At(x, Height - 3) = { 0.10, 0.85, 0.20, 1 };
            canvas.At(x, Height - 2) = { 0.05, 0.60, 0.12, 1 };
        }
    return canvas;
}

}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "assets";
    if (!WritePpm(folder + "/button_normal.bmp.ppm", DrawFace(false))
        || !WritePpm(folder + "/button_pressed.bmp.ppm", DrawFace(true))) {
        std::fprintf(stderr, "cannot write the button faces\n");
        return 1;
    }
    return 0;
}
