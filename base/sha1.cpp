/*
 * Computes SHA-1 digests of a message that arrives in pieces. Input gathers bytes in a 64-byte
 * block and counts their bits; each time the block fills, ProcessBlock folds it into the five
 * running words. Result pads and folds in the last block, then copies the words out, after which
 * further data needs a Reset first. On x86-64 a flag shared by all objects picks, block by block,
 * between the processor's SHA instructions and the portable rounds.
 */
#include "base/sha1.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <cpuid.h>
#include <immintrin.h>
#define LANTARA_SHA1_X86 1
#endif

static_assert(sizeof(unsigned) == 4, "SHA-1 works on 32-bit words");

namespace {

// `bits` must lie in 1 to 31: with 0 the right shift would be by 32, which is undefined for a
// 32-bit word.
inline unsigned RotateLeft(unsigned value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

} // namespace

SHA1::SHA1() {
    Reset();
}

// Also the way back from a computed or corrupted state: it clears both flags, so the object can
// take a new message.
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
    // Tested before the state, so an empty or null piece leaves even a finished digest valid.
    if (length == 0 || data == nullptr) {
        return;
    }
    // Once the padding has gone through ProcessBlock, the words no longer stand for the bare
    // message and cannot be continued. The flag stays set until Reset.
    if (m_computed || m_corrupted) {
        m_corrupted = true;
        return;
    }
    const uint64_t bits = (static_cast<uint64_t>(m_length_high) << 32 | m_length_low);
    const uint64_t added = static_cast<uint64_t>(length) * 8;
    // The unsigned sum wraps around past 64 bits and then comes out smaller than `bits`. The test
    // precedes any copying, so a refused piece leaves block and length as they were.
    if (bits + added < bits) {
        m_corrupted = true;
        return;
    }
    m_length_low = static_cast<unsigned>(bits + added);
    m_length_high = static_cast<unsigned>((bits + added) >> 32);
    while (length > 0) {
        // A full block is processed at once, which sets the index back to 0, so `room` is 1 to 64
        // here and the loop always advances.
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
    // Padding changes the words, so it happens on the first call only; later calls copy the same
    // digest again.
    if (!m_computed) {
        PadMessage();
        m_computed = true;
    }
    for (int i = 0; i < 5; ++i) {
        words[i] = m_h[i];
    }
    return true;
}

namespace {

// Takes the bit of c where b has a 1 and the bit of d where b has a 0, without a branch.
inline unsigned Choose(unsigned b, unsigned c, unsigned d) {
    return d ^ (b & (c ^ d));
}

inline unsigned Parity(unsigned b, unsigned c, unsigned d) {
    return b ^ c ^ d;
}

inline unsigned Majority(unsigned b, unsigned c, unsigned d) {
    return (b & c) | (d & (b | c));
}

// Five rounds with the roles of the five words passed on by name instead of
// moved, which brings them back where they started. Digests of long texts
// spend most of their time here.
template <unsigned (*F)(unsigned, unsigned, unsigned)>
inline void FiveRounds(unsigned& a, unsigned& b, unsigned& c, unsigned& d, unsigned& e, const unsigned* w, unsigned k) {
    // The new leading word is built in e, and the next line treats e as a, a as b and so on. After
    // five such steps each name holds its own role again.
    e += RotateLeft(a, 5) + F(b, c, d) + w[0] + k;
    b = RotateLeft(b, 30);
    d += RotateLeft(e, 5) + F(a, b, c) + w[1] + k;
    a = RotateLeft(a, 30);
    c += RotateLeft(d, 5) + F(e, a, b) + w[2] + k;
    e = RotateLeft(e, 30);
    b += RotateLeft(c, 5) + F(d, e, a) + w[3] + k;
    d = RotateLeft(d, 30);
    a += RotateLeft(b, 5) + F(c, d, e) + w[4] + k;
    c = RotateLeft(c, 30);
}

} // namespace

#ifdef LANTARA_SHA1_X86
namespace {

// The processor's SHA instructions, where it has them: several times the
// speed of the portable rounds, which the wheel and library digests feel.
bool Sha1HasShaInstructions() {
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    // Leaf 7 may be asked for only when the processor reports that it has it.
    if (__get_cpuid_max(0, nullptr) < 7) {
        return false;
    }
    __cpuid_count(7, 0, eax, ebx, ecx, edx);
    const bool sha = (ebx & (1u << 29)) != 0;
    __cpuid(1, eax, ebx, ecx, edx);
    const bool sse41 = (ecx & (1u << 19)) != 0;
    const bool ssse3 = (ecx & (1u << 9)) != 0;
    return sha && sse41 && ssse3;
}

// Must stay above the flag that is initialised from it: within one file, initialisation follows
// the order of definition.
const bool c_sha1_has_sha_instructions = Sha1HasShaInstructions();
std::atomic<bool> g_sha1_use_sha_instructions{c_sha1_has_sha_instructions};

#define LANTARA_SHA1_TARGET __attribute__((target("sha,sse4.1,ssse3")))

// Four rounds: the next four message words from the four before them, the
// E term from the words before the previous group, then the rounds.
template <int F> LANTARA_SHA1_TARGET inline void Sha1NiGroup(int g, __m128i* w, __m128i& abcd, __m128i& previous) {
    // `w` is a ring of the last sixteen message words, four to an entry. Groups 1 to 3 use words
    // as loaded; group 4 overwrites w[0], words 0 to 3, with words 16 to 19.
    if (g >= 4) {
        __m128i& next = w[g & 3];
        next =
            _mm_sha1msg2_epu32(_mm_xor_si128(_mm_sha1msg1_epu32(next, w[(g + 1) & 3]), w[(g + 2) & 3]), w[(g + 3) & 3]);
    }
    // The E of a group is the A from four rounds earlier, rotated by 30. The instruction takes it
    // from the top lane of `previous` and adds it to the message words.
    const __m128i e = _mm_sha1nexte_epu32(previous, w[g & 3]);
    previous = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, e, F);
}

LANTARA_SHA1_TARGET void Sha1NiBlock(unsigned* h, const unsigned char* block) {
    // Reverses all sixteen bytes, which makes the words big-endian and puts the first one in the
    // top lane, where the SHA instructions expect it.
    const __m128i byte_swap = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
    // 0x1B reverses the four lanes, so that h[0] sits on top; the same shuffle restores the memory
    // order before the store.
    __m128i abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(h)), 0x1B);
    const __m128i e_start = _mm_set_epi32(static_cast<int>(h[4]), 0, 0, 0);
    const __m128i abcd_start = abcd;
    __m128i w[4];
    for (int i = 0; i < 4; ++i) {
        w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(block + 16 * i)), byte_swap);
    }
    // The first group adds E itself; the others take it from the words
    // before the previous group.
    __m128i previous = abcd;
    abcd = _mm_sha1rnds4_epu32(abcd, _mm_add_epi32(e_start, w[0]), 0);
    for (int g = 1; g < 5; ++g) {
        Sha1NiGroup<0>(g, w, abcd, previous);
    }
    for (int g = 5; g < 10; ++g) {
        Sha1NiGroup<1>(g, w, abcd, previous);
    }
    for (int g = 10; g < 15; ++g) {
        Sha1NiGroup<2>(g, w, abcd, previous);
    }
    for (int g = 15; g < 20; ++g) {
        Sha1NiGroup<3>(g, w, abcd, previous);
    }
    // Rotates the A from before the last four rounds into the final E and adds the starting E in
    // one step.
    const __m128i e = _mm_sha1nexte_epu32(previous, e_start);
    abcd = _mm_shuffle_epi32(_mm_add_epi32(abcd, abcd_start), 0x1B);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(h), abcd);
    h[4] = static_cast<unsigned>(_mm_extract_epi32(e, 3));
}

} // namespace
#endif

