#include "base/Fx.h"

#include "app/App.h"
#include "base/Colour8.h"
#include "base/NumberText.h"
#include "base/Tvar.h"
#include "base/Vector.h"
#include "engine/programmer/FxAdmin.h"

#include <tinyxml.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>

namespace {

const char* const c_shape_names[] = {"None",   "Circle", "Eight", "Infinity", "Square",       "Pan",    "Tilt",
                                     "Random", "Sinus",  "Step",  "Ramp",     "Inverse Ramp", "Rainbow"};
constexpr uint32_t c_shape_count = sizeof c_shape_names / sizeof c_shape_names[0];

float LimitSize(float size) {
    return !(size > 0.0f) ? 0.0f : (size > 1.0f ? 1.0f : size);
}

// The speed curve: the angle step grows exponentially with the speed.
constexpr double c_speed_exponent = 7.0;

// A random draw in -1..1 from the process's generator.
double RandomUnit() {
    return 2.0 * static_cast<double>(std::rand()) / 2147483648.0 - 1.0;
}

// The unlucky case of many draws that all leave the square would otherwise
// loop on; a move straight through the centre always fits.
constexpr int c_max_random_draws = 64;

void AddChild(TiXmlElement* element, const char* name, const std::string& text) {
    TiXmlElement* child = new TiXmlElement(name);
    child->LinkEndChild(new TiXmlText(text));
    element->LinkEndChild(child);
}

} // namespace

CFx& CFx::operator+=(const CFx& other) {
    m_size = LimitSize(m_size + other.m_size);
    return *this;
}

CFx& CFx::operator-=(const CFx& other) {
    m_size = LimitSize(m_size - other.m_size);
    return *this;
}

CFx& CFx::operator*=(float factor) {
    m_size = LimitSize(m_size * factor);
    return *this;
}

CFx& CFx::operator/=(float divisor) {
    m_size = LimitSize(m_size / divisor);
    return *this;
}

std::string CFx::ShapeToString(TShape shape) {
    if (shape < c_shape_count) {
        return c_shape_names[shape];
    }
    return shape == shUnknown ? "None" : "";
}

TShape CFx::StringToShape(const std::string& name) {
    for (uint32_t i = 0; i < c_shape_count; ++i) {
        if (tvar::EqualsIC(name, c_shape_names[i])) {
            return static_cast<TShape>(i);
        }
    }
    return shUnknown;
}

void CFx::GetAllowedShapes(TAttribute attribute, std::vector<TShape>& shapes) {
    shapes.clear();
    switch (attribute) {
    case atShape:
        shapes = {shNone, shCircle, shEight, shInfinity, shSquare, shPan, shTilt, shRandom};
        break;
    case atIntensityFx:
    case atIrisFx:
        shapes = {shNone, shSinus, shStep, shRamp, shInverseRamp};
        break;
    case atColourMixFx:
        shapes = {shNone, shRainbow, shRandom};
        break;
    default:
        shapes = {shNone};
        break;
    }
}

double CFx::GetTimeDelta(double dt) const {
    const double delta = std::pow(1.0 + dt, c_speed_exponent * std::fabs(m_speed)) - 1.0;
    return m_speed < 0.0f ? -delta : delta;
}

double CFx::GetDuration() const {
    const double step = std::pow(1.0 + g_delta_time_engine, c_speed_exponent * std::fabs(m_speed)) - 1.0;
    return std::fabs(c_double_pi / (step * g_hertz_engine));
}

void CFx::Calculate(CFxAdmin& admin) const {
    const double a = admin.GetPosition();
    const double t = a / c_double_pi;
    double x = 0.0;
    double y = 0.0;
    CColour8 colour;
    switch (m_shape) {
    case shCircle:
        x = std::sin(a);
        y = std::cos(a);
        break;
    case shEight:
        x = std::sin(2.0 * a);
        y = std::cos(a);
        break;
    case shInfinity:
        x = std::sin(a);
        y = std::cos(2.0 * a);
        break;
    case shSquare:
        // Along the edges from (-1, 1) through (1, 1), (1, -1) and (-1, -1).
        if (a < c_half_pi) {
            x = 2.0 * a / c_half_pi - 1.0;
            y = 1.0;
        } else if (a < std::numbers::pi) {
            x = 1.0;
            y = 1.0 - 2.0 * (a - c_half_pi) / c_half_pi;
        } else if (a < c_one_and_half_pi) {
            x = 1.0 - 2.0 * (a - std::numbers::pi) / c_half_pi;
            y = -1.0;
        } else {
            x = -1.0;
            y = 2.0 * (a - c_one_and_half_pi) / c_half_pi - 1.0;
        }
        break;
    case shPan:
    case shSinus:
        x = std::sin(a);
        break;
    case shTilt:
        y = std::cos(a);
        break;
    case shRandom:
        CalculateRandom(admin, x, y, colour);
        break;
    case shStep:
        x = a < std::numbers::pi ? 1.0 : -1.0;
        break;
    case shRamp:
        x = 2.0 * t - 1.0;
        break;
    case shInverseRamp:
        x = 1.0 - 2.0 * t;
        break;
    case shRainbow:
        colour.SetHSL(t, 1.0, 0.5);
        break;
    default:
        break;
    }

    // A size that is not finite (read from a file) clears like size 0.
    if (m_size == 0.0f || !std::isfinite(m_size)) {
        admin.ClearValue();
        return;
    }
    const double size = m_size;
    switch (admin.GetType()) {
    case arFloat:
        admin.m_value = static_cast<float>(size * x);
        break;
    case arCoordinate:
        admin.m_value = CCoordinate(static_cast<float>(size * x), static_cast<float>(size * y));
        break;
    default:
        admin.m_value = colour.Dim(m_size);
        break;
    }
}

