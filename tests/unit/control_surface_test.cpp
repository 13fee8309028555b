// The settings dialog's control geometry and mouse rule, on client points
// worked out by hand from the design: Pic_C covers (0, 0)-(537, 389) with
// its inner area from (2, 2); Pic_1 lies at (14, 14)-(523, 335) with its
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
    EXPECT_EQ(surface.ClientRect(C::Pic_C), (PixelRect { 0, 0, 537, 389 }));
    EXPECT_EQ(surface.InnerRect(C::Pic_C), (PixelRect { 2, 2, 535, 387 }));
    EXPECT_EQ(surface.ClientRect(C::Image_ok), (PixelRect { 326, 342, 421, 362 }));
    EXPECT_EQ(surface.ClientRect(C::Pic_1), (PixelRect { 14, 14, 523, 335 }));
    EXPECT_EQ(surface.ClientRect(C::List_1), (PixelRect { 28, 44, 197, 217 }));
    EXPECT_EQ(surface.ClientRect(C::Pic_K), (PixelRect { 208, 44, 308, 144 }));
    EXPECT_EQ(surface.InnerRect(C::Pic_K), (PixelRect { 210, 46, 306, 142 }));
    // Image1 reaches past Pic_1 on every side and is cut to its inner area.
    EXPECT_EQ(surface.ClientRect(C::Image1), (PixelRect { 12, 12, 529, 377 }));
    EXPECT_EQ(surface.ContainerClip(C::Image1), (PixelRect { 16, 16, 521, 333 }));
    EXPECT_EQ(surface.ContainerClip(C::Pic_C), (PixelRect { 0, 0, 0x7FFF, 0x7FFF }));
}

TEST(ControlSurface, HitsTheTopmostControlThatShowsAtAPoint)
{
    ControlSurface surface;
    ExpectHits(surface,
        {
            { { 0, 0 }, C::Pic_C },
            { { 536, 388 }, C::Pic_C },
            { { 537, 388 }, C::Count },
            { { 600, 100 }, C::Count },
            { { -1, 10 }, C::Count },
            // A caption lies on its button, and the button shows round it.
            { { 362, 346 }, C::lbl_ok },
            { { 388, 358 }, C::lbl_ok },
            { { 389, 358 }, C::Image_ok },
            { { 420, 361 }, C::Image_ok },
            { { 421, 361 }, C::Pic_C },
            { { 325, 350 }, C::Pic_C },
            // Pic_1's border is its own; Image1 covers its inner area.
            { { 14, 14 }, C::Pic_1 },
            { { 16, 16 }, C::Image1 },
            { { 520, 332 }, C::Image1 },
            { { 521, 332 }, C::Pic_1 },
            { { 220, 192 }, C::Pic_kind0 },
            { { 233, 192 }, C::Image1 },
            { { 236, 192 }, C::lbl_Kind0 },
            { { 209, 45 }, C::Pic_K },
            // The child windows are hit by the system, not here.
            { { 100, 100 }, C::Image1 },
            { { 30, 235 }, C::Image1 },
        });
}

TEST(ControlSurface, MovedResizedAndHiddenBoxesAreHitWhereTheyAreNow)
{
    ControlSurface surface;
    // Moved to Pic_1's corner, over lbl(18).
    surface.Move(C::Pic_K, { 0, 0 }, { 100, 100 });
    EXPECT_EQ(surface.ClientRect(C::Pic_K), (PixelRect { 16, 16, 116, 116 }));
    ExpectHits(surface, { { { 30, 30 }, C::Pic_K }, { { 115, 115 }, C::Pic_K }, { { 250, 100 }, C::Image1 } });

    // Moved partly out of Pic_1: the part outside is cut away.
    surface.Move(C::Pic_K, { 450, 250 }, { 100, 100 });
    ExpectHits(surface, { { { 500, 300 }, C::Pic_K }, { { 522, 300 }, C::Pic_1 }, { { 530, 300 }, C::Pic_C },
                            { { 500, 334 }, C::Pic_1 } });

    // A strip three pixels high at its design place: the border leaves no
    // inner area, and the outer size is hit all the same.
    surface.Move(C::Pic_K, { 192, 28 }, { 100, 3 });
    EXPECT_EQ(surface.ClientRect(C::Pic_K), (PixelRect { 208, 44, 308, 47 }));
    EXPECT_TRUE(surface.InnerRect(C::Pic_K).Empty());
    ExpectHits(surface, { { { 250, 46 }, C::Pic_K }, { { 250, 47 }, C::Image1 } });
    // A strip 75 pixels wide, as the preview of a tall picture.
    surface.Move(C::Pic_K, { 192, 28 }, { 75, 100 });
    EXPECT_EQ(surface.InnerRect(C::Pic_K), (PixelRect { 210, 46, 281, 142 }));
    ExpectHits(surface, { { { 282, 100 }, C::Pic_K }, { { 283, 100 }, C::Image1 } });

    EXPECT_TRUE(surface.SetShown(C::Pic_K, false));
    EXPECT_FALSE(surface.SetShown(C::Pic_K, false)) << "hidden already";
    EXPECT_FALSE(surface.Shown(C::Pic_K));
    ExpectHits(surface, { { { 250, 45 }, C::Image1 } });
    EXPECT_TRUE(surface.SetShown(C::Pic_K, true));
    ExpectHits(surface, { { { 250, 45 }, C::Pic_K } });

    // Hidden by design, whatever the actions do.
    EXPECT_FALSE(surface.Shown(C::Pic_F));
    surface.SetShown(C::Pic_F, true);
    EXPECT_FALSE(surface.Shown(C::Pic_F));
}

