// The 4 x 4 matrices and vectors of the cube's turn.
#include "saver/matrix.h"

#include <cmath>

#include "core/numeric.h"

namespace vantrel {

// Builds rotations, chains them and applies them to row vectors. The MatRot functions fill a zero
// matrix from one cosine and sine pair, MatMul joins two matrices, and TransformVec reaches the
// components through these index operators, where an index other than 0 to 2 means w. Sums are
// narrowed to single after every addition, so reordering the terms can change the last bits.
float Vec4::operator[](int i) const
{
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        return w;
    }
}

float& Vec4::operator[](int i)
{
    switch (i) {
    case 0:
        return x;
    case 1:
        return y;
    case 2:
        return z;
    default:
        return w;
    }
}

Mat4 MatZero() { return Mat4 {}; }

Mat4 MatIdentity()
{
    Mat4 result = MatZero();
    for (int i = 0; i < 4; ++i)
        result.m[i][i] = 1;
    return result;
}

namespace {

struct CosSin {
    float c;
    float s;
};

CosSin CosSinOf(float angle)
{
    return { Single(std::cos(static_cast<double>(angle))), Single(std::sin(static_cast<double>(angle))) };
}

}

// Row 1 is (0, c, s), so a quarter turn takes (0, 1, 0) to about (0, 0, 1).
Mat4 MatRotX(float angle)
{
    auto [c, s] = CosSinOf(angle);
    Mat4 r = MatZero();
    r.m[0][0] = 1;
    r.m[1][1] = c;
    r.m[1][2] = s;
    r.m[2][1] = -s;
    r.m[2][2] = c;
    r.m[3][3] = 1;
    return r;
}

Mat4 MatRotY(float angle)
{
    auto [c, s] = CosSinOf(angle);
    Mat4 r = MatZero();
    r.m[0][0] = c;
    r.m[0][2] = -s;
    r.m[2][0] = s;
    r.m[2][2] = c;
    r.m[1][1] = 1;
    r.m[3][3] = 1;
    return r;
}

Mat4 MatRotZ(float angle)
{
    auto [c, s] = CosSinOf(angle);
    Mat4 r = MatZero();
    r.m[0][0] = c;
    r.m[0][1] = s;
    r.m[1][0] = -s;
    r.m[1][1] = c;
    r.m[2][2] = 1;
    r.m[3][3] = 1;
    return r;
}

Mat4 MatMul(const Mat4& a, const Mat4& b)
{
    Mat4 result = MatZero();
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            for (int k = 0; k < 4; ++k) {
                // The sum builds up in a separate result, so a caller may assign the product back
                // to one of its arguments.
                result.m[r][c] = Single(static_cast<double>(result.m[r][c])
                    + static_cast<double>(b.m[r][k]) * static_cast<double>(a.m[k][c]));
            }
        }
    }
    return result;
}

Vec4 TransformVec(const Mat4& m, const Vec4& v)
{
    Vec4 u;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r)
            u[c] = Single(static_cast<double>(u[c]) + static_cast<double>(v[r]) * static_cast<double>(m.m[r][c]));
    }
    // The fourth component must not be 0, and it is divided last: taken first it would become 1
    // and leave x, y and z undivided.
    for (int c = 0; c < 4; ++c)
        u[c] = Single(static_cast<double>(u[c]) / static_cast<double>(u[3]));
    return u;
}

Vec4 ScaleVec(float factor, const Vec4& v)
{
    double f = factor;
    // With w = 0 the result is for reading x, y and z only; a rotation in TransformVec would then
    // divide by 0.
    return { Single(v.x * f), Single(v.y * f), Single(v.z * f), 0 };
}

}