void CFx::CalculateRandom(CFxAdmin& admin, double& x, double& y, CColour8& colour) const {
    if (admin.m_flip_pending) {
        admin.m_flip_pending = false;
        admin.m_start_colour = admin.m_target_colour;
        admin.m_target_colour.GetRandom();
        admin.m_start_point = admin.m_target_point;
        const CVector& start = admin.m_start_point;
        CVector target;
        bool inside = false;
        for (int draw = 0; draw < c_max_random_draws && !inside; ++draw) {
            CVector step(static_cast<float>(RandomUnit()), static_cast<float>(RandomUnit()), 0.0f);
            if (step.Length() == 0.0f) {
                continue;
            }
            target = start + step.Normalize();
            inside = std::fabs(target.GetX()) <= 1.0f && std::fabs(target.GetY()) <= 1.0f;
        }
        if (!inside) {
            CVector towards_centre = -start;
            target = towards_centre.Length() > 0.0f ? start + towards_centre.Normalize() : CVector(0.0f, 1.0f, 0.0f);
        }
        admin.m_target_point = target;
    }

    double f = admin.GetFlipTime() / std::numbers::pi;
    if (!std::isfinite(f)) {
        f = 0.0;
    } else if (f > 1.0) {
        f = std::fmod(f, 1.0);
        f = f == 0.0 ? 1.0 : f;
    } else if (f < 0.0) {
        f = std::fmod(f, 1.0);
        f = f < 0.0 ? f + 1.0 : f;
    }
    const CVector point = admin.m_start_point + (admin.m_target_point - admin.m_start_point) * static_cast<float>(f);
    x = point.GetX();
    y = point.GetY();
    colour = admin.m_start_colour.Interpolate(admin.m_target_colour, static_cast<float>(f));
}

std::string CFx::SaveToString() const {
    std::string text = std::to_string(static_cast<uint32_t>(m_shape));
    for (float value : {m_speed, m_size, m_size, m_phase}) {
        text += '|';
        text += numbertext::FormatFloat(value);
    }
    return text;
}

void CFx::LoadFromString(const std::string& text) {
    if (text.empty()) {
        return;
    }
    *this = CFx();
    std::string_view rest(text);
    for (int field = 0; field < 5; ++field) {
        const size_t bar = rest.find('|');
        const std::string_view piece = rest.substr(0, bar);
        if (field == 0) {
            uint32_t shape = 0;
            if (!numbertext::ParseUnsigned(piece, shape)) {
                return;
            }
            m_shape = static_cast<TShape>(shape);
        } else {
            float value = 0.0f;
            if (!numbertext::ParseFloatOrSpecial(piece, value)) {
                return;
            }
            float& target = field == 1 ? m_speed : (field == 4 ? m_phase : m_size);
            target = value;
        }
        if (bar == std::string_view::npos) {
            return;
        }
        rest.remove_prefix(bar + 1);
    }
}

void CFx::Save(TiXmlElement* element) const {
    if (!element) {
        return;
    }
    AddChild(element, "algorithm", ShapeToString(m_shape));
    AddChild(element, "speed", numbertext::FormatFixed(m_speed, 2));
    AddChild(element, "size", numbertext::FormatFixed(m_size, 2));
    AddChild(element, "offset", numbertext::FormatFixed(m_phase, 5));
}

void CFx::Load(TiXmlNode* node) {
    if (!node) {
        return;
    }
    for (TiXmlElement* child = node->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const char* name = child->Value();
        const char* text = child->GetText();
        if (!name || !text) {
            continue;
        }
        if (std::strcmp(name, "algorithm") == 0 || std::strcmp(name, "shape") == 0) {
            const TShape shape = StringToShape(text);
            if (shape != shUnknown) {
                m_shape = shape;
            }
            continue;
        }
        float* target = nullptr;
        if (std::strcmp(name, "speed") == 0) {
            target = &m_speed;
        } else if (std::strcmp(name, "size") == 0 || std::strcmp(name, "size_x") == 0) {
            target = &m_size;
        } else if (std::strcmp(name, "offset") == 0 || std::strcmp(name, "phase") == 0) {
            target = &m_phase;
        }
        float value = 0.0f;
        if (target && numbertext::ParseFloatOrSpecial(text, value)) {
            *target = value;
        }
    }
}
