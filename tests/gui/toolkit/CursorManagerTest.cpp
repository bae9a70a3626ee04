#include "gui/toolkit/CursorManager.h"

#include "base/OrvelImage.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace cursor_manager_test {

// Fake pointers are numbered; every call of the manager is written down.
std::vector<std::string> i_cursor_calls;
uintptr_t i_cursor_next = 0x100;
std::map<std::string, COrvelImage> i_cursor_skin;

SDL_Cursor* CursorTestSystem(int id) {
    i_cursor_calls.push_back("system " + std::to_string(id));
    return reinterpret_cast<SDL_Cursor*>(i_cursor_next++);
}
SDL_Cursor* CursorTestCreate(const uint8_t*, const uint8_t*, int width, int height, int hotX, int hotY) {
    i_cursor_calls.push_back("bitmap " + std::to_string(width) + "x" + std::to_string(height) + " hot " +
                             std::to_string(hotX) + "," + std::to_string(hotY));
    // SDL refuses a pointer of no size.
    return width > 0 && height > 0 ? reinterpret_cast<SDL_Cursor*>(i_cursor_next++) : nullptr;
}
void CursorTestSet(SDL_Cursor* cursor) {
    i_cursor_calls.push_back("set " + std::to_string(reinterpret_cast<uintptr_t>(cursor)));
}
void CursorTestFree(SDL_Cursor* cursor) {
    i_cursor_calls.push_back("free " + std::to_string(reinterpret_cast<uintptr_t>(cursor)));
}
COrvelImage CursorTestSkin(const std::string& name, unsigned size) {
    i_cursor_calls.push_back("skin " + name + " " + std::to_string(size));
    const auto found = i_cursor_skin.find(name);
    return found != i_cursor_skin.end() ? found->second : COrvelImage();
}

class CursorManager : public testing::Test {
protected:
    void SetUp() override {
        CCursorManager::i_backend = {&CursorTestSystem, &CursorTestCreate, &CursorTestSet, &CursorTestFree};
        CCursorManager::i_skin = &CursorTestSkin;
        CCursorManager::Instance().reset();
        i_cursor_calls.clear();
        i_cursor_next = 0x100;
        i_cursor_skin.clear();
        for (const char* name : {"drag_drop", "no_drag", "cursor_left_diagonal", "cursor_left_right"}) {
            i_cursor_skin[name] = COrvelImage(32, 32, CColour8(255, 255, 255, 255));
        }
    }
    void TearDown() override {
        CCursorManager::Instance().reset();
        CCursorManager::i_backend = m_backend;
        CCursorManager::i_skin = m_skin;
    }
    static std::vector<std::string> Calls() {
        std::vector<std::string> calls = i_cursor_calls;
        i_cursor_calls.clear();
        return calls;
    }
    CCursorManager::SBackend m_backend = CCursorManager::i_backend;
    COrvelImage (*m_skin)(const std::string&, unsigned) = CCursorManager::i_skin;
};

using TCursorCalls = std::vector<std::string>;

TEST_F(CursorManager, SystemShapesAndTheArrowForUnknownValues) {
    CCursorManager& manager = *CCursorManager::Instance();
    for (int type = 0; type <= 11; ++type) {
        manager.Set(static_cast<TPointerType>(type));
        const TCursorCalls calls = Calls();
        ASSERT_GE(calls.size(), 2u);
        EXPECT_EQ(calls[0], "system " + std::to_string(type));
        EXPECT_EQ(calls.back().rfind("set ", 0), 0u);
    }
    for (int type : {15, 999, 1004, -1}) {
        manager.Set(static_cast<TPointerType>(type));
        EXPECT_EQ(Calls()[0], "system 0") << type;
    }
}

TEST_F(CursorManager, KeptBitmapsAreBuiltOnceAndEveryPointerFreedOnce) {
    CCursorManager& manager = *CCursorManager::Instance();
    manager.Set(ptNoDrop);
    EXPECT_EQ(Calls(), TCursorCalls({"skin no_drag 32", "bitmap 32x32 hot 0,0", "set 256"}));
    const CCostumCursor* bitmap = manager.GetBitmap(ptNoDrop);
    ASSERT_NE(bitmap, nullptr);
    manager.Set(ptNoDrop);
    // No second skin read; the first pointer goes before the second is set.
    EXPECT_EQ(Calls(), TCursorCalls({"bitmap 32x32 hot 0,0", "free 256", "set 257"}));
    EXPECT_EQ(manager.GetBitmap(ptNoDrop), bitmap);
    CCursorManager::Instance().reset();
    EXPECT_EQ(Calls(), TCursorCalls({"free 257"}));
}

