#pragma once

#include <filesystem>
#include <vector>

class COrvelImage;

// An image's ways to and from files and byte streams, which need the
// picture and compression libraries of this layer.
class COrvelImageFiles {
public:
    // Reads an image file: a name whose extension is "gif" in any case gives
    // its first frame through the program's own reader, any other goes
    // through the system's image loader. A file that is missing, not a plain
    // file, unreadable or larger than the size limit leaves the image as it
    // was; false then. Only the system loader's failures are printed.
    static bool Load(COrvelImage& image, const std::filesystem::path& file);
    // No file format is written; false.
    static bool Save(const COrvelImage& image, const std::filesystem::path& file);

    // The compact byte stream: 1, width and height (low 8 bits each), the
    // code width 16, then the LZW codes of red, green and blue of every
    // pixel. Meant for images of at most 255 by 255.
    static void Save(const COrvelImage& image, std::vector<unsigned char>& stream);
    // Reads what Save writes. A stream shorter than its 4 header bytes or
    // with another leading byte leaves the image as it was; false then.
    // Colour bytes the codes do not reach read as 0; alpha is opaque.
    static bool Load(COrvelImage& image, const std::vector<unsigned char>& stream);
};
