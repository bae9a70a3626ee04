#pragma once

#include "base/OrvelImage.h"

#include <vector>

// A 3 x 2 picture of distinct colours and alphas that the file and surface
// tests write in several formats and expect back.
inline const std::vector<CColour8>& ToolkitSixPixels() {
    static const std::vector<CColour8> pixels = {CColour8(255, 0, 0, 255),  CColour8(0, 255, 0, 128),
                                                 CColour8(0, 0, 255, 0),    CColour8(10, 20, 30, 255),
                                                 CColour8(200, 100, 50, 7), CColour8(1, 2, 3, 4)};
    return pixels;
}

// Row by row; with `opaque` every alpha 255, as formats without alpha give.
inline COrvelImage ToolkitPicture(unsigned width, const std::vector<CColour8>& pixels, bool opaque) {
    COrvelImage image(width, static_cast<unsigned>(pixels.size()) / width, CColour8());
    for (unsigned i = 0; i < pixels.size(); ++i) {
        CColour8 c = pixels[i];
        if (opaque) {
            c.SetAlpha(255);
        }
        image.SetPixel(i, c);
    }
    return image;
}
