/*
 * Checks a chain of three steps: listing the font files of a folder, opening them by name, size
 * and style through a cache, and measuring or rendering text with the handles. Names resolve only
 * against the last listing, so tests that ask a manager for fonts call Load first. Listing tests
 * write dummy files under the fixture's home, and tests that need glyphs take a folder from the
 * environment. The last test shares one manager among threads and compares with sizes measured by
 * one thread beforehand.
 */
#include "media/FontManager.h"

#include "app/AppTestSupport.h"
#include "base/Colour8.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

fs::path ShippedFonts() {
    // getenv gives null for an unset variable, and a path must not be built from null, so the
    // unset case becomes an empty path.
    const char* folder = std::getenv("LANTARA_TEST_FONTS");
    return folder != nullptr ? fs::path(folder) : fs::path();
}

class FontManagerTest : public CAppEnvironment {
protected:
    fs::path Folder(const std::string& name) {
        const fs::path folder = m_home / name;
        fs::create_directories(folder);
        return folder;
    }
};

TEST_F(FontManagerTest, ListsByExtensionInOrderFromTheResources) {
    const fs::path program = Folder("bin");
    const fs::path fonts = Folder("bin/fonts");
    // The content is no font, so the listing has to go by extension alone. The names are written
    // out of order, with one upper-case extension and one that must be filtered out.
    for (const char* name : {"c.otf", "b.TTF", "a.fon", "notes.txt", "d.otf"}) {
        std::ofstream(fonts / name) << "x";
    }
    // A folder with a font extension must not count, which leaves four entries.
    fs::create_directories(fonts / "folder.ttf");
    // Must run before Load: without an argument the manager finds the fonts folder through these
    // paths.
    m_platform->DeterminePaths(m_home.string(), (program / "LantaraPro").string(), "LantaraPro");

    CFontManager manager;
    manager.Load();
    ASSERT_EQ(manager.GetCountAvailable(), 4u);
    EXPECT_EQ(manager.GetItemAvailable(0), "a.fon");
    EXPECT_EQ(manager.GetItemAvailable(1), "b.TTF");
    // The two ".otf" files come in the listing's order.
    std::vector<std::string> last = {manager.GetItemAvailable(2), manager.GetItemAvailable(3)};
    std::sort(last.begin(), last.end());
    EXPECT_EQ(last, (std::vector<std::string>{"c.otf", "d.otf"}));
    EXPECT_EQ(manager.GetItemAvailable(4), "");
    // Lookup ignores case and the extension: "B" finds "b.TTF" at 1.
    EXPECT_EQ(manager.IndexOf("B"), 1);
    EXPECT_EQ(manager.IndexOf("notes"), -1);

    // A second listing replaces the first; a missing folder empties it.
    manager.Load(m_home / "missing");
    EXPECT_EQ(manager.GetCountAvailable(), 0u);
    // "a" was listed before, so null here shows that names of the old listing are gone.
    EXPECT_EQ(manager.GetFont("a", 12, 0), nullptr);
}

TEST_F(FontManagerTest, OpensEachNameSizeAndStyleOnce) {
    CFontManager manager;
    manager.Load(ShippedFonts());
    ASSERT_GE(manager.IndexOf("arial"), 0) << "fonts expected in " << ShippedFonts();

    TTF_Font* regular = manager.GetFont("ARIAL-UNICODE-MS", 14, 0);
    TTF_Font* bold = manager.GetFont("arial-unicode-ms", 14, TTF_STYLE_BOLD);
    ASSERT_NE(regular, nullptr);
    ASSERT_NE(bold, nullptr);
    EXPECT_NE(regular, bold);
    EXPECT_EQ(TTF_GetFontStyle(bold), TTF_STYLE_BOLD);
    EXPECT_EQ(manager.GetFont("Arial-Unicode-MS", 14, 0), regular);
    EXPECT_NE(manager.GetFont("arial-unicode-ms", 15, 0), regular);
    // Three keys were asked for: 14 regular, 14 bold and 15 regular. The repeat in other letter
    // case added none.
    EXPECT_EQ(manager.GetCountCached(), 3u);

    // A name outside the listing leaves no cache entry, unlike a listed file that fails to open.
    EXPECT_EQ(manager.GetFont("Helvetica", 14, 0), nullptr);
    EXPECT_EQ(manager.GetCountCached(), 3u);
}

TEST_F(FontManagerTest, AFileThatIsNoFontIsCachedWithoutHandle) {
    const fs::path fonts = Folder("broken");
    std::ofstream(fonts / "broken.ttf") << "not a font";
    CFontManager manager;
    manager.Load(fonts);
    EXPECT_EQ(manager.GetFont("broken", 12, 0), nullptr);
    // The second request meets the failed entry of the first, so the count stays at 1.
    EXPECT_EQ(manager.GetFont("broken", 12, 0), nullptr);
    EXPECT_EQ(manager.GetCountCached(), 1u);
}

