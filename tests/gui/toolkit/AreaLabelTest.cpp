/*
 * Checks text labels by painting them into transparent images and measuring where the ink lies,
 * alongside direct checks of translation, font fitting, line breaking and mouse handling. The
 * fixture gives the root a white font colour and a red brush, which labels below it use unless
 * they set their own, so text and background can be told apart by colour. Expected positions are
 * computed from the measured text width rather than written down, which keeps them independent of
 * the font's metrics.
 */
#include "Area2TestSupport.h"

#include "app/LanguageManager.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/TextureAdapter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace area_label_test {

// A label under a root, with the text colour white and the brush opaque red.
class AreaLabel : public CArea2Test {
public:
    // The base fixture is set up first, and its TearDown runs last, so that the root and its
    // labels exist only while the base environment does.
    void SetUp() override {
        CArea2Test::SetUp();
        m_root = std::make_unique<CArea2>(nullptr, false, 400u, 300u);
        m_root->SetColourFont(CColour8(255, 255, 255, 255));
        m_root->SetColourBrush(CColour8(255, 0, 0, 255));
    }
    // The language manager is global, so it is deleted and the pointer cleared to keep one test's
    // phrases from the next. Deleting null does nothing, which covers the tests that never create
    // one.
    void TearDown() override {
        delete CApp::i_language_man;
        CApp::i_language_man = nullptr;
        m_root.reset();
        CArea2Test::TearDown();
    }
    // Sizes the label before adding it to the root. Tests use the returned pointer without
    // deleting it, and it must not be used once the root is reset.
    CAreaLabel* Label(unsigned width, unsigned height, bool fill = false) {
        auto* label = new CAreaLabel(m_root.get(), false, fill);
        label->SetWidthAndHeight(width, height, false);
        m_root->AddArea(label, false);
        return label;
    }
    // Starts from full transparency, so a pixel with alpha 0 was left untouched or painted clear.
    // OnPaint is called on the label alone, in its own coordinates.
    static COrvelImage Paint(CAreaLabel& label) {
        COrvelImage image(label.GetWidth(), label.GetHeight(), CColour8(0, 0, 0, 0));
        CTextureAdapter view(image);
        label.OnPaint(view);
        return image;
    }
    // Columns and rows holding a pixel of the colour (alpha ignored when 0).
    static CRect Extent(const CBaseImage& image, const CColour8& colour) {
        // The minimums start above the coordinates of these images and the maximums at -1, so the
        // first match replaces all four. A right edge still at -1 means no match.
        int left = 1 << 20;
        int top = 1 << 20;
        int right = -1;
        int bottom = -1;
        for (unsigned y = 0; y < image.GetHeight(); ++y) {
            for (unsigned x = 0; x < image.GetWidth(); ++x) {
                const CColour8 pixel = image.GetPixel(x, y);
                // Compares red, green and blue but not the strength of alpha, so the
                // half-transparent edges of glyphs count as ink too.
                if (pixel.GetRed() == colour.GetRed() && pixel.GetGreen() == colour.GetGreen() &&
                    pixel.GetBlue() == colour.GetBlue() && pixel.GetAlpha() != 0) {
                    left = std::min(left, static_cast<int>(x));
                    top = std::min(top, static_cast<int>(y));
                    right = std::max(right, static_cast<int>(x));
                    bottom = std::max(bottom, static_cast<int>(y));
                }
            }
        }
        CRect rect;
        if (right >= 0) {
            // Both edges are inclusive, hence the added 1: columns 3 to 7 give a width of 5. With
            // no match the rectangle keeps its default value, which callers compare with CRect().
            rect.Init(left, top, right - left + 1, bottom - top + 1);
        }
        return rect;
    }
    static bool Blank(const COrvelImage& image) {
        return image == COrvelImage(image.GetWidth(), image.GetHeight(), CColour8(0, 0, 0, 0));
    }
    // Measures in the label's current font, so the result changes after a fit or a new font size.
    static unsigned TextWidth(const CAreaLabel& label, const std::string& text) {
        unsigned width = 0;
        unsigned height = 0;
        label.GetTextSize(text, width, height);
        return width;
    }

