#pragma once

#include "base/OrvelImage.h"

// A built frame of the glyph manager's caches with the style it was built in.
struct CGlyphFrame {
    CGlyphFrame(const COrvelImage& image_, bool on_, bool down_) : image(image_), on(on_), down(down_) {}

    COrvelImage image;
    bool on;
    bool down;
};
