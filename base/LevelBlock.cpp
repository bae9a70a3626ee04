#include "base/LevelBlock.h"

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
    const unsigned char* from = bytes.data();
    const unsigned char* marks = from + c_channels;
    for (unsigned w = 0; w < c_words; ++w) {
        uint64_t word = 0;
        for (unsigned k = 8; k-- > 0;) {
            word = word << 8 | marks[w * 8 + k];
        }
        if (word == 0) {
            continue;
        }
        any = true;
        const unsigned first = w * 64;
        // By runs of marked channels: a cycle marks most of them.
        while (word != 0) {
            const auto start = static_cast<unsigned>(__builtin_ctzll(word));
            const uint64_t unmarked = ~(word >> start);
            const unsigned run = unmarked == 0 ? 64 - start : static_cast<unsigned>(__builtin_ctzll(unmarked));
            std::memcpy(levels + first + start, from + first + start, run);
            word = start + run >= 64 ? 0 : word & ~uint64_t{0} << (start + run);
        }
    }
    return true;
}
