// The saver window's load step, its frame with the cube and the ball, and
// the mouse rule; the background is the slideshow's (background_slideshow.h).
#include "saver/screen_form.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/each_on_its_own.h"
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

ScreenForm::ScreenForm(LoadedSettings settings, ScreenHost& window, bool testRun)
    : m_settings(std::move(settings.Values))
    , m_images(std::move(settings.Images))
    , m_window(window)
    , m_testRun(testRun)
    , m_slideshow(m_settings, m_images, window)
{
}

// The load step. The window's calls that can fail run each on its own: one
// that fails is skipped and the next runs. The screen's measures, the scale
// and the scene are plain values and cannot.
void ScreenForm::Start()
{
    m_measures = MeasureScreen(m_window.Screen());
    // The scale before anything is drawn: the ball's boxes and the mask
    // picture the form holds from its creation are made at it.
    m_scale
        = SceneScaleAt(m_window.PrimaryDotsPerInch(), std::min(m_measures.ScreenWidthPx, m_measures.ScreenHeightPx));
    const std::int32_t width = m_measures.ScreenWidthPx;
    const std::int32_t height = m_measures.ScreenHeightPx;
    EachOnItsOwn([&] { return DrawBallMask(); }, [&] { return m_window.SetOuterSizePx(width, height); },
        [&] { return m_window.MoveTo(0, 0); });
    m_window.SetBackColour(Rgb {});
    EachOnItsOwn([&] { return m_window.Display().Place(0, 0, width, height); });
    m_window.Display().SetDrawWidth(m_scale.EdgeWidth);
    EachOnItsOwn([&] { return m_window.Backdrop().Resize(width, height); },
        [&] {
            m_window.BallSprite().SetBackColour(Rgb {});
            return m_window.BallSprite().Resize(m_scale.Ball.Size, m_scale.Ball.Size);
        });
    m_window.Random().Reseed();
    m_ball.BallColourIndex = DrawColourIndex(m_window.Random().NextUnit());
    PaintBallFromTable();
    InitCube(m_scene);
    m_scene.ViewMatrix = MatIdentity();
    m_window.Random().Reseed();
    const BallSteps steps = DirectionFromDraw(DrawDirection(m_window.Random().NextUnit()), m_scale.Ball.Speed);
    m_ball.StepX = steps.StepX;
    m_ball.StepY = steps.StepY;
    m_ball.BallOffsetX = 0;
    m_ball.BallOffsetY = 0;
    // NaturalPicture takes the natural size of every picture loaded into it,
    // so it needs no switch to auto-size here.
    m_slideshow.Compose(width, height);
    EachOnItsOwn([&] { return m_window.Display().SetBackdropFrom(m_window.Backdrop()); },
        [&] { return m_window.ShowNormal(); }, [&] { return m_window.MakeTopmost(); });
}

void ScreenForm::OnFrameTick()
{
    // The one guard against a frame inside a frame, whatever delivers the
    // tick; and none while nobody can see it (a tick the frame's event pump
    // held back may still come after the timer stopped).
    if (m_inFrame || m_dark)
        return;
    m_inFrame = true;
    // A change waiting for its picture is tried again before every frame,
    // so that the frame that follows its picture's decode shows it.
    m_slideshow.ContinueWaitingChange();
    AdvanceAngles(m_scene);
    ViewScene();
    m_inFrame = false;
    if (std::exchange(m_displayChangeWaiting, false))
        FollowDisplays();
}

