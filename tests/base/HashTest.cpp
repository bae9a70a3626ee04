/*
 * Checks CHash, a running SHA-1, against fixed digests and against DigestOf, which hashes a text
 * in one piece. The typed Input overloads are tested by reducing each value to the text it feeds,
 * so a change in formatting shows up as a different digest. The remaining tests cover state: Get
 * reports the digest so far without ending the input, a flag tells whether input came since the
 * last Get, and a copy continues on its own.
 */
#include "base/Hash.h"

#include "base/Attribute.h"
#include "base/Colour16.h"
#include "base/Colour8.h"
#include "base/Date.h"
#include "base/IpAddress.h"
#include "base/OrvelImage.h"
#include "base/Time.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

namespace hash_test {

std::string DigestOf(const std::string& text) {
    CHash hash;
    hash.Input(text);
    return hash.Get().GetString();
}

TEST(Hash, KnownDigests) {
    // The SHA-1 of no bytes at all, printed as 40 upper-case hex digits.
    EXPECT_EQ(CHash().Get().GetString(), "DA39A3EE5E6B4B0D3255BFEF95601890AFD80709");
    EXPECT_EQ(DigestOf("abc"), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Values fed back to back, with nothing in between.
    CHash hash;
    hash.Input(std::string("\"Acme\" \"Spot 5\" \"16 channel\" \"2\""));
    // The float is fed as "0.500000" right behind the closing quote. With no separator added, "ab"
    // then "c" equals "abc", so a caller that must tell items apart has to feed its own
    // delimiters.
    hash.Input(0.5f);
    EXPECT_EQ(hash.Get().GetString(), "401D8BFC8222C63929D77E18A15A81EC8E3A9AB5");
}

// Each value must feed exactly the text beside it.
TEST(Hash, ValuesFeedTheirText) {
    // A digest is fed as its five words in unpadded decimal: 1, 0, 4294967295, 42 and 7 run
    // together as 104294967295427.
    const unsigned words[5] = {1, 0, 4294967295u, 42, 7};
    COrvelImage image(2, 1, CColour8(0x11, 0x22, 0x33, 0x44));
    image.SetPixel(1, 0, CColour8(0xA0, 0xB0, 0xC0, 0xD0));
    CIpAddress address;
    address.Parse("192.168.1.20:6454");
    CTime time(0, 1, 2);
    // 500 milliseconds are fed as 50, the last part of "00-01-02-50".
    time.SetMiliseconds(500);

    // The type leaves no trace: 5, 5u and "5" feed the same byte. A single colour drops its fourth
    // component, while an image feeds all four bytes of each pixel. The image bytes avoid zero
    // because a std::string built from a literal would end there.
    const struct {
        const char* name;
        std::function<void(CHash&)> feed;
        std::string text;
    } cases[] = {
        {"int", [](CHash& h) { h.Input(5); }, "5"},
        {"unsigned", [](CHash& h) { h.Input(5u); }, "5"},
        {"negative int", [](CHash& h) { h.Input(-1); }, "-1"},
        {"int minimum", [](CHash& h) { h.Input(INT_MIN); }, "-2147483648"},
        {"unsigned maximum", [](CHash& h) { h.Input(UINT_MAX); }, "4294967295"},
        {"float", [](CHash& h) { h.Input(0.5f); }, "0.500000"},
        {"negative float", [](CHash& h) { h.Input(-1234.25f); }, "-1234.250000"},
        {"float maximum", [](CHash& h) { h.Input(3.40282347e38f); }, "340282346638528859811704183484516925440.000000"},
        {"c string", [](CHash& h) { h.Input("5"); }, "5"},
        {"null c string", [](CHash& h) { h.Input(static_cast<const char*>(nullptr)); }, ""},
        {"pieces", [](CHash& h) { h.Input(std::string("ab")), h.Input(std::string("c")); }, "abc"},
        {"path", [](CHash& h) { h.Input(std::filesystem::path("/show files/a.xml")); }, "/show files/a.xml"},
        {"fixture class", [](CHash& h) { h.Input(fcStrobe); }, "3"},
        {"default digest", [](CHash& h) { h.Input(CDigest()); }, "00000"},
        {"digest", [&](CHash& h) { h.Input(CDigest(words)); },
         "10429496729542"
         "7"},
        {"address", [&](CHash& h) { h.Input(address); }, "192.168.1.20:6454"},
        {"colour", [](CHash& h) { h.Input(CColour8(0x12, 0xAB, 0xEF, 0x80)); }, "0x12ABEF"},
        {"colour16", [](CHash& h) { h.Input(CColour16(0x12, 0xAB, 0xEF, 0xFF)); }, "0x12ABEF"},
        {"time", [&](CHash& h) { h.Input(time); }, "00-01-02-50"},
        {"date", [](CHash& h) { h.Input(CDate(2024, 5, 6)); }, "2024-05-06"},
        {"image", [&](CHash& h) { h.Input(image); }, "\x11\x22\x33\x44\xA0\xB0\xC0\xD0"},
    };
    for (const auto& c : cases) {
        // A fresh hash for each case, since input accumulates.
        CHash hash;
        c.feed(hash);
        EXPECT_EQ(hash.Get().GetString(), DigestOf(c.text)) << c.name;
    }
}

TEST(Hash, References) {
    // A fixture's reference and a cell's differ only in the last item.
    const std::string fixture = "\"Acme\" \"Spot 5\" \"16 channel\" \"-1\"";
    const std::string cell = "\"Acme\" \"Spot 5\" \"16 channel\" \"2\"";
    EXPECT_EQ(DigestOf(fixture), "1144A36140A603F34F20F3E89A2C573C1D0AD5C5");
    EXPECT_NE(DigestOf(fixture), DigestOf(cell));
}

TEST(Hash, PendingInput) {
    CHash hash;
    // A new hash counts as pending before anything is fed; Get clears the flag.
    EXPECT_TRUE(hash.IsInputPending());
    const CDigest empty = hash.Get();
    EXPECT_FALSE(hash.IsInputPending());

    // Input that adds no bytes still counts.
    hash.Input(std::string());
    EXPECT_TRUE(hash.IsInputPending());
    EXPECT_EQ(hash.Get(), empty);
    hash.Input(COrvelImage());
    EXPECT_TRUE(hash.IsInputPending());
    EXPECT_EQ(hash.Get(), empty);
    EXPECT_FALSE(hash.IsInputPending());
}

TEST(Hash, GetAgainAndInputAfterGet) {
    CHash hash;
    hash.Input(std::string("ab"));
    const CDigest ab = hash.Get();
    EXPECT_EQ(hash.Get(), ab);
    // Input after Get goes on from the same state, so the result is the digest of "abc" and not of
    // "c" alone.
    hash.Input(std::string("c"));
    EXPECT_EQ(hash.Get().GetString(), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    EXPECT_EQ(ab.GetString(), DigestOf("ab"));
}

TEST(Hash, CopyCarriesTheRunningState) {
    CHash first;
    first.Input(std::string("ab"));
    CHash second;
    second.Input(std::string("unrelated"));
    // Called to clear the pending flag, so that the assignment has to bring over the flag as well
    // as the state, replacing the unrelated input.
    second.Get();
    second = first;
    EXPECT_TRUE(second.IsInputPending());
    second.Input(std::string("c"));
    EXPECT_EQ(second.Get().GetString(), "A9993E364706816ABA3E25717850C26C9CD0D89D");
    // Feeding the copy must leave the source at "ab".
    EXPECT_EQ(first.Get().GetString(), DigestOf("ab"));
}

TEST(Hash, LargeImageAcrossStagingBlocks) {
    // 33 by 40 pixels: more than one staging block and a partial one.
    COrvelImage image(33, 40, CColour8(1, 2, 3, 4));
    image.SetPixel(32, 39, CColour8(9, 8, 7, 6));
    std::string bytes;
    // 33 * 40 gives 1320 pixels, or 5280 bytes. The loop adds the first 1319 pixels and the
    // differing last one follows, so a lost or repeated tail changes the digest.
    for (unsigned i = 0; i + 1 < image.GetSize(); ++i) {
        bytes += "\x01\x02\x03\x04";
    }
    bytes += "\x09\x08\x07\x06";
    CHash hash;
    hash.Input(image);
    EXPECT_EQ(hash.Get().GetString(), DigestOf(bytes));
}

} // namespace hash_test
