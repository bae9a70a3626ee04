/*
 * Checks CRect as a left, top, width and height record whose operations must stay defined for
 * empty, negative and extreme sizes. R builds a rectangle through Init, and Fields turns one back
 * into text through the getters, so a failed check shows all four numbers. Edges are the point to
 * watch: corner points lie inside the rectangle, while GetRight and GetBottom lie one past it.
 */
#include "base/Rect.h"

#include <SDL_rect.h>
#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <sstream>

namespace {

std::string Fields(const CRect& r) {
    std::ostringstream out;
    out << "(" << r.GetLeft() << ", " << r.GetTop() << ", " << r.GetWidth() << ", " << r.GetHeight() << ")";
    return out.str();
}

// Unlike the four-number constructor, which takes two corners, this takes a size and keeps zero or
// negative values as they are.
CRect R(int left, int top, int width, int height) {
    CRect r;
    r.Init(left, top, width, height);
    return r;
}

TEST(Rect, ConstructionAndCorners) {
    EXPECT_EQ(Fields(CRect()), "(0, 0, 0, 0)");
    EXPECT_EQ(Fields(CRect(30, 40)), "(0, 0, 30, 40)");

    // Two corners in either order; both belong to the rectangle, so columns 5 to 10 give a width
    // of 6 and rows 8 to 20 a height of 13.
    const CRect corners(10, 20, 5, 8);
    EXPECT_EQ(Fields(corners), "(5, 8, 6, 13)");
    EXPECT_EQ(Fields(CRect(5, 8, 10, 20)), "(5, 8, 6, 13)");
    EXPECT_EQ(corners.GetBottomRight(), CPoint(10, 20));
    EXPECT_EQ(corners.GetRight(), 11);
    EXPECT_EQ(corners.GetBottom(), 21);
    EXPECT_EQ(corners.GetTopLeft(), CPoint(5, 8));
    EXPECT_EQ(corners.GetTopRight(), CPoint(10, 8));
    EXPECT_EQ(corners.GetBottomLeft(), CPoint(5, 20));
    // Half the size is added to the top left: 5 + 6 / 2 and 8 + 13 / 2. Halves are cut toward
    // zero, so -5 gives -2 below.
    EXPECT_EQ(corners.GetCenter(), CPoint(8, 14));
    EXPECT_EQ(R(0, 0, -5, -5).GetCenter(), CPoint(-2, -2));

    // Two points keep their order, so the width is 2 - 5 + 1 = -2. Absolute moves a side of zero
    // or less to its far corner, 5 - 2 - 1 = 2, and drops the sign.
    const CRect backwards(CPoint(5, 5), CPoint(2, 2));
    EXPECT_EQ(Fields(backwards), "(5, 5, -2, -2)");
    EXPECT_EQ(Fields(backwards.Absolute()), "(2, 2, 2, 2)");
    EXPECT_EQ(Fields(CRect(CPoint(1, 2), CPoint(1, 2))), "(1, 2, 1, 1)");
    EXPECT_EQ(Fields(R(3, 4, 0, 7).Absolute()), "(2, 4, 0, 7)");
    EXPECT_EQ(Fields(R(3, 4, 5, 7).Absolute()), "(3, 4, 5, 7)");

    // Far corners wrap round instead of overflowing.
    EXPECT_EQ(CRect(INT_MIN, 0, INT_MAX, 0).GetWidth(), 0);
    EXPECT_EQ(R(INT_MAX, 0, 1, 1).GetRight(), INT_MIN);
}

TEST(Rect, SettersLimitOnlyWhereTheySay) {
    // Width and height are held to 0..4096 and SetTop to 0 or more, but SetLeft, SetTopLeft and
    // Init store what they get.
    CRect r;
    r.SetWidth(5000);
    EXPECT_EQ(r.GetWidth(), 4096);
    r.SetWidth(-3);
    EXPECT_EQ(r.GetWidth(), 0);
    r.SetHeight(4097);
    EXPECT_EQ(r.GetHeight(), 4096);
    r.SetHeight(-1);
    EXPECT_EQ(r.GetHeight(), 0);
    r.SetTop(-7);
    EXPECT_EQ(r.GetTop(), 0);
    r.SetLeft(-7);
    EXPECT_EQ(r.GetLeft(), -7);
    r.SetTopLeft(CPoint(-1, -2));
    EXPECT_EQ(r.GetTopLeft(), CPoint(-1, -2));
    r.Init(-1, -2, -3, 99999);
    EXPECT_EQ(Fields(r), "(-1, -2, -3, 99999)");
}

TEST(Rect, Translations) {
    CRect r = R(10, 20, 30, 40);
    r.ToRight();
    EXPECT_EQ(Fields(r), "(40, 20, 30, 40)");
    r.ToBottom();
    EXPECT_EQ(Fields(r), "(40, 60, 30, 40)");
    EXPECT_EQ(Fields(r + CPoint(1, 2)), "(41, 62, 30, 40)");
    EXPECT_EQ(Fields(r - CPoint(1, 2)), "(39, 58, 30, 40)");
    r += CPoint(-40, -60);
    EXPECT_EQ(Fields(r), "(0, 0, 30, 40)");
    r -= CPoint(5, 5);
    r.Move(CPoint(1, 1));
    EXPECT_EQ(Fields(r), "(-4, -4, 30, 40)");
    EXPECT_EQ(r, R(-4, -4, 30, 40));
    EXPECT_NE(r, R(-4, -4, 30, 41));
}

TEST(Rect, ShrinkAndExpand) {
    const struct {
        CRect start;
        unsigned n;
        const char* shrunk;
        const char* expanded;
    } cases[] = {
        {R(0, 0, 10, 3), 1, "(1, 1, 8, 1)", "(-1, -1, 12, 5)"},
        {R(0, 0, 10, 3), 2, "(2, 1, 6, 1)", "(-2, -2, 14, 7)"},
        {R(10, 10, 4, 4), 2, "(12, 12, 0, 0)", "(8, 8, 8, 8)"},
        {R(0, 0, 2, 0), 5, "(1, 0, 0, 0)", "(-5, -5, 12, 10)"},
        {R(0, 0, 11, -4), 100, "(5, 0, 1, -4)", "(-100, -100, 211, 196)"},
        {R(3, 3, 10, 10), 0, "(3, 3, 10, 10)", "(3, 3, 10, 10)"},
        // Large counts finish at once and wrap instead of overflowing.
        {R(0, 0, 4096, 7), UINT_MAX, "(2048, 3, 0, 1)", "(1, 1, 4094, 5)"},
    };
    // Shrink takes one unit off both ends of a side per count, but leaves a side below 2 alone: 11
    // by 100 stops at 1 after 5 steps. Expand has no such stop; UINT_MAX acts as -1 in 32 bits, so
    // 4096 becomes 4094.
    for (const auto& c : cases) {
        CRect shrunk = c.start;
        shrunk.Shrink(c.n);
        EXPECT_EQ(Fields(shrunk), c.shrunk) << Fields(c.start) << " by " << c.n;
        CRect expanded = c.start;
        expanded.Expand(c.n);
        EXPECT_EQ(Fields(expanded), c.expanded) << Fields(c.start) << " by " << c.n;
    }
}

TEST(Rect, ShrinkToProportion) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The proportion is height over width, and only one side shrinks: 100 by 100 at 2.0 narrows to
    // 50 and, when centred, moves right by 25. A width of zero or less, or a proportion that is
    // not a number, changes nothing.
    const struct {
        CRect start;
        float proportion;
        bool centre;
        const char* expected;
    } cases[] = {
        {R(0, 0, 100, 100), 0.5f, true, "(0, 25, 100, 50)"},
        {R(0, 0, 100, 100), 2.0f, true, "(25, 0, 50, 100)"},
        {R(0, 0, 100, 100), 0.5f, false, "(0, 0, 100, 50)"},
        {R(0, 0, 100, 100), 2.0f, false, "(0, 0, 50, 100)"},
        {R(0, 0, 100, 100), 1.0f, true, "(0, 0, 100, 100)"},
        {R(0, 0, 0, 100), 2.0f, true, "(0, 0, 0, 100)"},
        {R(0, 0, -5, 100), 2.0f, true, "(0, 0, -5, 100)"},
        {R(0, 0, 100, 100), nan, true, "(0, 0, 100, 100)"},
        {R(0, 0, 100, 100), inf, true, "(50, 0, 0, 100)"},
        {R(0, 0, 100, 100), 0.0f, true, "(0, 50, 100, 0)"},
        {R(0, 0, 100, 100), -1.0f, true, "(0, 100, 100, 0)"},
        // An absurd proportion gives a defined (if useless) result.
        {R(0, 0, 100, -100), -1e-30f, true, "(-1382236110, 0, 4096, -100)"},
    };
    for (const auto& c : cases) {
        CRect r = c.start;
        r.ShrinkToProportion(c.proportion, c.centre);
        EXPECT_EQ(Fields(r), c.expected) << Fields(c.start) << " to " << c.proportion;
    }
}

