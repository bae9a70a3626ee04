/*
 * Turns bytes into Base64 text and back. The Encode overloads hand their bytes to one routine that
 * cuts them into groups of three and pads the last. The decoders read four characters at a time
 * and let DecodeTriplet judge each group; a count below three marks the end of the data. Decoding
 * into a buffer passes over foreign characters wherever they stand, while decoding into a vector
 * passes over them only before the first group. The only shared state is a constant lookup table.
 */
#include "base/Base64.h"

#include <climits>
#include <fstream>
#include <system_error>

namespace {

struct CValueTable {
    signed char values[256];
};

constexpr CValueTable MakeValueTable() {
    CValueTable table{};
    // Filled with -1 first because 0 is a real value, that of 'A'.
    for (signed char& v : table.values) {
        v = -1;
    }
    for (int i = 0; i < 64; ++i) {
        // The cast keeps the index at 0 to 255 where char is signed.
        table.values[static_cast<unsigned char>(CBase64::c_characters_used_for_encoding[i])] =
            static_cast<signed char>(i);
    }
    return table;
}

constexpr CValueTable c_values = MakeValueTable();

void AppendGroup(std::string& text, unsigned b0, unsigned b1, unsigned b2) {
    const char* alphabet = CBase64::c_characters_used_for_encoding;
    text += alphabet[b0 >> 2];
    // The mask drops the bits of b0 that the previous character already carries.
    text += alphabet[((b0 << 4) | (b1 >> 4)) & 63];
    text += alphabet[((b1 << 2) | (b2 >> 6)) & 63];
    text += alphabet[b2 & 63];
}

// The text as if "====" followed it, so every decoding loop meets a padded
// group and ends, without copying the text.
class CPaddedText {
public:
    explicit CPaddedText(const std::string& text) : m_text(text) {}
    // An unpadded tail is completed this way: "TQ" reads as "TQ==" and gives one byte, while a
    // lone "T" reads as "T===" and gives none.
    std::size_t Size() const { return m_text.size() + 4; }
    char operator[](std::size_t i) const { return i < m_text.size() ? m_text[i] : '='; }

private:
    // Only a reference, so the text must outlive this object.
    const std::string& m_text;
};

bool IsAlphabetOrPad(char c) {
    return c == '=' || CBase64::GetCharValue(c) >= 0;
}

template <typename Byte> void DecodeInto(const std::string& text, std::vector<Byte>& data) {
    const CPaddedText padded(text);
    std::size_t at = 0;
    // Runs before the first group only. A line break further on lands inside a group, which then
    // counts 0 and ends the decoding; bytes appended until then stay.
    while (at < padded.Size() && !IsAlphabetOrPad(padded[at])) {
        ++at;
    }
    for (; at + 4 <= padded.Size(); at += 4) {
        const char group[4] = {padded[at], padded[at + 1], padded[at + 2], padded[at + 3]};
        unsigned char bytes[3];
        const int count = CBase64::DecodeTriplet(group, bytes);
        for (int i = 0; i < count; ++i) {
            data.push_back(static_cast<Byte>(bytes[i]));
        }
        if (count < 3) {
            break;
        }
    }
}

std::string EncodeBytes(const unsigned char* data, std::size_t length) {
    std::string text;
    if (data == nullptr || length == 0) {
        return text;
    }
    // Four characters for each started group of three: 4 bytes reserve 8.
    text.reserve((length + 2) / 3 * 4);
    std::size_t i = 0;
    for (; length - i >= 3; i += 3) {
        AppendGroup(text, data[i], data[i + 1], data[i + 2]);
    }
    const std::size_t left = length - i;
    if (left > 0) {
        // Missing bytes count as zero, and the characters they alone produce are overwritten with
        // '='. The single byte 77 gives "TQAA", then "TQ==".
        AppendGroup(text, data[i], left > 1 ? data[i + 1] : 0, 0);
        text[text.size() - 1] = '=';
        if (left == 1) {
            text[text.size() - 2] = '=';
        }
    }
    return text;
}

} // namespace

std::string CBase64::EncodeTriplet(unsigned char b0, unsigned char b1, unsigned char b2) {
    std::string text;
    AppendGroup(text, b0, b1, b2);
    return text;
}

std::string CBase64::EncodeTriplet(const unsigned char* bytes) {
    if (bytes == nullptr) {
        return std::string();
    }
    return EncodeTriplet(bytes[0], bytes[1], bytes[2]);
}

