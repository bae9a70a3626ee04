#pragma once

#include "base/Colour8.h"
#include "base/OrvelImage.h"

#include <string>

// A glyph a page scaled and tinted once, kept for the next request of the
// same name (as asked, case and all), size and colour.
struct CBufferedGlyph {
    COrvelImage image;
    std::string name;
    CColour8 colour;
};
