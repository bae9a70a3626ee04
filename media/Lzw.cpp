#include "media/Lzw.h"

#include <algorithm>

namespace {

unsigned char LzwWidth(unsigned char width) {
    return std::clamp<unsigned char>(width, 1, 16);
}

uint32_t LzwMask(unsigned width) {
    return (1u << width) - 1u;
}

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
    if (prefix == c_no_prefix) {
        m_entries.push_back(SEntry{c_no_prefix, c, c, 1});
        return;
    }
    const SEntry& head = m_entries[prefix];
    m_entries.push_back(SEntry{prefix, c, head.first, head.length + 1});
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

void CLzw::Emit(uint16_t code, std::queue<unsigned char>& out, std::size_t room) {
    const SEntry& entry = m_entries[code];
    m_scratch.resize(entry.length);
    uint32_t at = code;
    for (std::size_t i = entry.length; i-- > 0;) {
        m_scratch[i] = m_entries[at].last;
        at = m_entries[at].prefix;
    }
    const std::size_t count = std::min<std::size_t>(room, entry.length);
    for (std::size_t i = 0; i < count; ++i) {
        out.push(m_scratch[i]);
    }
}

void CLzw::Decode(std::deque<unsigned char>& in, std::queue<unsigned char>& out, unsigned char width,
                  std::size_t limit) {
    width = LzwWidth(width);
    m_capacity = std::size_t{1} << width;
    // The writer pads its last byte with fewer than 8 bits (fewer than one
    // code at narrow widths); those are no code of their own.
    const std::size_t least = std::min<unsigned>(width, 8);
    const auto more = [&] { return in.size() * 8 - m_bit_state >= least; };
    std::size_t emitted = 0;
    if (!more() || limit == 0) {
        in.clear();
        return;
    }
    uint16_t old = InputCode(in, width);
    auto first = static_cast<unsigned char>(old);
    out.push(first);
    ++emitted;
    while (more() && emitted < limit) {
        const uint16_t code = InputCode(in, width);
        if (HasCode(code)) {
            first = m_entries[code].first;
            Emit(code, out, limit - emitted);
            emitted += std::min<std::size_t>(limit - emitted, m_entries[code].length);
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
                Emit(static_cast<uint16_t>(before), out, limit - emitted);
                emitted += std::min<std::size_t>(limit - emitted, m_entries[before].length);
            } else {
                std::vector<unsigned char> s = GetString(old);
                s.push_back(first);
                s.resize(std::min(s.size(), limit - emitted));
                Output(s, out);
                emitted += s.size();
            }
        }
        old = code;
    }
    in.clear();
    m_bit_state = 0;
}
