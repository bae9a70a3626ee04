#include "base/Vector.h"

#include <cmath>
#include <numbers>

namespace {

// The angle conversion of both rotations: degrees / 360 * 2 in single
// precision, times pi in double precision.
void SineCosine(float degrees, float& s, float& c) {
    const double radians = static_cast<double>(degrees / 360.0f * 2.0f) * std::numbers::pi;
    s = static_cast<float>(std::sin(radians));
    c = static_cast<float>(std::cos(radians));
}

} // namespace

float CVector::Length() const {
    if (std::isnan(m_x) || std::isnan(m_y) || std::isnan(m_z)) {
        return 0.0f;
    }
    return std::sqrt(SquaredLength());
}

CVector CVector::Normalize() {
    const float length = Length();
    *this = length > 0.0f ? *this / length : ZERO;
    return *this;
}

CVector CVector::UnitCross(const CVector& o) const {
    const CVector cross = Cross(o);
    const float length = cross.Length();
    return length > 0.0f ? cross / length : ZERO;
}

float CVector::Atan() const {
    if (m_y == 0.0f) {
        // x / 0 is an infinity whose sign is that of the quotient; 0 / 0 has
        // no angle.
        if (m_x == 0.0f || std::isnan(m_x)) {
            return 0.0f;
        }
        const float half_pi = static_cast<float>(std::numbers::pi / 2);
        return std::signbit(m_x) != std::signbit(m_y) ? -half_pi : half_pi;
    }
    return std::atan(m_x / m_y);
}

float CVector::AngleRadials(const CVector& o) const {
    const float c = Dot(o) / (Length() * o.Length());
    if (c >= -1.0f && c <= 1.0f) {
        return std::acos(c);
    }
    return 0.0f;
}

float CVector::AngleDegrees(const CVector& o) const {
    const float c = Dot(o) / (Length() * o.Length());
    if (c >= -1.0f && c <= 1.0f) {
        return static_cast<float>(std::acos(static_cast<double>(c)) / 6.283185307179586 * 360.0);
    }
    return 0.0f;
}

CVector CVector::Rotate(float degrees, float ax, float ay, float az) {
    float s, c;
    SineCosine(degrees, s, c);
    const float t = 1.0f - c;
    const float x = m_x, y = m_y, z = m_z;
    m_x = (t * ax * ax + c) * x + (t * ax * ay - s * az) * y + (t * ax * az + s * ay) * z;
    m_y = (t * ax * ay + s * az) * x + (t * ay * ay + c) * y + (t * ay * az - s * ax) * z;
    m_z = (t * ax * az - s * ay) * x + (t * ay * az + s * ax) * y + (t * az * az + c) * z;
    return *this;
}

void CVector::Rotate2D(float degrees) {
    float s, c;
    SineCosine(degrees, s, c);
    const float x = m_x, y = m_y;
    m_x = x * c - y * s;
    m_y = x * s + y * c;
}
