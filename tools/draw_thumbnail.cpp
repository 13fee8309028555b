// Draws the preview pane's thumbnail, assets/thumbnail.jpg (152 x 112): the
// saver at work in small. The sample photograph's planet fills the right
// third on black; left of the centre the cube turns, drawn by the saver's
// own cube code with its depth greys, with the blue ball inside it, shaded
// the way the saver paints its ball: nested discs lightening towards the
// upper left. Run through tools/draw_assets, which hands it the sample
// photograph as a PPM in its second folder.
//
// draw_assets links: src/saver/cube_scene.cpp src/saver/matrix.cpp
#include "canvas.h"

#include <optional>

#include "saver/cube_scene.h"

namespace {

using namespace tools;

constexpr int Width = 152;
constexpr int Height = 112;

// The planet in the sample photograph (400 x 300), and where it goes here.
constexpr double SampleCentreX = 212, SampleCentreY = 156, SampleRadius = 104;
constexpr double SampleLimb = 3; // the thin bright rim beyond the disc
constexpr double PlanetCentreX = 128, PlanetCentreY = 56, PlanetRadius = 44;

// The cube and ball at the saver's proportions, scaled down round their
// common centre.
constexpr double CubeCentreX = 47, CubeCentreY = 57, SceneScale = 0.27;
constexpr int BallRadius = 36;
constexpr int BallRed = 0, BallGreen = 0, BallBlue = 88; // the blue of the ball colour table
constexpr int TurnTicks = 25;                            // how far the cube has turned

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    Rgba At(int x, int y) const
    {
        x = std::clamp(x, 0, width - 1);
        y = std::clamp(y, 0, height - 1);
        return pixels[static_cast<std::size_t>(y) * width + x];
    }
    Rgba Bilinear(double x, double y) const
    {
        const double fx = x - 0.5, fy = y - 0.5;
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const double tx = fx - ix, ty = fy - iy;
        const Rgba a = At(ix, iy), b = At(ix + 1, iy), c = At(ix, iy + 1), d = At(ix + 1, iy + 1);
        auto mix = [&](double pa, double pb, double pc, double pd) {
            return (pa * (1 - tx) + pb * tx) * (1 - ty) + (pc * (1 - tx) + pd * tx) * ty;
        };
        return { mix(a.r, b.r, c.r, d.r), mix(a.g, b.g, c.g, d.g), mix(a.b, b.b, c.b, d.b), 1 };
    }
};

// A binary PPM with 8-bit samples, as ImageMagick writes it.
std::optional<Image> ReadPpm(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maxValue = 0;
    Image image;
    file >> magic >> image.width >> image.height >> maxValue;
    file.get();
    if (!file || magic != "P6" || maxValue != 255 || image.width <= 0 || image.height <= 0)
        return std::nullopt;
    image.pixels.resize(static_cast<std::size_t>(image.width) * image.height);
    for (Rgba& p : image.pixels) {
        unsigned char rgb[3];
        if (!file.read(reinterpret_cast<char*>(rgb), 3))
            return std::nullopt;
        p = { rgb[0] / 255.0, rgb[1] / 255.0, rgb[2] / 255.0, 1 };
    }
    return image;
}

// The planet, cut out of the sample along its limb and scaled into place;
// each pixel is the mean of 4 x 4 samples.
void DrawPlanet(Canvas& canvas, const Image& sample)
{
    const double scale = SampleRadius / PlanetRadius;
    constexpr int Samples = 4;
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x) {
            Rgba sum;
            double coverage = 0;
            for (int sy = 0; sy < Samples; ++sy)
                for (int sx = 0; sx < Samples; ++sx) {
                    const double px = SampleCentreX + (x + (sx + 0.5) / Samples - PlanetCentreX) * scale;
                    const double py = SampleCentreY + (y + (sy + 0.5) / Samples - PlanetCentreY) * scale;
                    const double distance = std::hypot(px - SampleCentreX, py - SampleCentreY);
                    const double inside = std::clamp(SampleRadius + SampleLimb - distance, 0.0, 1.0);
                    const Rgba c = sample.Bilinear(px, py);
                    sum.r += c.r * inside;
                    sum.g += c.g * inside;
                    sum.b += c.b * inside;
                    coverage += inside;
                }
            if (coverage <= 0)
                continue;
            const double n = Samples * Samples;
            canvas.Blend(x, y, { sum.r / coverage, sum.g / coverage, sum.b / coverage, 1 }, coverage / n);
        }
}

// The ball as the saver paints it: discs i = 0, 1, ... with centre (-i, -i)
// from the ball's centre, radius 36 - 2i and each component 16 i lighter,
// scaled down with the scene.
void DrawBall(Canvas& canvas)
{
    for (int i = 0; BallRadius - 2 * i > 0; ++i) {
        const auto lighter = [i](int base) { return std::min(base + 16 * i, 255) / 255.0; };
        canvas.Disc(CubeCentreX - i * SceneScale, CubeCentreY - i * SceneScale, (BallRadius - 2 * i) * SceneScale,
            { lighter(BallRed), lighter(BallGreen), lighter(BallBlue), 1 });
    }
}

// Receives the saver's frame with the scene centred on (0, 0) and draws it
// scaled down round the cube's place in the thumbnail.
class ThumbnailFrame final : public vantrel::FrameCanvas {
public:
    explicit ThumbnailFrame(Canvas& canvas)
        : m_canvas(canvas)
    {
    }

private:
    void PumpEvents() override { }
    void Clear() override { }
    void SetLineColour(vantrel::Rgb colour) override
    {
        m_colour = { colour.r / 255.0, colour.g / 255.0, colour.b / 255.0, 1 };
    }
    void DrawLine(float x1, float y1, float x2, float y2) override
    {
        m_canvas.Line(CubeCentreX + x1 * SceneScale, CubeCentreY + y1 * SceneScale, CubeCentreX + x2 * SceneScale,
            CubeCentreY + y2 * SceneScale, 0.9, m_colour);
    }
    void CompositeBall() override { DrawBall(m_canvas); }
    void MoveBall() override { }

    Canvas& m_canvas;
    Rgba m_colour;
};

Canvas DrawThumbnail(const Image& sample)
{
    Canvas canvas(Width, Height);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            canvas.At(x, y) = { 0, 0, 0, 1 };
    DrawPlanet(canvas, sample);

    vantrel::CubeScene scene;
    vantrel::InitCube(scene);
    for (int tick = 0; tick < TurnTicks; ++tick)
        vantrel::AdvanceAngles(scene);
    ThumbnailFrame frame(canvas);
    vantrel::DrawScene(scene.Vertices, scene.Edges, vantrel::BuildViewMatrix(scene.Angles), {}, frame);
    return canvas;
}

}

int main(int argc, char** argv)
{
    const std::string folder = argc > 1 ? argv[1] : "assets";
    const std::string inputs = argc > 2 ? argv[2] : "assets";
    const std::optional<Image> sample = ReadPpm(inputs + "/sample.ppm");
    if (!sample) {
        std::fprintf(stderr, "draw_thumbnail: no sample photograph at %s/sample.ppm\n", inputs.c_str());
        return 1;
    }
    return WritePpm(folder + "/thumbnail.jpg.ppm", DrawThumbnail(*sample)) ? 0 : 1;
}
