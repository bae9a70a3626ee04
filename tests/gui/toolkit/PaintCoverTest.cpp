// The software paint walk skips the own paint of areas that a later area of
// the same walk paints over whole, and the picture stays the one the full
// walk gives.

#include "Area2TestSupport.h"

#include "gui/toolkit/PaintCover.h"
#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace paint_cover_test {

// Counts its paints and draws a diagonal in its pen colour over its whole
// rectangle, so that any pixel it leaves on the screen shows.
class CCoverArea : public CArea2 {
public:
    CCoverArea(CArea2* parent, int left, int top, unsigned width, unsigned height, const CColour8& brush,
               bool copyBackground = false)
        : CArea2(parent, copyBackground, width, height) {
        CRect rect;
        rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
        SetRect(rect);
        m_colour_brush = brush;
        m_colour_pen = CColour8(255, 255, 0, 255);
        if (parent != nullptr) {
            parent->AddArea(this, false);
        }
    }
    void OnPaint(CTexture& target) override {
        ++paints;
        target.DrawLine(0, 0, static_cast<int>(GetWidth()) - 1, static_cast<int>(GetHeight()) - 1, m_colour_pen);
    }
    int paints = 0;
};

const CColour8 c_cover_grey(50, 50, 50, 255);
const CColour8 c_cover_red(200, 0, 0, 255);
const CColour8 c_cover_blue(0, 0, 200, 255);
const CColour8 c_cover_clear(0, 0, 0, 0);
// What the screen held before a paint: shows wherever nothing painted.
const CColour8 c_cover_stale(255, 0, 255, 255);

// A 64 x 48 software screen under SDL's dummy driver.
class PaintCover : public CArea2Test {
public:
    void SetUp() override {
        CArea2Test::SetUp();
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
        ASSERT_TRUE(m_screen.Resize(64, 48, m_renderer));
        m_root = std::make_unique<CCoverArea>(nullptr, 0, 0, 64, 48, c_cover_grey);
        m_root->SetVisible(true);
    }
    void TearDown() override {
        CPaintCover::SetEnabled(true);
        m_root.reset();
        m_screen.Resize(0, 0, nullptr);
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        CArea2Test::TearDown();
    }
    // The whole tree painted onto a stale screen, with or without culling.
    COrvelImage FullPaint(bool culled) {
        EXPECT_EQ(m_screen.Lock(), 0);
        CTextureAdapter(m_screen).Fill(c_cover_stale, false);
        m_screen.Unlock();
        CPaintCover::SetEnabled(culled);
        m_root->InvalidateRecursive();
        EXPECT_TRUE(CScreenPaint::RepaintSoftware(m_renderer, m_screen, *m_root, nullptr, m_cache));
        CPaintCover::SetEnabled(true);
        COrvelImage copy(64, 48, CColour8(0u));
        copy.Draw(m_cache);
        return copy;
    }
    // The culled paint gives the reference's pixels; the area's paints in it.
    int CulledPaintsOf(const CCoverArea* area) {
        const COrvelImage reference = FullPaint(false);
        const int before = area->paints;
        const COrvelImage culled = FullPaint(true);
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                EXPECT_EQ(culled.GetPixel(CPoint(x, y)), reference.GetPixel(CPoint(x, y))) << x << "," << y;
                EXPECT_NE(culled.GetPixel(CPoint(x, y)), c_cover_stale) << x << "," << y;
            }
        }
        return area->paints - before;
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    CTexture m_screen;
    COrvelImage m_cache;
    std::unique_ptr<CCoverArea> m_root;
};

// A scene builds the tree under the root and gives the area watched.
struct SCoverCase {
    const char* name;
    std::function<CCoverArea*(CCoverArea& root)> scene;
    int paints;
};

