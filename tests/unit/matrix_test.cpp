// The matrices and vectors of the cube's turn.
#include <gtest/gtest.h>

#include <cmath>

#include "saver/matrix.h"

namespace vantrel {
namespace {

// Checks the matrix helpers against values worked out by hand or in double precision: products,
// the three axis rotations, and the transforming and scaling of a vector. The product checks
// compare floats exactly, while the single rotations allow a few units of rounding. Numbered fills
// a matrix row by row with sixteen different values counted up from base, so a swapped index or
// operand shows in the product.
Mat4 Numbered(float base)
{
    Mat4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m.m[r][c] = base + r * 4 + c;
    return m;
}

TEST(Matrix, IdentityAndZero)
{
    const Mat4 id = MatIdentity();
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            EXPECT_EQ(id.m[r][c], r == c ? 1.0f : 0.0f);
            EXPECT_EQ(MatZero().m[r][c], 0.0f);
        }
}

TEST(Matrix, MatMulPutsTheSecondOperandOnTheLeft)
{
    const Mat4 a = Numbered(1);
    const Mat4 b = Numbered(-5);
    const Mat4 product = MatMul(a, b);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Summed in double and narrowed to float once, at the end. Element 0,0 is row 0 of b
            // (-5, -4, -3, -2) times column 0 of a (1, 5, 9, 13), which is -78.
            double expected = 0;
            for (int k = 0; k < 4; ++k)
                expected += double(b.m[r][k]) * a.m[k][c];
            EXPECT_EQ(product.m[r][c], float(expected)) << r << "," << c;
        }
    EXPECT_NE(MatMul(a, b), MatMul(b, a));

    const Mat4 rx = MatRotX(0.5f);
    const Mat4 ry = MatRotY(0.25f);
    EXPECT_EQ(MatMul(MatIdentity(), rx), rx);
    EXPECT_NE(MatMul(rx, ry), MatMul(ry, rx));
}

TEST(Matrix, RotationsTurnRowVectorsAsDocumented)
{
    const float angle = 0.3f;
    const double c = float(std::cos(double(angle)));
    const double s = float(std::sin(double(angle)));
    const Vec4 p { 1, 2, 3, 1 };

    const Vec4 x = TransformVec(MatRotX(angle), p);
    EXPECT_FLOAT_EQ(x.x, 1);
    EXPECT_FLOAT_EQ(x.y, float(2 * c - 3 * s));
    EXPECT_FLOAT_EQ(x.z, float(2 * s + 3 * c));

    const Vec4 y = TransformVec(MatRotY(angle), p);
    EXPECT_FLOAT_EQ(y.x, float(1 * c + 3 * s));
    EXPECT_FLOAT_EQ(y.y, 2);
    EXPECT_FLOAT_EQ(y.z, float(-1 * s + 3 * c));

    const Vec4 z = TransformVec(MatRotZ(angle), p);
    EXPECT_FLOAT_EQ(z.x, float(1 * c - 2 * s));
    EXPECT_FLOAT_EQ(z.y, float(1 * s + 2 * c));
    EXPECT_FLOAT_EQ(z.z, 3);
}

TEST(Matrix, TransformVecDividesByTheFourthComponent)
{
    Mat4 m = MatIdentity();
    m.m[3][3] = 2; // w of a model point becomes 2 before the division
    // The fourth component becomes 1 * 2 = 2, so (4, -6, 8) is halved and w itself ends as 1.
    const Vec4 v = TransformVec(m, { 4, -6, 8, 1 });
    EXPECT_EQ(v, (Vec4 { 2, -3, 4, 1 }));

    for (float angle : { 0.0f, 0.7f, 2.0f, -1.3f }) {
        const Mat4 r = MatMul(MatMul(MatRotX(angle), MatRotY(angle)), MatRotZ(angle));
        EXPECT_EQ(TransformVec(r, { 1, -1, 1, 1 }).w, 1.0f);
    }
}

TEST(Matrix, ScaleVecAlwaysGivesWZero)
{
    EXPECT_EQ(ScaleVec(70, { 1, -1, 0.5f, 1 }), (Vec4 { 70, -70, 35, 0 }));
    EXPECT_EQ(ScaleVec(-2, { 0, 0, 0, 5 }).w, 0.0f);
}

}
}
