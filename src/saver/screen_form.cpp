#include "saver/screen_form.h"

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

ScreenForm::ScreenForm(MainModule& module, SaverWindow& window, bool testRun)
    : m_module(module)
    , m_window(window)
    , m_testRun(testRun)
{
}

void ScreenForm::Form_Load()
{
    ScreenTwips screen;
    ScreenMeasures measures;
    // The mask picture the form holds from its creation.
    Guarded([&] { DrawBallMask(); });
    Guarded([&] { screen = m_window.Screen(); });
    Guarded([&] { measures = MeasureScreen(screen); });
    Guarded([&] { m_window.SetOuterSizePx(measures.ScreenWidthPx, measures.ScreenHeightPx); });
    Guarded([&] {
        m_measures.ScreenWidthPx = measures.ScreenWidthPx;
        m_measures.ScreenHeightPx = measures.ScreenHeightPx;
    });
    Guarded([&] { m_window.MoveTo(0, 0); });
    Guarded([&] { m_window.SetBackColour(Rgb {}); });
    Guarded([&] { m_window.Display().Place(0, 0, m_measures.ScreenWidthPx, m_measures.ScreenHeightPx); });
    Guarded([&] { m_window.PicB().Resize(m_measures.ScreenWidthPx, m_measures.ScreenHeightPx); });
    Guarded([&] {
        m_window.PicMas().SetBackColour(Rgb {});
        m_window.PicMas().Resize(BallSize, BallSize);
    });
    Guarded([&] {
        m_measures.CenterX = measures.CenterX;
        m_measures.CenterY = measures.CenterY;
    });
    Guarded([&] {
        m_window.Random().Randomize();
        m_ball.BallColourIndex = DrawColourIndex(m_window.Random().Rnd());
        PaintBallFromTable();
    });
    Guarded([&] { InitCube(); });
    Guarded([&] { m_scene.ViewMatrix = MatIdentity(); });
    Guarded([&] {
        m_window.Random().Randomize();
        const BallSteps steps = DirectionFromDraw(DrawDirection(m_window.Random().Rnd()));
        m_ball.StepX = steps.StepX;
        m_ball.StepY = steps.StepY;
    });
    Guarded([&] {
        m_module.BallOffsetX = 0;
        m_module.BallOffsetY = 0;
    });
    Guarded([&] { m_window.Display().SetBackdropFrom(m_window.PicB()); });
    Guarded([&] { m_window.ShowNormal(); });
    Guarded([&] { m_window.MakeTopmost(); });
}

void ScreenForm::InitCube() { vantrel::InitCube(m_scene); }

void ScreenForm::Timer1_Timer()
{
    // The event pump inside a frame may deliver another tick; frames never nest.
    if (m_inFrame)
        return;
    m_inFrame = true;
    AdvanceAngles(m_scene);
    ViewScene();
    m_inFrame = false;
}

void ScreenForm::ViewScene()
{
    m_scene.ViewMatrix = BuildViewMatrix(m_scene.Angles);
    const ScenePlacement placement { m_measures.CenterX, m_measures.CenterY, m_module.BallOffsetX,
        m_module.BallOffsetY };
    DrawScene(m_scene.Vertices, m_scene.Edges, m_scene.ViewMatrix, placement, *this);
}

void ScreenForm::Display_MouseDown() { m_window.EndProgram(); }

void ScreenForm::Display_MouseMove(float x, float y)
{
    if (ApplyMouseMove(m_mouse, m_testRun, x, y) == MouseVerdict::End)
        m_window.EndProgram();
}

void ScreenForm::PumpEvents() { m_window.PumpEvents(); }
void ScreenForm::Clear() { m_window.Display().Cls(); }
void ScreenForm::SetForeColor(Rgb colour) { m_window.Display().SetForeColor(colour); }
void ScreenForm::DrawLine(float x1, float y1, float x2, float y2) { m_window.Display().Line(x1, y1, x2, y2); }

// The ball: composited through its mask between the cube's two passes, so
// that its square corners leave the picture behind as it was; moved at the
// end of the frame, and repainted in a new colour when it bounces, which
// shows from the next frame's composite.
void ScreenForm::CompositeBall()
{
    const BallCorner at = BallTopLeft(m_measures.CenterX, m_measures.CenterY, m_module.BallOffsetX,
        m_module.BallOffsetY);
    PictureBox& display = m_window.Display();
    display.Blit(at.Left, at.Top, BallSize, BallSize, m_window.PicMaskBall(), 0, 0, RasterOp::SrcAnd);
    display.Blit(at.Left, at.Top, BallSize, BallSize, m_window.PicMas(), 0, 0, RasterOp::SrcInvert);
}

void ScreenForm::MoveBall()
{
    BallMotion motion { m_module.BallOffsetX, m_module.BallOffsetY, m_ball.StepX, m_ball.StepY };
    const bool bounced = StepBall(motion, m_measures.CenterX, m_measures.CenterY);
    m_module.BallOffsetX = motion.OffsetX;
    m_module.BallOffsetY = motion.OffsetY;
    m_ball.StepX = motion.StepX;
    m_ball.StepY = motion.StepY;
    if (!bounced)
        return;
    m_window.Random().Randomize();
    m_ball.BallColourIndex = DrawColourIndex(m_window.Random().Rnd());
    PaintBallFromTable();
}

void ScreenForm::DrawBallMask()
{
    PictureBox& mask = m_window.PicMaskBall();
    mask.SetBackColour(Rgb { 255, 255, 255 });
    mask.Resize(BallSize, BallSize);
    PaintBallMask(mask.Context());
}

void ScreenForm::PaintBall(std::int16_t red, std::int16_t green, std::int16_t blue)
{
    vantrel::PaintBall(m_window.PicMas().Context(), red, green, blue);
}

void ScreenForm::PaintBallFromTable()
{
    const auto index = static_cast<std::size_t>(m_ball.BallColourIndex);
    PaintBall(m_module.BallRed[index], m_module.BallGreen[index], m_module.BallBlue[index]);
}

}
