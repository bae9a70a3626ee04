#include "base/Money.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr double c_two_to_63 = 9223372036854775808.0;

// Truncates toward zero, limited to the 64-bit range; NaN gives 0.
int64_t ToCount(double value) {
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= c_two_to_63) {
        return std::numeric_limits<int64_t>::max();
    }
    if (value < -c_two_to_63) {
        return std::numeric_limits<int64_t>::min();
    }
    return static_cast<int64_t>(value);
}

std::string Format(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

} // namespace

CMoney::CMoney(double amount) {
    // Halves away from zero: adding the half thousandth to a negative amount
    // as well would make -1 read as -0.999. Thousandths beyond the 32-bit
    // range are limited to it.
    double thousandths = std::trunc((amount < 0.0 ? amount - 0.0005 : amount + 0.0005) * 1000.0);
    if (std::isnan(thousandths)) {
        thousandths = 0.0;
    } else if (thousandths > std::numeric_limits<int32_t>::max()) {
        thousandths = std::numeric_limits<int32_t>::max();
    } else if (thousandths < std::numeric_limits<int32_t>::min()) {
        thousandths = std::numeric_limits<int32_t>::min();
    }
    m_count = 10 * static_cast<int64_t>(static_cast<int32_t>(thousandths));
}

CMoney& CMoney::operator+=(const CMoney& other) {
    const int64_t addend = other.m_count; // other may be *this
    if (__builtin_add_overflow(m_count, addend, &m_count)) {
        m_count = addend > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    return *this;
}

CMoney operator+(const CMoney& a, const CMoney& b) {
    CMoney sum = a;
    sum += b;
    return sum;
}

CMoney& CMoney::operator*=(double factor) {
    m_count = ToCount(static_cast<double>(m_count) * factor);
    return *this;
}

CMoney& CMoney::operator/=(int divisor) {
    if (divisor == 0) {
        m_count = 0;
    } else if (divisor == -1 && m_count == std::numeric_limits<int64_t>::min()) {
        m_count = std::numeric_limits<int64_t>::max();
    } else {
        m_count /= divisor;
    }
    return *this;
}

CMoney::operator std::string() const {
    double cents = static_cast<double>(m_count) / 100.0;
    // Halves away from zero; a small negative amount stays "-0.00".
    cents = cents >= 0.0 ? std::floor(cents + 0.5) : std::ceil(cents - 0.5);
    return Format("%0.2f", cents / 100.0);
}

std::string CMoney::GetStringAccurate() const {
    if (m_count % 100 == 0) {
        return *this;
    }
    return Format("%0.3f", static_cast<double>(m_count) / 10000.0);
}
