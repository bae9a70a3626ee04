/*
 * Checks where a CCoordinate is held within -1..1 and where it may leave that range. Constructors,
 * setters, + and - limit at once; *, and the compound operators do not, until Restrict() is
 * called. The rest covers nearness and the text form.
 */
#include "base/Coordinate.h"

#include <gtest/gtest.h>

#include <limits>
#include <sstream>

namespace coordinate_test {

constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_inf = std::numeric_limits<float>::infinity();

TEST(Coordinate, LimitsToPlusMinusOne) {
    // Infinity goes to the nearer end, but NaN has none and becomes 0.
    const struct {
        float in;
        float out;
    } limits[] = {{2.0f, 1.0f}, {-3.0f, -1.0f}, {0.25f, 0.25f}, {c_inf, 1.0f}, {-c_inf, -1.0f}, {c_nan, 0.0f}};
    for (const auto& l : limits) {
        EXPECT_EQ(CCoordinate(l.in, l.in).GetX(), l.out) << l.in;
        EXPECT_EQ(CCoordinate(l.in, l.in).GetY(), l.out) << l.in;
        CCoordinate c;
        c.SetX(l.in);
        c.SetY(l.in);
        EXPECT_EQ(c, CCoordinate(l.out, l.out)) << l.in;
    }
    EXPECT_EQ(CCoordinate(2, -3), CCoordinate(1, -1));
    EXPECT_EQ(CCoordinate(), CCoordinate(0, 0));
}

TEST(Coordinate, ArithmeticLimitsOnlyWhereItSays) {
    const CCoordinate a(0.8f, 0.0f);
    const CCoordinate b(0.5f, 0.0f);
    // 0.8 + 0.5 is 1.3, limited to 1.
    EXPECT_EQ(a + b, CCoordinate(1.0f, 0.0f));
    EXPECT_EQ(CCoordinate(-0.8f, 0.5f) - b, CCoordinate(-1.0f, 0.5f));

    CCoordinate sum = a;
    sum += b;
    // The same sum through += stays 1.3 until Restrict.
    EXPECT_FLOAT_EQ(sum.GetX(), 1.3f);
    sum.Restrict();
    EXPECT_EQ(sum, CCoordinate(1.0f, 0.0f));

    // Traced: (0.5, -0.5) times 3 is (1.5, -1.5), divided by 0.5 is (3, -3), less (1, 1) is (2,
    // -4).
    CCoordinate c(0.5f, -0.5f);
    EXPECT_FLOAT_EQ((c * 4.0f).GetX(), 2.0f);
    c *= 3.0f;
    EXPECT_FLOAT_EQ(c.GetY(), -1.5f);
    c /= 0.5f;
    EXPECT_FLOAT_EQ(c.GetX(), 3.0f);
    c -= CCoordinate(1.0f, 1.0f);
    EXPECT_FLOAT_EQ(c.GetX(), 2.0f);
    EXPECT_FLOAT_EQ(c.GetY(), -4.0f);

    // A division by zero leaves a non-number, which Restrict turns into 0.
    CCoordinate zero;
    zero /= 0.0f;
    zero.Restrict();
    EXPECT_EQ(zero, CCoordinate());
}

TEST(Coordinate, IsNear) {
    const CCoordinate c(0.5f, 0.5f);
    // Each axis is compared by itself: both are 0.1 off, within 0.11, though the straight distance
    // is about 0.141.
    EXPECT_TRUE(c.IsNear(CCoordinate(0.6f, 0.4f), 0.11f));
    EXPECT_FALSE(c.IsNear(CCoordinate(0.6f, 0.5f), 0.05f));
    // A negative or NaN tolerance acts as 0, so only equal points are near.
    EXPECT_TRUE(c.IsNear(c, -1.0f));
    EXPECT_FALSE(c.IsNear(CCoordinate(0.5f, 0.50001f), -1.0f));
    EXPECT_TRUE(c.IsNear(c, c_nan));
    EXPECT_FALSE(c.IsNear(CCoordinate(0.5f, 0.50001f), c_nan));
}

TEST(Coordinate, TextForm) {
    const CCoordinate c(0.5f, -0.25f);
    std::string s = "whatever was here";
    s << c;
    EXPECT_EQ(s, "0.5000 -0.2500");
    std::ostringstream out;
    out << "at " << c;
    EXPECT_EQ(out.str(), "at 0.5000 -0.2500");

    CCoordinate big(1, 1);
    // The largest float has 39 digits before the point; with the point and four decimals that is
    // 44 characters, twice, plus a space.
    big *= std::numeric_limits<float>::max();
    big.Print(s);
    EXPECT_EQ(s.size(), 2 * 44 + 1);
}

} // namespace coordinate_test
