// The settings dialog's control geometry and mouse rule, on client points
// worked out by hand from the design: MainPanel covers (0, 0)-(537, 389) with
// its inner area from (2, 2); SettingsPanel lies at (14, 14)-(523, 335) with its
// inner area from (16, 16) to (521, 333).
#include <gtest/gtest.h>

#include "dialog/control_surface.h"

namespace vantrel {
namespace {

using C = DialogControl;

struct Hit {
    PixelPoint point;
    DialogControl control;
};

void ExpectHits(const ControlSurface& surface, std::initializer_list<Hit> hits)
{
    for (const Hit& hit : hits) {
        const DialogControl found = surface.HitTest(hit.point);
        EXPECT_EQ(found, hit.control) << "at " << hit.point.X << "," << hit.point.Y << ": "
                                      << (found == C::Count ? "none" : LayoutOf(found).Name);
    }
}

TEST(ControlSurface, PlacesControlsInsideTheirContainersBorders)
{
    const ControlSurface surface;
    EXPECT_EQ(surface.ClientRect(C::MainPanel), (PixelRect { 0, 0, 537, 389 }));
    EXPECT_EQ(surface.InnerRect(C::MainPanel), (PixelRect { 2, 2, 535, 387 }));
    EXPECT_EQ(surface.ClientRect(C::OkButton), (PixelRect { 326, 342, 421, 362 }));
    EXPECT_EQ(surface.ClientRect(C::SettingsPanel), (PixelRect { 14, 14, 523, 335 }));
    EXPECT_EQ(surface.ClientRect(C::PictureList), (PixelRect { 28, 44, 197, 217 }));
    EXPECT_EQ(surface.ClientRect(C::PreviewBox), (PixelRect { 208, 44, 308, 144 }));
    EXPECT_EQ(surface.InnerRect(C::PreviewBox), (PixelRect { 210, 46, 306, 142 }));
    // PanelPhoto reaches past SettingsPanel on every side and is cut to its inner area.
    EXPECT_EQ(surface.ClientRect(C::PanelPhoto), (PixelRect { 12, 12, 529, 377 }));
    EXPECT_EQ(surface.ContainerClip(C::PanelPhoto), (PixelRect { 16, 16, 521, 333 }));
    EXPECT_EQ(surface.ContainerClip(C::MainPanel), (PixelRect { 0, 0, 0x7FFF, 0x7FFF }));
}

TEST(ControlSurface, HitsTheTopmostControlThatShowsAtAPoint)
{
    ControlSurface surface;
    ExpectHits(surface,
        {
            { { 0, 0 }, C::MainPanel },
            { { 536, 388 }, C::MainPanel },
            { { 537, 388 }, C::Count },
            { { 600, 100 }, C::Count },
            { { -1, 10 }, C::Count },
            // A caption lies on its button, and the button shows round it.
            { { 362, 346 }, C::OkCaption },
            { { 388, 358 }, C::OkCaption },
            { { 389, 358 }, C::OkButton },
            { { 420, 361 }, C::OkButton },
            { { 421, 361 }, C::MainPanel },
            { { 325, 350 }, C::MainPanel },
            // SettingsPanel's border is its own; PanelPhoto covers its inner area.
            { { 14, 14 }, C::SettingsPanel },
            { { 16, 16 }, C::PanelPhoto },
            { { 520, 332 }, C::PanelPhoto },
            { { 521, 332 }, C::SettingsPanel },
            { { 220, 192 }, C::KindBoxBmp },
            { { 233, 192 }, C::PanelPhoto },
            { { 236, 192 }, C::KindLabelBmp },
            { { 209, 45 }, C::PreviewBox },
            // The child windows are hit by the system, not here.
            { { 100, 100 }, C::PanelPhoto },
            { { 30, 235 }, C::PanelPhoto },
        });
}

TEST(ControlSurface, MovedResizedAndHiddenBoxesAreHitWhereTheyAreNow)
{
    ControlSurface surface;
    // Moved to SettingsPanel's corner, over PictureListHeading.
    surface.Move(C::PreviewBox, { 0, 0 }, { 100, 100 });
    EXPECT_EQ(surface.ClientRect(C::PreviewBox), (PixelRect { 16, 16, 116, 116 }));
    ExpectHits(
        surface, { { { 30, 30 }, C::PreviewBox }, { { 115, 115 }, C::PreviewBox }, { { 250, 100 }, C::PanelPhoto } });

    // Moved partly out of SettingsPanel: the part outside is cut away.
    surface.Move(C::PreviewBox, { 450, 250 }, { 100, 100 });
    ExpectHits(surface,
        { { { 500, 300 }, C::PreviewBox }, { { 522, 300 }, C::SettingsPanel }, { { 530, 300 }, C::MainPanel },
            { { 500, 334 }, C::SettingsPanel } });

    // A strip three pixels high at its design place: the border leaves no
    // inner area, and the outer size is hit all the same.
    surface.Move(C::PreviewBox, { 192, 28 }, { 100, 3 });
    EXPECT_EQ(surface.ClientRect(C::PreviewBox), (PixelRect { 208, 44, 308, 47 }));
    EXPECT_TRUE(surface.InnerRect(C::PreviewBox).Empty());
    ExpectHits(surface, { { { 250, 46 }, C::PreviewBox }, { { 250, 47 }, C::PanelPhoto } });
    // A strip 75 pixels wide, as the preview of a tall picture.
    surface.Move(C::PreviewBox, { 192, 28 }, { 75, 100 });
    EXPECT_EQ(surface.InnerRect(C::PreviewBox), (PixelRect { 210, 46, 281, 142 }));
    ExpectHits(surface, { { { 282, 100 }, C::PreviewBox }, { { 283, 100 }, C::PanelPhoto } });

    EXPECT_TRUE(surface.SetShown(C::PreviewBox, false));
    EXPECT_FALSE(surface.SetShown(C::PreviewBox, false)) << "hidden already";
    EXPECT_FALSE(surface.Shown(C::PreviewBox));
    ExpectHits(surface, { { { 250, 45 }, C::PanelPhoto } });
    EXPECT_TRUE(surface.SetShown(C::PreviewBox, true));
    ExpectHits(surface, { { { 250, 45 }, C::PreviewBox } });

    // Hidden by design, whatever the actions do.
    EXPECT_FALSE(surface.Shown(C::PreviewSource));
    surface.SetShown(C::PreviewSource, true);
    EXPECT_FALSE(surface.Shown(C::PreviewSource));
}

TEST(ControlSurface, PaintsEachShownWindowlessControlInsideItsContainer)
{
    ControlSurface surface;
    // A small area over the OK button: MainPanel, the button, and the labels
    // without a border on MainPanel, which may paint anywhere inside it.
    const std::vector<PaintedControl> painted = surface.ControlsIn({ 360, 345, 380, 350 });
    std::vector<DialogControl> ids;
    for (const PaintedControl& control : painted)
        ids.push_back(control.Layout->Id);
    EXPECT_EQ(ids,
        (std::vector<DialogControl> {
            C::MainPanel, C::OkButton, C::OkCaption, C::CancelCaption, C::Credit, C::Address }));
    EXPECT_EQ(painted[1].Place, (PixelRect { 326, 342, 421, 362 }));
    EXPECT_EQ(painted[1].Clip, (PixelRect { 360, 345, 380, 350 }));

    // Over the list: the list is a child window; PanelPhoto beneath it paints,
    // and of the labels only those without a border, which may reach it.
    std::vector<DialogControl> underList;
    for (const PaintedControl& control : surface.ControlsIn({ 100, 100, 110, 110 })) {
        if (control.Layout->Kind == ControlKind::Label)
            EXPECT_FALSE(control.Layout->Border) << control.Layout->Name;
        else
            underList.push_back(control.Layout->Id);
    }
    EXPECT_EQ(underList, (std::vector<DialogControl> { C::MainPanel, C::SettingsPanel, C::PanelPhoto }));

    surface.SetShown(C::PreviewBox, false);
    for (const PaintedControl& control : surface.ControlsIn({ 250, 100, 260, 110 }))
        EXPECT_NE(control.Layout->Id, C::PreviewBox);

    // A change repaints the control; a label without a border up to its
    // container's right edge.
    EXPECT_EQ(surface.DirtyArea(C::PreviewBox), (PixelRect { 208, 44, 308, 144 }));
    EXPECT_EQ(surface.DirtyArea(C::PreviewSize), (PixelRect { 208, 152, 521, 165 }));
    EXPECT_EQ(surface.DirtyArea(C::IntervalCaption), (PixelRect { 336, 44, 369, 61 }));
}

TEST(ControlSurface, APressAndAReleaseComeToTheFormsEvents)
{
    using A = PointerAction;
    struct Case {
        const char* what;
        PixelPoint press;
        PixelPoint release;
        bool left;
        PointerOutcome pressed;
        PointerOutcome released;
    };
    const Case cases[] = {
        { "a caption: its button goes down and up wherever the release is", { 370, 350 }, { 600, 600 }, false,
            { A::ButtonDown, C::OkCaption, true }, { A::ButtonUp, C::OkCaption, true } },
        { "a kind box, released over it with the left button: a click", { 226, 198 }, { 221, 193 }, true,
            { A::Press, C::KindBoxBmp, true }, { A::Click, C::KindBoxBmp, true } },
        { "a kind box released over its label: no click", { 226, 198 }, { 240, 198 }, true,
            { A::Press, C::KindBoxBmp, true }, { A::None, C::Count, true } },
        { "a kind box with another button: no click", { 226, 198 }, { 226, 198 }, false,
            { A::Press, C::KindBoxBmp, true }, { A::None, C::Count, true } },
        { "the web address acts on the press and holds nothing", { 100, 368 }, { 100, 368 }, true,
            { A::LinkPress, C::Address, false }, {} },
        { "outside every control", { 600, 100 }, { 600, 100 }, true, {}, {} },
    };
    for (const Case& c : cases) {
        ControlSurface surface;
        EXPECT_EQ(surface.Press(c.press), c.pressed) << c.what;
        EXPECT_EQ(surface.Release(c.release, c.left), c.released) << c.what;
    }
}

TEST(ControlSurface, APressHeldTakesNoSecondAndACancelDropsIt)
{
    ControlSurface surface;
    EXPECT_EQ(surface.Press({ 30, 290 }), (PointerOutcome { PointerAction::ButtonDown, C::FolderButton, true }));
    EXPECT_EQ(surface.Press({ 370, 350 }), PointerOutcome {}) << "a second button while the first is held";
    EXPECT_EQ(surface.Release({ 370, 350 }, true), (PointerOutcome { PointerAction::ButtonUp, C::FolderButton, true }));
    EXPECT_EQ(surface.Release({ 370, 350 }, true), PointerOutcome {}) << "one release per press";

    EXPECT_EQ(surface.Press({ 100, 238 }), (PointerOutcome { PointerAction::Press, C::SampleLabel, true }));
    surface.Cancel();
    EXPECT_EQ(surface.Release({ 100, 238 }, true), PointerOutcome {});
    EXPECT_EQ(surface.Press({ 100, 238 }), (PointerOutcome { PointerAction::Press, C::SampleLabel, true }));
    EXPECT_EQ(surface.Release({ 100, 238 }, true), (PointerOutcome { PointerAction::Click, C::SampleLabel, true }));

    // A box moved away takes the release where it is now.
    surface.Move(C::SizeBoxNatural, { 0, 0 }, { 13, 13 });
    EXPECT_EQ(surface.Press({ 20, 20 }), (PointerOutcome { PointerAction::Press, C::SizeBoxNatural, true }));
    EXPECT_EQ(surface.Release({ 20, 20 }, true), (PointerOutcome { PointerAction::Click, C::SizeBoxNatural, true }));
}

TEST(ControlSurface, PointerShapes)
{
    ControlSurface surface;
    EXPECT_EQ(surface.ShapeOver(C::OkButton), PointerShape::Arrow) << "until the load step hands the hand on";
    EXPECT_EQ(surface.ShapeOver(C::Address), PointerShape::Link);
    EXPECT_EQ(surface.ShapeOver(C::KindBoxBmp), PointerShape::Arrow);
    EXPECT_EQ(surface.ShapeOver(C::Count), PointerShape::Arrow);
    surface.SetHandPointer(C::KindBoxBmp);
    EXPECT_EQ(surface.ShapeOver(C::KindBoxBmp), PointerShape::Hand);
    surface.SetMousePointer(MousePointer::Hourglass);
    for (DialogControl control : { C::KindBoxBmp, C::Address, C::PanelPhoto, C::Count })
        EXPECT_EQ(surface.ShapeOver(control), PointerShape::Hourglass);
    surface.SetMousePointer(MousePointer::Default);
    EXPECT_EQ(surface.ShapeOver(C::KindBoxBmp), PointerShape::Hand);
}

}
}
