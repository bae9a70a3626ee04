/*
 * Checks how CArea2 measures, draws, aligns, shortens and resizes text. Expected widths and
 * heights come straight from the font manager through the fixture's helpers, so the area is
 * compared with figures it did not compute itself. Rendering is checked by pixels: one form's
 * image is compared with another's or with a hand-blended reference. The cases move from measuring
 * and image creation to cutting and size fitting, and many end with a missing font or a degenerate
 * size. The last one runs the static routines on two threads that share the host's fonts.
 */
#include "Area2TestSupport.h"

#include "media/FontManager.h"

#include <SDL_ttf.h>

#include <atomic>
#include <memory>
#include <thread>

namespace area2_text_test {

// A plain area of the given size in the shipped default font.
class Area2Text : public CArea2Test {
public:
    // The base runs first, so the application settings are saved before the area exists.
    void SetUp() override {
        CArea2Test::SetUp();
        m_area = std::make_unique<CArea2>(nullptr, false, 200u, 50u);
    }
    void TearDown() override {
        // The area is destroyed before the base resets the platform and restores the settings.
        m_area.reset();
        CArea2Test::TearDown();
    }
    static TTF_Font* Font(const std::string& name, unsigned size) { return TestHost().fonts.GetFont(name, size, 0); }
    static unsigned Width(const std::string& text, const std::string& name, unsigned size) {
        int width = 0;
        int height = 0;
        CFontManager::SizeText(Font(name, size), text, width, height);
        return static_cast<unsigned>(width);
    }
    // The height a measured text must have. A rendered text image is checked against
    // TTF_FontHeight instead, so the two must not be swapped.
    static unsigned Skip(const std::string& name, unsigned size) {
        return static_cast<unsigned>(CFontManager::GetLineSkip(Font(name, size)));
    }
    // Pixels whose alpha is not zero.
    static unsigned Inked(const CBaseImage& image) {
        unsigned count = 0;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                count += image.GetPixel(CPoint(static_cast<int>(x), static_cast<int>(y))).GetAlpha() != 0 ? 1 : 0;
            }
        }
        return count;
    }

    // Has no parent and is new for each test, so a font name set in one test does not carry over
    // to the next.
    std::unique_ptr<CArea2> m_area;
};

TEST_F(Area2Text, MeasuresInTheFontEachFormNames) {
    ASSERT_NE(m_area->GetFont(), nullptr);
    const std::string font = m_area->GetFontName();
    const unsigned size = m_area->GetFontSize();
    // Starting at 1 makes the expected width of 0 for an empty text prove that the output was
    // written.
    unsigned width = 1;
    unsigned height = 1;
    // An empty text is as high as a line.
    m_area->GetTextSize("", width, height);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, Skip(font, size));

    m_area->GetTextSize("Hello", width, height);
    EXPECT_EQ(width, Width("Hello", font, size));
    EXPECT_GT(width, 0u);
    // The member form discards the rectangle's old position and puts it at the origin. This
    // constructor takes the far corner inclusively, hence the minus 1: a text 40 wide ends at x
    // 39. Init, used further down, takes a width and height instead.
    CRect rect(7, 8, 20, 20);
    m_area->GetTextSize("Hello", rect);
    EXPECT_EQ(rect, CRect(0, 0, static_cast<int>(width) - 1, static_cast<int>(height) - 1));

    // The extra argument replaces the area's size for this call, while the font name is still the
    // area's.
    m_area->GetTextSize("Hello", width, height, 30u);
    EXPECT_EQ(width, Width("Hello", font, 30));
    EXPECT_EQ(height, Skip(font, 30));

    CArea2::GetTextSize("Hello", width, height, Font("Arial", 20));
    EXPECT_EQ(width, Width("Hello", "Arial", 20));
    EXPECT_EQ(height, Skip("Arial", 20));
    // The static rectangle form keeps the top-left.
    CRect placed;
    placed.Init(7, 8, 1, 1);
    CArea2::GetTextSize("Hello", placed, Font("Arial", 20));
    EXPECT_EQ(placed.GetTopLeft(), CPoint(7, 8));
    EXPECT_EQ(placed.GetWidth(), static_cast<int>(Width("Hello", "Arial", 20)));
    EXPECT_EQ(placed.GetHeight(), static_cast<int>(Skip("Arial", 20)));

    // No font: nothing at all.
    CArea2::GetTextSize("Hello", width, height, nullptr);
    // Both variables still held the Arial measurement, so the zeros show that a null font clears
    // the outputs instead of leaving them.
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 0u);
    m_area->SetFontName("no-such-font");
    m_area->GetTextSize("Hello", width, height, 30u);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 0u);
}