TEST_F(CursorManager, TheResizeBitmapFollowsTheSkin) {
    CCursorManager& manager = *CCursorManager::Instance();
    manager.Set(ptResizeLeftDiagonal);
    const TCursorCalls first = Calls();
    EXPECT_EQ(first[0], "skin cursor_left_diagonal 32");
    i_cursor_skin["cursor_left_right"] = COrvelImage(16, 16, CColour8(0, 0, 0, 255));
    manager.Set(ptResizeLeftRight);
    EXPECT_EQ(Calls(), TCursorCalls({"skin cursor_left_right 32", "bitmap 16x16 hot 0,0", "free 256", "set 257"}));
    EXPECT_EQ(manager.GetBitmap(ptResizeTopBottom)->GetWidth(), 16u);
}

TEST_F(CursorManager, AMissingImageGivesNoPointer) {
    CCursorManager& manager = *CCursorManager::Instance();
    manager.Set(ptHand);
    Calls();
    manager.Set(ptTrash);
    // The old pointer is released and nothing is set: SDL shows its own.
    EXPECT_EQ(Calls(), TCursorCalls({"skin trash 32", "free 256"}));
    EXPECT_EQ(manager.GetCurrent(), nullptr);
    EXPECT_EQ(manager.GetBitmap(ptTrash)->GetWidth(), 0u);
    // Narrower than 8 pixels: width 0, no pointer.
    i_cursor_skin["cursor_top_bottom"] = COrvelImage(7, 30, CColour8(0, 0, 0, 255));
    manager.Set(ptResizeTopBottom);
    EXPECT_EQ(manager.GetCurrent(), nullptr);
    EXPECT_EQ(manager.GetBitmap(ptResizeTopBottom)->GetWidth(), 0u);
    EXPECT_EQ(manager.GetBitmap(ptResizeTopBottom)->GetHeight(), 30u);
}

TEST(CostumCursor, SizesAreLimitedAndWidthsWholeBytes) {
    struct SCursorSizeCase {
        unsigned width;
        unsigned height;
        unsigned long cursor_width;
        unsigned long cursor_height;
    };
    for (const SCursorSizeCase& test :
         {SCursorSizeCase{48, 40, 32, 32}, {20, 20, 16, 20}, {7, 7, 0, 7}, {0, 0, 0, 0}, {8, 1, 8, 1}}) {
        const CCostumCursor cursor(COrvelImage(test.width, test.height, CColour8(1, 2, 3, 255)), 32, 32);
        EXPECT_EQ(cursor.GetWidth(), test.cursor_width) << test.width << "x" << test.height;
        EXPECT_EQ(cursor.GetHeight(), test.cursor_height) << test.width << "x" << test.height;
        EXPECT_EQ(cursor.GetData().size(), test.cursor_width / 8 * test.cursor_height);
    }
}

TEST(CostumCursor, BlackWhiteAndTransparentPixels) {
    struct SCursorPixelCase {
        CColour8 colour;
        bool visible;
        bool black;
    };
    const SCursorPixelCase cases[] = {
        {CColour8(200, 100, 80, 255), true, true},  {CColour8(127, 127, 126, 255), true, true},
        {CColour8(200, 100, 81, 255), true, false}, {CColour8(127, 127, 127, 255), true, false},
        {CColour8(255, 255, 255, 1), true, false},  {CColour8(0, 0, 0, 1), true, true},
        {CColour8(0, 0, 0, 0), false, false},       {CColour8(255, 255, 255, 0), false, false},
    };
    // One pixel of each kind in a row, at the same size, so no stretching
    // mixes them; x 9 sits in the second byte of the row.
    for (const SCursorPixelCase& test : cases) {
        COrvelImage image(16, 2, CColour8(0, 0, 0, 0));
        image.SetPixel(9u, 1u, test.colour);
        const CCostumCursor cursor(image, 16, 2);
        EXPECT_EQ(cursor.IsVisible(9, 1), test.visible) << test.colour.GetRed() << "," << int(test.colour.GetAlpha());
        EXPECT_EQ(cursor.IsBlack(9, 1), test.black) << test.colour.GetRed() << "," << int(test.colour.GetAlpha());
        EXPECT_FALSE(cursor.IsVisible(8, 1));
        // Most significant bit first: x 9 is bit 6 of byte 3.
        EXPECT_EQ(cursor.GetMask()[3], test.visible ? 0x40 : 0);
    }
}

TEST(CostumCursor, SetDataAndCreate) {
    CCostumCursor cursor(COrvelImage(), 32, 32);
    EXPECT_EQ(cursor.Create(), nullptr);
    CCostumCursor small(COrvelImage(8, 1, CColour8(0, 0, 0, 0)), 8, 1);
    small.SetData(true, true, 0, 0);
    small.SetData(false, false, 1, 0);
    small.SetData(false, true, 7, 0);
    small.SetData(false, true, 8, 0);
    EXPECT_EQ(small.GetMask()[0], 0x41);
    EXPECT_EQ(small.GetData()[0], 0x01);
    small.Alloc();
    EXPECT_EQ(small.GetMask()[0], 0);
}

} // namespace cursor_manager_test
