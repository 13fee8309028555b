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
    // Pic_D takes the natural size of every picture loaded into it, so it
    // needs no switch to auto-size here.
    Guarded([&] { ComposeBackground(); });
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

// The background: the sample stretched over the screen, or the first
// picture of the slideshow with Timer2 started, or black.
void ScreenForm::ComposeBackground()
{
    if (m_module.UseSample == 1) {
        const PictureBox& picD = m_window.PicD();
        DrawIntoPicB(SamplePlacement(static_cast<float>(picD.Width()), static_cast<float>(picD.Height()),
            m_measures.ScreenWidthPx, m_measures.ScreenHeightPx));
        return;
    }
    if (m_module.ImageCount == 0)
        return;
    m_slideshow.ImageIndex = 0;
    // A first picture that cannot be drawn leaves Pic_B black; the slideshow
    // starts all the same.
    Guarded([&] { NextBackground(); });
    m_window.StartTimer2();
}

void ScreenForm::Timer2_Timer()
{
    ++m_slideshow.SecondsElapsed;
    if (m_slideshow.SecondsElapsed < m_module.IntervalSeconds)
        return;
    m_slideshow.SecondsElapsed = 0;
    NextBackground();
    m_window.Display().SetBackdropFrom(m_window.PicB());
}

// Draws the next entry of the list into Pic_B, over what is there. An entry
// that does not load counts as used and leaves Pic_B as it was.
void ScreenForm::NextBackground()
{
    std::int32_t& index = m_slideshow.ImageIndex;
    ++index;
    const bool listed = index >= 1 && static_cast<std::size_t>(index) < m_module.ImageList.size();
    if (listed && LoadIntoPicD(m_module.ImageList[static_cast<std::size_t>(index)])) {
        const PictureBox& picD = m_window.PicD();
        DrawIntoPicB(SlideshowPlacement(m_module.SizeMode, static_cast<float>(picD.Width()),
            static_cast<float>(picD.Height()), m_measures.ScreenWidthPx, m_measures.ScreenHeightPx));
    }
    if (index >= m_module.ImageCount)
        index = 0;
    // The next change draws the entry after this one; its picture is decoded
    // in the meantime, so that the change itself is a placement and a copy.
    // Only a hint: nothing of what is shown depends on it.
    const auto next = static_cast<std::size_t>(index) + 1;
    const bool walked = m_module.ImageCount > 0 && next <= static_cast<std::size_t>(m_module.ImageCount);
    if (walked && next < m_module.ImageList.size())
        Guarded([&] { m_window.PicD().LoadPictureAhead(m_module.ImageList[next]); });
}

// The one place a listed picture is read into Pic_D.
bool ScreenForm::LoadIntoPicD(const Text& path) { return m_window.PicD().LoadPicture(path); }

void ScreenForm::DrawIntoPicB(const BackgroundPlacement& placement)
{
    PictureBox& picB = m_window.PicB();
    const PictureBox& picD = m_window.PicD();
    if (placement.Stretch) {
        picB.SetStretchMode(StretchMode::ColorOnColor);
        picB.StretchBltFrom(picD, placement.SourceWidth, placement.SourceHeight, placement.X, placement.Y,
            placement.Width, placement.Height);
        return;
    }
    picB.BitBltFrom(picD, placement.X, placement.Y, placement.Width, placement.Height);
}

// The ball rides inside the cube once it is built; until then a frame has
// no ball to composite or move.
void ScreenForm::CompositeBall() { }
void ScreenForm::MoveBall() { }

}