TEST_F(Area2Text, BadTextIsMeasuredAndRenderedWithoutHarm) {
    // The bytes ff and fe never occur in UTF-8, and the final c3 opens a two-byte character that
    // the end of the string cuts off.
    const std::string invalid = "ab\xff\xfe\xc3";
    const std::string longText(10000, 'w');
    for (const std::string& text : {invalid, longText}) {
        unsigned width = 0;
        unsigned height = 0;
        m_area->GetTextSize(text, width, height);
        // Neither broken bytes nor extreme length may change the height, which stays one line
        // skip.
        EXPECT_EQ(height, Skip(m_area->GetFontName(), m_area->GetFontSize()));
        COrvelImage image;
        m_area->CreateText(image, text, CColour8(255, 255, 255, 255));
        COrvelImage target(100, 20, CColour8(0, 0, 0, 0));
        // The long text is far wider than this 100 pixel target. No expectation follows the
        // drawing calls; getting through them is the check.
        m_area->RenderTextToImage(target, text, CColour8(255, 255, 255, 255), CPoint(0, 0), 0, 0);
    }
    // Size 0 has no font.
    COrvelImage image(3, 3, CColour8(1, 2, 3, 4));
    m_area->CreateText(image, "x", CColour8(255, 255, 255, 255), 0u);
    // With no font to draw in, the image keeps its old 3 by 3 size and is not emptied.
    EXPECT_EQ(image.GetWidth(), 3u);
}

TEST_F(Area2Text, CreatesTextImagesAndFallsBackForMissingCharacters) {
    const CColour8 white(255, 255, 255, 255);
    // Starts non-empty and coloured, so that a call which clears or resizes it would be noticed.
    COrvelImage image(3, 3, CColour8(1, 2, 3, 4));
    const COrvelImage before = image;
    m_area->CreateText(image, "", white);
    EXPECT_EQ(image, before);
    CArea2::CreateText(image, "Hi", white, nullptr);
    EXPECT_EQ(image, before);

    // The same 3 by 3 image is now replaced by one of the text's own size.
    m_area->CreateText(image, "Hi", white);
    EXPECT_EQ(image.GetWidth(), Width("Hi", m_area->GetFontName(), m_area->GetFontSize()));
    EXPECT_EQ(image.GetHeight(), static_cast<unsigned>(TTF_FontHeight(m_area->GetFont())));
    EXPECT_GT(Inked(image), 0u);

    // "Arial" lacks these; the size form renders them in the fallback font.
    const std::string symbols = "\xe2\x98\xba\xe2\x98\x80";
    // These two assertions guard the premise: if Arial had the characters, or the second font
    // lacked them, the comparison below would say nothing about the fallback.
    ASSERT_FALSE(TestHost().fonts.StringIsProvided(symbols, Font("Arial", 20)));
    ASSERT_TRUE(TestHost().fonts.StringIsProvided(symbols, Font("arial-unicode-ms", 20)));
    m_area->SetFontName("Arial");
    COrvelImage fallback;
    m_area->CreateText(fallback, symbols, white, 20u);
    COrvelImage expected;
    CArea2::CreateText(expected, symbols, white, Font("arial-unicode-ms", 20));
    EXPECT_EQ(fallback, expected);
    // Text the area's font has stays in it.
    COrvelImage own;
    m_area->CreateText(own, "Hi", white, 20u);
    COrvelImage arial;
    // In this form the text colour comes before the second colour; the two-colour
    // RenderTextToImage forms take them the other way round. The second colour leaves no trace in
    // the result.
    CArea2::CreateText(arial, "Hi", white, CColour8(9, 9, 9, 9), Font("Arial", 20));
    EXPECT_EQ(own, arial);
}

