/*
 * Turns a colour image into the data and mask planes of a two-colour pointer. The constructor
 * fixes the size, scales the image, then calls Alloc before Convert, because SetData writes into
 * planes that must already have their full size. Create hands the finished planes to the cursor
 * manager's backend and can be called repeatedly.
 */
#include "gui/toolkit/CostumCursor.h"

#include "base/OrvelImage.h"
#include "gui/toolkit/CursorManager.h"

#include <algorithm>

CCostumCursor::CCostumCursor(const COrvelImage& image, unsigned long width, unsigned long height) {
    // Rows are packed in whole bytes, so a width of 30 becomes 24.
    m_width = std::min<unsigned long>(width, image.GetWidth()) / 8 * 8;
    m_height = std::min<unsigned long>(height, image.GetHeight());
    // The stretched copy replaces every pixel, alpha included, so the black
    // fill only shows where the image gives nothing.
    COrvelImage scaled(static_cast<unsigned>(m_width), static_cast<unsigned>(m_height), CColour8(0, 0, 0, 255));
    if (m_width > 0 && m_height > 0) {
        scaled.StretchDraw(image, true);
    }
    Alloc();
    Convert(scaled);
}

void CCostumCursor::Alloc() {
    const size_t bytes = m_width / 8 * m_height;
    m_data.assign(bytes, 0);
    m_mask.assign(bytes, 0);
}

void CCostumCursor::Convert(const COrvelImage& image) {
    const unsigned width = std::min<unsigned>(static_cast<unsigned>(m_width), image.GetWidth());
    const unsigned height = std::min<unsigned>(static_cast<unsigned>(m_height), image.GetHeight());
    for (unsigned y = 0; y < height; ++y) {
        const CColour8* row = image.GetPixelRow(y);
        for (unsigned x = 0; x < width; ++x) {
            const CColour8 pixel = row[x];
            const unsigned sum = unsigned{pixel.GetRed()} + pixel.GetGreen() + pixel.GetBlue();
            SetData(pixel.GetAlpha() == 0, sum <= c_black_sum, x, y);
        }
    }
}

// Bits are only ever set here, so converting a second image needs Alloc first to clear the old
// ones.
void CCostumCursor::SetData(bool transparent, bool black, unsigned x, unsigned y) {
    if (transparent || x >= m_width || y >= m_height) {
        return;
    }
    // With a width of 32, pixel x = 10, y = 2 lies in byte 2 * 4 + 1 = 9, under bit 0x80 >> 2 =
    // 0x20.
    const size_t index = y * (m_width / 8) + x / 8;
    const auto bit = static_cast<uint8_t>(0x80u >> (x % 8));
    m_mask[index] |= bit;
    if (black) {
        m_data[index] |= bit;
    }
}

bool CCostumCursor::Bit(const std::vector<uint8_t>& plane, unsigned x, unsigned y) const {
    if (x >= m_width || y >= m_height) {
        return false;
    }
    return (plane[y * (m_width / 8) + x / 8] & (0x80u >> (x % 8))) != 0;
}

SDL_Cursor* CCostumCursor::Create() const {
    // A width or height of 0 leaves both planes empty.
    if (m_data.empty() || m_mask.empty()) {
        return nullptr;
    }
    return CCursorManager::i_backend.create(m_data.data(), m_mask.data(), static_cast<int>(m_width),
                                            static_cast<int>(m_height), 0, 0);
}
