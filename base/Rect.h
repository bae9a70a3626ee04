#pragma once

#include "base/Point.h"

#include <cstdint>

struct SDL_Rect;

// A rectangle of whole pixels with the layout of SDL_Rect: the geometry of
// every screen area. Left and top belong to it; right and bottom are the first
// column and row outside.
class CRect {
public:
    constexpr CRect() = default;
    constexpr CRect(int width, int height) : m_width(width), m_height(height) {}
    // From two corners in any order, both inside.
    CRect(int x1, int y1, int x2, int y2);
    // From the top-left and the bottom-right corner, both inside.
    CRect(const CPoint& p1, const CPoint& p2);

    void Init(int left, int top, int width, int height) {
        m_top_left = CPoint(left, top);
        m_width = width;
        m_height = height;
    }

    int GetLeft() const { return m_top_left.GetX(); }
    int GetTop() const { return m_top_left.GetY(); }
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetRight() const { return CPoint::Wrap(int64_t{GetLeft()} + m_width); }
    int GetBottom() const { return CPoint::Wrap(int64_t{GetTop()} + m_height); }

    CPoint GetTopLeft() const { return m_top_left; }
    CPoint GetTopRight() const { return CPoint(LastColumn(), GetTop()); }
    CPoint GetBottomRight() const { return CPoint(LastColumn(), LastRow()); }
    CPoint GetBottomLeft() const { return CPoint(GetLeft(), LastRow()); }
    CPoint GetCenter() const {
        return CPoint(CPoint::Wrap(int64_t{GetLeft()} + m_width / 2), CPoint::Wrap(int64_t{GetTop()} + m_height / 2));
    }

    void SetLeft(int left) { m_top_left = CPoint(left, GetTop()); }
    void SetTop(int top) { m_top_left = CPoint(GetLeft(), top < 0 ? 0 : top); }
    void SetWidth(int width) { m_width = LimitSize(width); }
    void SetHeight(int height) { m_height = LimitSize(height); }
    void SetTopLeft(const CPoint& p) { m_top_left = p; }

    // Moves the rectangle to its own right or below itself.
    void ToRight() { SetLeft(GetRight()); }
    void ToBottom() { m_top_left = CPoint(GetLeft(), GetBottom()); }

    CRect operator+(const CPoint& p) const {
        CRect r(*this);
        r.m_top_left += p;
        return r;
    }
    CRect operator-(const CPoint& p) const {
        CRect r(*this);
        r.m_top_left -= p;
        return r;
    }
    CRect& operator+=(const CPoint& p) {
        m_top_left += p;
        return *this;
    }
    CRect& operator-=(const CPoint& p) {
        m_top_left -= p;
        return *this;
    }
    void Move(const CPoint& p) { m_top_left += p; }

    bool operator==(const CRect& o) const {
        return m_top_left == o.m_top_left && m_width == o.m_width && m_height == o.m_height;
    }

    void Shrink(unsigned int n);
    void Expand(unsigned int n);
    // Cuts width or height so that height / width becomes the proportion.
    void ShrinkToProportion(float proportion, bool centre);

    bool Contains(const CPoint& p) const {
        if (m_width <= 0 || m_height <= 0) {
            return false;
        }
        const int64_t x = p.GetX();
        const int64_t y = p.GetY();
        return x >= GetLeft() && x < int64_t{GetLeft()} + m_width && y >= GetTop() && y < int64_t{GetTop()} + m_height;
    }
    // Moves the point into the rectangle; right and bottom themselves count
    // as inside here.
    void Clip(CPoint& p) const;
    // A copy with non-negative width and height covering the same pixels.
    CRect Absolute() const;
    bool HasOverlap(const CRect& other) const;
    bool IsEmpty() const { return m_width <= 0 || m_height <= 0; }
    // The pixels both cover; empty (0 x 0 at the origin) when none.
    CRect Intersect(const CRect& other) const;
    // The smallest rectangle covering both; an empty one adds nothing.
    CRect Unite(const CRect& other) const;

    SDL_Rect AsSDL_Rect() const;

private:
    static constexpr int c_max_size = 4096;

    static int LimitSize(int v) { return v < 0 ? 0 : (v > c_max_size ? c_max_size : v); }
    int LastColumn() const { return CPoint::Wrap(int64_t{GetLeft()} + m_width - 1); }
    int LastRow() const { return CPoint::Wrap(int64_t{GetTop()} + m_height - 1); }

    CPoint m_top_left;
    int m_width = 0;
    int m_height = 0;
};