    std::unique_ptr<CArea2> m_root;
};

TEST_F(AreaLabel, SizeAndDefaults) {
    CAreaLabel plain(nullptr, false, false);
    EXPECT_EQ(plain.GetWidth(), 100u);
    EXPECT_EQ(plain.GetHeight(), 15u);
    EXPECT_EQ(plain.GetMyClassName(), "CAreaLabel");
    EXPECT_EQ(plain.GetAlignment(), 2);
    EXPECT_FALSE(plain.GetLink());
    EXPECT_FALSE(plain.GetMultiline());
    EXPECT_EQ(CAreaLabel::c_colour_link, CColour8(64, 64, 255, 255));
    // The flag matters while the label is constructed, so it is reset straight afterwards and the
    // doubled size must remain.
    CApp::i_retina = true;
    CAreaLabel retina(nullptr, false, false);
    CApp::i_retina = false;
    EXPECT_EQ(retina.GetWidth(), 200u);
    EXPECT_EQ(retina.GetHeight(), 30u);
}

TEST_F(AreaLabel, PaintsNothingWhenEmptyOrTooSmall) {
    struct SCase {
        std::string text;
        unsigned width;
        unsigned height;
        bool painted;
    };
    // Both sides must exceed 10 pixels: 10 paints nothing and 11x11 does. Fill is on for these
    // labels, so a blank image means that even the background was left out.
    const SCase cases[] = {{"", 100, 30, false}, {"Hi", 10, 30, false}, {"Hi", 100, 10, false}, {"Hi", 11, 11, true}};
    for (const SCase& item : cases) {
        CAreaLabel* label = Label(item.width, item.height, true);
        label->SetLabel(item.text, false, false, false);
        const COrvelImage painted = Paint(*label);
        EXPECT_EQ(!Blank(painted), item.painted) << item.text << " " << item.width << "x" << item.height;
    }
}

TEST_F(AreaLabel, TranslatesEachLineInNewLineMode) {
    // HOME must be set, because a path cannot be built from a null pointer.
    const std::filesystem::path file = std::filesystem::path(std::getenv("HOME")) / "test.xml";
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // on disk before it is loaded.
    std::ofstream(file) << R"(<show><languages><language label="Test">)"
                           R"(<phrase ref="Open">Offen</phrase><phrase ref="Close">zu</phrase>)"
                           R"(</language></languages></show>)";
    CApp::i_language_man = new CLanguageManager(true);
    CApp::i_language_man->LoadFile(file);
    CApp::i_language_man->SetSelected("Test");
    // Stops if the phrases are not in use, as the label checks below would then fail for an
    // unrelated reason.
    ASSERT_EQ(CApp::Translate("Open", false), "Offen");

    CAreaLabel* label = Label(200, 40);
    // New-line mode is set before the text, since SetLabel does the translating. "Open" and
    // "Close" are looked up line by line, put in upper case and joined again, and the trailing
    // line break is dropped.
    label->SetNewLine(true);
    label->SetLabel("Open\nClose\n", true, true, false);
    EXPECT_EQ(label->GetLabel(), "OFFEN\nZU");
    label->SetLabel("", true, true, false);
    EXPECT_EQ(label->GetLabel(), "");
    // Outside new-line mode the whole text is one phrase.
    label->SetNewLine(false);
    label->SetLabel("Open", true, false, false);
    EXPECT_EQ(label->GetLabel(), "Offen");
    // Without translate upper-case has no effect.
    label->SetLabel("Open", false, true, false);
    EXPECT_EQ(label->GetLabel(), "Open");
}

