#include "gui/screens/options/LocationText.h"

#include "base/NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// One row per value, in the order of TLocation.
struct SLocationRange {
    double minimum;
    double maximum;
    bool whole;
};
constexpr SLocationRange c_location_ranges[] = {
    {-90.0, 90.0, false},
    {-180.0, 180.0, false},
    {-12.0, 14.0, true},
};

// The leading whole number; false without digits or beyond a long.
bool LocationWhole(const char* text, double& read) {
    char* end = nullptr;
    errno = 0;
    const long whole = std::strtol(text, &end, 10);
    if (end == text || errno == ERANGE) {
        return false;
    }
    read = static_cast<double>(whole);
    return true;
}

// The leading number; false without one or beyond the float range.
bool LocationFraction(const char* text, double& read) {
    float value = 0.0f;
    if (numbertext::ScanFloat(text, value) == nullptr) {
        return false;
    }
    read = static_cast<double>(value);
    return true;
}

} // namespace

bool CLocationText::Read(TLocation location, const std::string& text, double& value) {
    if (location > loUtc) {
        return false;
    }
    const SLocationRange& range = c_location_ranges[location];
    double read = 0.0;
    const bool number = range.whole ? LocationWhole(text.c_str(), read) : LocationFraction(text.c_str(), read);
    if (!number || !std::isfinite(read) || read < range.minimum || read > range.maximum) {
        return false;
    }
    value = read;
    return true;
}
