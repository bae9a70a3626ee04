#pragma once

#include <cstdint>

class COrvelImage;

// The levels of one universe that changed during one engine cycle: a mark
// per channel and all 512 levels. It travels to the GUI as one image of
// 144 by 1 pixels, so that a whole cycle's changes of a universe cost one
// report: pixels 0 to 127 hold the levels four to a pixel (channel 4x in
// red, then green, blue and alpha), pixels 128 to 143 the marks, one bit per
// channel, channel 32k + b in bit b of pixel 128 + k's packed value (red is
// the low byte).
class CLevelBlock {
public:
    static constexpr unsigned c_channels = 512;
    static constexpr unsigned c_level_pixels = c_channels / 4;
    static constexpr unsigned c_mark_pixels = c_channels / 32;
    static constexpr unsigned c_width = c_level_pixels + c_mark_pixels;

    // Nothing marked, every level 0.
    CLevelBlock() = default;

    // Stores the level and marks the channel; 512 and above are ignored.
    void Set(unsigned channel, unsigned char level);
    void Mark(unsigned channel);
    bool IsMarked(unsigned channel) const;
    bool AnyMarked() const;
    void ClearMarks();
    unsigned char GetLevel(unsigned channel) const { return channel < c_channels ? m_levels[channel] : 0; }
    const unsigned char* GetLevels() const { return m_levels; }
    unsigned char* GetLevels() { return m_levels; }

    // Calls visit(channel) for every marked channel in rising order.
    template <class TVisit> void ForEachMarked(TVisit&& visit) const {
        for (unsigned w = 0; w < c_words; ++w) {
            uint64_t bits = m_marks[w];
            while (bits != 0) {
                visit(w * 64 + static_cast<unsigned>(__builtin_ctzll(bits)));
                bits &= bits - 1;
            }
        }
    }

    // Writes the block into the image; an image already of this size keeps
    // its buffer, so a reused image is filled without allocating.
    void ToImage(COrvelImage& image) const;
    // False, leaving the block as it was, for an image of another size.
    bool FromImage(const COrvelImage& image);

private:
    static constexpr unsigned c_words = c_channels / 64;
    uint64_t m_marks[c_words] = {};
    unsigned char m_levels[c_channels] = {};
};
