/*
 * Follows glyphs from folders on disk to images: sub-folders become pages, file names become
 * labels, and files with the same label become size variants of one glyph. The tests write small
 * PNG files under the test home, load them and ask by page, label and size; the width of the
 * result tells which file was chosen. Others cover the generation counter, the buffer of scaled
 * and tinted glyphs and the zebra pattern. Failed lookups are checked through the log.
 */
#include "gui/toolkit/GlyphManager.h"

#include "GlyphTestSupport.h"
#include "base/Tvar.h"
#include "gui/toolkit/GlyphPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

const CColour8 kGlyphWhite(255, 255, 255, 255);

class GlyphManagerTest : public CGlyphTest {
protected:
    fs::path Glyphs() const { return m_home / "glyphs"; }
};

TEST(GlyphManager, EverySubFolderIsAPage) {
    const fs::path glyphs = fs::path(std::getenv("HOME")) / "glyphs";
    fs::create_directories(glyphs / "display");
    fs::create_directories(glyphs / "shape");
    // A file lying beside the sub-folders makes no page, so the count below stays at 2.
    std::ofstream(glyphs / "loose-32.png") << "x";

    CGlyphManager manager;
    EXPECT_EQ(manager.GetCount(), 0u);
    manager.Load(glyphs);
    EXPECT_EQ(manager.GetPath(), glyphs);
    ASSERT_EQ(manager.GetCount(), 2u);
    std::vector<fs::path> pages = {manager.GetItem(0u)->GetPath(), manager.GetItem(1u)->GetPath()};
    // The pages come in the order of the folder listing, which is not fixed, so the paths are
    // sorted before they are compared.
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<fs::path>{glyphs / "display", glyphs / "shape"}));
    EXPECT_EQ(manager.GetItem(2u), nullptr);

    CGlyphManager empty;
    empty.Load(glyphs / "missing");
    EXPECT_EQ(empty.GetCount(), 0u);
}

// Every change of the pages, a load of no folder included, moves the
// generation on; lookups leave it.
TEST(GlyphManager, LoadsClearsAndFlushesMoveTheGenerationOn) {
    const fs::path glyphs = fs::path(std::getenv("HOME")) / "generation";
    fs::create_directories(glyphs / "display");
    CGlyphManager manager;
    // The steps run in this order on one manager, so the lookup and the flush work on the page
    // that the first step loaded. The lambdas capture nothing, which lets them convert to plain
    // function pointers.
    const struct {
        const char* what;
        void (*step)(CGlyphManager&, const fs::path&);
        bool moves;
    } steps[] = {
        {"load", [](CGlyphManager& m, const fs::path& g) { m.Load(g); }, true},
        {"lookup", [](CGlyphManager& m, const fs::path&) { (void)m.Get("display", "none", 16); }, false},
        {"flush", [](CGlyphManager& m, const fs::path&) { m.FlushBuffer(); }, true},
        {"clear", [](CGlyphManager& m, const fs::path&) { m.Clear(); }, true},
        {"load of a missing folder", [](CGlyphManager& m, const fs::path& g) { m.Load(g / "missing"); }, true},
    };
    for (const auto& s : steps) {
        const unsigned before = manager.GetGeneration();
        s.step(manager, glyphs);
        // Only a difference is asked for; how far the generation moves is left open.
        EXPECT_EQ(manager.GetGeneration() != before, s.moves) << s.what;
    }
}

