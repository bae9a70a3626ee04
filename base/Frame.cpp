#include "base/Frame.h"

#include <cstdio>

bool CFrame::operator==(const CFrame& other) const {
    for (int i = 0; i < c_count; ++i) {
        if (m_values[i] != other.m_values[i]) {
            return false;
        }
    }
    return true;
}

float CFrame::Sum() const {
    float sum = 0.0f;
    for (float value : m_values) {
        sum += value;
    }
    return sum;
}

CFrame& CFrame::operator+=(const CFrame& other) {
    for (int i = 0; i < c_count; ++i) {
        m_values[i] = Limit(m_values[i] + other.m_values[i]);
    }
    return *this;
}

CFrame& CFrame::operator-=(const CFrame& other) {
    for (int i = 0; i < c_count; ++i) {
        m_values[i] = Limit(m_values[i] - other.m_values[i]);
    }
    return *this;
}

CFrame& CFrame::operator*=(float factor) {
    for (float& value : m_values) {
        value = Limit(value * factor);
    }
    return *this;
}

CFrame& CFrame::operator/=(float divisor) {
    for (float& value : m_values) {
        if (divisor == 0.0f) {
            // What the limited quotient tends to: positive values saturate.
            value = value > 0.0f ? 1.0f : 0.0f;
        } else {
            value = Limit(value / divisor);
        }
    }
    return *this;
}

std::string CFrame::GetString() const {
    std::string text;
    char buffer[32];
    for (int i = 0; i < c_count; ++i) {
        std::snprintf(buffer, sizeof buffer, "%.9g", static_cast<double>(m_values[i]));
        if (i > 0) {
            text += ' ';
        }
        text += buffer;
    }
    return text;
}

int CFrame::Load(const std::string& text) {
    float* v = m_values;
    return std::sscanf(text.c_str(), "%f %f %f %f %f %f %f %f %f", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6],
                       &v[7], &v[8]);
}
