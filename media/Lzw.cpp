#include "media/Lzw.h"

#include <algorithm>

namespace {

unsigned char LzwWidth(unsigned char width) {
    return std::clamp<unsigned char>(width, 1, 16);
}

uint32_t LzwMask(unsigned width) {
    return (1u << width) - 1u;
}

// The queue's own container, which it keeps protected, so that decoded
// bytes go in as one range.
struct SLzwQueue : std::queue<unsigned char> {
    static std::deque<unsigned char>& Of(std::queue<unsigned char>& queue) { return queue.*&SLzwQueue::c; }
};

std::deque<unsigned char>& LzwContainer(std::queue<unsigned char>& queue) {
    return SLzwQueue::Of(queue);
}

// Fixed-width codes from a flat stream, least significant bit first, as
// InputCode reads them: bits past the end read as 0, and the last byte's
// padding, fewer bits than a code at narrow widths and fewer than 8 at
// wide ones, is no code of its own.
class CLzwCodeReader {
public:
    CLzwCodeReader(const std::vector<unsigned char>& stream, unsigned skip, unsigned width)
        : m_stream(stream), m_bits(stream.size() * 8), m_at(skip), m_width(width), m_least(std::min(width, 8u)) {}
    bool More() const { return m_at < m_bits && m_bits - m_at >= m_least; }
    // Codes at most still to come.
    std::size_t Left() const { return m_at < m_bits ? (m_bits - m_at) / m_width + 1 : 0; }
    uint16_t Next() {
        const std::size_t byte = m_at / 8;
        uint32_t window = 0;
        if (byte + 3 <= m_stream.size()) {
            window = m_stream[byte] | static_cast<uint32_t>(m_stream[byte + 1]) << 8 |
                     static_cast<uint32_t>(m_stream[byte + 2]) << 16;
        } else {
            for (std::size_t i = 0; byte + i < m_stream.size(); ++i) {
                window |= static_cast<uint32_t>(m_stream[byte + i]) << (8 * i);
            }
        }
        const auto code = static_cast<uint16_t>(window >> (m_at % 8) & LzwMask(m_width));
        m_at += m_width;
        return code;
    }

private:
    const std::vector<unsigned char>& m_stream;
    std::size_t m_bits;
    std::size_t m_at;
    unsigned m_width;
    unsigned m_least;
};

} // namespace

CLzw::CLzw() {
    m_entries.reserve(512);
    for (unsigned i = 0; i < 256; ++i) {
        const auto byte = static_cast<unsigned char>(i);
        m_entries.push_back(SEntry{c_no_prefix, byte, byte, 1});
    }
}

std::vector<unsigned char> CLzw::GetString(uint16_t code) const {
    if (!HasCode(code)) {
        return {};
    }
    std::vector<unsigned char> s(m_entries[code].length);
    uint32_t at = code;
    for (std::size_t i = s.size(); i-- > 0;) {
        s[i] = m_entries[at].last;
        at = m_entries[at].prefix;
    }
    return s;
}

void CLzw::Index() const {
    for (; m_indexed < m_entries.size(); ++m_indexed) {
        const SEntry& entry = m_entries[m_indexed];
        if (entry.prefix != c_no_prefix) {
            // The first of equal entries keeps the code, as a search from
            // the front would find it.
            m_codes.emplace(Key(entry.prefix, entry.last), static_cast<uint16_t>(m_indexed));
        }
    }
}

bool CLzw::Find(uint32_t prefix, unsigned char c, uint16_t& code) const {
    if (prefix == c_no_prefix) {
        code = c;
        return true;
    }
    Index();
    const auto found = m_codes.find(Key(prefix, c));
    if (found == m_codes.end()) {
        return false;
    }
    code = found->second;
    return true;
}

bool CLzw::Lookup(const std::vector<unsigned char>& s, uint16_t& code) const {
    if (s.empty()) {
        return false;
    }
    uint32_t prefix = c_no_prefix;
    for (unsigned char c : s) {
        if (!Find(prefix, c, code)) {
            return false;
        }
        prefix = code;
    }
    return true;
}

uint16_t CLzw::GetCode(const std::vector<unsigned char>& s) const {
    uint16_t code = 0;
    return Lookup(s, code) ? code : 0;
}

bool CLzw::HasString(const std::vector<unsigned char>& s, unsigned char c) const {
    uint16_t code = c;
    // An entry's prefix is always an entry itself.
    return s.empty() || (Lookup(s, code) && Find(code, c, code));
}

void CLzw::Append(uint32_t prefix, unsigned char c) {
    if (m_entries.size() >= m_capacity) {
        return;
    }
    SEntry entry{c_no_prefix, c, c, 1};
    if (prefix != c_no_prefix) {
        const SEntry& head = m_entries[prefix];
        entry = SEntry{prefix, c, head.first, head.length + 1};
    }
    m_entries.push_back(entry);
}

