#include "base/LevelBlock.h"

#include <array>
#include <cstring>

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

bool CLevelBlock::Write(std::span<unsigned char> bytes) const {
    if (bytes.size() != c_size) {
        return false;
    }
    std::memcpy(bytes.data(), m_levels, c_channels);
    unsigned char* marks = bytes.data() + c_channels;
    for (unsigned k = 0; k < c_mark_bytes; ++k) {
        marks[k] = static_cast<unsigned char>(m_marks[k / 8] >> (k % 8 * 8));
    }
    return true;
}

bool CLevelBlock::Read(std::span<const unsigned char> bytes) {
    if (bytes.size() != c_size) {
        return false;
    }
    std::memcpy(m_levels, bytes.data(), c_channels);
    const unsigned char* marks = bytes.data() + c_channels;
    for (unsigned w = 0; w < c_words; ++w) {
        uint64_t word = 0;
        for (unsigned k = 8; k-- > 0;) {
            word = word << 8 | marks[w * 8 + k];
        }
        m_marks[w] = word;
    }
    return true;
}

bool CLevelBlock::StoreMarked(std::span<const unsigned char> bytes, unsigned char* levels, bool& any) {
    any = false;
    if (bytes.size() != c_size) {
        return false;
    }
    // Each mark byte as the byte mask of its eight channels: a cycle marks
    // channels in short runs (a colour cell's unchanged channel between
    // changed ones), which one copy per run paid a call each for.
    static constexpr auto c_masks = [] {
        std::array<std::array<unsigned char, 8>, 256> masks{};
        for (unsigned m = 0; m < 256; ++m) {
            for (unsigned b = 0; b < 8; ++b) {
                masks[m][b] = (m >> b & 1u) != 0 ? 0xFF : 0x00;
            }
        }
        return masks;
    }();
    const unsigned char* from = bytes.data();
    const unsigned char* marks = from + c_channels;
    unsigned char seen = 0;
    for (unsigned k = 0; k < c_mark_bytes; ++k) {
        const unsigned char mark = marks[k];
        seen = static_cast<unsigned char>(seen | mark);
        if (mark == 0) {
            continue;
        }
        uint64_t mask = 0;
        uint64_t source = 0;
        uint64_t target = 0;
        std::memcpy(&mask, c_masks[mark].data(), sizeof mask);
        std::memcpy(&source, from + 8 * k, sizeof source);
        std::memcpy(&target, levels + 8 * k, sizeof target);
        target = (target & ~mask) | (source & mask);
        std::memcpy(levels + 8 * k, &target, sizeof target);
    }
    any = seen != 0;
    return true;
}
