#pragma once

#include "base/Colour8.h"

// How well text stands out from what it is drawn on: the ratio of the two
// colours' relative luminances (sRGB, each plus 0.05), from 1 for equal
// colours to 21 for black on white. Alpha plays no part. Any thread.
class CContrast {
public:
    // The least ratio the screens keep between text and its background.
    static constexpr double c_least_text_ratio = 3.0;

    // 0 for black to 1 for white.
    static double RelativeLuminance(const CColour8& colour);
    // At least 1, whichever colour is the lighter.
    static double Ratio(const CColour8& a, const CColour8& b);
    // What shows where a partly transparent colour lies over an opaque one:
    // the backgrounds the ratio is taken against. Opaque.
    static CColour8 Seen(const CColour8& top, const CColour8& under);
    // Black or white, whichever stands out more: text on a colour the user
    // or the show chose.
    static CColour8 TextOn(const CColour8& background);
    // The colour itself when it reaches the ratio against the background,
    // else the colour mixed towards white or black, whichever needs the
    // smaller share, by the least share that reaches it: a fixed colour
    // changed no more than readability asks. Keeps the colour's alpha.
    static CColour8 Readable(const CColour8& colour, const CColour8& background, double ratio = c_least_text_ratio);
};
