#pragma once

#include <cstdint>
#include <string>

// An amount of money held as a whole number of ten-thousandths.
class CMoney {
public:
    CMoney() = default;
    CMoney(const CMoney&) = default;
    CMoney& operator=(const CMoney&) = default;
    // Rounded to thousandths.
    CMoney(double amount);

    operator double() const { return static_cast<double>(m_count) / 10000.0; }

    CMoney& operator+=(const CMoney& other);
    CMoney& operator*=(double factor);
    CMoney& operator/=(int divisor);

    // Rounded to cents.
    operator std::string() const;
    // Cents, or thousandths when the amount is not a whole number of cents.
    std::string GetStringAccurate() const;

private:
    int64_t m_count = 0;
};

CMoney operator+(const CMoney& a, const CMoney& b);