TEST(Rect, ContainsAndClip) {
    // Contains leaves out the right and bottom edges, so 10 is outside; Clip still lets a point
    // rest on them at 10.
    const CRect r = R(0, 0, 10, 10);
    EXPECT_TRUE(r.Contains(CPoint(9, 9)));
    EXPECT_TRUE(r.Contains(CPoint(0, 0)));
    EXPECT_FALSE(r.Contains(CPoint(10, 10)));
    EXPECT_FALSE(r.Contains(CPoint(-1, 5)));
    EXPECT_FALSE(R(0, 0, 0, 10).Contains(CPoint(0, 0)));
    EXPECT_FALSE(R(0, 0, 10, -1).Contains(CPoint(0, 0)));
    // The right edge wraps to a negative number here, so a plain comparison with GetRight would
    // leave INT_MAX out.
    EXPECT_TRUE(R(INT_MAX - 1, 0, 10, 10).Contains(CPoint(INT_MAX, 0)));

    const struct {
        CPoint in;
        CPoint out;
    } clips[] = {{CPoint(15, -3), CPoint(10, 0)},
                 {CPoint(5, 5), CPoint(5, 5)},
                 {CPoint(-1, 11), CPoint(0, 10)},
                 {CPoint(INT_MIN, INT_MAX), CPoint(0, 10)}};
    for (const auto& c : clips) {
        CPoint p = c.in;
        r.Clip(p);
        EXPECT_EQ(p, c.out) << c.in.ToString();
    }
}

