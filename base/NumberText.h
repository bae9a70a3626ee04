#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Numbers in the texts of files and commands: always the C locale's notation,
// whatever locale the process runs in.
namespace numbertext {

// "%.9g": enough digits for a float to read back exactly; "nan" and "inf"
// carry a leading "-" when the sign is negative.
std::string FormatFloat(float value);
// "%.*f" with the given number of decimals.
std::string FormatFixed(double value, int decimals);

// The whole text is an optional sign, digits with an optional point and an
// optional exponent; false (value untouched) otherwise or when out of range.
bool ParseFloat(std::string_view text, float& value);
// As ParseFloat, and also "nan", "inf" and "infinity" in any case.
bool ParseFloatOrSpecial(std::string_view text, float& value);
// The whole text is an optional sign and decimal digits below 2^32; "-"
// negates modulo 2^32.
bool ParseUnsigned(std::string_view text, uint32_t& value);

// Reads a float at the start of `text` the way "%f" scans: white space, then
// the longest number. Returns the position behind it, or null when none is
// there or it lies beyond the float range.
const char* ScanFloat(const char* text, float& value);

} // namespace numbertext