TEST_F(AreaLabel, ShrinkRestartsFromThePreferredSize) {
    CAreaLabel* label = Label(100, 30);
    label->SetFontSize(20);
    // Forty wide letters do not fit in 100 pixels at any size tried, so shrinking stops at 9, the
    // lower limit.
    label->SetLabel(std::string(40, 'W'), false, false, true);
    EXPECT_EQ(label->GetFontSize(), 9u);
    // Fitting starts again from the 20 that was asked for, not from the 9 it ended on. Otherwise a
    // label could shrink but never recover.
    label->SetLabel("W", false, false, true);
    EXPECT_EQ(label->GetFontSize(), 20u);
    EXPECT_EQ(label->GetFont(), TestHost().fonts.GetFont(label->GetFontName(), 20, 0));
    // A text that fits at a smaller size only.
    label->SetLabel("WWWWWWW", false, false, true);
    EXPECT_LT(label->GetFontSize(), 20u);
    // The text may use the label's 100 pixels less 8.
    EXPECT_LE(TextWidth(*label, "WWWWWWW"), 92u);

    label->Validate(true);
    // The same value as the current, fitted size changes nothing and must not cause a repaint.
    // Setting 12 afterwards does, and replaces the font as well.
    label->SetFontSize(label->GetFontSize());
    EXPECT_FALSE(label->IsInvalid());
    label->SetFontSize(12);
    EXPECT_TRUE(label->IsInvalid());
    EXPECT_EQ(label->GetFont(), TestHost().fonts.GetFont(label->GetFontName(), 12, 0));
}

TEST_F(AreaLabel, WrapsAtBlanksOnly) {
    TTF_Font* font = m_root->GetFont();
    unsigned height = 0;
    int skip = CFontManager::GetLineSkip(font);
    // Just enough for two words: their measured width plus 8 pixels, the same allowance as in
    // fitting.
    const unsigned holdsTwo = TextWidth(*Label(20, 20), "one two") + 8;
    struct SCase {
        std::string text;
        unsigned width;
        std::vector<std::string> lines;
    };
    // A word wider than the limit stays whole on its own line, and a hyphen is no place to break.
    // An empty text still gives one empty line.
    const SCase cases[] = {
        {"one two three", holdsTwo, {"one two", "three"}},
        {"one two three", 1000, {"one two three"}},
        {"wonderful a", 20, {"wonderful", "a"}},
        {"one-two-three", 20, {"one-two-three"}},
        {"", 100, {""}},
    };
    for (const SCase& item : cases) {
        // The old entry must disappear, which shows that the lines replace the vector's contents
        // instead of being appended.
        std::vector<std::string> lines{"stale"};
        CAreaLabel::ConvertStringToLines(lines, item.text, item.width, font, height);
        EXPECT_EQ(lines, item.lines) << item.text;
        // The height is that of one line, not of the whole block, so it is the same for one line
        // and for two.
        EXPECT_EQ(height, static_cast<unsigned>(skip));
    }
}

TEST_F(AreaLabel, BlocksOfLinesAreCentredOnTheAnchor) {
    CAreaLabel* label = Label(100, 100);
    std::vector<std::string> three{"a", "b", "c"};
    CPoint anchor(10, 50);
    // The anchor moves up by half the distance between the first and last line, so it marks the
    // middle of the first line. Three lines of 20 give (3 - 1) * 20 / 2 = 20, hence 50 to 30; two
    // lines give 10. The x value stays.
    label->GetHeightOffset(three, anchor, 20);
    EXPECT_EQ(anchor, CPoint(10, 30));
    std::vector<std::string> two{"a", "b"};
    anchor = CPoint(10, 50);
    label->GetHeightOffset(two, anchor, 20);
    EXPECT_EQ(anchor, CPoint(10, 40));

    // Painted: three lines lie one line skip apart around the middle.
    label->SetNewLine(true);
    label->SetLabel("I\nI\nI", false, false, false);
    const COrvelImage painted = Paint(*label);
    const CRect ink = Extent(painted, CColour8(255, 255, 255, 255));
    const int skip = CFontManager::GetLineSkip(label->GetFont());
    EXPECT_NEAR(ink.GetTop() + ink.GetHeight() / 2, 50, 3);
    // The first and last line lie two skips apart, and the height of the letters comes on top.
    EXPECT_GT(ink.GetHeight(), 2 * skip);
}

