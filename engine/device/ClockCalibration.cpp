#include "engine/device/ClockCalibration.h"

#include <cmath>

namespace {

constexpr double kClockCalibrationVennix1Scale = 131071.0;

} // namespace

double CClockCalibration::FromUnsigned(unsigned raw) {
    if (raw == 0) {
        return 0.0;
    }
    const double value = 1.0 / (static_cast<double>(raw & c_magnitude_mask) + 1.0);
    return (raw & c_negative) != 0 ? -value : value;
}

unsigned CClockCalibration::ToUnsigned(double value) {
    if (value == 0.0 || !std::isfinite(value)) {
        return 0;
    }
    const double reciprocal = std::fabs(1.0 / value + 0.5);
    // Checked before the conversion: a huge double has no unsigned value.
    if (!(reciprocal < static_cast<double>(c_magnitude_mask) + 1.0)) {
        return 0;
    }
    const unsigned n = static_cast<unsigned>(reciprocal);
    if (n == 0) {
        return 0;
    }
    return value < 0.0 ? n + c_negative : n;
}

float CClockCalibration::FromUnsignedVennix1(unsigned raw) {
    const float value = static_cast<float>(static_cast<double>(raw & c_magnitude_mask) / kClockCalibrationVennix1Scale);
    return (raw & c_negative) != 0 ? -value : value;
}

std::string CClockCalibration::ToTextVennix1(float value) {
    if (!std::isfinite(value)) {
        return "0";
    }
    // A value beyond 1 has no place in the 17 magnitude bits; it is held there.
    const double magnitude = std::fmin(std::fabs(static_cast<double>(value)) * kClockCalibrationVennix1Scale,
                                       static_cast<double>(c_magnitude_mask));
    unsigned n = static_cast<unsigned>(magnitude);
    if (value < 0.0f) {
        n += c_negative;
    }
    return std::to_string(n);
}

void CClockCalibration::Begin(const CTime& device, const CTime& reference) {
    m_first_device = device;
    m_first_reference = reference;
}

void CClockCalibration::End(const CTime& device, const CTime& reference) {
    m_second_device = device;
    m_second_reference = reference;
}

bool CClockCalibration::GetSpans(double& deviceSpan, double& referenceSpan) const {
    deviceSpan = m_second_device.CastToDouble() - m_first_device.CastToDouble();
    referenceSpan = m_second_reference.CastToDouble() - m_first_reference.CastToDouble();
    return referenceSpan != 0.0;
}
