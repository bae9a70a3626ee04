#include "base/sha1.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

static_assert(sizeof(unsigned) == 4, "SHA-1 works on 32-bit words");

namespace {

inline unsigned RotateLeft(unsigned value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

SHA1::SHA1() {
    Reset();
}

void SHA1::Reset() {
    m_h[0] = 0x67452301u;
    m_h[1] = 0xEFCDAB89u;
    m_h[2] = 0x98BADCFEu;
    m_h[3] = 0x10325476u;
    m_h[4] = 0xC3D2E1F0u;
    m_length_low = 0;
    m_length_high = 0;
    for (unsigned char& byte : m_block) {
        byte = 0;
    }
    m_block_index = 0;
    m_computed = false;
    m_corrupted = false;
}

void SHA1::Input(const unsigned char* data, unsigned length) {
    if (length == 0 || data == nullptr) {
        return;
    }
    if (m_computed || m_corrupted) {
        m_corrupted = true;
        return;
    }
    const uint64_t bits = (static_cast<uint64_t>(m_length_high) << 32 | m_length_low);
    const uint64_t added = static_cast<uint64_t>(length) * 8;
    if (bits + added < bits) {
        m_corrupted = true;
        return;
    }
    m_length_low = static_cast<unsigned>(bits + added);
    m_length_high = static_cast<unsigned>((bits + added) >> 32);
    while (length > 0) {
        const unsigned room = 64 - static_cast<unsigned>(m_block_index);
        const unsigned n = length < room ? length : room;
        std::memcpy(m_block + m_block_index, data, n);
        m_block_index += static_cast<int>(n);
        data += n;
        length -= n;
        if (m_block_index == 64) {
            ProcessBlock();
        }
    }
}

void SHA1::Input(const char* data, unsigned length) {
    Input(reinterpret_cast<const unsigned char*>(data), length);
}

void SHA1::Input(unsigned char byte) {
    Input(&byte, 1);
}

void SHA1::Input(char byte) {
    Input(reinterpret_cast<const unsigned char*>(&byte), 1);
}

SHA1& SHA1::operator<<(const char* text) {
    return *this << reinterpret_cast<const unsigned char*>(text);
}

SHA1& SHA1::operator<<(const unsigned char* text) {
    if (text == nullptr) {
        return *this;
    }
    const std::size_t length = std::strlen(reinterpret_cast<const char*>(text));
    // Longer than an input call takes: feed it in pieces.
    for (std::size_t at = 0; at < length;) {
        const unsigned n = static_cast<unsigned>(std::min<std::size_t>(length - at, 0x40000000u));
        Input(text + at, n);
        at += n;
    }
    return *this;
}

SHA1& SHA1::operator<<(char byte) {
    Input(byte);
    return *this;
}

SHA1& SHA1::operator<<(unsigned char byte) {
    Input(byte);
    return *this;
}

bool SHA1::Result(unsigned* words) {
    if (m_corrupted || words == nullptr) {
        return false;
    }
    if (!m_computed) {
        PadMessage();
        m_computed = true;
    }
    for (int i = 0; i < 5; ++i) {
        words[i] = m_h[i];
    }
    return true;
}

// The 80 rounds in groups of five, each group with the roles of the five
// working words turned once round, so that no word is copied: the digests
// of the GUI's mirrors and the engine's objects spend most of their time
// here.
namespace {

struct SSha1Choose {
    static unsigned F(unsigned b, unsigned c, unsigned d) { return d ^ (b & (c ^ d)); }
    static constexpr unsigned c_k = 0x5A827999u;
};
struct SSha1Parity1 {
    static unsigned F(unsigned b, unsigned c, unsigned d) { return b ^ c ^ d; }
    static constexpr unsigned c_k = 0x6ED9EBA1u;
};
struct SSha1Majority {
    static unsigned F(unsigned b, unsigned c, unsigned d) { return (b & c) | (d & (b | c)); }
    static constexpr unsigned c_k = 0x8F1BBCDCu;
};
struct SSha1Parity2 {
    static unsigned F(unsigned b, unsigned c, unsigned d) { return b ^ c ^ d; }
    static constexpr unsigned c_k = 0xCA62C1D6u;
};

template <class TRound> inline void Sha1Step(unsigned a, unsigned& b, unsigned c, unsigned d, unsigned& e, unsigned w) {
    e += RotateLeft(a, 5) + TRound::F(b, c, d) + TRound::c_k + w;
    b = RotateLeft(b, 30);
}

// Word t of the schedule, kept in a ring of sixteen.
inline unsigned Sha1Word(unsigned* w, int t) {
    if (t >= 16) {
        w[t & 15] = RotateLeft(w[(t + 13) & 15] ^ w[(t + 8) & 15] ^ w[(t + 2) & 15] ^ w[t & 15], 1);
    }
    return w[t & 15];
}

// Rounds first to first + 19.
template <class TRound>
inline void Sha1Rounds(unsigned* w, int first, unsigned& a, unsigned& b, unsigned& c, unsigned& d, unsigned& e) {
    for (int t = first; t < first + 20; t += 5) {
        Sha1Step<TRound>(a, b, c, d, e, Sha1Word(w, t));
        Sha1Step<TRound>(e, a, b, c, d, Sha1Word(w, t + 1));
        Sha1Step<TRound>(d, e, a, b, c, Sha1Word(w, t + 2));
        Sha1Step<TRound>(c, d, e, a, b, Sha1Word(w, t + 3));
        Sha1Step<TRound>(b, c, d, e, a, Sha1Word(w, t + 4));
    }
}

} // namespace

void SHA1::ProcessBlock() {
    unsigned w[16];
    for (int t = 0; t < 16; ++t) {
        w[t] = static_cast<unsigned>(m_block[t * 4]) << 24 | static_cast<unsigned>(m_block[t * 4 + 1]) << 16 |
               static_cast<unsigned>(m_block[t * 4 + 2]) << 8 | static_cast<unsigned>(m_block[t * 4 + 3]);
    }
    unsigned a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4];
    Sha1Rounds<SSha1Choose>(w, 0, a, b, c, d, e);
    Sha1Rounds<SSha1Parity1>(w, 20, a, b, c, d, e);
    Sha1Rounds<SSha1Majority>(w, 40, a, b, c, d, e);
    Sha1Rounds<SSha1Parity2>(w, 60, a, b, c, d, e);
    m_h[0] += a;
    m_h[1] += b;
    m_h[2] += c;
    m_h[3] += d;
    m_h[4] += e;
    m_block_index = 0;
}

void SHA1::PadMessage() {
    // A 1 bit, zeros, then the 64-bit length: a second block when fewer than
    // eight bytes are left for the length.
    m_block[m_block_index++] = 0x80;
    if (m_block_index > 56) {
        while (m_block_index < 64) {
            m_block[m_block_index++] = 0;
        }
        ProcessBlock();
    }
    while (m_block_index < 56) {
        m_block[m_block_index++] = 0;
    }
    for (int i = 0; i < 4; ++i) {
        m_block[56 + i] = static_cast<unsigned char>(m_length_high >> (24 - 8 * i));
        m_block[60 + i] = static_cast<unsigned char>(m_length_low >> (24 - 8 * i));
    }
    ProcessBlock();
}
