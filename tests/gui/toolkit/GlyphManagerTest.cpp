#include "gui/toolkit/GlyphManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(GlyphManager, EverySubFolderIsAPage) {
    const fs::path glyphs = fs::path(std::getenv("HOME")) / "glyphs";
    fs::create_directories(glyphs / "display");
    fs::create_directories(glyphs / "shape");
    std::ofstream(glyphs / "loose-32.png") << "x";

    CGlyphManager manager;
    EXPECT_EQ(manager.GetCount(), 0u);
    manager.Load(glyphs);
    EXPECT_EQ(manager.GetPath(), glyphs);
    ASSERT_EQ(manager.GetCount(), 2u);
    std::vector<fs::path> pages = {manager.GetPageFolder(0), manager.GetPageFolder(1)};
    std::sort(pages.begin(), pages.end());
    EXPECT_EQ(pages, (std::vector<fs::path>{glyphs / "display", glyphs / "shape"}));
    EXPECT_TRUE(manager.GetPageFolder(2).empty());

    CGlyphManager empty;
    empty.Load(glyphs / "missing");
    EXPECT_EQ(empty.GetCount(), 0u);
}

} // namespace
