// The turning wireframe cube: its model, the per-tick angle step, the view
// matrix and the drawing of one frame. One frame is: pump events, clear back
// to the backdrop, far edges, the ball, near edges, the ball's motion step.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/colour.h"
#include "saver/matrix.h"

namespace vantrel {

struct CubeScene {
    std::array<Vec4, 8> Vertices {};
    std::array<Edge, 12> Edges {};
    Mat4 ViewMatrix {};
    std::array<std::int16_t, 3> Angles {}; // about X, Y, Z in whole degrees, 0..359
};

constexpr float CubeScale = 70;

// Where the scene's origin lands on the screen, and how many pixels a model
// unit spans there.
struct ScenePlacement {
    std::int32_t CenterX = 0;
    std::int32_t CenterY = 0;
    std::int16_t BallOffsetX = 0;
    std::int16_t BallOffsetY = 0;
    float Factor = CubeScale;
};

// What a frame does to the world, in the order DrawScene calls it.
class FrameCanvas {
public:
    virtual ~FrameCanvas() = default;
    virtual void PumpEvents() = 0;
    virtual void Clear() = 0;
    virtual void SetLineColour(Rgb colour) = 0;
    virtual void DrawLine(float x1, float y1, float x2, float y2) = 0;
    virtual void CompositeBall() = 0;
    virtual void MoveBall() = 0;
};

constexpr double ViewPi = 3.1416; // the value of pi the view turns by, not the full constant
constexpr int NearGreyThreshold = 200;

// On a display of scale s (its dots per inch / 96): the projection factor
// 70 s, a face 140 s pixels across, and edges round(s) pixels wide (at
// least 1).
float CubeScaleAt(double scale);
std::int32_t EdgeWidthAt(double scale);

void InitCube(CubeScene& scene);

// The the frame timer step: turn by 1, 2 and 1 degrees, each kept in 0..359.
void AdvanceAngles(CubeScene& scene);

// Rz x Ry x Rx built from the angles, in the operand order of MatMul.
Mat4 BuildViewMatrix(const std::array<std::int16_t, 3>& angles);

struct ProjectedScene {
    std::vector<Vec4> Projected;
    std::int32_t DepthMin = 0;
    std::int32_t DepthMax = 0;
};

// Each vertex through the matrix, scaled by the projection factor.
ProjectedScene ProjectVertices(std::span<const Vec4> vertices, const Mat4& m, float factor = CubeScale);

// The depth grey of an edge, before any clamping to 255.
std::int32_t EdgeGrey(const ProjectedScene& scene, const Edge& edge);

struct EdgeStroke {
    std::size_t Edge = 0;
    std::int32_t Grey = 0;
    bool operator==(const EdgeStroke&) const = default;
};

struct FramePlan {
    std::vector<EdgeStroke> FarPass;  // grey below 200, drawn before the ball
    std::vector<EdgeStroke> NearPass; // grey 200 and above, drawn over the ball
};

FramePlan PlanPasses(const ProjectedScene& scene, std::span<const Edge> edges);

// Draws one frame of the model with the matrix onto the canvas.
void DrawScene(std::span<const Vec4> vertices, std::span<const Edge> edges, const Mat4& m,
    const ScenePlacement& placement, FrameCanvas& canvas);

}
