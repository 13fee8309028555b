// The cube: its corners and edges, its turn per frame, and the order in
// which a frame draws its far edges, the ball and its near edges.
#include "saver/cube_scene.h"

#include <algorithm>

#include "core/numeric.h"

namespace vantrel {

// Turns the model into one frame of strokes on a FrameCanvas. The angles become a matrix,
// ProjectVertices puts the corners through it and notes their depth range, and PlanPasses greys
// each edge from that range and sorts it into a pass for DrawPass. Depth is y throughout, smaller
// being nearer; x and z make the picture. InitCube has to fill the corners and edges before the
// first frame.
float CubeScaleAt(double scale) { return Single(CubeScale * scale); }

std::int32_t EdgeWidthAt(double scale) { return std::max(RoundToInt32(scale), 1); }

void InitCube(CubeScene& scene)
{
    static constexpr float corners[8][3] = {
        { 1, 1, -1 },
        { -1, 1, -1 },
        { -1, -1, -1 },
        { 1, -1, -1 },
        { 1, 1, 1 },
        { -1, 1, 1 },
        { -1, -1, 1 },
        { 1, -1, 1 },
    };
    for (int i = 0; i < 8; ++i)
        scene.Vertices[i] = { corners[i][0], corners[i][1], corners[i][2], 1 };
    // Corners 0 to 3 form the ring at z = -1 and 4 to 7 the one at z = +1, so i = 3 gives the
    // edges 3-0, 7-4 and 3-7.
    for (int i = 0; i < 4; ++i) {
        scene.Edges[i] = { i, (i + 1) % 4 };
        scene.Edges[i + 4] = { i + 4, ((i + 1) % 4) + 4 };
        scene.Edges[i + 8] = { i, i + 4 };
    }
    scene.Angles = { 0, 0, 0 };
}

void AdvanceAngles(CubeScene& scene)
{
    static constexpr std::int16_t steps[3] = { 1, 2, 1 };
    for (int i = 0; i < 3; ++i)
        scene.Angles[i] = static_cast<std::int16_t>((scene.Angles[i] + steps[i]) % 360);
}

Mat4 BuildViewMatrix(const std::array<std::int16_t, 3>& angles)
{
    using Rotation = Mat4 (*)(float);
    static constexpr Rotation rotations[3] = { MatRotX, MatRotY, MatRotZ };
    Mat4 view = MatIdentity();
    for (int axis = 0; axis < 3; ++axis) {
        // Dividing by 180.0 keeps the fraction: 90 degrees give 1.5708, where a whole-number
        // division would give 0.
        float angle = Single((angles[axis] / 180.0) * ViewPi);
        // The new rotation lands on the left of the product, so a row vector is turned about Z
        // first, then Y, then X.
        view = MatMul(view, rotations[axis](angle));
    }
    return view;
}

ProjectedScene ProjectVertices(std::span<const Vec4> vertices, const Mat4& m, float factor)
{
    ProjectedScene scene;
    scene.Projected.resize(vertices.size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vec4 p = ScaleVec(factor, TransformVec(m, vertices[i]));
        scene.Projected[i] = p;
        if (i == 0) {
            scene.DepthMin = RoundToInt32(p.y);
            scene.DepthMax = RoundToInt32(p.y);
            continue;
        }
        if (p.y < scene.DepthMin)
            scene.DepthMin = RoundToInt32(p.y);
        if (p.y > scene.DepthMax)
            scene.DepthMax = RoundToInt32(p.y);
    }
    return scene;
}

// Falls linearly from 255 at DepthMin to 55 at DepthMax by the depth of the edge's midpoint: in a
// range of -70 to 70, a midpoint at 0 gives 255 - 0.5 x 200 = 155. The bounds are rounded, so a
// result can slightly pass 255.
std::int32_t EdgeGrey(const ProjectedScene& scene, const Edge& edge)
{
    const double from = scene.Projected[edge.from].y;
    const double to = scene.Projected[edge.to].y;
    const std::int32_t span = scene.DepthMax - scene.DepthMin;
    return RoundToInt32(255 - (((to + from) / 2 - scene.DepthMin) / span) * 200);
}

FramePlan PlanPasses(const ProjectedScene& scene, std::span<const Edge> edges)
{
    FramePlan plan;
    for (std::size_t e = 0; e < edges.size(); ++e) {
        const std::int32_t grey = EdgeGrey(scene, edges[e]);
        (grey < NearGreyThreshold ? plan.FarPass : plan.NearPass).push_back({ e, grey });
    }
    return plan;
}

namespace {

void DrawPass(const ProjectedScene& scene, std::span<const Edge> edges, const std::vector<EdgeStroke>& pass,
    const ScenePlacement& placement, FrameCanvas& canvas)
{
    auto screenX
        = [&](const Vec4& p) { return Single(static_cast<double>(p.x) + placement.CenterX + placement.BallOffsetX); };
    // Screen y grows downwards, so z is subtracted to make larger z stand higher.
    auto screenY
        = [&](const Vec4& p) { return Single(placement.CenterY - static_cast<double>(p.z) + placement.BallOffsetY); };
    for (const EdgeStroke& stroke : pass) {
        const Vec4& from = scene.Projected[edges[stroke.Edge].from];
        const Vec4& to = scene.Projected[edges[stroke.Edge].to];
        canvas.SetLineColour(MakeRgb(stroke.Grey, stroke.Grey, stroke.Grey));
        canvas.DrawLine(screenX(from), screenY(from), screenX(to), screenY(to));
    }
}

}

void DrawScene(std::span<const Vec4> vertices, std::span<const Edge> edges, const Mat4& m,
    const ScenePlacement& placement, FrameCanvas& canvas)
{
    const ProjectedScene scene = ProjectVertices(vertices, m, placement.Factor);
    canvas.PumpEvents();
    canvas.Clear();
    // The grey of each edge is the same in both passes, so one plan serves both.
    const FramePlan plan = PlanPasses(scene, edges);
    DrawPass(scene, edges, plan.FarPass, placement, canvas);
    canvas.CompositeBall();
    DrawPass(scene, edges, plan.NearPass, placement, canvas);
    // The ball moves last because the placement was fixed before the frame began; a step before
    // CompositeBall would part the ball from the cube's centre.
    canvas.MoveBall();
}

}
