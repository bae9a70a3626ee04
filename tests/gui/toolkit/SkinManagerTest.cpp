#include "gui/toolkit/SkinManager.h"

#include "app/App.h"
#include "app/Platform.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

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
    manager.SetSkin("Anything");
    EXPECT_EQ(manager.GetSkin(), "Anything");

    auto platform = std::make_unique<CNoServices>();
    platform->DeterminePaths("", (program / "LantaraPro").string(), "LantaraPro");
    CApp::i_platform = std::move(platform);
    manager.Load();
    CApp::i_platform.reset();

    ASSERT_EQ(manager.GetCount(), 3u);
    EXPECT_EQ(manager.GetPageFolder(0), skin);
    std::vector<fs::path> skins = {manager.GetPageFolder(1), manager.GetPageFolder(2)};
    std::sort(skins.begin(), skins.end());
    EXPECT_EQ(skins, (std::vector<fs::path>{skin / "dark", skin / "light"}));
    EXPECT_TRUE(manager.GetPageFolder(3).empty());
}

TEST(SkinManager, AMissingFolderGivesNoPages) {
    CSkinManager manager;
    manager.Load(fs::path(std::getenv("HOME")) / "missing" / "skin");
    manager.Load(fs::path());
    EXPECT_EQ(manager.GetCount(), 0u);
}

} // namespace
