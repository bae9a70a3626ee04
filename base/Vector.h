#pragma once

#include "base/Point.h"

// Three-dimensional float vector of the pattern drawing, FX movement and beat
// display.
class CVector {
public:
    static const CVector ZERO;
    static const CVector UNIT_X;
    static const CVector UNIT_Y;
    static const CVector UNIT_Z;

    constexpr CVector() = default;
    constexpr CVector(float x, float y, float z) : m_x(x), m_y(y), m_z(z) {}
    // The centre of the pixel.
    CVector(const CPoint& p)
        : m_x(static_cast<float>(p.GetX()) + 0.5f), m_y(static_cast<float>(p.GetY()) + 0.5f), m_z(0.0f) {}
    CVector& operator=(const CPoint& p) { return *this = CVector(p); }
    constexpr CVector(const CVector&) = default;
    constexpr CVector& operator=(const CVector&) = default;

    float GetX() const { return m_x; }
    float GetY() const { return m_y; }
    float GetZ() const { return m_z; }
    void SetX(float x) { m_x = x; }
    void SetY(float y) { m_y = y; }
    void SetZ(float z) { m_z = z; }

    CVector operator+(const CVector& o) const { return CVector(m_x + o.m_x, m_y + o.m_y, m_z + o.m_z); }
    CVector operator-(const CVector& o) const { return CVector(m_x - o.m_x, m_y - o.m_y, m_z - o.m_z); }
    CVector& operator+=(const CVector& o) { return *this = *this + o; }
    CVector& operator-=(const CVector& o) { return *this = *this - o; }
    CVector operator*(float f) const { return CVector(m_x * f, m_y * f, m_z * f); }
    CVector operator/(float f) const { return CVector(m_x / f, m_y / f, m_z / f); }
    CVector& operator*=(float f) { return *this = *this * f; }
    CVector operator-() const { return CVector(-m_x, -m_y, -m_z); }
    bool operator==(const CVector& o) const { return m_x == o.m_x && m_y == o.m_y && m_z == o.m_z; }

    float Dot(const CVector& o) const { return m_x * o.m_x + m_y * o.m_y + m_z * o.m_z; }
    CVector Cross(const CVector& o) const {
        return CVector(m_y * o.m_z - m_z * o.m_y, m_z * o.m_x - m_x * o.m_z, m_x * o.m_y - m_y * o.m_x);
    }
    // A vector without a direction (zero length) gives ZERO.
    CVector UnitCross(const CVector& o) const;
    float SquaredLength() const { return Dot(*this); }
    // 0 when any component is not a number.
    float Length() const;
    // A vector without a direction becomes ZERO.
    CVector Normalize();
    // atan(x / y), x over y.
    float Atan() const;
    // 0 when either vector has no direction.
    float AngleRadials(const CVector& o) const;
    float AngleDegrees(const CVector& o) const;
    // About the axis (ax, ay, az), which callers pass as a unit vector.
    CVector Rotate(float degrees, float ax, float ay, float az);
    // About the z axis.
    void Rotate2D(float degrees);

private:
    float m_x = 0.0f;
    float m_y = 0.0f;
    float m_z = 0.0f;
};

inline constexpr CVector CVector::ZERO{0.0f, 0.0f, 0.0f};
inline constexpr CVector CVector::UNIT_X{1.0f, 0.0f, 0.0f};
inline constexpr CVector CVector::UNIT_Y{0.0f, 1.0f, 0.0f};
inline constexpr CVector CVector::UNIT_Z{0.0f, 0.0f, 1.0f};