TEST(ControlSurface, PaintsEachShownWindowlessControlInsideItsContainer)
{
    ControlSurface surface;
    // A small area over the OK button: Pic_C, the button, and the labels
    // without a border on Pic_C, which may paint anywhere inside it.
    const std::vector<PaintedControl> painted = surface.ControlsIn({ 360, 345, 380, 350 });
    std::vector<DialogControl> ids;
    for (const PaintedControl& control : painted)
        ids.push_back(control.Layout->Id);
    EXPECT_EQ(ids,
        (std::vector<DialogControl> { C::Pic_C, C::Image_ok, C::lbl_ok, C::lbl_can, C::lbl_9, C::lbl_URL }));
    EXPECT_EQ(painted[1].Place, (PixelRect { 326, 342, 421, 362 }));
    EXPECT_EQ(painted[1].Clip, (PixelRect { 360, 345, 380, 350 }));

    // Over the list: the list is a child window; Image1 beneath it paints,
    // and of the labels only those without a border, which may reach it.
    std::vector<DialogControl> underList;
    for (const PaintedControl& control : surface.ControlsIn({ 100, 100, 110, 110 })) {
        if (control.Layout->Kind == ControlKind::Label)
            EXPECT_FALSE(control.Layout->Border) << control.Layout->Name;
        else
            underList.push_back(control.Layout->Id);
    }
    EXPECT_EQ(underList, (std::vector<DialogControl> { C::Pic_C, C::Pic_1, C::Image1 }));

    surface.SetShown(C::Pic_K, false);
    for (const PaintedControl& control : surface.ControlsIn({ 250, 100, 260, 110 }))
        EXPECT_NE(control.Layout->Id, C::Pic_K);

    // A change repaints the control; a label without a border up to its
    // container's right edge.
    EXPECT_EQ(surface.DirtyArea(C::Pic_K), (PixelRect { 208, 44, 308, 144 }));
    EXPECT_EQ(surface.DirtyArea(C::lbl_PreSize), (PixelRect { 208, 152, 521, 165 }));
    EXPECT_EQ(surface.DirtyArea(C::lbl_intval), (PixelRect { 336, 44, 369, 61 }));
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
            { A::ButtonDown, C::lbl_ok, true }, { A::ButtonUp, C::lbl_ok, true } },
        { "a kind box, released over it with the left button: a click", { 226, 198 }, { 221, 193 }, true,
            { A::None, C::Pic_kind0, true }, { A::Click, C::Pic_kind0, true } },
        { "a kind box released over its label: no click", { 226, 198 }, { 240, 198 }, true,
            { A::None, C::Pic_kind0, true }, { A::None, C::Count, true } },
        { "a kind box with another button: no click", { 226, 198 }, { 226, 198 }, false,
            { A::None, C::Pic_kind0, true }, { A::None, C::Count, true } },
        { "the web address acts on the press and holds nothing", { 100, 368 }, { 100, 368 }, true,
            { A::LinkPress, C::lbl_URL, false }, {} },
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
    EXPECT_EQ(surface.Press({ 30, 290 }), (PointerOutcome { PointerAction::ButtonDown, C::Folder, true }));
    EXPECT_EQ(surface.Press({ 370, 350 }), PointerOutcome {}) << "a second button while the first is held";
    EXPECT_EQ(surface.Release({ 370, 350 }, true), (PointerOutcome { PointerAction::ButtonUp, C::Folder, true }));
    EXPECT_EQ(surface.Release({ 370, 350 }, true), PointerOutcome {}) << "one release per press";

    EXPECT_EQ(surface.Press({ 100, 238 }), (PointerOutcome { PointerAction::None, C::lbl_Sample, true }));
    surface.Cancel();
    EXPECT_EQ(surface.Release({ 100, 238 }, true), PointerOutcome {});
    EXPECT_EQ(surface.Press({ 100, 238 }), (PointerOutcome { PointerAction::None, C::lbl_Sample, true }));
    EXPECT_EQ(surface.Release({ 100, 238 }, true), (PointerOutcome { PointerAction::Click, C::lbl_Sample, true }));

    // A box moved away takes the release where it is now.
    surface.Move(C::Pic_Size0, { 0, 0 }, { 13, 13 });
    EXPECT_EQ(surface.Press({ 20, 20 }), (PointerOutcome { PointerAction::None, C::Pic_Size0, true }));
    EXPECT_EQ(surface.Release({ 20, 20 }, true), (PointerOutcome { PointerAction::Click, C::Pic_Size0, true }));
}

TEST(ControlSurface, PointerShapes)
{
    ControlSurface surface;
    EXPECT_EQ(surface.ShapeOver(C::Image_ok), PointerShape::Hand) << "by design";
    EXPECT_EQ(surface.ShapeOver(C::lbl_URL), PointerShape::Link);
    EXPECT_EQ(surface.ShapeOver(C::Pic_kind0), PointerShape::Arrow);
    EXPECT_EQ(surface.ShapeOver(C::Count), PointerShape::Arrow);
    surface.SetHandPointer(C::Pic_kind0);
    EXPECT_EQ(surface.ShapeOver(C::Pic_kind0), PointerShape::Hand);
    surface.SetMousePointer(MousePointer::Hourglass);
    for (DialogControl control : { C::Pic_kind0, C::lbl_URL, C::Image1, C::Count })
        EXPECT_EQ(surface.ShapeOver(control), PointerShape::Hourglass);
    surface.SetMousePointer(MousePointer::Default);
    EXPECT_EQ(surface.ShapeOver(C::Pic_kind0), PointerShape::Hand);
}

}
}
