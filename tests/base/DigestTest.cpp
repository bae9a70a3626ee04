/*
 * Checks a 160-bit digest kept as five 32-bit words against its text of 40 hex digits. Writing and
 * parsing must undo each other, and texts that are not proper digests must still give a defined
 * result.
 */
#include "base/Digest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Digest, TextForm) {
    EXPECT_EQ(CDigest().GetString(), std::string(40, '0'));
    const unsigned words[5] = {0x0, 0x1, 0xABCDEF12, 0xFFFFFFFF, 0x00F0000F};
    const CDigest digest(words);
    // Each word takes eight upper-case digits with leading zeros, first word first; parsing
    // accepts lower case as well.
    EXPECT_EQ(digest.GetString(), "0000000000000001ABCDEF12FFFFFFFF00F0000F");
    EXPECT_NE(digest, CDigest());

    CDigest parsed;
    parsed.Parse(digest.GetString());
    EXPECT_EQ(parsed, digest);
    CDigest lower;
    lower.Parse("0000000000000001abcdef12ffffffff00f0000f");
    EXPECT_EQ(lower, digest);

    CDigest copy;
    copy.Set(const_cast<unsigned*>(digest.GetResult()));
    EXPECT_EQ(copy, digest);
    copy = CDigest();
    EXPECT_EQ(copy, CDigest());
}

TEST(Digest, ParseOddTexts) {
    // The start words are not zero, so a text that is ignored can be told from one that clears the
    // digest.
    const unsigned start[5] = {1, 2, 3, 4, 5};
    const struct {
        std::string text;
        const char* result;
    } cases[] = {
        // Any length but 40 changes nothing.
        {std::string(39, 'F'), "0000000100000002000000030000000400000005"},
        {std::string(41, 'F'), "0000000100000002000000030000000400000005"},
        {"", "0000000100000002000000030000000400000005"},
        // A group that does not begin with a number reads as 0; one that
        // begins with one stops at its first non-digit.
        {"GGGGGGGG12345678zzzzzzzz1A2B3C4D00000010", "0000000012345678000000001A2B3C4D00000010"},
        {"12xx5678 00000FF0x000010-0000001+000000F", "00000012000000FF00000010FFFFFFFF0000000F"},
        {std::string("0000000\0"
                     "11111111"
                     "22222222"
                     "33333333"
                     "44444444",
                     40),
         "0000000011111111222222223333333344444444"},
    };
    // Each group of eight is read as strtoul does: "12xx5678" stops at 12, a leading blank, sign
    // or 0x is accepted, and "-0000001" wraps to FFFFFFFF. The embedded zero character ends its
    // own group only.
    for (const auto& c : cases) {
        CDigest digest(start);
        digest.Parse(c.text);
        EXPECT_EQ(digest.GetString(), c.result) << c.text;
    }
}

} // namespace
