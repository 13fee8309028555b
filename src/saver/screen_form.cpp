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
        m_measures.CenterX = measures.CenterX;
        m_measures.CenterY = measures.CenterY;
    });
    Guarded([&] { InitCube(); });
    Guarded([&] { m_scene.ViewMatrix = MatIdentity(); });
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

// The ball rides inside the cube once it is built; until then a frame has
// no ball to composite or move.
void ScreenForm::CompositeBall() { }
void ScreenForm::MoveBall() { }

}
