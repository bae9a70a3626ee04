/*
 * Measures how well two colours stand apart and finds a text colour that reaches a wanted ratio.
 * Ratio compares the linear light of both; TextOn picks black or white by it, and Readable
 * searches for a small enough mix towards either. Alpha does not enter Ratio; Seen gives the
 * opaque result of laying one colour on another.
 */
#include "base/Contrast.h"

#include <array>
#include <cmath>

namespace {

// Added to both sides of the ratio, it keeps black from dividing by zero: white on black is 1.05 /
// 0.05 = 21.
constexpr double c_contrast_flare = 0.05;
// Halvings of the mixing share; the last share differs by less than a level.
constexpr int c_contrast_steps = 10;

// The linear light of each sRGB level, made once.
const std::array<double, 256>& ContrastLinear() {
    static const std::array<double, 256> linear = [] {
        std::array<double, 256> table{};
        for (unsigned level = 0; level < table.size(); ++level) {
            const double c = level / 255.0;
            table[level] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return linear;
}

CColour8 ContrastMixed(const CColour8& colour, const CColour8& towards, float share) {
    return colour.InterpolateKeepAlpha(towards, share);
}

// The least share of `towards` in the colour that reaches the ratio; above 1
// when even `towards` itself does not.
float ContrastShare(const CColour8& colour, const CColour8& towards, const CColour8& background, double ratio) {
    if (CContrast::Ratio(towards, background) < ratio) {
        // Marks the ratio as out of reach: Readable tests for a share above 1, and this loses the
        // comparison with a reachable one.
        return 2.0f;
    }
    float low = 0.0f;
    float high = 1.0f;
    // high reaches the ratio throughout, beginning with the test above, so it is the one to
    // return. Readable has ruled out share 0, so the ratio is crossed once along the mix.
    for (int step = 0; step < c_contrast_steps; ++step) {
        const float middle = (low + high) / 2.0f;
        if (CContrast::Ratio(ContrastMixed(colour, towards, middle), background) >= ratio) {
            high = middle;
        } else {
            low = middle;
        }
    }
    return high;
}

} // namespace

double CContrast::RelativeLuminance(const CColour8& colour) {
    const std::array<double, 256>& linear = ContrastLinear();
    return 0.2126 * linear[colour.GetRed()] + 0.7152 * linear[colour.GetGreen()] + 0.0722 * linear[colour.GetBlue()];
}

double CContrast::Ratio(const CColour8& a, const CColour8& b) {
    const double first = RelativeLuminance(a) + c_contrast_flare;
    const double second = RelativeLuminance(b) + c_contrast_flare;
    return first > second ? first / second : second / first;
}

// Alpha 0 in top gives under and 255 gives top, both made opaque.
CColour8 CContrast::Seen(const CColour8& top, const CColour8& under) {
    CColour8 opaque = top;
    opaque.SetAlpha(255);
    CColour8 seen = under;
    seen.SetAlpha(255);
    return seen.Interpolate(opaque, static_cast<float>(top.GetAlpha()) / 255.0f);
}

CColour8 CContrast::TextOn(const CColour8& background) {
    const CColour8 black(0, 0, 0, 255);
    const CColour8 white(255, 255, 255, 255);
    // On grey 128 black reaches about 5.3 and white just under 4, so black is taken; a tie also
    // goes to black.
    return Ratio(black, background) >= Ratio(white, background) ? black : white;
}

CColour8 CContrast::Readable(const CColour8& colour, const CColour8& background, double ratio) {
    if (Ratio(colour, background) >= ratio) {
        return colour;
    }
    // Both ends carry the colour's alpha, so it survives even a share of 1.
    const CColour8 black(0, 0, 0, colour.GetAlpha());
    const CColour8 white(255, 255, 255, colour.GetAlpha());
    const float lighter = ContrastShare(colour, white, background, ratio);
    const float darker = ContrastShare(colour, black, background, ratio);
    if (lighter > 1.0f && darker > 1.0f) {
        // No mix reaches it: the stronger of the two ends.
        return Ratio(white, background) >= Ratio(black, background) ? white : black;
    }
    return lighter <= darker ? ContrastMixed(colour, white, lighter) : ContrastMixed(colour, black, darker);
}
