/*
 * Checks how CSkinManager turns a skin folder into glyph pages and finds a glyph in them. Load
 * makes page 0 from the folder itself and one more entry for each sub-folder; Get then asks the
 * page named by SetSkin and falls back to page 0. The tests build their folders on disk under the
 * test home, so HOME must be set and writable.
 */
#include "gui/toolkit/SkinManager.h"

#include "GlyphTestSupport.h"
#include "app/App.h"
#include "app/Platform.h"
#include "gui/toolkit/GlyphPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Supplies the program's paths to CSkinManager::Load while opening and running nothing.
class CNoServices : public CPlatform {
public:
    CNoServices() : CPlatform(osLinux) {}
    void OpenUrl(const std::string&) override {}
    void RunInShell(const fs::path&) override {}
};

TEST(SkinManager, ListsTheSkinFolderAndItsSkins) {
    const fs::path program = fs::path(std::getenv("HOME")) / "bin";
    const fs::path skin = program / "skin";
    fs::create_directories(skin / "dark");
    fs::create_directories(skin / "light");
    std::ofstream(skin / "button_up-64.png") << "x";

    CSkinManager manager;
    EXPECT_EQ(manager.GetSkin(), "lantara");
    EXPECT_EQ(manager.GetCount(), 0u);
    // Any name is accepted, even with no page loaded under it.
    manager.SetSkin("Anything");
    EXPECT_EQ(manager.GetSkin(), "Anything");

    auto platform = std::make_unique<CNoServices>();
    // Load without an argument takes the skin folder from the platform, which derives it from the
    // program's path. The platform is global, so it is dropped again right after the load.
    platform->DeterminePaths("", (program / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    manager.Load();
    CApp::i_platform.reset();

    ASSERT_EQ(manager.GetCount(), 3u);
    EXPECT_EQ(manager.GetItem(0u)->GetPath(), skin);
    std::vector<fs::path> skins = {manager.GetItem(1u)->GetPath(), manager.GetItem(2u)->GetPath()};
    // Directories are listed in no fixed order, so only page 0 has a known place and the others
    // are sorted before comparing.
    std::sort(skins.begin(), skins.end());
    EXPECT_EQ(skins, (std::vector<fs::path>{skin / "dark", skin / "light"}));
    EXPECT_EQ(manager.GetItem(3u), nullptr);
}

TEST(SkinManager, AMissingFolderStillGivesTheDefaultPage) {
    CSkinManager manager;
    COrvelImage image(2, 2, CColour8(1, 1, 1, 1));
    EXPECT_FALSE(manager.Get(image, "button_up", 8));
    manager.Load(fs::path(std::getenv("HOME")) / "missing" / "skin");
    // Page 0 exists even without a folder; it is just empty, and a failed Get leaves the caller's
    // image as it was.
    ASSERT_EQ(manager.GetCount(), 1u);
    EXPECT_EQ(manager.GetItem(0u)->GetCount(), 0u);
    EXPECT_FALSE(manager.Get(image, "button_up", 8));
    EXPECT_EQ(image.GetWidth(), 2);
}

class SkinManagerTest : public CGlyphTest {};

TEST_F(SkinManagerTest, TheCurrentSkinFirstThenTheDefaults) {
    const fs::path skin = m_home / "skin";
    const CColour8 plain(1, 1, 1, 255);
    const CColour8 dark(2, 2, 2, 255);
    Save(skin / "button_up-8.png", 8, 8, plain);
    Save(skin / "led_on-8.png", 8, 8, plain);
    Save(skin / "Dark" / "button_up-8.png", 8, 8, dark);
    fs::create_directories(skin / "skin");

    CSkinManager manager;
    manager.Load(skin);
    // The sub-folder "skin" reads the folder's own page again.
    ASSERT_EQ(manager.GetCount(), 3u);
    unsigned own = 0;
    for (unsigned i = 0; i < manager.GetCount(); ++i) {
        // Pages are compared by address: two entries hold the very same page, page 0 itself and
        // the sub-folder "skin".
        own += manager.GetItem(i) == manager.GetItem(0u) ? 1 : 0;
    }
    EXPECT_EQ(own, 2u);
    EXPECT_TRUE(Logged("SkinManager", "3 glyph pages loaded:"));

    struct SSkinCase {
        std::string skin;
        std::string name;
        int width;
        CColour8 colour;
    };
    // "DARK" finds the folder "Dark" and "button up" finds button_up, so case and spaces do not
    // matter. led_on is not in the dark skin and comes from page 0, as does anything asked of an
    // unknown skin. A glyph found nowhere gives an empty image.
    const std::vector<SSkinCase> cases = {
        {"DARK", "button up", 8, dark},  {"dark", "led_on", 8, plain},       {"lantara", "button_up", 8, plain},
        {"none", "button_up", 8, plain}, {"dark", "missing", 0, CColour8()},
    };
    for (const SSkinCase& c : cases) {
        manager.SetSkin(c.skin);
        const COrvelImage image = manager.Get(c.name, 8);
        EXPECT_EQ(image.GetWidth(), c.width) << c.skin << " " << c.name;
        if (c.width > 0) {
            EXPECT_EQ(image.GetPixel(0u, 0u).GetUnsigned(), c.colour.GetUnsigned()) << c.skin << " " << c.name;
        }
    }

    const COrvelImage sentinel;
    const COrvelImage* held = &sentinel;
    // A failed lookup leaves the pointer alone; a sentinel shows that better than null would.
    EXPECT_FALSE(manager.Get(&held, "missing", 8));
    EXPECT_EQ(held, &sentinel);
    manager.SetSkin("dark");
    ASSERT_TRUE(manager.Get(&held, "button_up", 8));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->GetPixel(0u, 0u).GetUnsigned(), dark.GetUnsigned());
    EXPECT_EQ(CSkinManager::SpaceToUnderscore(' '), '_');
    EXPECT_EQ(CSkinManager::UnderscoreToSpace('_'), ' ');
    EXPECT_EQ(CSkinManager::UnderscoreToSpace('a'), 'a');
}

} // namespace