TEST_F(GlyphManagerTest, FileNamesMakeGlyphsDecodedAtFirstUse) {
    const fs::path page = Glyphs() / "icons";
    // A trailing number is cut from the label, so these three files share the label a-b. The name
    // step-in ends in no number and keeps its hyphen.
    Save(page / "a-b-64.png", 64, 1, kGlyphWhite);
    Save(page / "a-b-32.png", 32, 1, kGlyphWhite);
    Save(page / "a-b.png", 16, 1, kGlyphWhite);
    Save(page / ".png", 8, 1, kGlyphWhite);
    Save(page / "corner_caption.png", 4, 4, kGlyphWhite);
    Save(page / "step-in.png", 4, 4, kGlyphWhite);
    std::ofstream(page / "readme") << "not an image";

    CGlyphManager manager;
    manager.Load(Glyphs());
    // Entries are counted by file, not by glyph: seven files give seven, though three of them lead
    // to the same glyph. The page name matches in any case.
    ASSERT_EQ(manager.GetCount("ICONS"), 7u);
    CGlyph* ab = manager.GetItem("icons", "A-B");
    ASSERT_NE(ab, nullptr);
    EXPECT_EQ(ab->GetLabel(), "a-b");
    EXPECT_EQ(ab->GetCount(), 0u) << "nothing decoded before the first lookup";
    const CGlyphPage* icons = manager.GetItem("icons");
    unsigned entries = 0;
    for (unsigned i = 0; i < icons->GetCount(); ++i) {
        entries += icons->GetItem(i) == ab ? 1 : 0;
    }
    EXPECT_EQ(entries, 3u);

    // Each pair is the name asked for and the label found. The file named just .png has the empty
    // label, and a file without an extension is listed too.
    const std::vector<std::pair<std::string, std::string>> names = {{"readme", "readme"},
                                                                    {"", ""},
                                                                    {"corner caption", "corner_caption"},
                                                                    {"Corner_Caption", "corner_caption"},
                                                                    {"step-in", "step-in"}};
    for (const auto& [asked, label] : names) {
        const CGlyph* glyph = icons->GetItem(asked);
        ASSERT_NE(glyph, nullptr) << asked;
        EXPECT_EQ(glyph->GetLabel(), label);
    }
    // A blank matches an underscore but not a hyphen.
    EXPECT_EQ(icons->GetItem("a b"), nullptr);

    // Page Get takes the size itself, the manager's by-value Get twice it.
    COrvelImage out;
    // The widths 16, 32 and 64 are 24, 8 and 24 away from 40, so 32 wins. This first lookup
    // decodes all three files, not just the chosen one.
    EXPECT_TRUE(icons->Get(out, "a-b", 40));
    EXPECT_EQ(out.GetWidth(), 32);
    EXPECT_EQ(ab->GetCount(), 3u);
    // 20 is doubled to 40 and finds 32 again; 1000 becomes 2000, to which 64 is nearest.
    EXPECT_EQ(manager.Get("icons", "a-b", 20).GetWidth(), 32);
    EXPECT_EQ(manager.Get("icons", "a-b", 1000).GetWidth(), 64);
    EXPECT_EQ(manager.Get("icons", "missing", 20).GetWidth(), 0);
    // A file that is no image is reported; its glyph keeps answering.
    EXPECT_TRUE(icons->Get(out, "readme", 8));
    EXPECT_EQ(out.GetWidth(), 32);
    EXPECT_TRUE(Logged("GlyphPage", "Could not read readme"));
}

TEST(Glyph, TheNearestWidthWinsAndATieTheEarlierFile) {
    const fs::path folder = fs::path(std::getenv("HOME")) / "variants";
    for (unsigned width : {16u, 32u, 64u, 100u}) {
        ASSERT_TRUE(GlyphSavePng(folder / ("v-" + std::to_string(width) + ".png"), COrvelImage(width, 1, kGlyphWhite)));
    }
    auto file = [&folder](unsigned width) { return folder / ("v-" + std::to_string(width) + ".png"); };
    // The files in the order they are added, the size asked for and the width expected.
    struct SGlyphChoice {
        std::vector<unsigned> files;
        unsigned size;
        int width; // -1: none
    };
    // 48 is 16 away from both 32 and 64, so the file added first wins: 32 in one order, 64 in the
    // other. A width can also be too far off: 100 is taken for 5000, 4900 away, but not for 6000,
    // 5900 away.
    const std::vector<SGlyphChoice> cases = {
        {{16, 32, 64}, 40, 32}, {{16, 32, 64}, 48, 32}, {{64, 32, 16}, 48, 64}, {{16, 32, 64}, 0, 16},
        {{100}, 6000, -1},      {{100}, 5000, 100},     {{}, 32, -1},
    };
    for (const SGlyphChoice& c : cases) {
        CGlyph glyph;
        for (unsigned width : c.files) {
            glyph.Add(file(width));
        }
        const COrvelImage* chosen = glyph.Get(c.size);
        EXPECT_EQ(chosen == nullptr ? -1 : chosen->GetWidth(), c.width) << c.size;
        // No file is 3 wide, so a width of 3 afterwards shows that a failed Get left the image
        // alone.
        COrvelImage out(3, 3, kGlyphWhite);
        EXPECT_EQ(glyph.Get(out, c.size), c.width >= 0);
        EXPECT_EQ(out.GetWidth(), c.width >= 0 ? c.width : 3);
    }
}