TEST(Rect, HasOverlap) {
    const CRect r = R(0, 0, 10, 10);
    const struct {
        CRect other;
        bool overlap;
    } cases[] = {
        {R(10, 0, 5, 5), true},                               // starts right after the right edge
        {R(0, 10, 5, 5), true},      {R(-5, 0, 5, 5), false}, // ends right before the left edge
        {R(-5, 0, 6, 5), true},      {R(0, -5, 5, 5), false},     {R(11, 0, 5, 5), false}, {R(2, 2, 2, 2), true},
        {R(-10, -10, 30, 30), true}, {R(20, 20, -15, -15), true}, // made absolute: (4, 4, 15, 15)
        {R(20, 20, -5, -5), false},
    };
    // The order of the operands matters: a rectangle that starts on r's right or bottom edge
    // counts, but one that ends where r starts does not.
    for (const auto& c : cases) {
        EXPECT_EQ(r.HasOverlap(c.other), c.overlap) << Fields(c.other);
    }
}

TEST(Rect, ConvertsToSdlRect) {
    const SDL_Rect s = R(-1, 2, 300, 4000).AsSDL_Rect();
    EXPECT_EQ(s.x, -1);
    EXPECT_EQ(s.y, 2);
    EXPECT_EQ(s.w, 300);
    EXPECT_EQ(s.h, 4000);
}

} // namespace
