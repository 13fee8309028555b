// The cube: its model, its turn per frame, and the order of one frame's
// drawing with the ball between the far and the near edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "saver/cube_scene.h"

namespace vantrel {
namespace {

// Records one frame as text commands.
class RecordingCanvas final : public FrameCanvas {
public:
    // The calls in the order they came, which is how the tests check the sequence of a frame. The
    // colour change is not listed by itself but shows in the line that follows it.
    std::vector<std::string> commands;
    struct Stroke {
        Rgb colour;
        float x1, y1, x2, y2;
    };
    // The same lines as in commands, with their full colour and end points, for the tests that
    // check geometry.
    std::vector<Stroke> strokes;

    void PumpEvents() override { commands.push_back("pump"); }
    void Clear() override { commands.push_back("clear"); }
    void SetLineColour(Rgb colour) override { m_colour = colour; }
    void DrawLine(float x1, float y1, float x2, float y2) override
    {
        // The red part alone names the grey, since a stroke's three colour parts are expected to
        // be equal. A line drawn before its colour was set would show the grey of the line before
        // it.
        commands.push_back("line " + std::to_string(m_colour.r));
        strokes.push_back({ m_colour, x1, y1, x2, y2 });
    }
    void CompositeBall() override { commands.push_back("ball"); }
    void MoveBall() override { commands.push_back("move"); }

private:
    // Stays in force until the next SetLineColour, as a pen colour does; DrawLine copies it into
    // each stroke.
    Rgb m_colour;
};

CubeScene Cube()
{
    CubeScene scene;
    InitCube(scene);
    return scene;
}

// Builds an expected pass from pairs of edge index and grey. The order matters, because passes are
// compared as whole lists.
std::vector<EdgeStroke> Strokes(std::initializer_list<std::pair<std::size_t, int>> list)
{
    std::vector<EdgeStroke> out;
    for (auto [edge, grey] : list)
        out.push_back({ edge, grey });
    return out;
}

TEST(CubeScene, InitCubeBuildsTheModel)
{
    const CubeScene scene = Cube();
    EXPECT_EQ(scene.Vertices[0], (Vec4 { 1, 1, -1, 1 }));
    EXPECT_EQ(scene.Vertices[6], (Vec4 { -1, -1, 1, 1 }));
    // Edges 0 to 3 run round the face of vertices 0 to 3, edges 4 to 7 round the opposite face,
    // and edges 8 to 11 join vertex i to vertex i + 4. The edge numbers in the tests below rely on
    // this order.
    const Edge expected[12] = { { 0, 1 }, { 1, 2 }, { 2, 3 }, { 3, 0 }, { 4, 5 }, { 5, 6 }, { 6, 7 }, { 7, 4 },
        { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } };
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(scene.Edges[i], expected[i]) << i;
    EXPECT_EQ(scene.Angles, (std::array<std::int16_t, 3> { 0, 0, 0 }));
}

TEST(CubeScene, RestPoseIsTheIdentity)
{
    const CubeScene scene = Cube();
    // Zero angles give sines of 0 and cosines of 1 without rounding, so the matrix can be compared
    // exactly.
    const Mat4 view = BuildViewMatrix({ 0, 0, 0 });
    EXPECT_EQ(view, MatIdentity());

    const ProjectedScene projected = ProjectVertices(scene.Vertices, view);
    EXPECT_EQ(projected.DepthMin, -70);
    EXPECT_EQ(projected.DepthMax, 70);
    // Vertex 3 is (1, -1, -1), scaled here by 70. Its y is the depth, and a larger y is farther
    // away; x and z become the screen position.
    EXPECT_EQ(projected.Projected[3], (Vec4 { 70, -70, -70, 0 }));

    // The greys fit 55 + 200 * (DepthMax - mean y of the edge) / (DepthMax - DepthMin). Edge 0 has
    // both ends at 70 and gets 55, edge 1 runs from 70 to -70 and gets 55 + 200 * 70 / 140 = 155,
    // and edge 2 has both ends at -70 and gets 255.
    const FramePlan plan = PlanPasses(projected, scene.Edges);
    EXPECT_EQ(plan.FarPass,
        Strokes({ { 0, 55 }, { 1, 155 }, { 3, 155 }, { 4, 55 }, { 5, 155 }, { 7, 155 }, { 8, 55 }, { 9, 55 } }));
    EXPECT_EQ(plan.NearPass, Strokes({ { 2, 255 }, { 6, 255 }, { 10, 255 }, { 11, 255 } }));

    // Every line lies on the outline of the 140-pixel square round the centre.
    RecordingCanvas canvas;
    DrawScene(scene.Vertices, scene.Edges, view, { 500, 400, 0, 0 }, canvas);
    ASSERT_EQ(canvas.strokes.size(), 12u);
    for (const auto& s : canvas.strokes)
        for (auto [x, y] : { std::pair { s.x1, s.y1 }, std::pair { s.x2, s.y2 } }) {
            EXPECT_TRUE(x == 430 || x == 570 || y == 330 || y == 470) << x << "," << y;
            // The check above would also accept a point far out on the extension of a side; this
            // one keeps it within the square, 500 and 400 plus or minus 70.
            EXPECT_TRUE(x >= 430 && x <= 570 && y >= 330 && y <= 470) << x << "," << y;
        }
    // Edge 1 (pass 1, second stroke) is seen end-on.
    EXPECT_EQ(canvas.strokes[1].x1, canvas.strokes[1].x2);
    EXPECT_EQ(canvas.strokes[1].y1, canvas.strokes[1].y2);
}

TEST(CubeScene, FirstFrameGreysAndPasses)
{
    CubeScene scene = Cube();
    AdvanceAngles(scene);
    EXPECT_EQ(scene.Angles, (std::array<std::int16_t, 3> { 1, 2, 1 }));

    const ProjectedScene projected = ProjectVertices(scene.Vertices, BuildViewMatrix(scene.Angles));
    // The small turn tilts the corners, so the depth span grows from 140 to 144, and the four
    // edges that shared grey 55 at rest part into 56 and 60.
    EXPECT_EQ(projected.DepthMin, -72);
    EXPECT_EQ(projected.DepthMax, 72);
    const FramePlan plan = PlanPasses(projected, scene.Edges);
    EXPECT_EQ(plan.FarPass,
        Strokes({ { 0, 56 }, { 1, 155 }, { 3, 152 }, { 4, 60 }, { 5, 158 }, { 7, 155 }, { 8, 56 }, { 9, 60 } }));
    EXPECT_EQ(plan.NearPass, Strokes({ { 2, 250 }, { 6, 254 }, { 10, 254 }, { 11, 250 } }));
}

TEST(CubeScene, FrameOrderAndPlacement)
{
    CubeScene scene = Cube();
    AdvanceAngles(scene);
    RecordingCanvas canvas;
    DrawScene(scene.Vertices, scene.Edges, BuildViewMatrix(scene.Angles), { 512, 384, -9, 12 }, canvas);
    // The far edges come before the ball and the near ones after it, so that the ball covers the
    // former and is crossed by the latter. Within a pass the edges keep their index order; they
    // are not sorted by grey.
    const std::vector<std::string> expected = { "pump", "clear", "line 56", "line 155", "line 152", "line 60",
        "line 158", "line 155", "line 56", "line 60", "ball", "line 250", "line 254", "line 254", "line 250", "move" };
    EXPECT_EQ(canvas.commands, expected);

    const ProjectedScene projected = ProjectVertices(scene.Vertices, BuildViewMatrix(scene.Angles));
    const Vec4& p0 = projected.Projected[0];
    // The last two placement values shift the cube from the centre, here by -9 and 12. z is
    // subtracted because screen y grows downwards. The comparison is exact, so the sum must be
    // formed in double and narrowed to float once.
    EXPECT_EQ(canvas.strokes[0].x1, float(double(p0.x) + 512 - 9));
    EXPECT_EQ(canvas.strokes[0].y1, float(384 - double(p0.z) + 12));
    EXPECT_EQ(canvas.strokes[0].colour, (Rgb { 56, 56, 56 }));
}

TEST(CubeScene, GreyThresholdSplitsThePasses)
{
    // A two-vertex model whose edges land on greys 199 and 200 exactly.
    ProjectedScene scene;
    scene.DepthMin = 0;
    scene.DepthMax = 200;
    scene.Projected = { { 0, 56, 0, 0 }, { 0, 55, 0, 0 } }; // greys 199 and 200
    // Each edge starts and ends at the same vertex, so its mean depth is that vertex's own y: 55 +
    // 200 * (200 - 56) / 200 = 199, and with y = 55 it is 200. Grey 200 already belongs to the
    // near pass.
    const Edge edges[] = { { 0, 0 }, { 1, 1 } };
    const FramePlan plan = PlanPasses(scene, edges);
    EXPECT_EQ(plan.FarPass, Strokes({ { 0, 199 } }));
    EXPECT_EQ(plan.NearPass, Strokes({ { 1, 200 } }));
}

TEST(CubeScene, EveryPoseKeepsTheDepthSpanAndTheGreyRange)
{
    CubeScene scene = Cube();
    std::set<std::array<std::int16_t, 3>> poses;
    for (int tick = 1; tick <= 360; ++tick) {
        AdvanceAngles(scene);
        poses.insert(scene.Angles);
        const Mat4 view = BuildViewMatrix(scene.Angles);
        const ProjectedScene projected = ProjectVertices(scene.Vertices, view);
        // A cube of side 140 is at least 140 deep from whatever direction it is seen, and exactly
        // that when a face is square to the view.
        ASSERT_GE(projected.DepthMax - projected.DepthMin, 140) << "tick " << tick;
        for (const Vec4& v : scene.Vertices)
            ASSERT_EQ(TransformVec(view, v).w, 1.0f);
        for (const Edge& edge : scene.Edges) {
            EXPECT_GE(EdgeGrey(projected, edge), 55) << "tick " << tick;
            EXPECT_LE(EdgeGrey(projected, edge), 255) << "tick " << tick;
        }
    }
    // The first and third angles grow by 1 and the second by 2, so the second goes round twice
    // while the others go round once. All 360 poses differ, and the last tick is back at the rest
    // pose.
    EXPECT_EQ(poses.size(), 360u);
    EXPECT_EQ(scene.Angles, (std::array<std::int16_t, 3> { 0, 0, 0 }));
}

TEST(CubeScene, ScreenEndPointsOfTheFirstFrame)
{
    // The corners of the first frame (angles 1, 2, 1) at centre (512, 384),
    // worked out separately from the rotation formulas in double precision:
    // x = 70 x' + 512, y = 384 - 70 z'.
    const std::pair<double, double> corners[8]
        = { { 578.2828, 455.1035 }, { 438.3894, 450.2617 }, { 440.8313, 452.7899 }, { 580.7247, 457.6317 },
              { 583.1687, 315.2101 }, { 443.2753, 310.3683 }, { 445.7172, 312.8965 }, { 585.6106, 317.7383 } };
    CubeScene scene = Cube();
    AdvanceAngles(scene);
    RecordingCanvas canvas;
    DrawScene(scene.Vertices, scene.Edges, BuildViewMatrix(scene.Angles), { 512, 384, 0, 0 }, canvas);
    // The far pass, then the near pass.
    const std::size_t order[12] = { 0, 1, 3, 4, 5, 7, 8, 9, 2, 6, 10, 11 };
    // Stops the test here if strokes are missing, since the loop would otherwise read past the end
    // of the list.
    ASSERT_EQ(canvas.strokes.size(), 12u);
    for (std::size_t k = 0; k < 12; ++k) {
        const Edge& edge = scene.Edges[order[k]];
        const auto& s = canvas.strokes[k];
        // The tolerance leaves room for the four decimals of the table and for float rounding,
        // which is below 1e-4 at these sizes.
        EXPECT_NEAR(s.x1, corners[edge.from].first, 5e-4) << "edge " << order[k];
        EXPECT_NEAR(s.y1, corners[edge.from].second, 5e-4) << "edge " << order[k];
        EXPECT_NEAR(s.x2, corners[edge.to].first, 5e-4) << "edge " << order[k];
        EXPECT_NEAR(s.y2, corners[edge.to].second, 5e-4) << "edge " << order[k];
    }
}

TEST(CubeScene, TheViewTurnsWithPiAs3Point1416)
{
    // In this pose the full-precision constant would give 109 and 201.
    CubeScene scene = Cube();
    // This is a pose the animation does reach, at tick 238: the second angle is 2 * 238 - 360 =
    // 116.
    const ProjectedScene projected = ProjectVertices(scene.Vertices, BuildViewMatrix({ 238, 116, 238 }));
    EXPECT_EQ(projected.DepthMin, -111);
    EXPECT_EQ(projected.DepthMax, 111);
    EXPECT_EQ(EdgeGrey(projected, scene.Edges[2]), 108);
    EXPECT_EQ(EdgeGrey(projected, scene.Edges[4]), 202);
    const FramePlan plan = PlanPasses(projected, scene.Edges);
    // The search compares index and grey together, so an edge in the right pass with a grey one
    // off still fails.
    EXPECT_NE(std::find(plan.FarPass.begin(), plan.FarPass.end(), EdgeStroke { 2, 108 }), plan.FarPass.end());
    EXPECT_NE(std::find(plan.NearPass.begin(), plan.NearPass.end(), EdgeStroke { 4, 202 }), plan.NearPass.end());
}

TEST(CubeScene, AnglesWrap)
{
    CubeScene scene = Cube();
    // Each angle lands on 360 exactly, which must turn into 0 and not stay as 360.
    scene.Angles = { 359, 358, 359 };
    AdvanceAngles(scene);
    EXPECT_EQ(scene.Angles, (std::array<std::int16_t, 3> { 0, 0, 0 }));

    scene.Angles = { 0, 0, 0 };
    for (int i = 0; i < 180; ++i)
        AdvanceAngles(scene);
    // Halfway through the cycle the second angle has come round to 0 while the others stand at
    // 180, so each angle must wrap by itself.
    EXPECT_EQ(scene.Angles, (std::array<std::int16_t, 3> { 180, 0, 180 }));
}

}
}
