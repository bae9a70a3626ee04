#include "base/Fx.h"

#include "base/NumberText.h"
#include "base/Tvar.h"

#include <tinyxml.h>

#include <cmath>
#include <cstring>

namespace {

const char* const c_shape_names[] = {"None",   "Circle", "Eight", "Infinity", "Square",       "Pan",    "Tilt",
                                     "Random", "Sinus",  "Step",  "Ramp",     "Inverse Ramp", "Rainbow"};
constexpr uint32_t c_shape_count = sizeof c_shape_names / sizeof c_shape_names[0];

// The speed curve: the angle step grows exponentially with the speed.
constexpr double c_speed_exponent = 7.0;

float LimitSize(float size) {
    return !(size > 0.0f) ? 0.0f : (size > 1.0f ? 1.0f : size);
}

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

double CFx::GetTimeDelta(double dt) const {
    const double delta = std::pow(1.0 + dt, c_speed_exponent * std::fabs(m_speed)) - 1.0;
    return m_speed < 0.0f ? -delta : delta;
}

double CFx::GetDuration(double hertz) const {
    return std::fabs(c_double_pi / (GetTimeDelta(1.0 / hertz) * hertz));
}
