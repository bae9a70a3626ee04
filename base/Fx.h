#pragma once

#include "base/Attribute.h"

#include <cstdint>
#include <string>
#include <vector>

class TiXmlElement;
class TiXmlNode;

// The figure or waveform of an FX value; the names are the file vocabulary.
enum TShape : uint32_t {
    shNone = 0,
    shCircle = 1,
    shEight = 2,
    shInfinity = 3,
    shSquare = 4,
    shPan = 5,
    shTilt = 6,
    shRandom = 7,
    shSinus = 8,
    shStep = 9,
    shRamp = 10,
    shInverseRamp = 11,
    shRainbow = 12,
    shUnknown = 13 // no shape has that name; never stored
};

// The value of the FX attributes: which shape runs, at what speed (-1..1, the
// sign is the direction), with what size (0..1) and phase (-1..1 cycles).
class CFx {
public:
    static constexpr double c_half_pi = 1.5707963267948966;
    static constexpr double c_one_and_half_pi = 4.71238898038469;
    static constexpr double c_double_pi = 6.283185307179586;

    CFx() = default;

    TShape GetShape() const { return m_shape; }
    void SetShape(TShape shape) { m_shape = shape; }
    float GetSpeed() const { return m_speed; }
    void SetSpeed(float speed) { m_speed = Clamp(speed, -1.0f, 1.0f); }
    float GetSize() const { return m_size; }
    void SetSize(float size) { m_size = Clamp(size, 0.0f, 1.0f); }
    float GetPhase() const { return m_phase; }
    void SetPhase(float phase) { m_phase = Clamp(phase, -1.0f, 1.0f); }

    bool operator==(const CFx& other) const {
        return m_shape == other.m_shape && m_speed == other.m_speed && m_size == other.m_size &&
               m_phase == other.m_phase;
    }
    bool operator!=(const CFx& other) const { return !(*this == other); }
    bool operator<(const CFx& other) const { return m_shape < other.m_shape; }
    bool operator>(const CFx& other) const { return m_shape > other.m_shape; }

    // Fading and scaling touch the size alone.
    CFx& operator+=(const CFx& other);
    CFx& operator-=(const CFx& other);
    CFx& operator*=(float factor);
    CFx& operator/=(float divisor);

    static std::string ShapeToString(TShape shape);
    static TShape StringToShape(const std::string& name);
    // The shapes the attribute offers, in dialog order; None alone for an
    // attribute that carries no FX.
    static void GetAllowedShapes(TAttribute attribute, std::vector<TShape>& shapes);

    // "shape|speed|size|size|phase"; the reader keeps what it read before the
    // first field that is not a number.
    std::string SaveToString() const;
    void LoadFromString(const std::string& text);

    // Child elements "algorithm", "speed", "size" and "offset".
    void Save(TiXmlElement* element) const;
    void Load(TiXmlNode* node);

    // The angle step in radians for dt seconds: the speed works on an
    // exponential curve, negative runs backwards. The engine's FX runtime
    // (CFxAdmin) advances by it and computes the output.
    double GetTimeDelta(double dt) const;
    // Seconds of one cycle when stepped `hertz` times a second; infinite at
    // speed 0.
    double GetDuration(double hertz) const;

private:
    // Not a number counts as 0.
    static float Clamp(float v, float low, float high) {
        if (v != v) {
            v = 0.0f;
        }
        return v < low ? low : (v > high ? high : v);
    }

    TShape m_shape = shNone;
    float m_speed = 0.0f;
    float m_size = 0.0f;
    float m_phase = 0.0f;
};
