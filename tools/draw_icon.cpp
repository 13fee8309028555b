// Draws the program's icon, assets/vantrel.ico: a turned wireframe cube
// round a shaded ball on a dark tile. Run through tools/draw_assets.
#include "canvas.h"

namespace {

using namespace tools;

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
            const double qx = std::max({ corner - px, px - (s - corner), 0.0 });
            const double qy = std::max({ corner - py, py - (s - corner), 0.0 });
            const double outside = std::hypot(qx, qy) - corner;
            const double coverage = std::clamp(0.5 - outside, 0.0, 1.0);
            const double shade = 0.10 + 0.10 * (1 - py / s);
            canvas.Blend(x, y, { shade * 0.6, shade * 0.7, shade, 1 }, coverage);
        }

    // Cube corners turned about Y and X, orthographic.
    const double ay = 0.6, ax = 0.45;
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
    const int edges[12][2] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 4 }, { 0, 4 },
        { 1, 5 }, { 2, 6 }, { 3, 7 } };
    const double scale = s * 0.25, cx = s / 2, cy = s / 2;
    const double width = std::max(1.0, s / 24);
    auto drawEdges = [&](bool near) {
        for (auto& e : edges) {
            const double depth = (p[e[0]][1] + p[e[1]][1]) / 2; // y grows away from the viewer
            const double grey = 1.0 - (depth + 1.8) / 3.6 * 0.78;
            if ((grey >= 0.6) != near)
                continue;
            canvas.Line(cx + p[e[0]][0] * scale, cy - p[e[0]][2] * scale, cx + p[e[1]][0] * scale,
                cy - p[e[1]][2] * scale, width, { grey, grey, grey, 1 });
        }
    };
    drawEdges(false);
    // Shaded ball: nested discs lightening towards a highlight up and left.
    const double radius = s * 0.2;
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

}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "assets";
    if (!WriteIcon(folder + "/vantrel.ico", { 16, 32, 48, 256 }, DrawIcon)) {
        std::fprintf(stderr, "cannot write %s/vantrel.ico\n", folder.c_str());
        return 1;
    }
    return 0;
}
