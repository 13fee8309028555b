#include "saver/screen_form.h"

#include <algorithm>
#include <cmath>

#include "core/guard.h"
#include "core/numeric.h"

namespace vantrel {

ScreenMeasures MeasureScreen(const ScreenTwips& screen)
{
    ScreenMeasures measures;
    measures.ScreenWidthPx = RoundToInt32(screen.Width / screen.TwipsPerPixelX);
    measures.ScreenHeightPx = RoundToInt32(screen.Height / screen.TwipsPerPixelY);
    measures.CenterX = RoundToInt32(measures.ScreenWidthPx / 2.0);
    measures.CenterY = RoundToInt32(measures.ScreenHeightPx / 2.0);
    return measures;
}

SceneScale SceneScaleAt(std::int32_t dotsPerInch, std::int32_t screenShorterSidePx)
{
    SceneScale scale;
    constexpr std::int32_t Unscaled = 96;
    constexpr std::int32_t Largest = 960; // 1000 %, twice what Windows offers
    scale.Scale = dotsPerInch > 0 ? std::min(dotsPerInch, Largest) / static_cast<double>(Unscaled) : 1.0;
    // The cube's long diagonal at scale 1, in pixels: the widest it spans
    // in any turn.
    const double cubeSpan = 2 * std::sqrt(3.0) * CubeScale;
    if (screenShorterSidePx > 0)
        scale.Scale = std::min(scale.Scale, std::max(1.0, screenShorterSidePx / cubeSpan));
    scale.CubeFactor = CubeScaleAt(scale.Scale);
    scale.EdgeWidth = EdgeWidthAt(scale.Scale);
    scale.Ball = BallMeasuresAt(scale.Scale);
    return scale;
}

ScreenForm::ScreenForm(MainModule& module, ScreenHost& window, bool testRun)
    : m_module(module)
    , m_window(window)
    , m_testRun(testRun)
{
}

void ScreenForm::Start()
{
    ScreenTwips screen;
    ScreenMeasures measures;
    Guarded([&] { screen = m_window.Screen(); });
    Guarded([&] { measures = MeasureScreen(screen); });
    // The scale before anything is drawn: the ball's boxes and the mask
    // picture the form holds from its creation are made at it.
    Guarded([&] {
        m_scale = SceneScaleAt(
            m_window.PrimaryDotsPerInch(), std::min(measures.ScreenWidthPx, measures.ScreenHeightPx));
    });
    Guarded([&] { DrawBallMask(); });
    Guarded([&] { m_window.SetOuterSizePx(measures.ScreenWidthPx, measures.ScreenHeightPx); });
    Guarded([&] {
        m_measures.ScreenWidthPx = measures.ScreenWidthPx;
        m_measures.ScreenHeightPx = measures.ScreenHeightPx;
    });
    Guarded([&] { m_window.MoveTo(0, 0); });
    Guarded([&] { m_window.SetBackColour(Rgb {}); });
    Guarded([&] { m_window.Display().Place(0, 0, m_measures.ScreenWidthPx, m_measures.ScreenHeightPx); });
    Guarded([&] { m_window.Display().SetDrawWidth(m_scale.EdgeWidth); });
    Guarded([&] { m_window.Backdrop().Resize(m_measures.ScreenWidthPx, m_measures.ScreenHeightPx); });
    Guarded([&] {
        m_window.BallSprite().SetBackColour(Rgb {});
        m_window.BallSprite().Resize(m_scale.Ball.Size, m_scale.Ball.Size);
    });
    Guarded([&] {
        m_measures.CenterX = measures.CenterX;
        m_measures.CenterY = measures.CenterY;
    });
    Guarded([&] {
        m_window.Random().Reseed();
        m_ball.BallColourIndex = DrawColourIndex(m_window.Random().NextUnit());
        PaintBallFromTable();
    });
    Guarded([&] { InitCube(); });
    Guarded([&] { m_scene.ViewMatrix = MatIdentity(); });
    Guarded([&] {
        m_window.Random().Reseed();
        const BallSteps steps = DirectionFromDraw(DrawDirection(m_window.Random().NextUnit()), m_scale.Ball.Speed);
        m_ball.StepX = steps.StepX;
        m_ball.StepY = steps.StepY;
    });
    Guarded([&] {
        m_module.BallOffsetX = 0;
        m_module.BallOffsetY = 0;
    });
    // NaturalPicture takes the natural size of every picture loaded into it, so it
    // needs no switch to auto-size here.
    Guarded([&] { ComposeBackground(); });
    Guarded([&] { m_window.Display().SetBackdropFrom(m_window.Backdrop()); });
    Guarded([&] { m_window.ShowNormal(); });
    Guarded([&] { m_window.MakeTopmost(); });
}

void ScreenForm::InitCube() { vantrel::InitCube(m_scene); }

void ScreenForm::OnFrameTick()
{
    // The one guard against a frame inside a frame, whatever delivers the tick.
    if (m_inFrame)
        return;
    m_inFrame = true;
    // A change waiting for its picture is tried again before every frame,
    // so that the frame that follows its picture's decode shows it.
    if (m_slideshow.WaitingEntry != 0)
        ContinueChange();
    AdvanceAngles(m_scene);
    ViewScene();
    m_inFrame = false;
}

void ScreenForm::ViewScene()
{
    m_scene.ViewMatrix = BuildViewMatrix(m_scene.Angles);
    const ScenePlacement placement { m_measures.CenterX, m_measures.CenterY, m_module.BallOffsetX,
        m_module.BallOffsetY, m_scale.CubeFactor };
    DrawScene(m_scene.Vertices, m_scene.Edges, m_scene.ViewMatrix, placement, *this);
}

void ScreenForm::OnPointerDown() { m_window.EndProgram(); }

void ScreenForm::OnPointerMove(float x, float y)
{
    if (ApplyMouseMove(m_mouse, m_testRun, x, y) == MouseVerdict::End)
        m_window.EndProgram();
}

void ScreenForm::PumpEvents() { m_window.RunWaitingEventsButFrameTick(); }
void ScreenForm::Clear() { m_window.Display().Clear(); }
void ScreenForm::SetLineColour(Rgb colour) { m_window.Display().SetLineColour(colour); }
void ScreenForm::DrawLine(float x1, float y1, float x2, float y2) { m_window.Display().Line(x1, y1, x2, y2); }

// The background: the sample stretched over the screen, or the first
// picture of the slideshow with the slideshow timer started, or black.
void ScreenForm::ComposeBackground()
{
    if (m_module.UseSample == 1) {
        const PictureBox& naturalPicture = m_window.NaturalPicture();
        DrawIntoBackdrop(SamplePlacement(static_cast<float>(naturalPicture.Width()), static_cast<float>(naturalPicture.Height()),
            m_measures.ScreenWidthPx, m_measures.ScreenHeightPx));
        return;
    }
    if (m_module.ImageCount == 0)
        return;
    m_slideshow.ImageIndex = 0;
    // A first picture that cannot be drawn leaves Backdrop black; the slideshow
    // starts all the same.
    Guarded([&] { NextBackground(); });
    m_window.StartSlideshowTimer();
}

void ScreenForm::OnSlideshowTick()
{
    ++m_slideshow.SecondsElapsed;
    if (m_slideshow.SecondsElapsed < m_module.IntervalSeconds)
        return;
    m_slideshow.SecondsElapsed = 0;
    // A change still waiting for its picture stands for this one.
    if (m_slideshow.WaitingEntry != 0)
        return;
    m_slideshow.WaitingEntry = m_slideshow.ImageIndex + 1;
    m_slideshow.WaitingSinceMs = m_window.MillisecondsNow();
    ContinueChange();
}

// A change draws the next entry into Backdrop and makes Backdrop Display's new
// backdrop. It never waits for a decode: while the entry's picture is still
// being decoded, the frames and the mouse go on and the change is tried
// again before each frame; one that has waited ChangeWaitLimitMs counts as
// a failed load of its entry. An entry that does not load counts as used
// and leaves Backdrop as it was.
void ScreenForm::ContinueChange()
{
    const std::int32_t entry = m_slideshow.WaitingEntry;
    const PictureLoad load = Listed(entry)
        ? m_window.NaturalPicture().LoadPictureWithoutWaiting(m_module.ImageList[static_cast<std::size_t>(entry)])
        : PictureLoad::Failed;
    if (load == PictureLoad::Pending && m_window.MillisecondsNow() - m_slideshow.WaitingSinceMs < ChangeWaitLimitMs)
        return;
    m_slideshow.WaitingEntry = 0;
    m_slideshow.ImageIndex = entry;
    if (load == PictureLoad::Loaded)
        DrawNaturalPictureIntoBackdrop();
    EndChange();
    m_window.Display().SetBackdropFrom(m_window.Backdrop());
}

// The load step's picture: the next entry loaded and drawn into Backdrop, over
// what is there. An entry that does not load counts as used and leaves
// Backdrop as it was.
void ScreenForm::NextBackground()
{
    const std::int32_t entry = ++m_slideshow.ImageIndex;
    if (Listed(entry) && LoadIntoNaturalPicture(m_module.ImageList[static_cast<std::size_t>(entry)]))
        DrawNaturalPictureIntoBackdrop();
    EndChange();
}

// After the entry drawn last: the walk goes round, and the picture of the
// next change is decoded in the meantime, so that the change itself is a
// placement and a copy. Only a hint: nothing of what is shown depends on it.
void ScreenForm::EndChange()
{
    std::int32_t& index = m_slideshow.ImageIndex;
    if (index >= m_module.ImageCount)
        index = 0;
    const auto next = static_cast<std::size_t>(index) + 1;
    const bool walked = m_module.ImageCount > 0 && next <= static_cast<std::size_t>(m_module.ImageCount);
    if (walked && next < m_module.ImageList.size())
        Guarded([&] { m_window.NaturalPicture().LoadPictureAhead(m_module.ImageList[next], SlideshowStretch()); });
}

// How a change stretches a picture of a given size: the placement's rule on
// this screen in this size mode. Plain arithmetic on copied values, so a
// worker may apply it.
StretchRule ScreenForm::SlideshowStretch() const
{
    return [sizeMode = m_module.SizeMode, width = m_measures.ScreenWidthPx, height = m_measures.ScreenHeightPx](
               std::int32_t w, std::int32_t h) {
        const BackgroundPlacement placement
            = SlideshowPlacement(sizeMode, static_cast<float>(w), static_cast<float>(h), width, height);
        return placement.Stretch ? StretchedSize { placement.Width, placement.Height } : StretchedSize {};
    };
}

bool ScreenForm::Listed(std::int32_t entry) const
{
    return entry >= 1 && static_cast<std::size_t>(entry) < m_module.ImageList.size();
}

// The load step's read of a listed picture into NaturalPicture; a change reads without waiting.
bool ScreenForm::LoadIntoNaturalPicture(const Text& path) { return m_window.NaturalPicture().LoadPicture(path); }

void ScreenForm::DrawNaturalPictureIntoBackdrop()
{
    const PictureBox& naturalPicture = m_window.NaturalPicture();
    DrawIntoBackdrop(SlideshowPlacement(m_module.SizeMode, static_cast<float>(naturalPicture.Width()),
        static_cast<float>(naturalPicture.Height()), m_measures.ScreenWidthPx, m_measures.ScreenHeightPx));
}

void ScreenForm::DrawIntoBackdrop(const BackgroundPlacement& placement)
{
    PictureBox& backdrop = m_window.Backdrop();
    const PictureBox& naturalPicture = m_window.NaturalPicture();
    if (placement.Stretch) {
        backdrop.SetStretchMode(StretchMode::ColorOnColor);
        backdrop.StretchBltFrom(naturalPicture, placement.SourceWidth, placement.SourceHeight, placement.X, placement.Y,
            placement.Width, placement.Height);
        return;
    }
    backdrop.Blit(placement.X, placement.Y, placement.Width, placement.Height, naturalPicture, 0, 0, RasterOp::SrcCopy);
}


// The ball: composited through its mask between the cube's two passes, so
// that its square corners leave the picture behind as it was; moved at the
// end of the frame, and repainted in a new colour when it bounces, which
// shows from the next frame's composite.
void ScreenForm::CompositeBall()
{
    const BallMeasures& ball = m_scale.Ball;
    const BallCorner at = BallTopLeft(m_measures.CenterX, m_measures.CenterY, m_module.BallOffsetX,
        m_module.BallOffsetY, ball.Half);
    PictureBox& display = m_window.Display();
    display.Blit(at.Left, at.Top, ball.Size, ball.Size, m_window.BallMask(), 0, 0, RasterOp::SrcAnd);
    display.Blit(at.Left, at.Top, ball.Size, ball.Size, m_window.BallSprite(), 0, 0, RasterOp::SrcInvert);
}

void ScreenForm::MoveBall()
{
    BallMotion motion { m_module.BallOffsetX, m_module.BallOffsetY, m_ball.StepX, m_ball.StepY };
    const bool bounced = StepBall(motion, m_measures.CenterX, m_measures.CenterY, m_scale.Ball.Half);
    m_module.BallOffsetX = motion.OffsetX;
    m_module.BallOffsetY = motion.OffsetY;
    m_ball.StepX = motion.StepX;
    m_ball.StepY = motion.StepY;
    if (!bounced)
        return;
    m_window.Random().Reseed();
    m_ball.BallColourIndex = DrawColourIndex(m_window.Random().NextUnit());
    PaintBallFromTable();
}

void ScreenForm::DrawBallMask()
{
    PictureBox& mask = m_window.BallMask();
    mask.SetBackColour(Rgb { 255, 255, 255 });
    mask.Resize(m_scale.Ball.Size, m_scale.Ball.Size);
    PaintBallMask(mask.Context());
}

void ScreenForm::PaintBall(std::int16_t red, std::int16_t green, std::int16_t blue)
{
    vantrel::PaintBall(m_window.BallSprite().Context(), red, green, blue, m_scale.Scale);
}

void ScreenForm::PaintBallFromTable()
{
    const auto index = static_cast<std::size_t>(m_ball.BallColourIndex);
    PaintBall(m_module.BallRed[index], m_module.BallGreen[index], m_module.BallBlue[index]);
}

}