// The 40 by 20 text is moved back by all, half or none of its size: x becomes 100 - 40 = 60 or 100
// - 20 = 80, y becomes 50 - 20 = 30 or 50 - 10 = 40. Value 3 differs by axis: it takes the whole
// width off x but leaves y alone. Value 9 acts like 1.
TEST_F(Area2Text, AlignmentMovesTheAnchorToTheTopLeft) {
    const COrvelImage text(40, 20, CColour8(0, 0, 0, 0));
    struct SCase {
        TAlignment value;
        int x;
        int y;
    };
    // Anchor (100, 50): the x for the value as horizontal, the y as vertical.
    const SCase cases[] = {{0, 100, 50}, {1, 60, 30}, {2, 80, 40}, {3, 60, 50}, {4, 60, 30}, {5, 100, 50}, {9, 60, 30}};
    for (const SCase& item : cases) {
        CPoint point(100, 50);
        // One axis is tested at a time with 0 on the other, whose coordinate must then stay put.
        CArea2::AlignmentForImageRender(item.value, 0, point, text);
        EXPECT_EQ(point, CPoint(item.x, 50)) << "horizontal " << item.value;
        point = CPoint(100, 50);
        CArea2::AlignmentForImageRender(0, item.value, point, text);
        EXPECT_EQ(point, CPoint(100, item.y)) << "vertical " << item.value;
    }
    CPoint odd(100, 50);
    // Halves are rounded down: 41 / 2 = 20 and 21 / 2 = 10, so the result equals that of a 40 by
    // 20 text.
    CArea2::AlignmentForImageRender(2, 2, odd, COrvelImage(41, 21, CColour8()));
    EXPECT_EQ(odd, CPoint(80, 40));
}

TEST_F(Area2Text, RendersAlignedIntoTheTargetByTheTextRule) {
    const CColour8 white(255, 255, 255, 255);
    COrvelImage text;
    m_area->CreateText(text, "Hello", white);
    COrvelImage target(200, 100, CColour8(0, 0, 0, 0));
    CRect placed;
    m_area->RenderTextToImage(target, "Hello", white, CPoint(100, 50), 2, 2, placed);
    EXPECT_EQ(placed.GetTopLeft(),
              CPoint(100 - static_cast<int>(text.GetWidth()) / 2, 50 - static_cast<int>(text.GetHeight()) / 2));
    EXPECT_EQ(placed.GetWidth(), static_cast<int>(text.GetWidth()));
    COrvelImage expected(200, 100, CColour8(0, 0, 0, 0));
    // The reference is built by hand: the text image blended at the reported corner onto an
    // equally blank target.
    expected.BlendText(placed.GetTopLeft(), text);
    EXPECT_EQ(target, expected);

    // Every other form lands the same text at the same place.
    const CColour8 other(1, 2, 3, 4);
    // The forms without an area are given its own font name and size, otherwise their pixels could
    // not match.
    const unsigned size = m_area->GetFontSize();
    const std::string name = m_area->GetFontName();
    COrvelImage sized(200, 100, CColour8(0, 0, 0, 0));
    m_area->RenderTextToImage(sized, "Hello", white, size, CPoint(100, 50), 2, 2);
    EXPECT_EQ(sized, expected);
    COrvelImage named(200, 100, CColour8(0, 0, 0, 0));
    CArea2::RenderTextToImage(named, "Hello", white, name, size, CPoint(100, 50), 2, 2);
    EXPECT_EQ(named, expected);
    COrvelImage fonted(200, 100, CColour8(0, 0, 0, 0));
    CArea2::RenderTextToImage(fonted, "Hello", other, white, Font(name, size), CPoint(100, 50), 2, 2);
    EXPECT_EQ(fonted, expected);
    COrvelImage both(200, 100, CColour8(0, 0, 0, 0));
    CArea2::RenderTextToImage(both, "Hello", other, white, name, size, CPoint(100, 50), 2, 2);
    EXPECT_EQ(both, expected);

    // An empty target is left alone and `placed` keeps its value.
    COrvelImage empty;
    CRect kept;
    kept.Init(1, 2, 3, 4);
    m_area->RenderTextToImage(empty, "Hello", white, CPoint(0, 0), 0, 0, kept);
    EXPECT_EQ(kept.GetTopLeft(), CPoint(1, 2));
    EXPECT_EQ(kept.GetWidth(), 3);
    EXPECT_EQ(empty.GetWidth(), 0u);
}

