#include "engine/network/SentDatagrams.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint64_t kSentMultiplier = 0x9E3779B97F4A7C15ull;

uint64_t SentMix(uint64_t value) {
    value ^= value >> 31;
    value *= kSentMultiplier;
    value ^= value >> 29;
    return value;
}

} // namespace

CSentDatagrams::CSentDatagrams() : m_entries(std::make_unique<SEntry[]>(c_capacity)) {}

uint64_t CSentDatagrams::Digest(const unsigned char* data, size_t length) {
    // Eight bytes a step: a 530-byte frame costs some seventy multiplies, on
    // its way out and again on its way back.
    uint64_t digest = SentMix(length + kSentMultiplier);
    size_t at = 0;
    for (; at + sizeof(uint64_t) <= length; at += sizeof(uint64_t)) {
        uint64_t word = 0;
        std::memcpy(&word, data + at, sizeof word);
        digest = SentMix(digest ^ SentMix(word));
    }
    if (at < length) {
        uint64_t word = 0;
        std::memcpy(&word, data + at, length - at);
        digest = SentMix(digest ^ SentMix(word ^ 0xFFu));
    }
    return digest;
}

void CSentDatagrams::Add(uint64_t digest, uint64_t tick) {
    m_entries[m_count % c_capacity] = {digest, tick};
    ++m_count;
}

void CSentDatagrams::Record(const unsigned char* data, size_t length, uint64_t tick) {
    const uint64_t digest = Digest(data, length);
    std::lock_guard<std::mutex> lock(m_lock);
    Add(digest, tick);
}

void CSentDatagrams::Record(std::span<const CFrameHandOver::SFrame> frames, uint64_t tick) {
    std::lock_guard<std::mutex> lock(m_lock);
    for (const CFrameHandOver::SFrame& frame : frames) {
        Add(Digest(frame.data, frame.length), tick);
    }
}

bool CSentDatagrams::Matches(const unsigned char* data, size_t length, uint64_t tick) {
    const uint64_t digest = Digest(data, length);
    std::lock_guard<std::mutex> lock(m_lock);
    const uint64_t oldest = m_count > c_capacity ? m_count - c_capacity : 0;
    const uint64_t start = std::clamp(m_next, oldest, m_count);
    const auto matches = [&](uint64_t n) {
        const SEntry& entry = m_entries[n % c_capacity];
        return entry.digest == digest && entry.tick <= tick && tick - entry.tick <= c_window_ms;
    };
    // From the expected place to the newest, then back from there while the
    // entries are young enough: another program's datagram searches one
    // second of sends, not the whole memory.
    for (uint64_t n = start; n < m_count; ++n) {
        if (matches(n)) {
            m_next = n + 1;
            return true;
        }
    }
    for (uint64_t n = start; n > oldest; --n) {
        const SEntry& entry = m_entries[(n - 1) % c_capacity];
        if (entry.tick + c_window_ms < tick) {
            break;
        }
        if (matches(n - 1)) {
            m_next = n;
            return true;
        }
    }
    return false;
}
