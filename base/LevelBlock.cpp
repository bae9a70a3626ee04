#include "base/LevelBlock.h"

#include "base/OrvelImage.h"

void CLevelBlock::Set(unsigned channel, unsigned char level) {
    if (channel >= c_channels) {
        return;
    }
    m_levels[channel] = level;
    Mark(channel);
}

void CLevelBlock::Mark(unsigned channel) {
    if (channel < c_channels) {
        m_marks[channel / 64] |= uint64_t{1} << (channel % 64);
    }
}

bool CLevelBlock::IsMarked(unsigned channel) const {
    return channel < c_channels && (m_marks[channel / 64] >> (channel % 64) & 1u) != 0;
}

bool CLevelBlock::AnyMarked() const {
    uint64_t any = 0;
    for (const uint64_t word : m_marks) {
        any |= word;
    }
    return any != 0;
}

void CLevelBlock::ClearMarks() {
    for (uint64_t& word : m_marks) {
        word = 0;
    }
}

void CLevelBlock::ToImage(COrvelImage& image) const {
    if (image.GetWidth() != c_width || image.GetHeight() != 1 || image.GetData() == nullptr) {
        image = COrvelImage(c_width, 1, CColour8(0u));
    }
    CColour8* row = image.GetPixelRow(0);
    if (row == nullptr) {
        return;
    }
    for (unsigned x = 0; x < c_level_pixels; ++x) {
        const unsigned char* four = m_levels + 4 * x;
        row[x] = CColour8(four[0], four[1], four[2], four[3]);
    }
    for (unsigned k = 0; k < c_mark_pixels; ++k) {
        const auto bits = static_cast<uint32_t>(m_marks[k / 2] >> (k % 2 * 32));
        row[c_level_pixels + k] =
            CColour8(static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                     static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24));
    }
}

bool CLevelBlock::FromImage(const COrvelImage& image) {
    const CColour8* row = image.GetHeight() == 1 && image.GetWidth() == c_width ? image.GetPixelRow(0) : nullptr;
    if (row == nullptr) {
        return false;
    }
    for (unsigned x = 0; x < c_level_pixels; ++x) {
        const CColour8 pixel = row[x];
        m_levels[4 * x] = pixel.GetRed();
        m_levels[4 * x + 1] = pixel.GetGreen();
        m_levels[4 * x + 2] = pixel.GetBlue();
        m_levels[4 * x + 3] = pixel.GetAlpha();
    }
    ClearMarks();
    for (unsigned k = 0; k < c_mark_pixels; ++k) {
        const CColour8 pixel = row[c_level_pixels + k];
        const uint64_t bits = static_cast<uint64_t>(pixel.GetRed()) | static_cast<uint64_t>(pixel.GetGreen()) << 8 |
                              static_cast<uint64_t>(pixel.GetBlue()) << 16 |
                              static_cast<uint64_t>(pixel.GetAlpha()) << 24;
        m_marks[k / 2] |= bits << (k % 2 * 32);
    }
    return true;
}
