/*
 * Holds CBase64 to fixed tables, to the output of the coreutils base64 program and to inputs of
 * several megabytes. Two small helpers turn the results of the buffer decoder and of the vector
 * decoders into strings, so that one parameterised table can state what both make of the same
 * text. The tests that encode from a path work in a temporary directory that their fixture makes
 * before each test and removes after it.
 */
#include "base/Base64.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Returns exactly as many bytes as the decoder counted, so zero bytes survive. A negative count
// becomes a marker that no table row expects, which makes a buffer that is too small fail the
// comparison.
std::string BufferDecode(const std::string& text, unsigned size = 64) {
    std::vector<unsigned char> buffer(size);
    const int count = CBase64::Decode(text, buffer.data(), size);
    if (count < 0) {
        return "<too small>";
    }
    return std::string(buffer.begin(), buffer.begin() + count);
}

// Runs the unsigned char and the char overload on the same text. A disagreement returns a text
// that matches no expectation, so one comparison in the caller covers both.
std::string VectorDecode(const std::string& text) {
    std::vector<unsigned char> bytes;
    std::vector<char> chars;
    CBase64::Decode(text, bytes);
    CBase64::Decode(text, chars);
    const std::string a(bytes.begin(), bytes.end());
    const std::string b(chars.begin(), chars.end());
    return a == b ? a : "<decoders differ>";
}

TEST(Base64, EncodesWithPadding) {
    // The three zero bytes need an explicit length, as a plain literal would end at the first of
    // them. In the last row the bits 11111011 11101111 split into 62, 62 and, filled up with two
    // zero bits, 60: "++8", then one pad.
    const struct {
        std::string bytes;
        const char* text;
    } cases[] = {{"Man", "TWFu"},
                 {"Ma", "TWE="},
                 {"M", "TQ=="},
                 {"", ""},
                 {"ManMa", "TWFuTWE="},
                 {std::string("\0\0\0", 3), "AAAA"},
                 {"\xFF\xFF\xFF", "////"},
                 {"\xFB\xEF", "++8="}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBase64::Encode(c.bytes), c.text);
        const std::vector<unsigned char> vector(c.bytes.begin(), c.bytes.end());
        EXPECT_EQ(CBase64::Encode(vector), c.text);
        EXPECT_EQ(CBase64::Encode(vector.data(), static_cast<unsigned>(vector.size())), c.text);
    }
    // A null pointer gives an empty text even with a length of 10, so the pointer has to be
    // checked before the length is used.
    EXPECT_EQ(CBase64::Encode(static_cast<const unsigned char*>(nullptr), 10), "");

    const unsigned char man[3] = {'M', 'a', 'n'};
    EXPECT_EQ(CBase64::EncodeTriplet(man), "TWFu");
    // A triplet is encoded as three real bytes: the zeros become 'A', not '='. Padding is
    // therefore up to whoever knows how many bytes the input had.
    EXPECT_EQ(CBase64::EncodeTriplet('M', 0, 0), "TQAA");
}

TEST(Base64, CharacterValues) {
    // '\xFF' and '\x80' are negative where char is signed, so using the character directly as a
    // table index would reach in front of the table.
    const struct {
        char c;
        int value;
    } cases[] = {{'A', 0},  {'Z', 25}, {'a', 26}, {'z', 51}, {'0', 52},  {'9', 61},    {'+', 62},   {'/', 63},
                 {'=', -1}, {'-', -1}, {'_', -1}, {' ', -1}, {'\0', -1}, {'\xFF', -1}, {'\x80', -1}};
    for (const auto& c : cases) {
        EXPECT_EQ(CBase64::GetCharValue(c.c), c.value) << static_cast<int>(c.c);
    }
}

TEST(Base64, DecodesOneGroup) {
    // The count follows from the characters before the padding: four give 3 bytes, three give 2,
    // two give 1. A single one carries only 6 bits and gives none. A pad followed by data, or a
    // foreign character, voids the whole group, even where "TW" alone would have held a byte.
    const struct {
        const char* group;
        int count;
        const char* bytes;
    } cases[] = {{"TWFu", 3, "Man"}, {"TWE=", 2, "Ma"}, {"TQ==", 1, "M"}, {"A===", 0, ""}, {"====", 0, ""},
                 {"AB=C", 0, ""},    {"T=Fu", 0, ""},   {"TW!u", 0, ""},  {"=TWF", 0, ""}};
    for (const auto& c : cases) {
        unsigned char bytes[3] = {'#', '#', '#'};
        EXPECT_EQ(CBase64::DecodeTriplet(c.group, bytes), c.count) << c.group;
        EXPECT_EQ(std::string(bytes, bytes + c.count), c.bytes) << c.group;
        // Nothing beyond the count is written.
        for (int i = c.count; i < 3; ++i) {
            EXPECT_EQ(bytes[i], '#') << c.group;
        }
    }
}

