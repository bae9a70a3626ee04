/*
 * Does the CRect work that needs more than a line: building from corners, growing and shrinking,
 * fitting to a proportion, and comparing or combining two rectangles. Sums of a position and a
 * size are made in int64_t, and CPoint::Wrap narrows them where the result goes back into a
 * rectangle or point. Only ShrinkToProportion limits the size it stores to 0..4096; the other
 * paths store sizes as computed, so IsEmpty treats zero and negative sizes alike.
 */
#include "base/Rect.h"

#include <SDL_rect.h>

#include <algorithm>
#include <cstddef>
#include <type_traits>

// The renderer takes rectangles as they are.
static_assert(sizeof(CRect) == sizeof(SDL_Rect) && std::is_standard_layout_v<CRect>);

namespace {

// The arguments are differences of two ints or a single size, so the negation cannot overflow.
int64_t Abs(int64_t v) {
    return v < 0 ? -v : v;
}

// Limits a float to a range whose integers an int64_t holds, so that the
// conversion is defined; not a number gives 0.
int64_t Truncate(float v) {
    if (!(v == v)) {
        return 0;
    }
    if (v > 1e15f) {
        return static_cast<int64_t>(1e15);
    }
    if (v < -1e15f) {
        return -static_cast<int64_t>(1e15);
    }
    return static_cast<int64_t>(v);
}

int LimitSize64(int64_t v) {
    return static_cast<int>(v < 0 ? 0 : (v > 4096 ? 4096 : v));
}

} // namespace

// Both corners are inside, hence the + 1: x 5 and x 3 give left 3 and width 3.
CRect::CRect(int x1, int y1, int x2, int y2)
    : m_top_left(x1 < x2 ? x1 : x2, y1 < y2 ? y1 : y2), m_width(CPoint::Wrap(Abs(int64_t{x2} - x1) + 1)),
      m_height(CPoint::Wrap(Abs(int64_t{y2} - y1) + 1)) {}

// The corners are not sorted here: p2 left of p1 gives a width of 0 or less, for example 5 to 4
// gives 0.
CRect::CRect(const CPoint& p1, const CPoint& p2)
    : m_top_left(p1), m_width(CPoint::Wrap(int64_t{p2.GetX()} - p1.GetX() + 1)),
      m_height(CPoint::Wrap(int64_t{p2.GetY()} - p1.GetY() + 1)) {}

void CRect::Shrink(unsigned int n) {
    // One pixel off each side per step until a side is down to 1 or 0; the
    // steps are counted at once so that a large n costs nothing.
    if (m_width > 1) {
        // Half the width is the most that can go: width 5 with n 10 takes 2 steps and leaves 1,
        // width 4 leaves 0. The cast is sound because m_width is above 1 here.
        const int64_t steps = n < static_cast<unsigned>(m_width / 2) ? n : m_width / 2;
        m_top_left = CPoint(CPoint::Wrap(int64_t{GetLeft()} + steps), GetTop());
        m_width = CPoint::Wrap(m_width - 2 * steps);
    }
    if (m_height > 1) {
        const int64_t steps = n < static_cast<unsigned>(m_height / 2) ? n : m_height / 2;
        m_top_left = CPoint(GetLeft(), CPoint::Wrap(int64_t{GetTop()} + steps));
        m_height = CPoint::Wrap(m_height - 2 * steps);
    }
}

void CRect::Expand(unsigned int n) {
    if (n == 0) {
        return;
    }
    // Both sides move by n, so the size grows by twice that: left 10, width 4 and n 3 give left 7,
    // width 10.
    m_top_left = CPoint(CPoint::Wrap(int64_t{GetLeft()} - n), CPoint::Wrap(int64_t{GetTop()} - n));
    m_width = CPoint::Wrap(int64_t{m_width} + 2 * int64_t{n});
    m_height = CPoint::Wrap(int64_t{m_height} + 2 * int64_t{n});
}

