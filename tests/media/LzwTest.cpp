#include "media/Lzw.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <queue>
#include <random>
#include <vector>

namespace {

using TLzwBytes = std::vector<unsigned char>;

TLzwBytes LzwEncode(const TLzwBytes& input, unsigned char width) {
    std::queue<unsigned char> in;
    for (unsigned char c : input) {
        in.push(c);
    }
    std::deque<unsigned char> out;
    CLzw coder;
    coder.Encode(in, out, width);
    EXPECT_TRUE(in.empty());
    return TLzwBytes(out.begin(), out.end());
}

TLzwBytes LzwDecode(const TLzwBytes& stream, unsigned char width, std::size_t limit = 1u << 30) {
    std::deque<unsigned char> in(stream.begin(), stream.end());
    std::queue<unsigned char> out;
    CLzw coder;
    coder.Decode(in, out, width, limit);
    EXPECT_TRUE(in.empty());
    TLzwBytes bytes;
    for (; !out.empty(); out.pop()) {
        bytes.push_back(out.front());
    }
    return bytes;
}

TEST(Lzw, KnownStreams) {
    struct SCase {
        TLzwBytes input;
        unsigned char width;
        TLzwBytes stream;
    };
    const SCase cases[] = {
        {{65, 65, 65, 65}, 16, {65, 0, 0, 1, 65, 0}},
        {{7}, 16, {7, 0}},
        {{}, 16, {}},
        // Codes 65 and 66 at 12 bits: three bytes, the middle one shared.
        {{65, 66}, 12, {65, 0x20, 0x04}},
        {{65}, 12, {65, 0}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(LzwEncode(c.input, c.width), c.stream) << int(c.width);
        EXPECT_EQ(LzwDecode(c.stream, c.width), c.input) << int(c.width);
    }
}

TEST(Lzw, BitStateAndCutStreams) {
    CLzw writer;
    std::deque<unsigned char> out;
    writer.OutputCode(0xABC, out, 12);
    EXPECT_EQ(writer.GetBitState(), 4);
    writer.OutputCode(0x123, out, 12);
    EXPECT_EQ(writer.GetBitState(), 0);
    EXPECT_EQ(TLzwBytes(out.begin(), out.end()), (TLzwBytes{0xBC, 0x3A, 0x12}));

    CLzw reader;
    EXPECT_EQ(reader.InputCode(out, 12), 0xABC);
    EXPECT_EQ(reader.GetBitState(), 4);
    EXPECT_EQ(out.size(), 2u);
    EXPECT_EQ(reader.InputCode(out, 12), 0x123);
    EXPECT_TRUE(out.empty());

    // The last code lost its high byte: its missing bits read as 0.
    EXPECT_EQ(LzwDecode({65, 0, 0, 1, 65}, 16), (TLzwBytes{65, 65, 65, 65}));
    CLzw cut;
    std::deque<unsigned char> half = {0xFF};
    EXPECT_EQ(cut.InputCode(half, 12), 0xFF);
    EXPECT_TRUE(half.empty());
}

TEST(Lzw, TableOperations) {
    CLzw coder;
    EXPECT_TRUE(coder.HasCode(255));
    EXPECT_FALSE(coder.HasCode(256));
    EXPECT_TRUE(coder.GetString(300).empty());
    coder.Add(65, 66);
    coder.Add(256, 67);
    // A code beyond the table adds the single byte.
    coder.Add(999, 68);
    EXPECT_EQ(coder.GetString(257), (TLzwBytes{65, 66, 67}));
    EXPECT_EQ(coder.GetCode({65, 66, 67}), 257);
    EXPECT_EQ(coder.GetCode({66, 66}), 0);
    EXPECT_EQ(coder.GetString(258), (TLzwBytes{68}));
    // The first of equal entries keeps the code.
    EXPECT_EQ(coder.GetCode({68}), 68);
    EXPECT_TRUE(coder.HasString({65, 66}, 67));
    EXPECT_FALSE(coder.HasString({65, 66}, 68));
    EXPECT_FALSE(coder.HasString({9, 9}, 9));
}

TEST(Lzw, RandomInputsRoundTripAtEveryWidth) {
    std::mt19937 random(49);
    for (unsigned char width = 9; width <= 16; ++width) {
        // Few symbols make long strings and fill narrow tables; the table
        // stops at 2^width entries and the stream still decodes exactly.
        for (unsigned symbols : {2u, 256u}) {
            TLzwBytes input(20000);
            for (unsigned char& c : input) {
                c = static_cast<unsigned char>(random() % symbols);
            }
            EXPECT_EQ(LzwDecode(LzwEncode(input, width), width), input) << int(width) << " " << symbols;
        }
    }
}

TEST(Lzw, HostileStreamsStayBounded) {
    // 64 KB of codes, each the one being defined: entries one byte longer
    // each time. The output stops at the limit.
    TLzwBytes chain = {'A', 0};
    for (unsigned code = 256; code < 256 + 32767; ++code) {
        chain.push_back(static_cast<unsigned char>(code));
        chain.push_back(static_cast<unsigned char>(code >> 8));
    }
    const std::size_t limit = 3 * 255 * 255;
    const TLzwBytes out = LzwDecode(chain, 16, limit);
    ASSERT_EQ(out.size(), limit);
    EXPECT_EQ(out, TLzwBytes(limit, 'A'));

    // Codes far beyond the table at the narrowest and the widest width.
    for (unsigned char width : {9, 16}) {
        TLzwBytes wild(65536);
        for (std::size_t i = 0; i < wild.size(); ++i) {
            wild[i] = static_cast<unsigned char>(0xF0 | (i * 7));
        }
        EXPECT_LE(LzwDecode(wild, width, limit).size(), limit);
    }
    EXPECT_TRUE(LzwDecode(chain, 16, 0).empty());
}

// A reader builds the writer's table, and a search in it after decoding
// finds what the writer's finds, first of equal entries included.
TEST(Lzw, DecodedTableIsTheEncodersTable) {
    std::mt19937 random(7);
    struct SCase {
        unsigned char width;
        unsigned symbols;
        std::size_t length;
    };
    const SCase cases[] = {{9, 2, 5000}, {9, 256, 5000}, {12, 3, 20000}, {16, 256, 3000}, {16, 1, 400}};
    for (const SCase& c : cases) {
        std::queue<unsigned char> in;
        for (std::size_t i = 0; i < c.length; ++i) {
            in.push(static_cast<unsigned char>(random() % c.symbols));
        }
        std::deque<unsigned char> stream;
        CLzw writer;
        writer.Encode(in, stream, c.width);
        std::queue<unsigned char> out;
        CLzw reader;
        reader.Decode(stream, out, c.width, 1u << 30);
        EXPECT_EQ(out.size(), c.length) << int(c.width);
        unsigned code = 256;
        for (; writer.HasCode(static_cast<uint16_t>(code)) && code < 65536; ++code) {
            const auto at = static_cast<uint16_t>(code);
            const TLzwBytes s = writer.GetString(at);
            ASSERT_TRUE(reader.HasCode(at)) << int(c.width) << " code " << code;
            ASSERT_EQ(reader.GetString(at), s) << int(c.width) << " code " << code;
            ASSERT_EQ(reader.GetCode(s), writer.GetCode(s)) << int(c.width) << " code " << code;
            const TLzwBytes head(s.begin(), s.end() - 1);
            ASSERT_TRUE(reader.HasString(head, s.back())) << int(c.width) << " code " << code;
        }
        EXPECT_GT(code, 256u) << int(c.width);
    }
}

} // namespace