TEST(Font, EqualityAndLabel) {
    // The file does not exist, so the handle is null, yet path, size and style still decide
    // equality.
    const CFont a("/none/Arial.ttf", 12, 0);
    EXPECT_EQ(a.GetHandle(), nullptr);
    EXPECT_TRUE(a == CFont("/none/Arial.ttf", 12));
    EXPECT_TRUE(a != CFont("/none/Arial.ttf", 12, 1));
    EXPECT_TRUE(a != CFont("/none/Arial.ttf", 13, 0));
    EXPECT_TRUE(a != CFont("/other/Arial.ttf", 12, 0));

    // Only the last dot splits off the extension. "/f/.ttf" gives an empty label, where the
    // standard path stem would give ".ttf".
    const std::vector<std::pair<fs::path, std::string>> labels = {
        {"/f/Arial.ttf", "Arial"}, {"/f/a.b.otf", "a.b"}, {"/f/readme", "readme"},
        {"/f/.ttf", ""},           {"/f/", ""},           {"", ""},
    };
    for (const auto& [path, label] : labels) {
        EXPECT_EQ(CFont(path, 10).GetLabel(), label) << path;
    }
}

TEST(FontManager, StringIsProvidedDecodesUtf8) {
    CFontManager manager;
    manager.Load(ShippedFonts());
    TTF_Font* font = manager.GetFont("arial-unicode-ms", 14, 0);
    ASSERT_NE(font, nullptr);

    // One bad character fails the whole text, as in "a" followed by U+4E00. Malformed bytes count
    // as not provided: C0 AF would be a two-byte "/", and ED A0 80 would be U+D800.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"", true},
        {"Lantara 1.0", true},
        {"\xC3\xA9", true},       // e acute
        {"\xE2\x82\xAC", true},   // euro sign
        {"a\xE4\xB8\x80", false}, // an ideograph the font lacks
        {"\xC3", false},          // cut short
        {"\xC0\xAF", false},      // overlong
        {"\xED\xA0\x80", false},  // surrogate
        {"\x80", false},          // stray continuation
    };
    for (const auto& [text, provided] : cases) {
        EXPECT_EQ(manager.StringIsProvided(text, font), provided) << text;
    }
    EXPECT_FALSE(manager.StringIsProvided("", nullptr));
    EXPECT_FALSE(manager.StringIsProvided("a", nullptr));
}

// The engine thread's text patterns and the GUI share fonts; every call into
// the font library goes through the text lock, so concurrent use measures
// and renders exactly what one thread alone does.
TEST(FontManager, EightThreadsShareFontsThroughTheTextLock) {
    CFontManager manager;
    manager.Load(ShippedFonts());
    const std::vector<std::string> names = {"Arial", "arial-unicode-ms"};
    const std::string text = "Lantara \xC3\xA9 123";
    using TFontKey = std::tuple<unsigned, unsigned, unsigned>;
    // Round 5 gives name 1, size 12, style 0. The pattern repeats after 12 rounds, which cover the
    // 2 x 3 x 2 combinations once each.
    auto key = [](unsigned round) { return TFontKey(round % 2, 10 + round % 3, (round / 2) % 2); };

    int none = 0;
    EXPECT_FALSE(CFontManager::SizeText(nullptr, text, none, none));
    EXPECT_EQ(CFontManager::RenderText(nullptr, text, CColour8()), nullptr);

    std::map<TFontKey, std::pair<int, int>> expected;
    // Besides the reference sizes, this opens the 12 fonts, so the threads below share handles
    // that are already cached.
    for (unsigned round = 0; round < 12; ++round) {
        const auto [name, size, style] = key(round);
        int w = 0;
        int h = 0;
        TTF_Font* font = manager.GetFont(names[name], size, style);
        ASSERT_TRUE(CFontManager::SizeText(font, text, w, h));
        expected[key(round)] = {w, h};
    }

    std::atomic<unsigned> wrong{0};
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < 8; ++t) {
        threads.emplace_back([&, t] {
            for (unsigned i = 0; i < 1000; ++i) {
                // The offset by t makes threads at the same step use different keys, while over
                // 1000 steps each thread still visits all 12.
                const unsigned round = t + i;
                const auto [name, size, style] = key(round);
                TTF_Font* font = manager.GetFont(names[name], size, style);
                int w = 0;
                int h = 0;
                const bool measured = CFontManager::SizeText(font, text, w, h);
                SDL_Surface* surface = CFontManager::RenderText(font, text, CColour8(255, 255, 255, 255));
                const auto want = expected.at(key(round));
                // The null test on the surface must precede the read of its width.
                if (!measured || std::make_pair(w, h) != want || surface == nullptr || surface->w != want.first ||
                    CFontManager::GetLineSkip(font) <= 0) {
                    ++wrong;
                }
                SDL_FreeSurface(surface);
            }
        });
    }
    // The threads use locals by reference, so they must end before the counter is read and those
    // locals go away.
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(wrong.load(), 0u);
    EXPECT_EQ(manager.GetCountCached(), expected.size());
}

} // namespace
