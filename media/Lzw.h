#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <queue>
#include <unordered_map>
#include <vector>

// A Lempel-Ziv-Welch coder of byte queues with one fixed code width for the
// whole stream: the table starts with the 256 single bytes and has no clear or
// end code. Codes are packed least significant bit first. One object either
// writes or reads one stream.
//
// The table stops growing once it holds 2^width entries, on both sides, so
// that every code fits its width and every stream decodes exactly. Entries
// are kept as prefix code and last byte: a hostile stream costs memory linear
// in its length, and Decode stops emitting at a caller's limit.
class CLzw {
public:
    CLzw();

    // Table.
    bool HasCode(uint16_t code) const { return code < m_entries.size(); }
    // Empty for a code that is not in the table.
    std::vector<unsigned char> GetString(uint16_t code) const;
    // 0 when no entry equals s.
    uint16_t GetCode(const std::vector<unsigned char>& s) const;
    // Whether s followed by c is an entry.
    bool HasString(const std::vector<unsigned char>& s, unsigned char c) const;
    // Appends the entry of code followed by c, or the single byte c when the
    // code is not in the table; nothing once the table is full.
    void Add(uint16_t code, unsigned char c);
    // Appends the bytes of s to out in order.
    void Output(const std::vector<unsigned char>& s, std::queue<unsigned char>& out) const;

    // Bit packing; the width is 1 to 16 bits, other values are taken as the
    // nearest of those.
    void OutputCode(uint16_t code, std::deque<unsigned char>& out, unsigned char width);
    // Missing high bits of a cut stream read as 0.
    uint16_t InputCode(std::deque<unsigned char>& in, unsigned char width);
    // Writing: bits used in the last byte of the output. Reading: bits already
    // taken from the first byte of the input.
    uint8_t GetBitState() const { return m_bit_state; }

    // Consumes the whole input; an empty input writes nothing.
    void Encode(std::queue<unsigned char>& in, std::deque<unsigned char>& out, unsigned char width);
    // Consumes the whole stream and appends at most limit bytes to out.
    void Decode(std::deque<unsigned char>& in, std::queue<unsigned char>& out, unsigned char width, std::size_t limit);

private:
    static constexpr uint32_t c_no_prefix = 0xFFFFFFFFu;
    static constexpr std::size_t c_max_entries = 65536;

    struct SEntry {
        uint32_t prefix;
        unsigned char last;
        unsigned char first;
        uint32_t length;
    };

    static uint32_t Key(uint32_t prefix, unsigned char c) { return prefix << 8 | c; }
    // The code of the entry prefix + c; false when there is none.
    bool Find(uint32_t prefix, unsigned char c, uint16_t& code) const;
    // Brings m_codes up to the table's end. Only a search needs it, so that
    // decoding, which never searches, pays nothing for it.
    void Index() const;
    void Append(uint32_t prefix, unsigned char c);
    // Appends the entry's bytes to out, as far as out stays within limit
    // bytes.
    void Emit(uint16_t code, std::vector<unsigned char>& out, std::size_t limit) const;
    // The code of the entry equal to s; false when there is none.
    bool Lookup(const std::vector<unsigned char>& s, uint16_t& code) const;

    std::vector<SEntry> m_entries;
    // Codes of the entries longer than one byte, by Key(prefix, last byte),
    // of the entries below m_indexed.
    mutable std::unordered_map<uint32_t, uint16_t> m_codes;
    mutable std::size_t m_indexed = 256;
    std::size_t m_capacity = c_max_entries;
    uint8_t m_bit_state = 0;
};