void CRect::ShrinkToProportion(float proportion, bool centre) {
    // Guards the division below.
    if (m_width <= 0) {
        return;
    }
    const float current = static_cast<float>(m_height) / static_cast<float>(m_width);
    if (proportion > current) {
        // Too wide for the proportion: 200 x 100 has 0.5, so a proportion of 1 keeps 0.5 / 1 * 200
        // = 100 columns. Centring then moves left by 50, worked out before m_width is overwritten.
        const int64_t width = Truncate(current / proportion * static_cast<float>(m_width));
        if (centre) {
            SetLeft(CPoint::Wrap(GetLeft() + (m_width - width) / 2));
        }
        m_width = LimitSize64(width);
    } else if (proportion < current) {
        const int64_t height = Truncate(proportion / current * static_cast<float>(m_height));
        if (centre) {
            // Set directly, since SetTop would turn a negative top into 0.
            m_top_left = CPoint(GetLeft(), CPoint::Wrap(GetTop() + (m_height - height) / 2));
        }
        m_height = LimitSize64(height);
    }
}

void CRect::Clip(CPoint& p) const {
    const int64_t right = int64_t{GetLeft()} + m_width;
    const int64_t bottom = int64_t{GetTop()} + m_height;
    int64_t x = p.GetX();
    int64_t y = p.GetY();
    if (x < GetLeft()) {
        x = GetLeft();
    } else if (x > right) {
        x = right;
    }
    if (y < GetTop()) {
        y = GetTop();
    } else if (y > bottom) {
        y = bottom;
    }
    p = CPoint(CPoint::Wrap(x), CPoint::Wrap(y));
}

CRect CRect::Absolute() const {
    CRect r(*this);
    const int64_t left = int64_t{GetLeft()} + m_width - 1;
    const int64_t top = int64_t{GetTop()} + m_height - 1;
    r.m_top_left =
        CPoint(left < GetLeft() ? CPoint::Wrap(left) : GetLeft(), top < GetTop() ? CPoint::Wrap(top) : GetTop());
    r.m_width = CPoint::Wrap(Abs(m_width));
    r.m_height = CPoint::Wrap(Abs(m_height));
    return r;
}

bool CRect::HasOverlap(const CRect& other) const {
    // Only the other rectangle is made absolute.
    const CRect a = other.Absolute();
    const int64_t left = GetLeft();
    const int64_t top = GetTop();
    return a.GetLeft() <= left + m_width && a.GetTop() <= top + m_height &&
           int64_t{a.GetLeft()} + a.m_width - 1 >= left && int64_t{a.GetTop()} + a.m_height - 1 >= top;
}

CRect CRect::Intersect(const CRect& other) const {
    const int left = std::max(GetLeft(), other.GetLeft());
    const int top = std::max(GetTop(), other.GetTop());
    const int right = std::min(GetRight(), other.GetRight());
    const int bottom = std::min(GetBottom(), other.GetBottom());
    CRect both;
    // Strict comparisons, because right and bottom lie outside: 0..10 and 6..20 share 4 columns,
    // while 0..10 and 10..20 share none.
    if (right > left && bottom > top) {
        both.Init(left, top, right - left, bottom - top);
    }
    return both;
}

CRect CRect::Unite(const CRect& other) const {
    // Empty rectangles are sorted out first, or their position alone would stretch the result.
    if (IsEmpty()) {
        return other;
    }
    if (other.IsEmpty()) {
        return *this;
    }
    const int left = std::min(GetLeft(), other.GetLeft());
    const int top = std::min(GetTop(), other.GetTop());
    CRect both;
    both.Init(left, top, std::max(GetRight(), other.GetRight()) - left, std::max(GetBottom(), other.GetBottom()) - top);
    return both;
}

SDL_Rect CRect::AsSDL_Rect() const {
    SDL_Rect r;
    r.x = GetLeft();
    r.y = GetTop();
    r.w = m_width;
    r.h = m_height;
    return r;
}
