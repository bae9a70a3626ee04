/*
 * Calls the shell's static helpers directly, without making a shell: the suffixes of skin images,
 * the dimming of the render cache, and the monitor, keyboard and drag state. The helpers read and
 * write static fields, so each test sets the fields it needs and the fixture puts them back.
 */
#include "shell/App2.h"

#include "app/App.h"
#include "gui/toolkit/Area2.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

namespace app2_toolkit_test {

class App2Toolkit : public testing::Test {
public:
    void SetUp() override { m_application = CApp::i_application; }
    void TearDown() override {
        CApp::i_application = m_application;
        CApp2::i_idevice = idUnknown;
        CApp2::i_keyboard = nullptr;
        CApp2::i_render_cache = COrvelImage();
    }
    TApplication m_application = apLantaraPro;
};

TEST_F(App2Toolkit, SkinSuffixesFollowTheDisplayDeviceKind) {
    struct SApp2SuffixCase {
        // A plain int, so that the table can also hold 12 and -1, which name no kind.
        int kind;
        const char* image;
        const char* button;
    };
    // Images and buttons differ only for kinds 2 to 4, where "fader" becomes "fader5" for an image
    // but "fader4" for a button.
    const SApp2SuffixCase cases[] = {
        {0, "fader3", "fader3"}, {1, "fader4", "fader4"},   {2, "fader5", "fader4"},   {3, "fader5", "fader4"},
        {4, "fader5", "fader4"}, {5, "faderxr", "faderxr"}, {6, "faderxr", "faderxr"}, {7, "faderxr", "faderxr"},
        {8, "fader", "fader"},   {9, "faderr", "faderr"},   {10, "fader", "fader"},    {11, "fader0", "fader0"},
        {12, "fader", "fader"},  {-1, "fader", "fader"},
    };
    for (const SApp2SuffixCase& test : cases) {
        CApp2::i_idevice = static_cast<TiDevice>(test.kind);
        EXPECT_EQ(CApp2::AppendDevice("fader"), test.image) << test.kind;
        EXPECT_EQ(CApp2::AppendDeviceForButton("fader"), test.button) << test.kind;
    }
}

TEST_F(App2Toolkit, OnlyFourVariantsDimTheRenderCache) {
    for (int variant = apLantara; variant <= apUnknown; ++variant) {
        CApp::i_application = static_cast<TApplication>(variant);
        // A fresh image for each variant, so that one dimming cannot add to the last. At alpha 127
        // a channel keeps 128/255 of its value: 200, 100 and 50 become about 100.4, 50.2 and 25.1.
        CApp2::i_render_cache = COrvelImage(2, 1, CColour8(200, 100, 50, 255));
        CApp2::DimBackground();
        const bool dims =
            variant == apMManager || variant == apProgrammer || variant == apPennant || variant == apPennantAlias;
        const CColour8 pixel = CApp2::i_render_cache.GetPixel(1u, 0u);
        if (dims) {
            // Black at alpha 127 halves each channel, give or take rounding.
            EXPECT_NEAR(pixel.GetRed(), 100, 1) << variant;
            EXPECT_NEAR(pixel.GetGreen(), 50, 1) << variant;
            EXPECT_NEAR(pixel.GetBlue(), 25, 1) << variant;
        } else {
            EXPECT_EQ(pixel, CColour8(200, 100, 50, 255)) << variant;
        }
    }
}

TEST_F(App2Toolkit, MonitorKeyboardAndDragState) {
    // If video already runs in this process, the monitor has a size and the check for zero would
    // not hold.
    const bool before = SDL_WasInit(SDL_INIT_VIDEO) != 0;
    if (!before) {
        EXPECT_EQ(CApp2::GetMonitorSize(), CPoint(0, 0));
    }
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    EXPECT_EQ(CApp2::GetMonitorSize(), CPoint(1024, 768));

    // Showing starts text input and the keyboard area; hiding leaves text
    // input alone.
    SDL_StopTextInput();
    // No keyboard area is set yet, so this call can only start text input and must cope with the
    // null pointer.
    CApp2::ShowKeyboard(true);
    EXPECT_TRUE(SDL_IsTextInputActive());
    EXPECT_FALSE(CApp2::HasKeyboard());
    CArea2 keyboard(nullptr, 1024, 200);
    // Points at a local area, so it has to be cleared before that area goes out of scope.
    CApp2::i_keyboard = &keyboard;
    EXPECT_TRUE(CApp2::HasKeyboard());
    CApp2::ShowKeyboard(true);
    EXPECT_TRUE(keyboard.GetVisible());
    CApp2::ShowKeyboard(false);
    EXPECT_FALSE(keyboard.GetVisible());
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_StopTextInput();
    CApp2::StartTextInput();
    EXPECT_TRUE(SDL_IsTextInputActive());
    SDL_StopTextInput();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);

    // Set to something other than the defaults, so that the reset by DragStart can be seen.
    CApp2::i_drag_origin = CPoint(5, 6);
    CApp2::i_drag_active = true;
    CApp2::DragStart(&keyboard);
    EXPECT_EQ(CApp2::GetDragSource(), &keyboard);
    EXPECT_EQ(CApp2::i_drag_origin, CPoint(0, 0));
    EXPECT_FALSE(CApp2::i_drag_active);
    CApp2::i_keyboard = nullptr;
}

} // namespace app2_toolkit_test