TEST_F(Area2Text, DotsShortenTheMiddleTwoBytesAPass) {
    const unsigned size = m_area->GetFontSize();
    std::string text = "abcdefghij";
    // Each pass puts three dots in place of five middle bytes, a net loss of two: "abcdefghij"
    // (10) becomes "abc...ij" (8), then "ab...j" (6). It stops there although the text is still
    // wider than 1 pixel.
    m_area->ShrinkTextByReplacingWithDots(1, size, text);
    EXPECT_EQ(text, "ab...j");
    // One pass at a width that fits 8 bytes but not 10.
    text = "abcdefghij";
    const unsigned eight = Width("abc...ij", m_area->GetFontName(), size);
    // The full text must be too wide for the limit, or no pass would run at all.
    ASSERT_LT(eight, Width("abcdefghij", m_area->GetFontName(), size));
    m_area->ShrinkTextByReplacingWithDots(eight, size, text);
    EXPECT_EQ(text, "abc...ij");
    // A fitting text is left as it is.
    text = "abcdefghij";
    m_area->ShrinkTextByReplacingWithDots(10000, size, text);
    EXPECT_EQ(text, "abcdefghij");
    // Characters at the cut are removed whole, never split.
    text = "\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c";
    // Six characters of two bytes each: taking out five bytes blindly would have to split one.
    // Keeping characters whole can leave the result longer than six bytes, so the bound allows two
    // more.
    m_area->ShrinkTextByReplacingWithDots(1, size, text);
    EXPECT_TRUE(TestHost().fonts.StringIsProvided(text, m_area->GetFont())) << text;
    EXPECT_LE(text.size(), 6u + 2u);
    // No font: untouched.
    m_area->SetFontName("no-such-font");
    text = "abcdefghij";
    m_area->ShrinkTextByReplacingWithDots(1, size, text);
    EXPECT_EQ(text, "abcdefghij");
}

