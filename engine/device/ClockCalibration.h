#pragma once

#include "base/Time.h"

#include <string>

// The clock calibration of the recording devices: the two 32-bit forms the
// devices use and the two-step measurement that recommends a value. A
// measurement pairs the device's time with the reference time twice, some
// time apart; the drift between the two spans gives the recommendation.
class CClockCalibration {
public:
    static constexpr unsigned c_magnitude_mask = 0x1FFFF;
    static constexpr unsigned c_negative = 0x20000;

    // Vennix2 and later: 1 / ((r & 0x1FFFF) + 1), negative with 0x20000; 0 for 0.
    static double FromUnsigned(unsigned raw);
    // The reverse: 0 for 0, for a value that is not finite, and when the
    // rounded reciprocal is 0 or above 0x1FFFF.
    static unsigned ToUnsigned(double value);
    // Vennix1: (r & 0x1FFFF) / 131071, negative with 0x20000.
    static float FromUnsignedVennix1(unsigned raw);
    // Vennix1 text: the integer part of |x| * 131071 in decimal, plus 0x20000
    // for a negative value; "0" for a value that is not finite.
    static std::string ToTextVennix1(float value);

    // The first reference pair; the measurement is under way.
    void Begin(const CTime& device, const CTime& reference);
    // The second pair; the measurement is complete.
    void End(const CTime& device, const CTime& reference);
    // The device-time span D and the reference span R in seconds; false when
    // R is 0, which gives no recommendation.
    bool GetSpans(double& deviceSpan, double& referenceSpan) const;

private:
    CTime m_first_device;
    CTime m_first_reference;
    CTime m_second_device;
    CTime m_second_reference;
};