TEST_F(AreaLabel, AlignmentPlacesTheTextAndTheLinkLine) {
    const CColour8 white(255, 255, 255, 255);
    const std::string text = "Hello";
    struct SCase {
        TAlignment alignment;
        int left; // where the text starts, by the rule of each value
    };
    CAreaLabel* probe = Label(200, 30);
    const int width = static_cast<int>(TextWidth(*probe, text));
    // In a label 200 wide, value 0 starts at the left edge, 5 starts 4 pixels in and 2 is centred.
    // Values 1, 3 and 4 all end 5 pixels before the right edge, at 195.
    const SCase cases[] = {{0, 0}, {2, 100 - width / 2}, {5, 4}, {1, 195 - width}, {3, 195 - width}, {4, 195 - width}};
    for (const SCase& item : cases) {
        CAreaLabel* label = Label(200, 30);
        label->SetLabel(text, false, false, false);
        label->SetAlignment(item.alignment);
        const CRect ink = Extent(Paint(*label), white);
        // The glyphs' own bearing keeps the ink a pixel or two inside.
        EXPECT_NEAR(ink.GetLeft(), item.left, 3) << item.alignment;

        label->SetLink(true);
        const COrvelImage linked = Paint(*label);
        EXPECT_EQ(Extent(linked, white), CRect()) << "a link is drawn in the link colour";
        // Text and underline share the link colour, so this extent covers both. The line has no
        // bearing of its own, which allows exact comparisons where the ink needed a tolerance of
        // 3.
        const CRect line = Extent(linked, CAreaLabel::c_colour_link);
        EXPECT_EQ(line.GetLeft(), item.left) << item.alignment;
        // The last column is the start plus the text width, so the line is one pixel longer than
        // the text. For value 5 it runs from 4 to 4 + width, both included.
        EXPECT_EQ(line.GetLeft() + line.GetWidth() - 1, item.left + width) << item.alignment;
    }
    // In new-line mode the text keeps the font colour.
    CAreaLabel* newLine = Label(200, 30);
    newLine->SetNewLine(true);
    newLine->SetLink(true);
    newLine->SetLabel(text, false, false, false);
    EXPECT_NE(Extent(Paint(*newLine), white), CRect());
}

TEST_F(AreaLabel, FillAndGreyOut) {
    CAreaLabel* label = Label(50, 20, true);
    label->SetLabel("x", false, false, false);
    const COrvelImage filled = Paint(*label);
    EXPECT_EQ(filled.GetPixel(0u, 0u), CColour8(255, 0, 0, 255));
    // Fill is off, so brush-coloured pixels in this label can come from the greying alone.
    CAreaLabel* grey = Label(50, 20, false);
    grey->SetColourBrush(CColour8(0, 255, 0, 255));
    grey->SetLabel("x", false, false, false);
    grey->SetEnabled(false);
    const COrvelImage greyed = Paint(*grey);
    // A checkerboard of the brush colour.
    EXPECT_EQ(greyed.GetPixel(0u, 0u), CColour8(0, 0, 0, 0));
    // Of the three sampled pixels, those with an odd sum of x and y take the brush colour and (0,
    // 0) stays clear.
    EXPECT_EQ(greyed.GetPixel(1u, 0u), CColour8(0, 255, 0, 255));
    EXPECT_EQ(greyed.GetPixel(0u, 1u), CColour8(0, 255, 0, 255));
}

