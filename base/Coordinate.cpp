/*
 * Writes a coordinate as text with four decimals, so 0.5 and -1 give "0.5000 -1.0000". The stream
 * forms go through the string Print, which keeps the format in one place.
 */
#include "base/Coordinate.h"

#include <cstdio>
#include <ostream>

void CCoordinate::Print(std::string& out) const {
    // Room for any float: "%f" of the largest is 47 characters.
    char buffer[112];
    std::snprintf(buffer, sizeof buffer, "%0.04f %0.04f", static_cast<double>(m_x), static_cast<double>(m_y));
    out = buffer;
}

void CCoordinate::Print(std::ostream& out) const {
    std::string text;
    Print(text);
    out << text;
}

std::ostream& operator<<(std::ostream& out, const CCoordinate& c) {
    c.Print(out);
    return out;
}

std::string& operator<<(std::string& out, const CCoordinate& c) {
    c.Print(out);
    return out;
}