// A text too wide for its room is cut at its end after a whole character
// and ends in the font's ellipsis; the cut always fits, and drawn into a
// target too narrow for the text it shows whole glyphs only.
TEST_F(Area2Text, TooWideTextsAreCutAfterAWholeCharacterWithAnEllipsis) {
    const CColour8 white(255, 255, 255, 255);
    const std::string font = m_area->GetFontName();
    const unsigned size = m_area->GetFontSize();
    // Either form is three bytes long, but their widths differ, so the choice must follow the
    // font's glyphs.
    const std::string ellipsis =
        CFontManager::GlyphIsProvided(Font(font, size), 0x2026) ? std::string("\xE2\x80\xA6") : std::string("...");
    const unsigned ellipsisWidth = Width(ellipsis, font, size);
    // The texts bring in spaces and characters of two and three bytes. The literal is split after
    // \x9C because a hex escape takes in every hex digit that follows, and "be" would be read as
    // part of it.
    const std::string texts[] = {"Bounce", "Fade out", "Random order",
                                 "\xC3\x9C"
                                 "berblendzeit \xC3\xA4\xC3\xB6\xC3\xBC",
                                 "a \xE2\x82\xAC b"};
    for (const std::string& text : texts) {
        const unsigned full = Width(text, font, size);
        // Covers three ranges: from the full width up the text is unchanged, below the ellipsis
        // width the result is empty, and in between it is cut.
        for (unsigned width = 0; width <= full + 1; ++width) {
            const std::string cut = m_area->FitWidth(text, width, size);
            EXPECT_LE(Width(cut, font, size), width) << text << " in " << width;
            if (width >= full) {
                EXPECT_EQ(cut, text) << width;
                continue;
            }
            if (width < ellipsisWidth) {
                EXPECT_EQ(cut, "") << text << " in " << width;
                continue;
            }
            // Must stop the test on failure: with a shorter cut the unsigned subtraction below
            // would wrap and substr would throw.
            ASSERT_GE(cut.size(), ellipsis.size()) << text << " in " << width;
            EXPECT_EQ(cut.substr(cut.size() - ellipsis.size()), ellipsis) << text << " in " << width;
            // The part before the ellipsis must be a prefix of the text, so text[kept.size()] is
            // the first byte dropped. UTF-8 continuation bytes have 10 as their top two bits,
            // which is what the mask C0 compared with 80 detects.
            const std::string kept = cut.substr(0, cut.size() - ellipsis.size());
            EXPECT_EQ(text.compare(0, kept.size(), kept), 0) << cut;
            // The cut ends before a character, never inside one.
            EXPECT_NE(static_cast<unsigned char>(text[kept.size()]) & 0xC0u, 0x80u) << cut;
            // A space left at the cut is dropped too, so "Fade out" cut after its space gives
            // "Fade" directly followed by the ellipsis.
            EXPECT_TRUE(kept.empty() || kept.back() != ' ') << cut;
        }
        // Drawn into a target narrower than the text: exactly the cut's
        // pixels, none of a glyph sliced at the edge.
        const unsigned narrow = full * 2 / 3;
        const std::string cut = m_area->FitWidth(text, narrow, size);
        COrvelImage clipped(narrow, 50, CColour8(0u));
        m_area->RenderTextToImage(clipped, text, white, size, CPoint(0, 25), 0, 2);
        // Wider than the uncut text, so nothing is clipped here. The two targets differ in width,
        // so their inked pixels are counted instead of comparing the images.
        COrvelImage roomy(full + 20, 50, CColour8(0u));
        m_area->RenderTextToImage(roomy, cut, white, size, CPoint(0, 25), 0, 2);
        EXPECT_EQ(Inked(clipped), Inked(roomy)) << text;
        EXPECT_GT(Inked(clipped), 0u) << text;
    }
    // Without a font (none at size 0) the text stays as it is.
    EXPECT_EQ(m_area->FitWidth("Bounce", 1, 0), "Bounce");
}

TEST_F(Area2Text, ShrinkingLowersTheSizeToNineThenCutsWithDots) {
    const std::string longText(300, 'm');
    unsigned size = 12;
    std::string text = longText;
    // No size makes 300 letters fit into 50 pixels, so the size drops from 12 to its floor of 9
    // and the text is left uncut.
    m_area->ShrinkTextByReducingFontSize(50, size, text);
    EXPECT_EQ(size, 9u);
    EXPECT_EQ(text, longText);

    size = 12;
    // Does both steps: lowers the size first, then puts dots into the text, which is still whole
    // after the call above.
    m_area->ShrinkText(50, size, text);
    EXPECT_EQ(size, 9u);
    EXPECT_LE(Width(text, m_area->GetFontName(), 9), 50u);
    EXPECT_NE(text.find("..."), std::string::npos);

    // It stops at the first size that fits.
    const std::string word = "Hello";
    const unsigned limit = Width(word, m_area->GetFontName(), 16);
    size = 24;
    m_area->ShrinkTextByReducingFontSize(limit, size, word);
    // The limit is the exact width at 16, so 16 fits by touching it; stopping one size lower is
    // accepted as well.
    EXPECT_GE(size, 15u);
    EXPECT_LE(size, 16u);
    EXPECT_LE(Width(word, m_area->GetFontName(), size), limit);

    // Without a font nothing moves and nothing loops.
    m_area->SetFontName("no-such-font");
    size = 12;
    text = longText;
    m_area->ShrinkText(50, size, text);
    EXPECT_EQ(size, 12u);
    EXPECT_EQ(text, longText);
}

