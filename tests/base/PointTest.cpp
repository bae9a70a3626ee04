/*
 * Pins down how CPoint adds, divides, compares, measures and prints, above all at the limits of
 * int.
 */
#include "base/Point.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(Point, ArithmeticAndComparison) {
    CPoint p(3, -4);
    EXPECT_EQ(p + CPoint(1, 1), CPoint(4, -3));
    EXPECT_EQ(p - CPoint(1, 1), CPoint(2, -5));
    p += CPoint(10, 10);
    EXPECT_EQ(p, CPoint(13, 6));
    p -= CPoint(3, 6);
    EXPECT_EQ(p, CPoint(10, 0));
    EXPECT_NE(p, CPoint(0, 10));
    EXPECT_EQ(CPoint(), CPoint(0, 0));

    // Truncates toward zero; a divisor of 0 gives the origin.
    EXPECT_EQ(CPoint(7, -7) / 2, CPoint(3, -3));
    EXPECT_EQ(CPoint(7, -7) / 0, CPoint(0, 0));
    // Extremes wrap round instead of overflowing.
    EXPECT_EQ(CPoint(INT_MIN, 5) / -1, CPoint(INT_MIN, -5));
    EXPECT_EQ(CPoint(INT_MAX, INT_MIN) + CPoint(1, -1), CPoint(INT_MIN, INT_MAX));
}

TEST(Point, DistanceAndText) {
    // The results match the larger of the two axis differences: 3 and 7 give 7.
    EXPECT_EQ(CPoint(0, 0).Distance(CPoint(3, -7)), 7u);
    EXPECT_EQ(CPoint(-5, 2).Distance(CPoint(5, 3)), 10u);
    // The span from INT_MIN to INT_MAX needs the unsigned result; a signed int could not hold it.
    EXPECT_EQ(CPoint(INT_MIN, 0).Distance(CPoint(INT_MAX, 0)), 4294967295u);
    EXPECT_EQ(CPoint(3, 4).ToString(), "3:4");
    // -1 is printed as its unsigned 32-bit value.
    EXPECT_EQ(CPoint(-1, 0).ToString(), "4294967295:0");
}

} // namespace