struct DecodeCase {
    std::string text;
    std::string buffer; // buffer decoder: skips characters outside the alphabet
    std::string vector; // vector decoders: skip them only at the start
};

class Base64Decode : public testing::TestWithParam<DecodeCase> {};

// Decoding stops after a group that yields fewer than 3 bytes: "TWE=TWFu" gives "Ma" and the
// second group is not read.
TEST_P(Base64Decode, EndsAtFirstShortGroup) {
    const DecodeCase& c = GetParam();
    EXPECT_EQ(BufferDecode(c.text), c.buffer);
    EXPECT_EQ(VectorDecode(c.text), c.vector);
}

// In "TW Fu\nTWE=" the buffer decoder gathers TWFu and TWE= across the blank and the newline. The
// vector decoders take "TW F" as their first group, get nothing from it and stop. Missing padding
// at the end is accepted: "TWE" decodes like "TWE=".
INSTANTIATE_TEST_SUITE_P(Table, Base64Decode,
                         testing::Values(DecodeCase{"TWFu", "Man", "Man"}, DecodeCase{"TWE=", "Ma", "Ma"},
                                         DecodeCase{"TWE", "Ma", "Ma"}, DecodeCase{"QQ", "A", "A"},
                                         DecodeCase{"QUI", "AB", "AB"}, DecodeCase{"TW Fu\nTWE=", "ManMa", ""},
                                         DecodeCase{" TWFu", "Man", "Man"}, DecodeCase{"TWE=TWFu", "Ma", "Ma"},
                                         DecodeCase{"TWFuTQ", "ManM", "ManM"}, DecodeCase{"TWFu=", "Man", "Man"},
                                         DecodeCase{"TW=uTWFu", "", ""}, DecodeCase{"", "", ""},
                                         DecodeCase{"=", "", ""}, DecodeCase{"====", "", ""}, DecodeCase{"T", "", ""},
                                         DecodeCase{"!!!", "", ""}, DecodeCase{"TWFu!!!!", "Man", "Man"},
                                         DecodeCase{"TWFu\r\nTWFu\r\n", "ManMan", "Man"},
                                         DecodeCase{std::string("\0TWFu", 5), "Man", "Man"},
                                         DecodeCase{std::string("TW\0Fu", 5), "Man", ""}));

TEST(Base64, BufferTooSmall) {
    // The fifth byte lies beyond the size of 4 passed below and shows whether a failing call
    // writes past its limit.
    unsigned char buffer[5] = {0, 0, 0, 0, '#'};
    EXPECT_EQ(CBase64::Decode("TWFu", buffer, 2), -1);
    EXPECT_EQ(CBase64::Decode("TWFu", buffer, 3), 3);
    // The groups before the one that does not fit stay written.
    EXPECT_EQ(CBase64::Decode("TWFuTWE=", buffer, 4), -1);
    EXPECT_EQ(std::string(buffer, buffer + 3), "Man");
    EXPECT_EQ(buffer[4], '#');
    EXPECT_EQ(CBase64::Decode("TWFuTWE=", buffer, 5), 5);
    EXPECT_EQ(std::string(buffer, buffer + 5), "ManMa");
    EXPECT_EQ(CBase64::Decode("", buffer, 0), 0);
    // A null buffer fails only when there is a byte to store; text that decodes to nothing still
    // returns 0.
    EXPECT_EQ(CBase64::Decode("TWFu", nullptr, 100), -1);
    EXPECT_EQ(CBase64::Decode("!!", nullptr, 100), 0);
}

TEST(Base64, VectorDecodersAppend) {
    std::vector<unsigned char> bytes = {'x'};
    CBase64::Decode("TWFu", bytes);
    CBase64::Decode("TWE=", bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "xManMa");
    std::vector<char> chars = {'y'};
    CBase64::Decode("", chars);
    CBase64::Decode("TQ==", chars);
    EXPECT_EQ(std::string(chars.begin(), chars.end()), "yM");
}

