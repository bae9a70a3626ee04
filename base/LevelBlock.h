#pragma once

#include <cstdint>
#include <span>

// The levels of one universe that changed during one engine cycle: a mark
// per channel and all 512 levels. It travels to the GUI as one block of 576
// bytes, so that a whole cycle's changes of a universe cost one report: the
// 512 levels, channel 0 first, then the marks, one bit per channel, channel
// 8k + b in bit b of byte 512 + k.
class CLevelBlock {
public:
    static constexpr unsigned c_channels = 512;
    static constexpr unsigned c_mark_bytes = c_channels / 8;
    static constexpr unsigned c_size = c_channels + c_mark_bytes;

    // Nothing marked, every level 0.
    CLevelBlock() = default;

    // Stores the level and marks the channel; 512 and above are ignored.
    // Inline, as Mark: every DMX byte of a cycle passes here.
    void Set(unsigned channel, unsigned char level) {
        if (channel < c_channels) {
            m_levels[channel] = level;
            m_marks[channel / 64] |= uint64_t{1} << (channel % 64);
        }
    }
    void Mark(unsigned channel) {
        if (channel < c_channels) {
            m_marks[channel / 64] |= uint64_t{1} << (channel % 64);
        }
    }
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

    // Writes the block's c_size bytes; false, writing nothing, into room of
    // another size.
    bool Write(std::span<unsigned char> bytes) const;
    // False, leaving the block as it was, for bytes of another count.
    bool Read(std::span<const unsigned char> bytes);
    // The marked channels' levels of a block's bytes into `levels` (512 of
    // them), the others left, without a block in between: a universe mirror
    // that tells nobody stores a whole cycle's levels eight channels at a time.
    // False, storing nothing, for bytes of another count; `any` tells
    // whether a channel was marked.
    static bool StoreMarked(std::span<const unsigned char> bytes, unsigned char* levels, bool& any);

private:
    static constexpr unsigned c_words = c_channels / 64;
    uint64_t m_marks[c_words] = {};
    unsigned char m_levels[c_channels] = {};
};