void CLzw::Add(uint16_t code, unsigned char c) {
    Append(HasCode(code) ? code : c_no_prefix, c);
}

void CLzw::Output(const std::vector<unsigned char>& s, std::queue<unsigned char>& out) const {
    for (unsigned char c : s) {
        out.push(c);
    }
}

void CLzw::OutputCode(uint16_t code, std::deque<unsigned char>& out, unsigned char width) {
    width = LzwWidth(width);
    uint32_t bits = code & LzwMask(width);
    unsigned count = width;
    if (m_bit_state != 0 && !out.empty()) {
        bits = out.back() | bits << m_bit_state;
        count += m_bit_state;
        out.pop_back();
    }
    while (count >= 8) {
        out.push_back(static_cast<unsigned char>(bits));
        bits >>= 8;
        count -= 8;
    }
    if (count > 0) {
        out.push_back(static_cast<unsigned char>(bits));
    }
    m_bit_state = static_cast<uint8_t>(count);
}

uint16_t CLzw::InputCode(std::deque<unsigned char>& in, unsigned char width) {
    width = LzwWidth(width);
    // At most 7 + 16 bits: three bytes.
    const unsigned need = m_bit_state + width;
    uint32_t bits = 0;
    for (std::size_t i = 0; i < (need + 7) / 8 && i < in.size(); ++i) {
        bits |= static_cast<uint32_t>(in[i]) << (8 * i);
    }
    const auto code = static_cast<uint16_t>(bits >> m_bit_state & LzwMask(width));
    if (in.size() * 8 < need) {
        in.clear();
        m_bit_state = 0;
        return code;
    }
    for (unsigned i = 0; i < need / 8; ++i) {
        in.pop_front();
    }
    m_bit_state = static_cast<uint8_t>(need % 8);
    return code;
}

void CLzw::Encode(std::queue<unsigned char>& in, std::deque<unsigned char>& out, unsigned char width) {
    width = LzwWidth(width);
    m_capacity = std::size_t{1} << width;
    if (in.empty()) {
        return;
    }
    uint16_t current = in.front();
    in.pop();
    while (!in.empty()) {
        const unsigned char c = in.front();
        in.pop();
        uint16_t longer = 0;
        if (Find(current, c, longer)) {
            current = longer;
            continue;
        }
        OutputCode(current, out, width);
        Append(current, c);
        current = c;
    }
    OutputCode(current, out, width);
}

void CLzw::Emit(uint16_t code, std::vector<unsigned char>& out, std::size_t limit) const {
    const SEntry& entry = m_entries[code];
    const std::size_t start = out.size();
    const std::size_t count = std::min<std::size_t>(limit - start, entry.length);
    out.resize(start + count);
    // The chain runs from the last byte back: a cut entry skips its tail.
    uint32_t at = code;
    for (std::size_t i = entry.length; i > count; --i) {
        at = m_entries[at].prefix;
    }
    for (std::size_t i = start + count; i-- > start;) {
        out[i] = m_entries[at].last;
        at = m_entries[at].prefix;
    }
}

void CLzw::Decode(std::deque<unsigned char>& in, std::queue<unsigned char>& out, unsigned char width,
                  std::size_t limit) {
    width = LzwWidth(width);
    m_capacity = std::size_t{1} << width;
    // Codes are read from one flat copy and the bytes collected in another,
    // then handed over at once: a byte at a time through the two queues was
    // most of the cost of a decode.
    const std::vector<unsigned char> stream(in.begin(), in.end());
    in.clear();
    CLzwCodeReader reader(stream, m_bit_state, width);
    m_bit_state = 0;
    if (!reader.More() || limit == 0) {
        return;
    }
    std::vector<unsigned char> decoded;
    // The decoder adds at most one entry a code.
    m_entries.reserve(std::min(m_capacity, m_entries.size() + reader.Left()));
    uint16_t old = reader.Next();
    auto first = static_cast<unsigned char>(old);
    decoded.push_back(first);
    while (reader.More() && decoded.size() < limit) {
        const uint16_t code = reader.Next();
        if (HasCode(code)) {
            first = m_entries[code].first;
            Emit(code, decoded, limit);
            Add(old, first);
        } else {
            // The code being defined right now: old's string and its own
            // first byte.
            if (HasCode(old)) {
                first = m_entries[old].first;
            }
            const std::size_t before = m_entries.size();
            Add(old, first);
            if (m_entries.size() > before) {
                Emit(static_cast<uint16_t>(before), decoded, limit);
            } else {
                if (HasCode(old)) {
                    Emit(old, decoded, limit);
                }
                if (decoded.size() < limit) {
                    decoded.push_back(first);
                }
            }
        }
        old = code;
    }
    LzwContainer(out).insert(LzwContainer(out).end(), decoded.begin(), decoded.end());
}
