// Clearing a picture box and its backdrop: the partial clear leaves exactly
// the image a full clear gives, frame after frame, whatever backdrop it shows.
#include <gtest/gtest.h>

#include <string>

#include "saver/screen_form.h"
#include "win32/picture_box_fixture.h"

namespace vantrel::win32 {
namespace {

using test::Clearing;
using test::DifferingPixels;
using test::DrawNextFrame;
using test::SceneCanvas;

constexpr int Width = 400;
constexpr int Height = 300;

// At every display scale: wider edges and a larger ball change more pixels
// round their ends, and the partial clear must restore them all.
class PartialClears : public ::testing::TestWithParam<double> { };

TEST_P(PartialClears, MatchFullClearsFrameAfterFrame)
{
    const SceneScale scale = SceneScaleAt(static_cast<std::int32_t>(GetParam() * 96));
    DibPictureBox background;
    test::MakeStripedPicture(background, Width, Height);
    DibPictureBox partial;
    DibPictureBox full;
    for (DibPictureBox* box : { &partial, &full }) {
        box->Resize(Width, Height);
        box->SetBackdropFrom(background);
    }
    ASSERT_EQ(DifferingPixels(partial.Image(), background.Image()), 0) << "the backdrop shows at once";

    CubeScene scene;
    InitCube(scene);
    for (DibPictureBox* box : { &partial, &full })
        box->SetDrawWidth(scale.EdgeWidth);
    SceneCanvas partialCanvas(partial, Clearing::Partial, scale.Ball);
    SceneCanvas fullCanvas(full, Clearing::Full, scale.Ball);
    // The cube walks off the left and bottom edges and back, so clipped
    // drawing and restores at the image border are covered too.
    int offsetX = 0;
    int offsetY = 0;
    int stepX = -7;
    int stepY = 5;
    for (int frame = 0; frame < 200; ++frame) {
        const ScenePlacement placement { Width / 2, Height / 2, static_cast<std::int16_t>(offsetX),
            static_cast<std::int16_t>(offsetY), scale.CubeFactor };
        partialCanvas.ballAt = fullCanvas.ballAt = BallTopLeft(
            placement.CenterX, placement.CenterY, placement.BallOffsetX, placement.BallOffsetY, scale.Ball.Half);
        DrawNextFrame(scene, placement, { &partialCanvas, &fullCanvas });
        ASSERT_EQ(DifferingPixels(partial.Image(), full.Image()), 0) << "frame " << frame << " at scale " << GetParam();
        offsetX += stepX;
        offsetY += stepY;
        if (offsetX < -Width / 2 - 20 || offsetX > Width / 2 + 20)
            stepX = -stepX;
        if (offsetY < -Height / 2 - 20 || offsetY > Height / 2 + 20)
            stepY = -stepY;
    }
    // And the drawing really changed the image.
    EXPECT_GT(DifferingPixels(partial.Image(), background.Image()), 100);
}

// Each run named by its scale in per cent: /Scale100, /Scale150, ...
INSTANTIATE_TEST_SUITE_P(PictureBoxClearing, PartialClears, ::testing::Values(1.0, 1.5, 2.0, 3.0),
    [](const ::testing::TestParamInfo<double>& run) {
        return "Scale" + std::to_string(static_cast<int>(run.param * 100 + 0.5));
    });

// A frame whose event pump puts a new backdrop in place, as a slideshow tick
// dispatched there does, shows all of it in that very frame.
TEST(PictureBoxClearing, ABackdropChangedInsideAFrameShowsInFullInThatFrame)
{
    DibPictureBox first, second;
    test::FillCoded(first, 200, 150);
    second.Resize(200, 150);
    second.SetStretchMode(StretchMode::ColorOnColor);
    second.StretchBltFrom(first, 200, 150, -50, -50, 400, 300);
    DibPictureBox partial, full;
    for (DibPictureBox* box : { &partial, &full }) {
        box->Resize(200, 150);
        box->SetBackdropFrom(first);
    }
    SceneCanvas partialCanvas(partial, Clearing::Partial);
    SceneCanvas fullCanvas(full, Clearing::Full);
    CubeScene scene;
    InitCube(scene);
    for (int frame = 0; frame < 40; ++frame) {
        partialCanvas.nextBackdrop = fullCanvas.nextBackdrop = frame == 20 ? &second : (frame == 30 ? &first : nullptr);
        DrawNextFrame(scene, { 100, 75, 0, 0 }, { &partialCanvas, &fullCanvas });
        ASSERT_EQ(DifferingPixels(partial.Image(), full.Image()), 0) << "frame " << frame;
        if (frame == 20) {
            EXPECT_EQ(partial.Image().Pixel(5, 5), second.Image().Pixel(5, 5)) << "the new backdrop is shown";
        }
    }
    // Away from the cube the frame shows the backdrop of frame 30.
    EXPECT_EQ(partial.Image().Pixel(5, 5), first.Image().Pixel(5, 5));
    EXPECT_EQ(partial.Image().Pixel(195, 145), first.Image().Pixel(195, 145));
}

TEST(PictureBoxClearing, ANewBackdropReplacesTheWholeImage)
{
    DibPictureBox first;
    first.Resize(Width, Height);
    DibPictureBox second;
    test::MakeStripedPicture(second, Width, Height);
    DibPictureBox display;
    display.Resize(Width, Height);
    display.SetBackdropFrom(first);
    display.SetLineColour(test::White);
    display.Line(10, 10, 300, 200);
    display.SetBackdropFrom(second);
    EXPECT_EQ(DifferingPixels(display.Image(), second.Image()), 0);
    display.Line(10, 10, 300, 200);
    display.Clear();
    EXPECT_EQ(DifferingPixels(display.Image(), second.Image()), 0);
}

// A box whose backdrop is its backdrop box's image itself shows, clear
// after clear, exactly what a box with a copy of that image shows, a change
// of the picture in the middle included; and a picture drawn into the
// backdrop shows whole at the next clear, never in parts, even when the box
// is not told of the change.
TEST(PictureBoxClearing, ASharedBackdropShowsWhatACopyShows)
{
    DibPictureBox shared;
    shared.ShareBackdrop(true);
    DibPictureBox& background = shared.BackdropBox();
    test::MakeStripedPicture(background, Width, Height);
    DibPictureBox copied;
    for (DibPictureBox* box : { &copied, &shared }) {
        box->Resize(Width, Height);
        box->SetBackdropFrom(background);
    }
    EXPECT_FALSE(shared.OwnBackdrop()) << "no image of its own for the backdrop";
    EXPECT_TRUE(copied.OwnBackdrop());
    ASSERT_EQ(DifferingPixels(shared.Image(), background.Image()), 0);

    DibPictureBox next;
    test::MakeBox(next, Width / 2, Height / 2, { 20, 200, 40 });
    CubeScene scene;
    InitCube(scene);
    SceneCanvas copiedCanvas(copied, Clearing::Partial, BallMeasuresAt(1));
    SceneCanvas sharedCanvas(shared, Clearing::Partial, BallMeasuresAt(1));
    for (int frame = 0; frame < 60; ++frame) {
        if (frame == 30) {
            // A picture change: a new picture drawn into the background, then
            // the backdrop refreshed.
            background.Blit(40, 30, next.Width(), next.Height(), next, 0, 0, RasterOp::SrcCopy);
            for (DibPictureBox* box : { &copied, &shared })
                box->SetBackdropFrom(background);
            ASSERT_EQ(DifferingPixels(shared.Image(), background.Image()), 0) << "the new picture at once";
        }
        const ScenePlacement placement { Width / 2, Height / 2, static_cast<std::int16_t>(frame * 3),
            static_cast<std::int16_t>(frame * 2) };
        copiedCanvas.ballAt = sharedCanvas.ballAt
            = BallTopLeft(placement.CenterX, placement.CenterY, placement.BallOffsetX, placement.BallOffsetY);
        DrawNextFrame(scene, placement, { &copiedCanvas, &sharedCanvas });
        ASSERT_EQ(DifferingPixels(shared.Image(), copied.Image()), 0) << "frame " << frame;
    }

    // A picture drawn into the background while the cube moves, and no
    // refresh: the next clear restores all of the new picture, not just where
    // the cube was.
    background.SetStretchMode(StretchMode::ColorOnColor);
    background.StretchBltFrom(next, next.Width(), next.Height(), 0, 0, Width, Height);
    shared.SetLineColour(test::White);
    shared.Line(10, 10, 60, 40);
    shared.Clear();
    EXPECT_EQ(DifferingPixels(shared.Image(), background.Image()), 0);

    // Back to a copy: a later draw into the background no longer shows.
    shared.ShareBackdrop(false);
    shared.SetBackdropFrom(background);
    EXPECT_TRUE(shared.OwnBackdrop());
    background.Resize(Width, Height + 1);
    shared.Line(10, 10, 60, 40);
    shared.Clear();
    EXPECT_EQ(shared.Image().Pixel(5, 5), 0x14C828u) << "the copy, not the resized background";
}

// The backdrop box lives as long as its box, so the link between them ends
// only with a copy of another box: a draw into the backdrop box then no
// longer shows.
TEST(PictureBoxClearing, ACopyOfAnotherBoxEndsTheSharing)
{
    DibPictureBox display;
    test::MakeBox(display, 8, 8, { 0, 0, 255 });
    display.ShareBackdrop(true);
    DibPictureBox& background = display.BackdropBox();
    background.Resize(8, 8);
    display.SetBackdropFrom(background);
    EXPECT_FALSE(display.OwnBackdrop());
    EXPECT_EQ(display.Image().Pixel(3, 3), 0u);

    DibPictureBox other;
    test::MakeBox(other, 8, 8, { 255, 0, 0 });
    display.SetBackdropFrom(other);
    EXPECT_TRUE(display.OwnBackdrop());
    background.SetLineColour(test::White);
    background.Line(0, 0, 7, 7);
    display.Line(0, 0, 7, 7);
    display.Clear();
    EXPECT_EQ(display.Image().Pixel(3, 3), 0xFF0000u) << "the copy of the other box, not the backdrop box";
}
}
}
