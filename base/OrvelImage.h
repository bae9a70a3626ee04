#pragma once

#include "base/BaseImage.h"

#include <filesystem>

// The image value of the program: an RGBA image that owns its pixels. Copies
// are deep; each dimension is limited to c_image_max_size.
class COrvelImage : public CBaseImage {
public:
    static constexpr int c_image_max_size = 5120;

    COrvelImage() = default;
    COrvelImage(unsigned int width, unsigned int height, const CColour8& colour);
    COrvelImage(const COrvelImage& other);
    COrvelImage& operator=(const COrvelImage& other);
    ~COrvelImage() override;

    bool operator==(const COrvelImage& other) const;
    bool operator!=(const COrvelImage& other) const { return !(*this == other); }

    // Width times height.
    unsigned GetSize() const { return static_cast<unsigned>(m_width) * m_height; }

    // A new size; without `discard` the first pixels are kept in buffer order
    // and the rest become opaque black, with it all become transparent black.
    virtual void Resize(unsigned short width, unsigned short height, bool discard);

    // Reads an image file (a GIF gives its first frame). A file that is
    // missing, unreadable or larger than the size limit leaves the image as
    // it was; false then.
    bool Load(const std::filesystem::path& file);

private:
    static uint16_t Limit(unsigned int size) {
        return static_cast<uint16_t>(size > c_image_max_size ? c_image_max_size : size);
    }
};
