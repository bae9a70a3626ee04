#pragma once

#include "base/OrvelImage.h"

#include <string>
#include <vector>

// Small pictures for the image tests: built from a pixel list, and drawn as
// text so that a table can show the expected shape.

// Row by row; the height follows from the count.
inline COrvelImage ImagePicture(unsigned width, const std::vector<CColour8>& pixels) {
    COrvelImage image(width, static_cast<unsigned>(pixels.size()) / width, CColour8(0u));
    for (unsigned i = 0; i < pixels.size(); ++i) {
        image.SetPixel(i, pixels[i]);
    }
    return image;
}

// '#' where the image holds `ink`, '.' elsewhere, row by row.
inline std::vector<std::string> ImageInk(const CBaseImage& image, const CColour8& ink) {
    std::vector<std::string> rows;
    for (unsigned y = 0; y < image.GetHeight(); ++y) {
        std::string row;
        for (unsigned x = 0; x < image.GetWidth(); ++x) {
            row += image.GetPixel(x, y) == ink ? '#' : '.';
        }
        rows.push_back(row);
    }
    return rows;
}