void ScreenForm::ViewScene()
{
    m_scene.ViewMatrix = BuildViewMatrix(m_scene.Angles);
    const ScenePlacement placement { m_measures.CenterX, m_measures.CenterY, m_ball.BallOffsetX, m_ball.BallOffsetY,
        m_scale.CubeFactor };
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

void ScreenForm::OnSlideshowTick() { m_slideshow.OnTick(); }

// The clocks are stopped rather than their ticks ignored, so that a saver
// nobody sees costs what an idle program does; the ticks are ignored all the
// same (OnFrameTick, BackgroundSlideshow::OnTick). Nothing of the scene, the
// ball or the slideshow is touched: the next frame after the display comes
// back is the one that was due.
void ScreenForm::OnDisplayPower(DisplayPower power)
{
    const bool dark = power == DisplayPower::Off;
    if (dark == m_dark)
        return;
    m_dark = dark;
    if (dark) {
        m_window.StopFrameTimer();
        m_slideshow.Pause();
        return;
    }
    m_slideshow.Resume();
    // A frame clock the system will not give back leaves the last frame shown.
    EachOnItsOwn([&] { return m_window.StartFrameTimer(); });
}

void ScreenForm::OnDisplayChange()
{
    if (m_inFrame) {
        m_displayChangeWaiting = true;
        return;
    }
    FollowDisplays();
}

// The load step's measures and sizes again; the window's calls that can
// fail run each on its own.
void ScreenForm::FollowDisplays()
{
    const ScreenMeasures measures = MeasureScreen(m_window.Screen());
    const SceneScale scale
        = SceneScaleAt(m_window.PrimaryDotsPerInch(), std::min(measures.ScreenWidthPx, measures.ScreenHeightPx));
    const bool resized
        = measures.ScreenWidthPx != m_measures.ScreenWidthPx || measures.ScreenHeightPx != m_measures.ScreenHeightPx;
    const bool rescaled = !(scale == m_scale);
    m_measures = measures;
    m_scale = scale;
    const std::int32_t width = m_measures.ScreenWidthPx;
    const std::int32_t height = m_measures.ScreenHeightPx;
    if (rescaled) {
        EachOnItsOwn([&] { return DrawBallMask(); });
        m_window.Display().SetDrawWidth(m_scale.EdgeWidth);
        // A ball without its image is not painted.
        m_window.BallSprite().SetBackColour(Rgb {});
        if (m_window.BallSprite().Resize(m_scale.Ball.Size, m_scale.Ball.Size))
            PaintBallFromTable();
    }
    if (resized) {
        EachOnItsOwn([&] { return m_window.SetOuterSizePx(width, height); }, [&] { return m_window.MoveTo(0, 0); },
            [&] { return m_window.Display().Place(0, 0, width, height); },
            [&] { return m_window.Backdrop().Resize(width, height); });
        m_slideshow.Recompose(width, height);
    }
    if (resized || rescaled) {
        const BallMotion inside
            = BringBallInside({ m_ball.BallOffsetX, m_ball.BallOffsetY, m_ball.StepX, m_ball.StepY },
                m_measures.CenterX, m_measures.CenterY, m_scale.Ball.Half, m_scale.Ball.Speed);
        m_ball.BallOffsetX = inside.OffsetX;
        m_ball.BallOffsetY = inside.OffsetY;
        m_ball.StepX = inside.StepX;
        m_ball.StepY = inside.StepY;
        // Display shows the background whole: nothing of the frame drawn
        // before the change is left.
        EachOnItsOwn([&] { return m_window.Display().SetBackdropFrom(m_window.Backdrop()); });
    }
    EachOnItsOwn([&] { return m_window.MakeTopmost(); });
}

// The ball: composited through its mask between the cube's two passes, so
// that its square corners leave the picture behind as it was; moved at the
// end of the frame, and repainted in a new colour when it bounces, which
// shows from the next frame's composite.
void ScreenForm::CompositeBall()
{
    const BallMeasures& ball = m_scale.Ball;
    const BallCorner at
        = BallTopLeft(m_measures.CenterX, m_measures.CenterY, m_ball.BallOffsetX, m_ball.BallOffsetY, ball.Half);
    PictureBox& display = m_window.Display();
    display.Blit(at.Left, at.Top, ball.Size, ball.Size, m_window.BallMask(), 0, 0, RasterOp::SrcAnd);
    display.Blit(at.Left, at.Top, ball.Size, ball.Size, m_window.BallSprite(), 0, 0, RasterOp::SrcInvert);
}

void ScreenForm::MoveBall()
{
    BallMotion motion { m_ball.BallOffsetX, m_ball.BallOffsetY, m_ball.StepX, m_ball.StepY };
    const bool bounced = StepBall(motion, m_measures.CenterX, m_measures.CenterY, m_scale.Ball.Half);
    m_ball.BallOffsetX = motion.OffsetX;
    m_ball.BallOffsetY = motion.OffsetY;
    m_ball.StepX = motion.StepX;
    m_ball.StepY = motion.StepY;
    if (!bounced)
        return;
    m_window.Random().Reseed();
    m_ball.BallColourIndex = DrawColourIndex(m_window.Random().NextUnit());
    PaintBallFromTable();
}

bool ScreenForm::DrawBallMask()
{
    PictureBox& mask = m_window.BallMask();
    mask.SetBackColour(Rgb { 255, 255, 255 });
    if (!mask.Resize(m_scale.Ball.Size, m_scale.Ball.Size))
        return false; // no image to paint the mask into
    PaintBallMask(mask.Context());
    return true;
}

void ScreenForm::PaintBallFromTable()
{
    const BallColour& colour = BallPalette[static_cast<std::size_t>(m_ball.BallColourIndex)];
    PaintBall(m_window.BallSprite().Context(), colour.Red, colour.Green, colour.Blue, m_scale.Scale);
}

}
