#pragma once

#include <string>

// How the general options read the text typed for a place of the
// astronomic clock: the leading number, the way the dialog's text was always
// read ("52.3abc" is 52.3, "5.5" a UTC offset of 5), but only a finite value
// inside its range counts. Kept apart so that the fuzz target runs it alone.
class CLocationText {
public:
    // What the text is for.
    enum TLocation : unsigned { loLatitude = 0, loLongitude = 1, loUtc = 2 };

    // A latitude in -90...90 or a longitude in -180...180 degrees, read in
    // the C locale's notation; a UTC offset of whole hours in -12...+14, a
    // fraction cut off. No number, an overflow, NaN, infinity or a value out
    // of range give false and leave `value` alone.
    static bool Read(TLocation location, const std::string& text, double& value);
    // What the dialog takes: a text Read accepts that is the number and
    // nothing after it, so that "52.3abc" or a UTC offset of "5.5" is
    // refused rather than read as 52.3 or 5.
    static bool Takes(TLocation location, const std::string& text);
};
