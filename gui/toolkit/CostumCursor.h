#pragma once

#include <cstdint>
#include <vector>

class COrvelImage;
struct SDL_Cursor;

// A skin image as the two bit planes of a two-colour pointer: one bit per
// pixel, most significant first, rows of width / 8 bytes. A pixel is black
// with both bits, white with only the mask bit, transparent with neither.
class CCostumCursor {
public:
    // The image stretched to at most width by height pixels, the width
    // rounded down to a multiple of 8 (so an image narrower than 8 gives
    // width 0 and no pointer).
    CCostumCursor(const COrvelImage& image, unsigned long width, unsigned long height);

    // Both planes for the current size, cleared.
    void Alloc();
    // Sets the bits from an image of at least width by height pixels: any
    // alpha above 0 is visible, a red + green + blue of at most 380 is black.
    void Convert(const COrvelImage& image);
    // Nothing for a transparent pixel; else its mask bit and, when black,
    // its data bit.
    void SetData(bool transparent, bool black, unsigned x, unsigned y);
    // A pointer with its hot spot at the top-left pixel, owned by the
    // caller; null when there are no planes or the backend refuses.
    SDL_Cursor* Create() const;

    unsigned long GetWidth() const { return m_width; }
    unsigned long GetHeight() const { return m_height; }
    const std::vector<uint8_t>& GetData() const { return m_data; }
    const std::vector<uint8_t>& GetMask() const { return m_mask; }
    // False outside the bitmap.
    bool IsVisible(unsigned x, unsigned y) const { return Bit(m_mask, x, y); }
    bool IsBlack(unsigned x, unsigned y) const { return Bit(m_data, x, y); }

    // The highest red + green + blue that still counts as black.
    static constexpr unsigned c_black_sum = 380;

private:
    bool Bit(const std::vector<uint8_t>& plane, unsigned x, unsigned y) const;

    std::vector<uint8_t> m_data;
    std::vector<uint8_t> m_mask;
    unsigned long m_width = 0;
    unsigned long m_height = 0;
};
