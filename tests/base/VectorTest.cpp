/*
 * Checks the vector class by value: construction, arithmetic, lengths, angles and rotations.
 * Results that floats hold exactly are compared with EXPECT_EQ, rounded ones with a tolerance. A
 * zero or NaN vector has no direction, and its length, unit vector and angles must come out as
 * plain zero, not NaN. Normalize() and the rotations change the vector they are called on, so
 * later checks in a test see the changed value.
 */
#include "base/Vector.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

namespace vector_test {

// NaN equals nothing, itself included, so a NaN result cannot be checked with EXPECT_EQ.
constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();

// Rotations round: the cosine of 90 degrees can come out near -4e-8 in float, which EXPECT_EQ
// would reject against 0.
void ExpectNear(const CVector& v, float x, float y, float z) {
    EXPECT_NEAR(v.GetX(), x, 1e-6f);
    EXPECT_NEAR(v.GetY(), y, 1e-6f);
    EXPECT_NEAR(v.GetZ(), z, 1e-6f);
}

TEST(Vector, ConstantsAndConstruction) {
    EXPECT_EQ(CVector(), CVector::ZERO);
    EXPECT_EQ(CVector::UNIT_X, CVector(1, 0, 0));
    EXPECT_EQ(CVector::UNIT_Y, CVector(0, 1, 0));
    EXPECT_EQ(CVector::UNIT_Z, CVector(0, 0, 1));
    // A point gains 0.5 in x and y and gets z 0, so -4 becomes -3.5, not -4.5.
    EXPECT_EQ(CVector(CPoint(3, -4)), CVector(3.5f, -3.5f, 0.0f));
    CVector v(1, 2, 3);
    v = CPoint(0, 0);
    EXPECT_EQ(v, CVector(0.5f, 0.5f, 0.0f));
    v.SetX(7);
    v.SetY(8);
    v.SetZ(9);
    EXPECT_EQ(v, CVector(7, 8, 9));
}

TEST(Vector, Arithmetic) {
    const CVector a(1, 2, 3);
    const CVector b(4, -5, 6);
    EXPECT_EQ(a + b, CVector(5, -3, 9));
    EXPECT_EQ(a - b, CVector(-3, 7, -3));
    EXPECT_EQ(a * 2.0f, CVector(2, 4, 6));
    EXPECT_EQ(b / 2.0f, CVector(2, -2.5f, 3));
    EXPECT_EQ(-a, CVector(-1, -2, -3));
    CVector c = a;
    // c runs through (5, -3, 9), (4, -5, 6) and (2, -2.5, 3), all exact in float.
    c += b;
    c -= a;
    c *= 0.5f;
    EXPECT_EQ(c, CVector(2, -2.5f, 3));
    EXPECT_NE(c, b);
    EXPECT_FLOAT_EQ(a.Dot(b), 4 - 10 + 18);
    EXPECT_EQ(CVector::UNIT_X.Cross(CVector::UNIT_Y), CVector::UNIT_Z);
    EXPECT_EQ(CVector::UNIT_Y.Cross(CVector::UNIT_X), -CVector::UNIT_Z);
    EXPECT_EQ(a.Cross(b), CVector(2 * 6 - 3 * -5, 3 * 4 - 1 * 6, 1 * -5 - 2 * 4));
}

TEST(Vector, LengthsAndDirections) {
    EXPECT_FLOAT_EQ(CVector(3, 4, 0).Length(), 5.0f);
    EXPECT_FLOAT_EQ(CVector(3, 4, 0).SquaredLength(), 25.0f);
    EXPECT_EQ(CVector(c_nan, 1, 1).Length(), 0.0f);
    EXPECT_EQ(CVector(1, 1, c_nan).Length(), 0.0f);

    CVector v(0, 3, 4);
    const CVector returned = v.Normalize();
    EXPECT_EQ(returned, v);
    ExpectNear(v, 0, 0.6f, 0.8f);

    // Vectors without a direction give the zero vector.
    CVector zero;
    EXPECT_EQ(zero.Normalize(), CVector::ZERO);
    CVector not_a_number(c_nan, 0, 0);
    EXPECT_EQ(not_a_number.Normalize(), CVector::ZERO);
    // (2, 4, 6) is twice (1, 2, 3), so the cross product is zero and has no direction to scale.
    EXPECT_EQ(CVector(1, 2, 3).UnitCross(CVector(2, 4, 6)), CVector::ZERO);
    EXPECT_EQ(CVector(1, 2, 3).UnitCross(CVector::ZERO), CVector::ZERO);
    ExpectNear(CVector(2, 0, 0).UnitCross(CVector(0, 5, 0)), 0, 0, 1);
}

TEST(Vector, Angles) {
    const float pi = std::numbers::pi_v<float>;
    EXPECT_FLOAT_EQ(CVector::UNIT_X.AngleDegrees(CVector::UNIT_Y), 90.0f);
    EXPECT_FLOAT_EQ(CVector::UNIT_X.AngleRadials(CVector::UNIT_Y), pi / 2);
    EXPECT_FLOAT_EQ(CVector(1, 0, 0).AngleDegrees(CVector(-2, 0, 0)), 180.0f);
    EXPECT_FLOAT_EQ(CVector(1, 1, 0).AngleDegrees(CVector(1, 0, 0)), 45.0f);
    // No angle exists here, and 0 is also what parallel vectors give, so a caller can't tell the
    // two apart.
    EXPECT_EQ(CVector::UNIT_X.AngleDegrees(CVector::ZERO), 0.0f);
    EXPECT_EQ(CVector::ZERO.AngleRadials(CVector::ZERO), 0.0f);
    EXPECT_EQ(CVector(c_nan, 0, 0).AngleDegrees(CVector::UNIT_X), 0.0f);

    // atan(x / y), x over y.
    EXPECT_FLOAT_EQ(CVector(1, 1, 0).Atan(), pi / 4);
    EXPECT_FLOAT_EQ(CVector(1, -1, 0).Atan(), -pi / 4);
    // With y zero the quotient is infinite and its sign decides: 2 / -0.0 is minus infinity, hence
    // -pi / 2 below.
    EXPECT_FLOAT_EQ(CVector(2, 0, 0).Atan(), pi / 2);
    EXPECT_FLOAT_EQ(CVector(-2, 0, 0).Atan(), -pi / 2);
    EXPECT_FLOAT_EQ(CVector(2, -0.0f, 0).Atan(), -pi / 2);
    EXPECT_EQ(CVector(0, 0, 5).Atan(), 0.0f);
    EXPECT_EQ(CVector(c_nan, 0, 0).Atan(), 0.0f);
}

TEST(Vector, Rotations) {
    CVector v(1, 0, 0);
    const CVector returned = v.Rotate(90, 0, 0, 1);
    EXPECT_EQ(returned, v);
    ExpectNear(v, 0, 1, 0);
    ExpectNear(CVector(0, 1, 0).Rotate(90, 1, 0, 0), 0, 0, 1);
    ExpectNear(CVector(1, 2, 3).Rotate(360, 0, 1, 0), 1, 2, 3);
    ExpectNear(CVector(1, 2, 3).Rotate(180, 0, 0, 1), -1, -2, 3);

    CVector flat(1, 0, 7);
    flat.Rotate2D(90);
    ExpectNear(flat, 0, 1, 7);
    flat.Rotate2D(-180);
    ExpectNear(flat, 0, -1, 7);

    CVector nan(1, 0, 0);
    // The NaN angle reaches x, yet Length() still reports 0.
    nan.Rotate2D(c_nan);
    EXPECT_TRUE(std::isnan(nan.GetX()));
    EXPECT_EQ(nan.Length(), 0.0f);
}

} // namespace vector_test
