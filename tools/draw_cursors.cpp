// Draws the settings dialog's two hand pointers as cursor files, 32 x 32
// with an alpha channel: assets/hand.cur, a pointing hand with the tip of
// its finger at the hot spot (12, 1), and assets/link.cur, a smaller hand
// for the web address whose hot spot (12, 10) lies on its fingertip too.
// Run through tools/draw_assets.
#include "canvas.h"

namespace {

using namespace tools;

struct Capsule {
    double x1, y1, x2, y2, radius;
};

double Distance(const Capsule& c, double px, double py)
{
    const double dx = c.x2 - c.x1, dy = c.y2 - c.y1;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 > 0 ? std::clamp(((px - c.x1) * dx + (py - c.y1) * dy) / length2, 0.0, 1.0) : 0;
    return std::hypot(px - (c.x1 + t * dx), py - (c.y1 + t * dy)) - c.radius;
}

// A pointing hand whose fingertip touches (tipX, tipY), scaled by s.
Canvas DrawHand(double tipX, double tipY, double s)
{
    const auto at = [&](double x, double y) { return std::pair { tipX + x * s, tipY + y * s }; };
    std::vector<Capsule> parts;
    const auto add = [&](double x1, double y1, double x2, double y2, double r) {
        const auto [ax, ay] = at(x1, y1);
        const auto [bx, by] = at(x2, y2);
        parts.push_back({ ax, ay, bx, by, r * s });
    };
    add(0.5, 2.5, 0.5, 13, 2.5);    // index finger
    add(5.3, 10.5, 5.3, 15, 2.4);   // middle finger
    add(10.1, 11.5, 10.1, 16, 2.3); // ring finger
    add(14.5, 13, 14.5, 17, 2.1);   // little finger
    add(-4.5, 15, -1.5, 20, 2.3);   // thumb
    add(2.5, 17, 11, 20, 6.0);      // palm
    add(3, 24, 11, 24, 4.5);        // wrist

    Canvas canvas(32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            double inside = 1e9;
            for (const Capsule& c : parts)
                inside = std::min(inside, Distance(c, x + 0.5, y + 0.5));
            // Black outline of about one pixel round a white hand.
            const double outline = std::clamp(1.6 - std::abs(inside + 0.1), 0.0, 1.0);
            const double fill = std::clamp(-0.9 - inside + 0.5, 0.0, 1.0);
            if (fill > 0)
                canvas.Blend(x, y, { 1, 1, 1, 1 }, fill);
            if (outline > 0 && inside > -1.6)
                canvas.Blend(x, y, { 0, 0, 0, 1 }, outline);
        }
    // Knuckle lines between the fingers.
    for (double fx : { 2.9, 7.7, 12.3 }) {
        const auto [ax, ay] = at(fx, 12.5);
        const auto [bx, by] = at(fx, 16.5);
        canvas.Line(ax, ay, bx, by, 0.8, { 0, 0, 0, 1 });
    }
    return canvas;
}

// A cursor file: an icon file of one image whose directory entry holds the
// hot spot in place of the planes and bit count.
bool WriteCursor(const std::string& path, const Canvas& canvas, int hotX, int hotY)
{
    const std::vector<std::uint8_t> image = IconImage(canvas);
    std::vector<std::uint8_t> out;
    Put16(out, 0);
    Put16(out, 2); // cursor
    Put16(out, 1);
    out.push_back(static_cast<std::uint8_t>(canvas.Width()));
    out.push_back(static_cast<std::uint8_t>(canvas.Height()));
    out.push_back(0);
    out.push_back(0);
    Put16(out, static_cast<unsigned>(hotX));
    Put16(out, static_cast<unsigned>(hotY));
    Put32(out, static_cast<unsigned>(image.size()));
    Put32(out, 6 + 16);
    out.insert(out.end(), image.begin(), image.end());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    return static_cast<bool>(file);
}

}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "assets";
    // The fingertip's outline starts at the hot spot's row.
    if (!WriteCursor(folder + "/hand.cur", DrawHand(12, 1.0, 1.0), 12, 1)
        || !WriteCursor(folder + "/link.cur", DrawHand(12, 10.0, 0.78), 12, 10)) {
        std::fprintf(stderr, "cannot write the cursors\n");
        return 1;
    }
    return 0;
}
