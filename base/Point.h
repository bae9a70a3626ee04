#pragma once

#include <cstdint>
#include <string>

// A point of whole pixels: mouse and touch positions, area positions and
// offsets. Sums wrap round instead of overflowing.
class CPoint {
public:
    constexpr CPoint() = default;
    constexpr CPoint(int x, int y) : m_x(x), m_y(y) {}

    int GetX() const { return m_x; }
    int GetY() const { return m_y; }

    CPoint operator+(const CPoint& o) const { return CPoint(Wrap(int64_t{m_x} + o.m_x), Wrap(int64_t{m_y} + o.m_y)); }
    CPoint operator-(const CPoint& o) const { return CPoint(Wrap(int64_t{m_x} - o.m_x), Wrap(int64_t{m_y} - o.m_y)); }
    CPoint& operator+=(const CPoint& o) { return *this = *this + o; }
    CPoint& operator-=(const CPoint& o) { return *this = *this - o; }
    // Truncates toward zero; a divisor of 0 gives (0, 0).
    CPoint operator/(int d) const {
        if (d == 0) {
            return CPoint();
        }
        return CPoint(Wrap(int64_t{m_x} / d), Wrap(int64_t{m_y} / d));
    }
    bool operator==(const CPoint& o) const { return m_x == o.m_x && m_y == o.m_y; }

    // The larger of the horizontal and vertical distances.
    unsigned int Distance(const CPoint& o) const {
        const int64_t dx = int64_t{m_x} - o.m_x;
        const int64_t dy = int64_t{m_y} - o.m_y;
        const int64_t ax = dx < 0 ? -dx : dx;
        const int64_t ay = dy < 0 ? -dy : dy;
        return static_cast<unsigned int>(ax > ay ? ax : ay);
    }
    std::string ToString() const;

    // Narrows a wider result modulo 2^32, which is defined, unlike an
    // overflowing int.
    static constexpr int Wrap(int64_t v) { return static_cast<int>(v); }

private:
    int m_x = 0;
    int m_y = 0;
};