TEST_F(PaintCover, SkipsOnlyAreasWhollyUnderALaterWholePaint) {
    const SCoverCase cases[] = {
        {"under a later sibling of its size",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
             new CCoverArea(&root, 4, 4, 30, 20, c_cover_blue);
             return under;
         },
         0},
        {"inside a larger later sibling",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 10, 10, 8, 8, c_cover_red);
             new CCoverArea(&root, 2, 2, 40, 30, c_cover_blue);
             return under;
         },
         0},
        // The brush replaces what lay beneath, alpha and all.
        {"under a later transparent sibling",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
             new CCoverArea(&root, 0, 0, 40, 30, c_cover_clear);
             return under;
         },
         0},
        {"under a later sibling of its parent",
         [](CCoverArea& root) {
             auto* parent = new CCoverArea(&root, 0, 0, 30, 30, c_cover_red);
             auto* under = new CCoverArea(parent, 5, 5, 10, 10, c_cover_grey);
             new CCoverArea(&root, 2, 2, 20, 20, c_cover_blue);
             return under;
         },
         0},
        {"a pixel out of the later sibling",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 21, c_cover_red);
             new CCoverArea(&root, 4, 4, 30, 20, c_cover_blue);
             return under;
         },
         1},
        {"under two later siblings together only",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
             new CCoverArea(&root, 0, 0, 20, 30, c_cover_blue);
             new CCoverArea(&root, 20, 0, 20, 30, c_cover_grey);
             return under;
         },
         1},
        {"over an earlier sibling",
         [](CCoverArea& root) {
             new CCoverArea(&root, 0, 0, 40, 30, c_cover_blue);
             return new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
         },
         1},
        {"under a hidden sibling",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
             auto* over = new CCoverArea(&root, 0, 0, 40, 30, c_cover_blue);
             over->SetVisible(false);
             return under;
         },
         1},
        // A saved background shows what lies beneath it.
        {"under a later sibling's saved background",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
             new CCoverArea(&root, 0, 0, 40, 30, c_cover_clear, true);
             return under;
         },
         1},
        // Over a fixed window an owner with a popup paints only the popup.
        {"under a sibling with a popup",
         [](CCoverArea& root) {
             auto* under = new CCoverArea(&root, 4, 4, 30, 20, c_cover_red);
             auto* over = new CCoverArea(&root, 0, 0, 40, 30, c_cover_blue);
             over->AddPopup(new CCoverArea(nullptr, 0, 0, 10, 10, c_cover_grey), false);
             return under;
         },
         1},
        // The parent's own paint goes first: its children never cover it.
        {"a parent under its own child",
         [](CCoverArea& root) {
             auto* parent = new CCoverArea(&root, 4, 4, 20, 20, c_cover_red);
             new CCoverArea(parent, 0, 0, 20, 20, c_cover_blue);
             return parent;
         },
         1},
    };
    for (const SCoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_root->ClearAreas();
        CCoverArea* watched = c.scene(*m_root);
        EXPECT_EQ(CulledPaintsOf(watched), c.paints);
    }
}

// Children decide for themselves: a child reaching out of its covered
// parent paints, and the parent still counts as painted.
TEST_F(PaintCover, AChildOutOfItsCoveredParentStillPaints) {
    auto* parent = new CCoverArea(m_root.get(), 4, 4, 20, 20, c_cover_red);
    auto* child = new CCoverArea(parent, 16, 16, 20, 10, c_cover_grey);
    new CCoverArea(m_root.get(), 0, 0, 30, 30, c_cover_blue);
    EXPECT_EQ(CulledPaintsOf(child), 1);
    EXPECT_EQ(CulledPaintsOf(parent), 0);
    EXPECT_FALSE(parent->IsInvalid());
    EXPECT_FALSE(parent->IsBackgroundInvalid());
    EXPECT_FALSE(m_root->GetInvalidatedRecursive());
}

// Only an area that paints in this walk covers: a valid one keeps its
// pixels and is painted over by the invalid area beneath it, as before.
TEST_F(PaintCover, AValidLaterSiblingCoversNothing) {
    auto* under = new CCoverArea(m_root.get(), 4, 4, 30, 20, c_cover_red);
    new CCoverArea(m_root.get(), 0, 0, 40, 30, c_cover_blue);
    FullPaint(true);
    under->Invalidate();
    ASSERT_TRUE(CScreenPaint::RepaintSoftware(m_renderer, m_screen, *m_root, nullptr, m_cache));
    EXPECT_EQ(under->paints, 1);
    EXPECT_EQ(m_cache.GetPixel(CPoint(14, 6)), c_cover_red);
}

// Off, every area paints, as the reference does.
TEST_F(PaintCover, OffPaintsEveryArea) {
    auto* under = new CCoverArea(m_root.get(), 4, 4, 30, 20, c_cover_red);
    new CCoverArea(m_root.get(), 0, 0, 40, 30, c_cover_blue);
    FullPaint(false);
    EXPECT_EQ(under->paints, 1);
    FullPaint(true);
    EXPECT_EQ(under->paints, 1);
    EXPECT_TRUE(CPaintCover::GetEnabled());
}

} // namespace paint_cover_test
