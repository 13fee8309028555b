// 4x4 matrices and homogeneous vectors of the cube scene. A point is a row
// vector multiplied on the left of a matrix. Every stored value is single
// precision; each expression is evaluated in double.
#pragma once

#include <array>
#include <cstdint>

namespace vantrel {

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    float operator[](int i) const;
    float& operator[](int i);
    bool operator==(const Vec4&) const = default;
};

struct Mat4 {
    std::array<std::array<float, 4>, 4> m {};
    bool operator==(const Mat4&) const = default;
};

struct Edge {
    std::int32_t from = 0;
    std::int32_t to = 0;
    bool operator==(const Edge&) const = default;
};

Mat4 MatZero();
Mat4 MatIdentity();
Mat4 MatRotX(float angle);
Mat4 MatRotY(float angle);
Mat4 MatRotZ(float angle);

// The product b x a: the second argument stands on the left.
Mat4 MatMul(const Mat4& a, const Mat4& b);

// v x m, then every component divided by the fourth as it was before.
Vec4 TransformVec(const Mat4& m, const Vec4& v);

// (x, y, z) times factor, with w = 0.
Vec4 ScaleVec(float factor, const Vec4& v);

}
