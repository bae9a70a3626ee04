// The areas' paint requests through the shell's host: its render cache and
// its renderer.

#include "gui/toolkit/Area2TestSupport.h"

#include "base/OrvelImage.h"
#include "shell/App2.h"
#include "shell/ShellToolkitHost.h"

#include <memory>

namespace shell_paint_path_test {

using SLog = std::vector<std::string>;

class ShellPaintPath : public CArea2Test {
public:
    void SetUp() override {
        CArea2Test::SetUp();
        // The host in place after the base's SetUp() is remembered before the shell's host
        // replaces it, so TearDown() can put it back.
        m_host_before = &CToolkitHost::Get();
        CShellToolkitHost::Install();
        m_root = std::make_unique<CRecArea>(nullptr, m_log, "root", 400, 300);
        m_root->SetVisible(true);
        Take();
    }
    void TearDown() override {
        // The areas are destroyed while the shell's host is still installed. The render cache and
        // renderer are static, so they are cleared to keep them out of other tests.
        m_root.reset();
        CApp2::i_render_cache = COrvelImage();
        CApp2::i_renderer = nullptr;
        CToolkitHost::Install(m_host_before);
        CArea2Test::TearDown();
    }

    std::unique_ptr<CRecArea> m_root;
    CToolkitHost* m_host_before = nullptr;
};

TEST_F(ShellPaintPath, OnlyAPopupSmallerThanItsOwnerDimsTheRenderCache) {
    auto* owner = new CRecArea(m_root.get(), m_log, "owner", 300, 250);
    owner->Place(0, 0);
    CApp2::i_render_cache = COrvelImage(2, 2, CColour8(200, 200, 200, 255));
    CApp::i_application = apPennant;

    owner->AddPopup(new CRecArea(owner, m_log, "full", 10, 10), true);
    EXPECT_EQ(CApp2::i_render_cache.GetPixel(0u, 0u), CColour8(200, 200, 200, 255));
    // This popup is taller than its owner, 300 against 250, but narrower, 101 against 300, and the
    // cache must still change. The one before it left the pixel as it was.
    owner->AddPopup(new CRecArea(owner, m_log, "tall", 101, 300), false);
    EXPECT_NE(CApp2::i_render_cache.GetPixel(0u, 0u), CColour8(200, 200, 200, 255));
}

// Texture copies climb to the root, which hands them to the shell's
// renderer; the root's own position is not added.
TEST_F(ShellPaintPath, PaintRectClimbsToTheShellsRenderer) {
    // A software renderer draws into this surface, so the test can read the result straight from
    // memory.
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_NE(screen, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(screen);
    ASSERT_NE(renderer, nullptr);
    SDL_Texture* red = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, 2, 2);
    // In ABGR8888 the value 0xFF0000FF is alpha FF, blue 00, green 00, red FF: opaque red.
    const uint32_t pixels[4] = {0xFF0000FF, 0xFF0000FF, 0xFF0000FF, 0xFF0000FF};
    SDL_UpdateTexture(red, nullptr, pixels, 2 * sizeof(uint32_t));
    const auto pixel = [screen](int x, int y) {
        // The pitch counts bytes, so it is divided by the four bytes of a pixel.
        return static_cast<const uint32_t*>(screen->pixels)[y * screen->pitch / 4 + x];
    };

    // If this position were added, both copies would land outside the 8 by 8 surface.
    m_root->SetRect(CRecArea::MakeRect(100, 100, 400, 300));
    auto* child = new CRecArea(m_root.get(), m_log, "child", 10, 10);
    child->Place(2, 1);
    // Without a renderer nothing is drawn and nothing fails.
    child->PaintRect(CPoint(1, 1), red);
    CApp2::i_renderer = renderer;
    // The child's (2, 1) plus (1, 1) gives (3, 2), so the 2 by 2 texture covers x 3 to 4 and y 2
    // to 3.
    child->PaintRect(CPoint(1, 1), red);
    // One source pixel is stretched to 3 by 3 at (-2, 3) plus (2, 1), which is (0, 4): x 0 to 2
    // and y 4 to 6.
    child->PaintRect(CRecArea::MakeRect(-2, 3, 3, 3), CRecArea::MakeRect(0, 0, 1, 1), red);
    child->PaintRect(CPoint(0, 0), nullptr);
    CApp2::i_renderer = nullptr;
    // SDL may batch drawing commands, so they are flushed before the pixels are read.
    SDL_RenderFlush(renderer);
    const std::vector<std::pair<CPoint, bool>> expected = {
        {CPoint(3, 2), true}, {CPoint(4, 3), true}, {CPoint(5, 2), false}, {CPoint(2, 2), false},
        {CPoint(0, 4), true}, {CPoint(2, 6), true}, {CPoint(0, 7), false}, {CPoint(3, 5), false},
    };
    for (const auto& [point, isRed] : expected) {
        EXPECT_EQ(pixel(point.GetX(), point.GetY()) == 0xFF0000FF, isRed) << point.GetX() << "," << point.GetY();
    }
    SDL_DestroyTexture(red);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(screen);
}

} // namespace shell_paint_path_test