TEST_F(Area2Text, FittingInABoxGrowsAndBacksOff) {
    const std::string name = m_area->GetFontName();
    const std::string word = "Hello";
    // The first size whose width or line skip is not strictly inside.
    const unsigned boxWidth = 150;
    // So high that only the width can end the growth.
    const unsigned boxHeight = 1000;
    unsigned overflow = 10;
    while (Width(word, name, overflow) < boxWidth) {
        ++overflow;
    }
    unsigned size = 10;
    std::string text = word;
    m_area->FitTextInBox(boxWidth, boxHeight, size, text);
    const bool touched = Width(word, name, overflow) == boxWidth;
    // If size 40 is the first to reach 150 and measures exactly 150, the result is 39; if it
    // measures 153, the result is 38.
    EXPECT_EQ(size, touched ? overflow - 1 : overflow - 2);

    // Touching the box exactly ends one size below.
    const unsigned exact = Width(word, name, 30);
    unsigned sizeAtEdge = 20;
    m_area->FitTextInBox(exact, boxHeight, sizeAtEdge, text);
    // Searched for instead of assumed to be 30, since a smaller size may round to the same width.
    unsigned first = 20;
    while (Width(word, name, first) < exact) {
        ++first;
    }
    EXPECT_EQ(sizeAtEdge, Width(word, name, first) == exact ? first - 1 : first - 2);

    // A box every size overflows ends at 9 or less.
    size = 20;
    m_area->FitTextInBox(3, 3, size, text);
    EXPECT_LE(size, 9u);
    // Zero sizes and missing fonts end too.
    size = 0;
    m_area->FitTextInBox(0, 0, size, text);
    // The size is unsigned, so a step down from 0 would wrap to a huge value.
    EXPECT_EQ(size, 0u);
    m_area->SetFontName("no-such-font");
    size = 14;
    m_area->FitTextInBox(100, 100, size, text);
    EXPECT_EQ(size, 14u);
    m_area->FitTextInBox(0, 100, size, text);
    // A missing font measures 0 by 0, which is not strictly inside a box of width 0, so the size
    // drops by one and stops. In the 100 by 100 box above it is inside, and the size stays.
    EXPECT_EQ(size, 13u);
}

TEST_F(Area2Text, SecondLineMarkIsTwoCharacters) {
    std::string text = "One";
    CArea2::LabelSecondLine(text);
    // The mark is a slash and the letter n, not a newline, so the length goes from 3 to 5.
    EXPECT_EQ(text, "One/n");
}

TEST_F(Area2Text, StaticRoutinesRunOnTwoThreadsAtOnce) {
    const CColour8 white(255, 255, 255, 255);
    // Rendered before the second thread starts, as an undisturbed reference.
    COrvelImage expected(120, 30, CColour8(0, 0, 0, 0));
    CArea2::RenderTextToImage(expected, "Pattern 12", white, "Arial", 14, CPoint(0, 0), 0, 0);
    // Both threads add to it, so it has to be atomic. They only count, and the expectation runs
    // after they are done.
    std::atomic<unsigned> wrong{0};
    const auto work = [&](const std::string& font) {
        for (int round = 0; round < 200; ++round) {
            COrvelImage target(120, 30, CColour8(0, 0, 0, 0));
            CArea2::RenderTextToImage(target, "Pattern 12", white, font, 14, CPoint(0, 0), 0, 0);
            unsigned width = 0;
            unsigned height = 0;
            // Sizes cycle from 14 to 18, so both threads keep asking the shared host for different
            // fonts while the other one draws.
            CArea2::GetTextSize("Pattern 12", width, height, TestHost().fonts.GetFont(font, 14 + round % 5, 0));
            // The reference is in Arial, so only that thread can compare pixels; the other is
            // checked by its measurements alone.
            if (font == "Arial" && target != expected) {
                ++wrong;
            }
            if (width == 0 || height == 0) {
                ++wrong;
            }
        }
    };
    std::thread engine(work, "Arial");
    work("arial-unicode-ms");
    // Must come before the count is read and before the locals that the lambda holds by reference
    // go out of scope.
    engine.join();
    EXPECT_EQ(wrong.load(), 0u);
}

} // namespace area2_text_test