std::string CBase64::Encode(const unsigned char* data, unsigned int length) {
    return EncodeBytes(data, length);
}

std::string CBase64::Encode(const std::vector<unsigned char>& data) {
    return EncodeBytes(data.data(), data.size());
}

std::string CBase64::Encode(const std::string& data) {
    return EncodeBytes(reinterpret_cast<const unsigned char*>(data.data()), data.size());
}

std::string CBase64::Encode(const std::filesystem::path& file) {
    try {
        // Only plain files: a device or a pipe could be read for ever.
        std::error_code ec;
        if (!std::filesystem::is_regular_file(file, ec)) {
            return std::string();
        }
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            return std::string();
        }
        std::vector<unsigned char> data;
        char chunk[65536];
        // The last, shorter read fails but still delivers bytes; gcount keeps that tail.
        while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
            data.insert(data.end(), chunk, chunk + in.gcount());
        }
        // A read error discards what was collected, so a partial file is never encoded as if
        // whole.
        if (in.bad()) {
            return std::string();
        }
        return EncodeBytes(data.data(), data.size());
    } catch (...) {
        return std::string();
    }
}

int CBase64::GetCharValue(char c) {
    return c_values.values[static_cast<unsigned char>(c)];
}

int CBase64::DecodeTriplet(const char* group, unsigned char* bytes) {
    if (group == nullptr || bytes == nullptr) {
        return 0;
    }
    const int v0 = GetCharValue(group[0]);
    const int v1 = GetCharValue(group[1]);
    const int v2 = GetCharValue(group[2]);
    const int v3 = GetCharValue(group[3]);
    int count = 0;
    // '=' has the value -1 like any foreign character, so padding is tested on the character
    // itself and only at the end: "TQ=u" gives 0.
    if (v0 >= 0 && v1 >= 0 && v2 >= 0 && v3 >= 0) {
        count = 3;
    } else if (v0 >= 0 && v1 >= 0 && v2 >= 0 && group[3] == '=') {
        count = 2;
    } else if (v0 >= 0 && v1 >= 0 && group[2] == '=' && group[3] == '=') {
        count = 1;
    } else {
        return 0;
    }
    // Four 6-bit values form 24 bits, padding counting as zero. "TQ==" has 19 and 16, whose top
    // byte is 19 * 4 + 1 = 77. Leftover low bits are ignored, so "TR==" gives 77 too.
    const unsigned number = static_cast<unsigned>(v0) << 18 | static_cast<unsigned>(v1) << 12 |
                            static_cast<unsigned>(v2 < 0 ? 0 : v2) << 6 | static_cast<unsigned>(v3 < 0 ? 0 : v3);
    const unsigned char all[3] = {static_cast<unsigned char>(number >> 16), static_cast<unsigned char>(number >> 8),
                                  static_cast<unsigned char>(number)};
    // Bytes past the count are left untouched.
    for (int i = 0; i < count; ++i) {
        bytes[i] = all[i];
    }
    return count;
}

int CBase64::Decode(const std::string& text, unsigned char* buffer, unsigned int size) {
    if (buffer == nullptr) {
        // With no room at all, a null buffer is never written: text without data returns 0, other
        // text -1.
        size = 0;
    }
    const CPaddedText padded(text);
    std::size_t at = 0;
    unsigned int written = 0;
    for (;;) {
        char group[4];
        int collected = 0;
        while (collected < 4 && at < padded.Size()) {
            const char c = padded[at++];
            if (IsAlphabetOrPad(c)) {
                group[collected++] = c;
            }
        }
        if (collected < 4) {
            break;
        }
        unsigned char bytes[3];
        const int count = DecodeTriplet(group, bytes);
        // The count is an int: a result beyond its range cannot be told apart.
        if (static_cast<unsigned int>(count) > size - written || written + count > static_cast<unsigned int>(INT_MAX)) {
            // Groups decoded earlier remain in the buffer. Since written never exceeds size, the
            // subtraction above cannot wrap.
            return -1;
        }
        for (int i = 0; i < count; ++i) {
            buffer[written++] = bytes[i];
        }
        if (count < 3) {
            break;
        }
    }
    return static_cast<int>(written);
}

void CBase64::Decode(const std::string& text, std::vector<unsigned char>& data) {
    DecodeInto(text, data);
}

void CBase64::Decode(const std::string& text, std::vector<char>& data) {
    DecodeInto(text, data);
}