TEST_F(AreaLabel, ClicksReachBoundCallbacksOnly) {
    CAreaLabel* label = Label(100, 20);
    int clicks = 0;
    int doubles = 0;
    bool handled = false;
    label->OnMouseDown(CPoint(5, 5), mbLeft, handled);
    EXPECT_FALSE(handled);
    // The user pointer carries the counter, because a lambda used as a plain function pointer
    // cannot capture anything.
    label->SetOnClick(&clicks, [](void* user, CArea2*) { ++*static_cast<int*>(user); });
    label->SetOnDbClick(&doubles, [](void* user, CArea2*) { ++*static_cast<int*>(user); });
    label->OnMouseDown(CPoint(5, 5), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(clicks, 1);
    handled = false;
    // The label is 100 wide, so x = 150 lies outside it. The double-click must be neither handled
    // nor counted, which is why the final count is 1.
    label->OnMouseDblClick(CPoint(150, 5), mbLeft, handled);
    EXPECT_FALSE(handled);
    label->OnMouseDblClick(CPoint(5, 5), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(doubles, 1);
}

// Both labels paint the same text in the same font, so glyph bearings cancel out and the offsets
// of 6 down and 4 across can be checked exactly.
TEST_F(AreaLabel, AlignmentFiveSitsBelowTheMiddle) {
    const CColour8 white(255, 255, 255, 255);
    CAreaLabel* middle = Label(200, 100);
    middle->SetLabel("IIII", false, false, false);
    middle->SetAlignment(0);
    CAreaLabel* lower = Label(200, 100);
    lower->SetLabel("IIII", false, false, false);
    lower->SetAlignment(5);
    const CRect centred = Extent(Paint(*middle), white);
    const CRect below = Extent(Paint(*lower), white);
    // y = 100 / 1.77 = 56 against 50; the text image is centred on either.
    EXPECT_EQ(below.GetTop() - centred.GetTop(), 6);
    EXPECT_EQ(below.GetLeft() - centred.GetLeft(), 4);
}

TEST_F(AreaLabel, BadTextAndMissingFontsPaintSafely) {
    const CColour8 white(255, 255, 255, 255);
    CAreaLabel* huge = Label(200, 40);
    huge->SetLabel(std::string(10000, 'x'), false, false, true);
    // Fitting has to end at the lower limit of 9 even though the text is still far too wide.
    EXPECT_EQ(huge->GetFontSize(), 9u);
    Paint(*huge);
    // The text has no blank to break at, so wrapping must cope with one enormous word. These
    // paints are not compared with anything; they just have to return.
    huge->SetMultiline(true);
    Paint(*huge);
    CAreaLabel* invalid = Label(200, 40);
    // Not valid UTF-8: the first two odd bytes never occur in it, and the last one begins a
    // two-byte character that the end of the string cuts off.
    invalid->SetLabel("ab\xff\xfe\xc3", false, false, false);
    Paint(*invalid);

    CAreaLabel* missing = Label(200, 40);
    missing->SetFontName("no-such-font");
    missing->SetFontSize(30);
    missing->SetLabel("Hello world", false, false, true);
    // Measuring gives nothing, and the text comes in the fallback font.
    EXPECT_EQ(missing->GetFont(), nullptr);
    // Goes through plain, multiline and new-line mode in turn. Both switches are set on every
    // pass, so the mode before does not linger.
    for (int mode = 0; mode < 3; ++mode) {
        missing->SetMultiline(mode == 1);
        missing->SetNewLine(mode == 2);
        EXPECT_NE(Extent(Paint(*missing), white), CRect()) << mode;
    }
    // Size 0 draws one line in whatever font the area holds.
    CAreaLabel* zero = Label(200, 40);
    zero->SetLabel("Hello", false, false, false);
    zero->SetNewLine(true);
    zero->SetFontSize(0);
    Paint(*zero);
}

} // namespace area_label_test
