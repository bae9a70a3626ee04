#pragma once

#include <iosfwd>
#include <string>

// Value of the position attribute: pan and tilt as x and y in -1..1, as on
// the XY pad. Text form "%0.04f %0.04f".
class CCoordinate {
public:
    constexpr CCoordinate() = default;
    CCoordinate(float x, float y) : m_x(Limit(x)), m_y(Limit(y)) {}

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    void SetX(float x) { m_x = Limit(x); }
    void SetY(float y) { m_y = Limit(y); }
    void Restrict() {
        m_x = Limit(m_x);
        m_y = Limit(m_y);
    }

    CCoordinate operator+(const CCoordinate& o) const { return CCoordinate(m_x + o.m_x, m_y + o.m_y); }
    CCoordinate operator-(const CCoordinate& o) const { return CCoordinate(m_x - o.m_x, m_y - o.m_y); }
    // The remaining arithmetic is not limited; a later Restrict limits it.
    CCoordinate operator*(float f) const {
        CCoordinate c(*this);
        c *= f;
        return c;
    }
    CCoordinate& operator+=(const CCoordinate& o) {
        m_x += o.m_x;
        m_y += o.m_y;
        return *this;
    }
    CCoordinate& operator-=(const CCoordinate& o) {
        m_x -= o.m_x;
        m_y -= o.m_y;
        return *this;
    }
    CCoordinate& operator*=(float f) {
        m_x *= f;
        m_y *= f;
        return *this;
    }
    CCoordinate& operator/=(float f) {
        m_x /= f;
        m_y /= f;
        return *this;
    }
    bool operator==(const CCoordinate& o) const { return m_x == o.m_x && m_y == o.m_y; }

    // A negative tolerance (or one that is not a number) demands equality.
    bool IsNear(const CCoordinate& o, float tolerance) const {
        const float t = tolerance > 0.0f ? tolerance : 0.0f;
        return o.m_x - t <= m_x && m_x <= o.m_x + t && o.m_y - t <= m_y && m_y <= o.m_y + t;
    }

    void Print(std::ostream& out) const;
    // Replaces the whole text.
    void Print(std::string& out) const;

private:
    // -1..1; not a number gives 0.
    static float Limit(float v) {
        if (v > 1.0f) {
            return 1.0f;
        }
        if (v < -1.0f) {
            return -1.0f;
        }
        return v == v ? v : 0.0f;
    }

    float m_x = 0.0f;
    float m_y = 0.0f;
};

std::ostream& operator<<(std::ostream& out, const CCoordinate& c);
// Replaces the whole text.
std::string& operator<<(std::string& out, const CCoordinate& c);