TEST(Base64, SeveralMegabytes) {
    // 8 Mi characters are 2 Mi groups of 3 bytes, 6 Mi bytes in all. With one byte less, only the
    // very last group fails to fit, and the result is still -1.
    const std::string zeros(8 << 20, 'A');
    std::vector<unsigned char> out(6 << 20);
    EXPECT_EQ(CBase64::Decode(zeros, out.data(), static_cast<unsigned>(out.size())), 6 << 20);
    EXPECT_EQ(CBase64::Decode(zeros, out.data(), static_cast<unsigned>(out.size() - 1)), -1);
    std::vector<unsigned char> appended;
    CBase64::Decode(zeros, appended);
    EXPECT_EQ(appended.size(), 6u << 20);

    const std::string garbage(4 << 20, '!');
    EXPECT_EQ(CBase64::Decode(garbage, out.data(), 0), 0);
    EXPECT_EQ(VectorDecode(garbage), "");
    const std::string pads(4 << 20, '=');
    EXPECT_EQ(CBase64::Decode(pads, out.data(), 0), 0);
    EXPECT_EQ(VectorDecode(pads), "");
}

class Base64Files : public testing::Test {
protected:
    void SetUp() override {
        std::string pattern = std::string(std::getenv("HOME")) + "/base64-XXXXXX";
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        m_root = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed cleanup does not fail the
        // test. TearDown also runs when SetUp failed; m_root is then empty and nothing is removed.
        std::error_code ignored;
        fs::remove_all(m_root, ignored);
    }

    void Write(const fs::path& file, const std::vector<unsigned char>& data) {
        // The stream is a temporary: it is flushed and closed at the end of this statement, so the
        // file is complete before anything reads it.
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }

    // What coreutils makes of the file, as one line.
    std::string Reference(const fs::path& file) {
        // -w0 turns off line wrapping, without which longer outputs would contain newlines that
        // CBase64 does not produce.
        FILE* pipe = popen(("base64 -w0 '" + file.string() + "'").c_str(), "r");
        if (pipe == nullptr) {
            return "base64 failed";
        }
        std::string text;
        char chunk[65536];
        size_t read;
        while ((read = fread(chunk, 1, sizeof chunk, pipe)) > 0) {
            text.append(chunk, read);
        }
        pclose(pipe);
        return text;
    }

    fs::path m_root;
};

TEST_F(Base64Files, MatchesCoreutilsAndRoundTrips) {
    std::mt19937 random(1119);
    // Sizes 0 to 5 meet each remainder of a division by 3 twice, and with it each form of padding.
    // 1 << 20 leaves remainder 1, so the long text ends in two pads.
    std::vector<size_t> sizes = {0, 1, 2, 3, 4, 5, 1 << 20};
    for (int i = 0; i < 4; ++i) {
        sizes.push_back(std::uniform_int_distribution<size_t>(0, 1 << 18)(random));
    }
    const fs::path file = m_root / "data.bin";
    for (size_t size : sizes) {
        std::vector<unsigned char> data(size);
        for (unsigned char& byte : data) {
            byte = static_cast<unsigned char>(random());
        }
        Write(file, data);
        const std::string text = CBase64::Encode(data);
        EXPECT_EQ(text, Reference(file)) << size;
        EXPECT_EQ(CBase64::Encode(file), text) << size;

        // The buffer has exactly the decoded size, so the decoder may not ask for spare room.
        std::vector<unsigned char> buffer(size);
        EXPECT_EQ(CBase64::Decode(text, buffer.data(), static_cast<unsigned>(size)), static_cast<int>(size));
        EXPECT_TRUE(buffer == data) << size;
        std::vector<unsigned char> decoded;
        CBase64::Decode(text, decoded);
        EXPECT_TRUE(decoded == data) << size;
    }
}

TEST_F(Base64Files, UnreadablePathsGiveNothing) {
    Write(m_root / "empty", {});
    Write(m_root / "man", {'M', 'a', 'n'});
    fs::create_symlink(m_root / "man", m_root / "link");
    fs::create_symlink(m_root / "nowhere", m_root / "dangling");
    fs::create_directory(m_root / "folder");
    ASSERT_EQ(mkfifo((m_root / "pipe").c_str(), 0600), 0);

    // Links are followed to their target. An empty result does not tell an empty file from a
    // missing or unsuitable one; a caller that cares has to check the path itself.
    EXPECT_EQ(CBase64::Encode(m_root / "man"), "TWFu");
    EXPECT_EQ(CBase64::Encode(m_root / "link"), "TWFu");
    EXPECT_EQ(CBase64::Encode(m_root / "empty"), "");
    EXPECT_EQ(CBase64::Encode(m_root / "missing"), "");
    EXPECT_EQ(CBase64::Encode(m_root / "dangling"), "");
    EXPECT_EQ(CBase64::Encode(m_root / "folder"), "");
    // A pipe without a writer would block a reader for ever.
    EXPECT_EQ(CBase64::Encode(m_root / "pipe"), "");
    EXPECT_EQ(CBase64::Encode(fs::path()), "");
}

} // namespace
