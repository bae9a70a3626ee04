/*
 * Checks three ways to fill an image from outside data: Base64 of the pixel buffer, raw blocks of
 * four bytes a pixel, and an old text form of two sizes and hex tokens. They treat the image's
 * size differently. DecodeBase64 writes into the image as it stands, while Load and LoadOld set
 * the size from their input. EncodeBase64 and Save are the way back for the first two.
 */
#include "base/ImagePictures.h"
#include "base/OrvelImage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

TEST(OrvelImageBytes, Base64CarriesThePixelBuffer) {
    const COrvelImage pair = ImagePicture(2, {CColour8(1, 2, 3, 4), CColour8(250, 251, 252, 0)});
    const std::string text = pair.EncodeBase64();
    // Two pixels are 8 bytes, which make three groups of four characters, the last one padded with
    // a single =.
    EXPECT_EQ(text.size(), 12u);
    EXPECT_EQ(text.back(), '=');
    EXPECT_EQ(COrvelImage().EncodeBase64(), "");

    // The target needs its size beforehand. Its filler of 9s shows which bytes were written, and
    // the result is their number.
    COrvelImage whole(2, 1, CColour8(9, 9, 9, 9));
    EXPECT_EQ(whole.DecodeBase64(text), 8);
    EXPECT_EQ(whole, pair);

    // Characters outside the alphabet are skipped.
    COrvelImage noisy(2, 1, CColour8(9, 9, 9, 9));
    // The noise stands one character into the second group, so the decoder has to carry a
    // half-read group across skipped characters.
    EXPECT_EQ(noisy.DecodeBase64(text.substr(0, 5) + "\n\t*" + text.substr(5)), 8);
    EXPECT_EQ(noisy, pair);

    COrvelImage first(2, 1, CColour8(9, 9, 9, 9));
    EXPECT_EQ(first.DecodeBase64(COrvelImage(ImagePicture(1, {CColour8(1, 2, 3, 4)})).EncodeBase64()), 4);
    EXPECT_EQ(first.GetPixel(0u, 0u), CColour8(1, 2, 3, 4));
    EXPECT_EQ(first.GetPixel(1u, 0u), CColour8(9, 9, 9, 9));

    // Too long for a 1 x 1 image: the whole group that fits is written, no more.
    COrvelImage small(1, 1, CColour8(9, 9, 9, 9));
    // The image holds 4 bytes. The first group ends at byte 3 and fits, the second would end at
    // byte 6, so the result is -1 although red has already changed.
    EXPECT_EQ(small.DecodeBase64(text), -1);
    EXPECT_EQ(small.GetPixel(0u, 0u).GetRed(), 1);
    EXPECT_EQ(small.GetWidth(), 1);
    COrvelImage empty;
    EXPECT_EQ(empty.DecodeBase64(text), -1);
}

TEST(OrvelImageBytes, RawBlocksPackAndUnpack) {
    std::vector<unsigned char> frame(512);
    for (unsigned i = 0; i < frame.size(); ++i) {
        frame[i] = static_cast<unsigned char>(i * 7);
    }
    COrvelImage image;
    image.Load(frame.data(), 512);
    // 512 bytes are 128 pixels, laid out as a single row.
    EXPECT_EQ(image.GetWidth(), 128);
    EXPECT_EQ(image.GetHeight(), 1);
    const CColour8* pixels = image.GetData();
    frame[0] = 99;
    image.Load(frame.data(), 512);
    EXPECT_EQ(image.GetData(), pixels) << "same size copies in place";

    std::vector<unsigned char> out(600, 0xAB);
    // The given length is an upper bound: Save writes the image's 512 bytes and leaves the filler
    // behind them alone.
    image.Save(out.data(), 600);
    EXPECT_EQ(std::vector<unsigned char>(out.begin(), out.begin() + 512), frame);
    EXPECT_EQ(out[512], 0xAB);
    std::vector<unsigned char> part(3, 0);
    // Save may also stop inside a pixel, here after three of its four bytes.
    image.Save(part.data(), 3);
    EXPECT_EQ(part, std::vector<unsigned char>({99, 7, 14}));

    struct SCase {
        unsigned length;
        unsigned width;
        unsigned height;
    };
    // Lengths that are no multiple of 4 drop the rest; beyond the limit only
    // what fits is copied.
    const std::vector<SCase> cases = {{0, 0, 0}, {3, 0, 0}, {10, 2, 1}, {4 * 6000, 5120, 1}};
    for (const SCase& c : cases) {
        // One spare byte gives even the case of length 0 a real element to point to.
        std::vector<unsigned char> block(c.length + 1, 5);
        COrvelImage other(3, 3, CColour8());
        other.Load(block.data(), c.length);
        EXPECT_EQ(other.GetWidth(), c.width) << c.length;
        EXPECT_EQ(other.GetHeight(), c.height) << c.length;
        if (c.width != 0) {
            EXPECT_EQ(other.GetPixel(c.width - 1, 0), CColour8(0x05050505u)) << c.length;
        }
    }
}