bool SHA1::UseProcessorInstructions(bool use) {
#ifdef LANTARA_SHA1_X86
    // Asking for the instructions on a processor without them leaves the portable rounds in use
    // and returns false.
    g_sha1_use_sha_instructions = use && c_sha1_has_sha_instructions;
    return g_sha1_use_sha_instructions;
#else
    (void)use;
    return false;
#endif
}

void SHA1::ProcessBlock() {
#ifdef LANTARA_SHA1_X86
    // Relaxed order is enough, as the flag guards no other data and a switch between two blocks
    // does not alter the digest.
    if (g_sha1_use_sha_instructions.load(std::memory_order_relaxed)) {
        Sha1NiBlock(m_h, m_block);
        m_block_index = 0;
        return;
    }
#endif
    unsigned w[80];
    for (int t = 0; t < 16; ++t) {
        // Words are read big-endian whatever the machine's byte order: bytes 61 62 63 80 (hex)
        // give 0x61626380.
        w[t] = static_cast<unsigned>(m_block[t * 4]) << 24 | static_cast<unsigned>(m_block[t * 4 + 1]) << 16 |
               static_cast<unsigned>(m_block[t * 4 + 2]) << 8 | static_cast<unsigned>(m_block[t * 4 + 3]);
    }
    for (int t = 16; t < 80; ++t) {
        w[t] = RotateLeft(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
    }
    unsigned a = m_h[0], b = m_h[1], c = m_h[2], d = m_h[3], e = m_h[4];
    for (int t = 0; t < 20; t += 5) {
        FiveRounds<Choose>(a, b, c, d, e, w + t, 0x5A827999u);
    }
    for (int t = 20; t < 40; t += 5) {
        FiveRounds<Parity>(a, b, c, d, e, w + t, 0x6ED9EBA1u);
    }
    for (int t = 40; t < 60; t += 5) {
        FiveRounds<Majority>(a, b, c, d, e, w + t, 0x8F1BBCDCu);
    }
    for (int t = 60; t < 80; t += 5) {
        FiveRounds<Parity>(a, b, c, d, e, w + t, 0xCA62C1D6u);
    }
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
    // The index counts the 0x80 byte just written. A last block of 55 bytes gives 56 and still has
    // room for the length; one of 56 bytes gives 57 and needs another block.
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
        // The length goes in big-endian, high half first, and counts message bits without padding:
        // for three bytes, byte 63 becomes 24 and bytes 56 to 62 are 0.
        m_block[56 + i] = static_cast<unsigned char>(m_length_high >> (24 - 8 * i));
        m_block[60 + i] = static_cast<unsigned char>(m_length_low >> (24 - 8 * i));
    }
    ProcessBlock();
}
