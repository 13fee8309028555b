// The saver's full-screen window: its state, the load step, the frame tick
// with the cube and the ball, and the mouse handlers. The hosting window
// turns platform messages into these calls and decides nothing itself.
#pragma once

#include <cstdint>

#include "saver/background_slideshow.h"
#include "saver/ball.h"
#include "saver/cube_scene.h"
#include "saver/mouse_rule.h"
#include "saver/screen_host.h"
#include "settings/settings_file.h"

namespace vantrel {

inline constexpr char16_t ScreenFormTitle[] = u"Vantrel_main";

struct ScreenMeasures {
    std::int32_t ScreenWidthPx = 0;
    std::int32_t ScreenHeightPx = 0;
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
};

// Pixel size from the screen's twips, and the centre, each rounded half to even.
ScreenMeasures MeasureScreen(const ScreenTwips& screen);

// The cube and the ball at the primary monitor's scale s = its dots per
// inch / 96, so that on a scaled display they look and move as they do at
// 100 %: the projection factor 70 s, edges round(s) pixels wide, the ball
// round(72 s) pixels across moving round(3 s) pixels a frame. A reading of
// no dots per inch counts as 96, one above 960 as 960. At 96 every size is
// the unscaled one. Given the screen's shorter side, a scale is lowered to
// the one at which the turning cube's widest span (its long diagonal,
// 2 sqrt(3) x 70 s pixels) is that side, though never below 1: the cube fits
// the screen and the ball, under a third of it across, has room to travel.
struct SceneScale {
    double Scale = 1;
    float CubeFactor = CubeScale;
    std::int32_t EdgeWidth = 1;
    BallMeasures Ball;
    bool operator==(const SceneScale&) const = default;
};
SceneScale SceneScaleAt(std::int32_t dotsPerInch, std::int32_t screenShorterSidePx = 0);

// Where the ball is and where it goes: the offset of the common centre of
// cube and ball from the screen centre, its step on each axis and the entry
// of the palette it was painted in last.
struct BallFields {
    std::int16_t BallOffsetX = 0;
    std::int16_t BallOffsetY = 0;
    std::int16_t StepX = 0; // +3 or -3 once loaded
    std::int16_t StepY = 0;
    std::int16_t BallColourIndex = 0;
};

// The console display's power state as the system reports it: dimmed is
// still seen.
enum class DisplayPower : std::uint8_t { Off, On, Dimmed };

class ScreenForm final : private FrameCanvas {
public:
    // The settings and the pictures read at start, which the form keeps.
    ScreenForm(LoadedSettings settings, ScreenHost& window, bool testRun);
    // Its slideshow refers to its settings and pictures.
    ScreenForm(const ScreenForm&) = delete;
    ScreenForm& operator=(const ScreenForm&) = delete;

    void Start();
    void OnFrameTick();
    void OnPointerDown();
    void OnPointerMove(float x, float y);
    void OnSlideshowTick();
    // While the display is off nothing is drawn and nothing changes: the
    // frame clock and the slideshow's stand still, a tick that comes all the
    // same is ignored, and the mouse rule and the window are as ever. Seen
    // again (on or dimmed), the next frame goes on from where the last one
    // left the cube, the ball and the slideshow.
    void OnDisplayPower(DisplayPower power);
    // The displays changed: a size, a monitor, a scale. The screen is
    // measured again and the scene's scale taken again, by the load step's
    // rules; when either changed, the window, Display and Backdrop take the
    // new size (Display and Backdrop remade at it, no image added), the
    // background is composed again at it (the sample stretched, or the
    // picture on screen placed again) and the ball is brought inside the new
    // edges, to bounce off them from then on. The cube's pose, the ball's
    // colour and direction, the slideshow's place and count of seconds and
    // the mouse rule's first position are kept. A change that comes inside
    // a frame (its event pump) takes effect once that frame is done, so
    // that no frame is drawn half at one size and half at another. The
    // window is made topmost again either way, above any new cover.
    void OnDisplayChange();

    // The public scene operations.
    void ViewScene();

    const ScreenMeasures& Measures() const { return m_measures; }
    const CubeScene& Scene() const { return m_scene; }
    const MouseState& Mouse() const { return m_mouse; }
    const SlideshowState& Slideshow() const { return m_slideshow.State(); }
    const BallFields& Ball() const { return m_ball; }
    const SceneScale& Scale() const { return m_scale; }
    // The display reported off: no frame is drawn.
    bool Dark() const { return m_dark; }

private:
    // One frame's steps, in the order the scene draws them.
    void PumpEvents() override;
    void Clear() override;
    void SetLineColour(Rgb colour) override;
    void DrawLine(float x1, float y1, float x2, float y2) override;
    void CompositeBall() override;
    void MoveBall() override;

    // The display change itself, outside any frame.
    void FollowDisplays();

    // The ball. The mask is drawn at the scale; false when its box has no
    // image of that size.
    bool DrawBallMask();
    // Paints BallSprite in the table's colour of BallColourIndex.
    void PaintBallFromTable();

    const Settings m_settings;
    const ImageList m_images;
    ScreenHost& m_window;
    bool m_testRun;
    bool m_inFrame = false;
    bool m_dark = false;
    bool m_displayChangeWaiting = false; // came inside a frame
    ScreenMeasures m_measures;
    SceneScale m_scale;
    CubeScene m_scene;
    MouseState m_mouse;
    BallFields m_ball;
    BackgroundSlideshow m_slideshow;
};

}