TEST(OrvelImageBytes, OldTextForm) {
    struct SCase {
        std::string text;
        unsigned width;
        unsigned height;
        std::vector<CColour8> pixels;
    };
    // The lowest byte of a token's number is red and the next one green, so FF reads as red and
    // FF00 as green. Tokens come out opaque.
    const CColour8 red(255, 0, 0, 255);
    const CColour8 green(0, 255, 0, 255);
    // In the row with the cut, 27 zeros and FF00 are 31 characters. The first 29 end in FF, which
    // gives red; uncut it would be green. A negative size counts as 0.
    const std::vector<SCase> cases = {
        {"2 1 FF 0000FF00", 2, 1, {red, green}},
        {"0x2 01 FF", 2, 1, {red, red}},                            // C-style sizes; the last token repeats
        {"1 2 zz 0000FF00", 1, 2, {CColour8(0, 0, 0, 255), green}}, // no digits reads 0
        {"1 1 " + std::string(40, 'F'), 1, 1, {CColour8(255, 255, 255, 255)}},
        {"1 1 " + std::string(27, '0') + "FF00", 1, 1, {red}}, // cut at 29 characters
        {"-4 1 FF", 0, 1, {}},
        {"", 0, 0, {}},
    };
    for (const SCase& c : cases) {
        COrvelImage image;
        image.LoadOld(c.text);
        EXPECT_EQ(image.GetWidth(), c.width) << c.text;
        EXPECT_EQ(image.GetHeight(), c.height) << c.text;
        for (unsigned i = 0; i < c.pixels.size(); ++i) {
            EXPECT_EQ(image.GetPixel(i), c.pixels[i]) << c.text << " pixel " << i;
        }
    }

    // Both sizes are limited to 5120, and the single token then fills the image up to its last
    // pixel.
    COrvelImage huge;
    huge.LoadOld("99999999999999999999 6000 12");
    EXPECT_EQ(huge.GetWidth(), 5120);
    EXPECT_EQ(huge.GetHeight(), 5120);
    EXPECT_EQ(huge.GetPixel(5119u, 5119u), CColour8(0x12, 0, 0, 255));
}

// The old form's last token fills the rest of the image: every pixel from
// the last token on equals it, whatever the image held before, at sizes and
// cuts that end on a row, inside one and at the last pixel.
TEST(OrvelImageBytes, OldTextFormFillsTheRestWithTheLastToken) {
    struct SCase {
        unsigned width;
        unsigned height;
        unsigned tokens;
        bool trailing_blank;
    };
    const std::vector<SCase> cases = {
        {1, 1, 1, false},  {3, 2, 1, false},    {3, 2, 3, false},     {3, 2, 4, false},       {3, 2, 5, false},
        {3, 2, 6, false},  {3, 2, 9, false},    {3, 2, 2, true},      {7, 5, 13, false},      {64, 3, 1, false},
        {64, 3, 65, true}, {600, 40, 9, false}, {1, 300, 299, false}, {5120, 2, 5121, false},
    };
    for (const SCase& c : cases) {
        std::string text = std::to_string(c.width) + " " + std::to_string(c.height);
        std::vector<CColour8> given;
        for (unsigned t = 0; t < c.tokens; ++t) {
            const unsigned word = 0x10203u * (t + 1);
            // A blank, at most eight hex digits and the terminator take 10 of the 16 characters.
            char token[16];
            std::snprintf(token, sizeof(token), " %X", word);
            text += token;
            CColour8 colour(word);
            // The old form reads tokens as opaque, so the expected colour gets its alpha by hand.
            colour.SetAlpha(255);
            given.push_back(colour);
        }
        // A blank after the last token leaves an empty one, which reads 0.
        if (c.trailing_blank) {
            text += " ";
            given.push_back(CColour8(0, 0, 0, 255));
        }
        // The image starts at the target size with a foreign colour, so a pixel that LoadOld
        // skipped would show.
        COrvelImage image(static_cast<unsigned short>(c.width), static_cast<unsigned short>(c.height),
                          CColour8(9, 8, 7, 6));
        image.LoadOld(text);
        ASSERT_EQ(image.GetWidth(), c.width) << text;
        ASSERT_EQ(image.GetHeight(), c.height) << text;
        const unsigned count = c.width * c.height;
        unsigned wrong = 0;
        for (unsigned i = 0; i < count; ++i) {
            // Pixel i takes token i, and pixels past the end take the last one. Surplus tokens, as
            // with 9 for a 3 x 2 image, are not looked up.
            const CColour8 expected = given[std::min<std::size_t>(i, given.size() - 1)];
            // Wrong pixels are all counted, but just the first three are reported, which keeps the
            // output short for large images.
            if (!(image.GetPixel(i) == expected) && wrong++ < 3) {
                ADD_FAILURE() << c.width << " x " << c.height << ", " << c.tokens << " tokens: pixel " << i;
            }
        }
        EXPECT_EQ(wrong, 0u) << c.width << " x " << c.height << ", " << c.tokens << " tokens";
    }
}

} // namespace
