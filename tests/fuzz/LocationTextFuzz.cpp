// Arbitrary bytes as the text typed for the latitude, the longitude and the
// UTC offset on the general options page (CLocationText). Whatever the page's reading
// accepts must be finite and inside the value's range, a UTC offset whole;
// what it refuses leaves the value untouched.

#include "gui/screens/options/LocationText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

struct SFuzzRange {
    CLocationText::TLocation location;
    double minimum;
    double maximum;
    bool whole;
};
constexpr SFuzzRange c_fuzz_ranges[] = {
    {CLocationText::loLatitude, -90.0, 90.0, false},
    {CLocationText::loLongitude, -180.0, 180.0, false},
    {CLocationText::loUtc, -12.0, 14.0, true},
};

[[noreturn]] void LocationFuzzFail(const char* what, unsigned location, double value) {
    std::fprintf(stderr, "%s: location %u gave %g\n", what, location, value);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The dialog's text never holds a NUL; the reading stops at the first.
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const SFuzzRange& range : c_fuzz_ranges) {
        constexpr double c_untouched = 12345.0;
        double value = c_untouched;
        if (!CLocationText::Read(range.location, text, value)) {
            if (value != c_untouched) {
                LocationFuzzFail("refused but changed", range.location, value);
            }
            continue;
        }
        if (!std::isfinite(value) || value < range.minimum || value > range.maximum) {
            LocationFuzzFail("out of range", range.location, value);
        }
        if (range.whole && std::trunc(value) != value) {
            LocationFuzzFail("not whole", range.location, value);
        }
    }
    return 0;
}