TEST_F(GlyphManagerTest, PagesMatchIgnoringCase) {
    Save(Glyphs() / "display" / "dot-8.png", 8, 8, kGlyphWhite);
    Save(Glyphs() / "DISPLAY" / "other-8.png", 8, 8, kGlyphWhite);

    std::vector<fs::path> listed;
    tvar::GetFilenames(Glyphs(), "*.*", listed, false);
    // The two folders differ only in case, so this needs a file system that tells them apart;
    // elsewhere they fall together and the test stops here.
    ASSERT_EQ(listed.size(), 2u);
    // The folder listed first supplies the files of the page. As that order is not fixed, the test
    // reads it from the listing and derives the expected glyph from it.
    const bool lowerFirst = listed.front().filename() == "display";
    const std::string kept = lowerFirst ? "dot" : "other";
    const std::string skipped = lowerFirst ? "other" : "dot";

    CGlyphManager manager;
    manager.Load(Glyphs());
    ASSERT_NE(manager.GetItem("Display"), nullptr);
    // The second folder makes no page and its files are not read.
    EXPECT_EQ(manager.GetItem(0u), manager.GetItem(1u));
    EXPECT_NE(manager.GetItem("display", kept), nullptr);
    EXPECT_EQ(manager.GetItem("display", skipped), nullptr);
    // The log counts both folders, although they share one page.
    EXPECT_TRUE(Logged("GlyphManager", "2 glyph pages loaded:"));

    COrvelImage out(2, 2, kGlyphWhite);
    manager.Get(out, "x", kept, 8);
    EXPECT_EQ(out.GetWidth(), 2);
    EXPECT_EQ(manager.Get("x", kept, 8).GetWidth(), 0);
    // Both forms of Get report the unknown page, one message each. The calls after this stay
    // silent, so the log still holds two messages at the end.
    EXPECT_EQ(Log("CGlyphManager"),
              (std::vector<std::string>{"Could not find \"x\" page", "Could not find \"x\" page"}));
    manager.GenerateBuffered(out, "x", "dot", 4, 4, kGlyphWhite, 8);
    EXPECT_EQ(manager.GetCount("x"), 0u);
    EXPECT_EQ(manager.GetItem("x", "dot"), nullptr);
    EXPECT_EQ(Log("CGlyphManager").size(), 2u);

    CGlyphManager missing;
    missing.Load(m_home / "none");
    EXPECT_EQ(missing.GetCount(), 0u);
    EXPECT_TRUE(Logged("GlyphManager", "0 glyph pages loaded:"));
}

TEST_F(GlyphManagerTest, ScaledAndTintedGlyphsAreBuffered) {
    COrvelImage arrow(16, 16, kGlyphWhite);
    // Half of 255 is cut down to 127, the alpha expected in every step below: tinting replaces the
    // colour and keeps the alpha.
    arrow.FillAlpha(0.5f);
    ASSERT_TRUE(GlyphSavePng(Glyphs() / "icons" / "arrow-16.png", arrow));
    CGlyphManager manager;
    manager.Load(Glyphs());
    CGlyphPage* page = manager.GetItem("icons");
    ASSERT_NE(page, nullptr);

    const CColour8 red(255, 0, 0, 255);
    const CColour8 green(0, 255, 0, 255);
    struct SGlyphTint {
        std::string name;
        CColour8 colour;
        unsigned entries;
        CColour8 pixel;
    };
    // The second step repeats the first and adds no entry. Another colour adds one, and so does
    // another spelling of the name, which finds the same glyph but is buffered separately. The
    // colour 0 means no tint, so the glyph stays white.
    const std::vector<SGlyphTint> steps = {
        {"arrow", red, 1, CColour8(255, 0, 0, 127)},
        {"arrow", red, 1, CColour8(255, 0, 0, 127)},
        {"arrow", green, 2, CColour8(0, 255, 0, 127)},
        {"Arrow", red, 3, CColour8(255, 0, 0, 127)},
        {"arrow", CColour8(0u), 4, CColour8(255, 255, 255, 127)},
    };
    for (const SGlyphTint& step : steps) {
        COrvelImage out;
        manager.GenerateBuffered(out, "ICONS", step.name, 8, 6, step.colour, 16);
        EXPECT_EQ(page->GetCountBuffered(), step.entries) << step.name;
        ASSERT_EQ(out.GetWidth(), 8);
        ASSERT_EQ(out.GetHeight(), 6);
        EXPECT_EQ(out.GetPixel(4u, 3u).GetUnsigned(), step.pixel.GetUnsigned()) << step.name;
    }
    COrvelImage out(1, 1, red);
    // An unknown glyph returns false and leaves the image at its old size.
    EXPECT_FALSE(page->GenerateBuffered(out, "none", 8, 6, red, 16));
    EXPECT_EQ(out.GetWidth(), 1);
    // Flushing the manager also empties the buffers of its pages.
    manager.FlushBuffer();
    EXPECT_EQ(page->GetCountBuffered(), 0u);
}

TEST(GlyphManager, ZebraIsMadeOncePerSize) {
    CGlyphManager manager;
    // The image passed in sets the size of the pattern.
    COrvelImage first(10, 6, CColour8(1, 2, 3, 4));
    manager.GetZebra(first);
    COrvelImage pattern(10, 6, CColour8(1, 2, 3, 4));
    pattern.CreateGraphZebra();
    EXPECT_EQ(first, pattern);
    COrvelImage second(10, 6, CColour8(9, 9, 9, 9));
    manager.GetZebra(second);
    // The second image started in another colour and still equals the pattern, so its old pixels
    // do not show through.
    EXPECT_EQ(second, pattern);
    // Another size must not get the buffered 10 x 6 pattern.
    COrvelImage other(4, 3, CColour8(9, 9, 9, 9));
    manager.GetZebra(other);
    EXPECT_EQ(other.GetWidth(), 4);
    EXPECT_EQ(other.GetHeight(), 3);
}

} // namespace
