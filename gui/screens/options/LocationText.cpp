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

// The leading whole number; false without digits or beyond a long. `end`
// receives the position behind it.
bool LocationWhole(const char* text, double& read, const char*& end) {
    char* stop = nullptr;
    errno = 0;
    const long whole = std::strtol(text, &stop, 10);
    if (stop == text || errno == ERANGE) {
        return false;
    }
    read = static_cast<double>(whole);
    end = stop;
    return true;
}

// The leading number; false without one or beyond the float range.
bool LocationFraction(const char* text, double& read, const char*& end) {
    float value = 0.0f;
    const char* stop = numbertext::ScanFloat(text, value);
    if (stop == nullptr) {
        return false;
    }
    read = static_cast<double>(value);
    end = stop;
    return true;
}

// Read's work; `end` receives where the number ended.
bool LocationRead(CLocationText::TLocation location, const std::string& text, double& value, const char*& end) {
    if (location > CLocationText::loUtc) {
        return false;
    }
    const SLocationRange& range = c_location_ranges[location];
    double read = 0.0;
    const bool number =
        range.whole ? LocationWhole(text.c_str(), read, end) : LocationFraction(text.c_str(), read, end);
    if (!number || !std::isfinite(read) || read < range.minimum || read > range.maximum) {
        return false;
    }
    value = read;
    return true;
}

} // namespace

bool CLocationText::Read(TLocation location, const std::string& text, double& value) {
    const char* end = nullptr;
    return LocationRead(location, text, value, end);
}

bool CLocationText::Takes(TLocation location, const std::string& text) {
    double value = 0.0;
    const char* end = nullptr;
    return LocationRead(location, text, value, end) && end == text.c_str() + text.size();
}
