#include "Area2TestSupport.h"

#include "gui/toolkit/ScreenPaint.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/TextureAdapter.h"

#include <cstdlib>
#include <memory>
#include <vector>

namespace area2_paint_test {

// An area that counts its paints and marks a 2 x 2 square in its pen colour
// at (1, 1) of its own coordinates.
class CPaintArea : public CArea2 {
public:
    CPaintArea(CArea2* parent, int left, int top, unsigned width, unsigned height, const CColour8& brush,
               bool copyBackground = false)
        : CArea2(parent, copyBackground, width, height) {
        CRect rect;
        rect.Init(left, top, static_cast<int>(width), static_cast<int>(height));
        SetRect(rect);
        SetColourBrush(brush);
        SetColourPen(CColour8(255, 255, 0, 255));
        if (parent != nullptr) {
            parent->AddArea(this, false);
        }
    }
    void OnPaint(CTexture& target) override {
        ++paints;
        if (mark) {
            CRect square;
            square.Init(1, 1, 2, 2);
            target.FillRect(GetColourPen(), square);
        }
        if (blend != nullptr) {
            target.Blend(CPoint(4, 0), *blend);
        }
    }
    int paints = 0;
    bool mark = true;
    const COrvelImage* blend = nullptr;
};

const CColour8 c_area2_paint_grey(50, 50, 50, 255);
const CColour8 c_area2_paint_red(200, 0, 0, 255);
const CColour8 c_area2_paint_blue(0, 0, 200, 255);
const CColour8 c_area2_paint_yellow(255, 255, 0, 255);

// A 64 x 48 screen: a streaming texture of SDL's software renderer for the
// software path, the renderer's surface for the hardware path.
class Area2Paint : public CArea2Test {
public:
    void SetUp() override {
        CArea2Test::SetUp();
        m_surface = SDL_CreateRGBSurfaceWithFormat(0, 64, 48, 32, SDL_PIXELFORMAT_ABGR8888);
        ASSERT_NE(m_surface, nullptr);
        m_renderer = SDL_CreateSoftwareRenderer(m_surface);
        ASSERT_NE(m_renderer, nullptr);
        ASSERT_TRUE(m_screen.Resize(64, 48, m_renderer));
        m_root = std::make_unique<CPaintArea>(nullptr, 0, 0, 64, 48, c_area2_paint_grey);
        m_root->mark = false;
        m_root->SetVisible(true);
    }
    void TearDown() override {
        m_root.reset();
        m_screen.Resize(0, 0, nullptr);
        SDL_DestroyRenderer(m_renderer);
        SDL_FreeSurface(m_surface);
        TestHost().repaint = false;
        CArea2Test::TearDown();
    }
    bool Software() { return CScreenPaint::RepaintSoftware(m_renderer, m_screen, *m_root, nullptr, m_cache); }
    void Hardware() { CScreenPaint::RepaintAccelerated(m_renderer, *m_root, nullptr); }
    CColour8 Screen(int x, int y) const { return m_cache.GetPixel(CPoint(x, y)); }
    CColour8 Surface(int x, int y) const {
        return CColour8(static_cast<const uint32_t*>(m_surface->pixels)[y * m_surface->pitch / 4 + x]);
    }
    // The software screen against the hardware path's picture of the whole
    // tree, popup included. Blended pixels may differ by 3: the image
    // routines divide by 255, SDL's software blitter by 256 and truncates,
    // twice where glass lies over a darkened owner. The software screen
    // keeps what it showed.
    void ExpectAsHardware() {
        const COrvelImage soft = m_cache;
        m_root->InvalidateRecursive();
        if (m_root->GetPopup() != nullptr) {
            m_root->GetPopup()->InvalidateRecursive();
        }
        Hardware();
        for (int y = 0; y < 48; ++y) {
            for (int x = 0; x < 64; ++x) {
                const CColour8 a = soft.GetPixel(CPoint(x, y));
                const CColour8 b = Surface(x, y);
                ASSERT_NEAR(a.GetRed(), b.GetRed(), 3) << x << "," << y;
                ASSERT_NEAR(a.GetGreen(), b.GetGreen(), 3) << x << "," << y;
                ASSERT_NEAR(a.GetBlue(), b.GetBlue(), 3) << x << "," << y;
            }
        }
    }

    SDL_Surface* m_surface = nullptr;
    SDL_Renderer* m_renderer = nullptr;
    CTexture m_screen;
    COrvelImage m_cache;
    std::unique_ptr<CPaintArea> m_root;
};

TEST_F(Area2Paint, SoftwarePathPaintsOnlyInvalidAreasAndTheirDescendants) {
    auto* a = new CPaintArea(m_root.get(), 4, 4, 20, 20, c_area2_paint_red);
    auto* a1 = new CPaintArea(a, 10, 10, 6, 6, c_area2_paint_blue);
    auto* b = new CPaintArea(m_root.get(), 30, 4, 20, 20, c_area2_paint_blue);
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(0, 0), c_area2_paint_grey);
    EXPECT_EQ(Screen(4, 4), c_area2_paint_red);
    EXPECT_EQ(Screen(5, 5), c_area2_paint_yellow);
    EXPECT_EQ(Screen(14, 14), c_area2_paint_blue);
    EXPECT_EQ(Screen(15, 15), c_area2_paint_yellow);
    EXPECT_EQ(Screen(40, 10), c_area2_paint_blue);
    for (CArea2* area : {static_cast<CArea2*>(m_root.get()), static_cast<CArea2*>(a), static_cast<CArea2*>(a1),
                         static_cast<CArea2*>(b)}) {
        EXPECT_FALSE(area->IsInvalid());
        EXPECT_FALSE(area->IsBackgroundInvalid());
    }
    EXPECT_FALSE(m_root->GetInvalidatedRecursive());

    // Only a and its child paint again; b's pixels stay even where the new
    // paint would differ.
    b->mark = false;
    a->SetColourPen(c_area2_paint_grey);
    a->Invalidate();
    ASSERT_TRUE(Software());
    EXPECT_EQ(m_root->paints, 1);
    EXPECT_EQ(a->paints, 2);
    EXPECT_EQ(a1->paints, 2);
    EXPECT_EQ(b->paints, 1);
    EXPECT_EQ(Screen(5, 5), c_area2_paint_grey);
    EXPECT_EQ(Screen(31, 31 - 26), c_area2_paint_yellow);
    EXPECT_FALSE(a->IsInvalid());
}

// Transparent areas, nested too, over parents that draw: each shows what
// lies beneath it, its parent's drawing included, as on the hardware path;
// painting again alone it keeps that background.
TEST_F(Area2Paint, SoftwarePathLaysTransparentAreasOverWhatLiesBeneath) {
    COrvelImage glass(5, 4, CColour8(30, 220, 90, 100));
    m_root->mark = true;
    auto* clear = new CPaintArea(m_root.get(), 0, 0, 10, 10, CColour8(0, 0, 0, 0), true);
    clear->mark = false;
    auto* opaque = new CPaintArea(m_root.get(), 20, 20, 30, 20, c_area2_paint_red);
    auto* nested = new CPaintArea(opaque, 0, 0, 12, 10, CColour8(0, 0, 0, 0), true);
    nested->mark = false;
    nested->blend = &glass;
    auto* deeper = new CPaintArea(nested, 1, 1, 6, 6, CColour8(0, 0, 0, 0), true);
    deeper->mark = false;
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(1, 1), c_area2_paint_yellow) << "the root's mark";
    EXPECT_EQ(Screen(21, 21), c_area2_paint_yellow) << "the opaque parent's mark through two levels";
    EXPECT_EQ(Screen(25, 25), c_area2_paint_red);
    ExpectAsHardware();

    deeper->Invalidate();
    nested->Invalidate();
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(21, 21), c_area2_paint_yellow);
    ExpectAsHardware();
}

// A transparent area reaching past its parent shows there what lies beneath
// the parent, as on the hardware path, whether its parent painted or it
// paints again alone.
TEST_F(Area2Paint, SoftwarePathShowsBeneathATransparentAreaPastItsParent) {
    auto* parent = new CPaintArea(m_root.get(), 20, 20, 10, 10, c_area2_paint_red);
    parent->mark = false;
    auto* overhang = new CPaintArea(parent, 6, 6, 10, 10, CColour8(0, 0, 0, 0), true);
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(33, 33), c_area2_paint_grey);
    EXPECT_EQ(Screen(27, 27), c_area2_paint_yellow);
    ExpectAsHardware();

    const int paints = overhang->paints;
    overhang->Invalidate();
    ASSERT_TRUE(Software());
    EXPECT_EQ(overhang->paints, paints + 1);
    EXPECT_EQ(Screen(33, 33), c_area2_paint_grey);
    ExpectAsHardware();
}

// Over a fixed window the screen beneath a popup is darkened once and shows
// what changes there, as the hardware path does; the popup paints again
// only where something beneath it painted.
TEST_F(Area2Paint, SoftwarePathRepaintsAndDarkensWhatChangesUnderAPopup) {
    auto* corner = new CPaintArea(m_root.get(), 0, 0, 10, 10, c_area2_paint_red);
    auto* middle = new CPaintArea(m_root.get(), 18, 16, 10, 10, c_area2_paint_red);
    ASSERT_TRUE(Software());
    auto* owned = new CPaintArea(nullptr, 0, 0, 20, 10, c_area2_paint_blue);
    m_root->AddPopup(owned, false);
    ASSERT_TRUE(Software());
    EXPECT_EQ(owned->paints, 1);
    EXPECT_EQ(Screen(22, 19), c_area2_paint_blue);
    EXPECT_NEAR(Screen(60, 40).GetRed(), 50 * 128 / 255, 1);
    ExpectAsHardware();

    const int root_paints = m_root->paints;
    int owned_paints = owned->paints;
    corner->SetColourBrush(c_area2_paint_blue);
    corner->Invalidate();
    ASSERT_TRUE(Software());
    EXPECT_EQ(m_root->paints, root_paints);
    EXPECT_EQ(owned->paints, owned_paints) << "nothing beneath the popup painted";
    EXPECT_NEAR(Screen(5, 5).GetBlue(), 200 * 128 / 255, 1);
    ExpectAsHardware();

    owned_paints = owned->paints;
    middle->SetColourBrush(c_area2_paint_blue);
    middle->Invalidate();
    ASSERT_TRUE(Software());
    EXPECT_EQ(owned->paints, owned_paints + 1) << "over a change beneath it";
    ExpectAsHardware();

    m_root->SetColourBrush(c_area2_paint_red);
    m_root->Invalidate();
    ASSERT_TRUE(Software());
    ExpectAsHardware();

    m_root->ClosePopup();
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(60, 40), c_area2_paint_red);
    EXPECT_EQ(Screen(22, 19), c_area2_paint_red) << "the brush reached the children";
    ExpectAsHardware();
}

// A popup opened before its owner ever painted, transparent where it draws
// nothing: the owner paints darkened beneath it and shows through it.
TEST_F(Area2Paint, SoftwarePathShowsTheOwnerBeneathANewPopup) {
    COrvelImage glass(5, 4, CColour8(30, 220, 90, 100));
    m_root->mark = true;
    new CPaintArea(m_root.get(), 16, 14, 12, 12, c_area2_paint_red);
    auto* dialog = new CPaintArea(nullptr, 0, 0, 30, 20, CColour8(0, 0, 0, 0), true);
    dialog->blend = &glass;
    m_root->AddPopup(dialog, false);
    ASSERT_TRUE(Software());
    EXPECT_NEAR(Screen(20, 20).GetRed(), 200 * 128 / 255, 1) << "the owner's child, darkened, through the popup";
    EXPECT_NEAR(Screen(60, 40).GetRed(), 50 * 128 / 255, 1);
    ExpectAsHardware();
}

TEST_F(Area2Paint, SoftwarePathRepaintsTheOwnerUnderAPopupOfAResizableWindow) {
    TestHost().resizable = true;
    auto* child = new CPaintArea(m_root.get(), 0, 0, 10, 10, c_area2_paint_red);
    auto* popup = new CPaintArea(nullptr, 0, 0, 20, 10, c_area2_paint_blue);
    m_root->AddPopup(popup, false);
    ASSERT_TRUE(Software());
    const int root_paints = m_root->paints;
    const int child_paints = child->paints;

    m_root->Invalidate();
    ASSERT_TRUE(Software());
    EXPECT_EQ(m_root->paints, root_paints + 1);
    EXPECT_EQ(child->paints, child_paints);
    EXPECT_EQ(popup->paints, 2) << "the popup paints again over its owner";

    m_root->Invalidate();
    TestHost().repaint = true;
    ASSERT_TRUE(Software());
    EXPECT_EQ(child->paints, child_paints + 1);
    EXPECT_EQ(Screen(5, 5), c_area2_paint_red);
    EXPECT_EQ(Screen(22, 19), c_area2_paint_blue);
}

TEST_F(Area2Paint, SoftwarePathClipsAreasToTheScreen) {
    // Zero sizes, left of the screen, past the parent's right edge and a
    // root larger than the screen: only the screen's pixels are written.
    new CPaintArea(m_root.get(), 5, 5, 0, 7, c_area2_paint_red);
    new CPaintArea(m_root.get(), 5, 5, 7, 0, c_area2_paint_red);
    auto* left = new CPaintArea(m_root.get(), -50, 10, 60, 5, c_area2_paint_red);
    auto* right = new CPaintArea(m_root.get(), 40, 30, 224, 30, c_area2_paint_blue);
    m_root->SetWidthAndHeight(200, 100, false);
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(9, 12), c_area2_paint_red);
    EXPECT_EQ(Screen(10, 12), c_area2_paint_grey);
    EXPECT_EQ(Screen(63, 47), c_area2_paint_blue);
    EXPECT_EQ(Screen(41, 31), c_area2_paint_yellow);
    EXPECT_FALSE(left->IsInvalid());
    EXPECT_FALSE(right->IsInvalid());
}

// What the next walk changes: the visible invalid areas, clipped to their
// parents, and an owner whose popup just opened.
TEST_F(Area2Paint, TheInvalidatedRectIsWhatTheNextWalkChanges) {
    auto* left = new CPaintArea(m_root.get(), 2, 3, 10, 8, c_area2_paint_red);
    auto* right = new CPaintArea(m_root.get(), 40, 20, 20, 20, c_area2_paint_blue);
    auto* inner = new CPaintArea(right, 15, 15, 10, 10, c_area2_paint_red);
    auto* hidden = new CPaintArea(m_root.get(), 30, 0, 4, 4, c_area2_paint_red);
    hidden->SetVisible(false);
    CRect screen;
    screen.Init(0, 0, 64, 48);
    const auto rect = [](int x, int y, int w, int h) {
        CRect r;
        r.Init(x, y, w, h);
        return r;
    };
    ASSERT_TRUE(Software());
    EXPECT_TRUE(m_root->GetInvalidatedRect(CPoint(), screen).IsEmpty());
    const struct {
        const char* name;
        std::vector<CArea2*> invalid;
        CRect expected;
    } cases[] = {
        {"one area", {left}, rect(2, 3, 10, 8)},
        {"a child past its parent, clipped", {inner}, rect(55, 35, 5, 5)},
        {"two: their union", {left, inner}, rect(2, 3, 58, 37)},
        {"a hidden one adds nothing", {hidden, left}, rect(2, 3, 10, 8)},
        {"the root: the screen", {m_root.get()}, screen},
    };
    for (const auto& c : cases) {
        for (CArea2* area : c.invalid) {
            area->Invalidate();
        }
        EXPECT_TRUE(m_root->GetInvalidatedRect(CPoint(), screen) == c.expected) << c.name;
        ASSERT_TRUE(Software());
        ExpectAsHardware();
    }
    auto* popup = new CPaintArea(nullptr, 0, 0, 6, 4, c_area2_paint_blue);
    right->AddPopup(popup, false);
    EXPECT_TRUE(m_root->GetInvalidatedRect(CPoint(), screen) == rect(40, 20, 20, 20)) << "the owner darkens";
    ASSERT_TRUE(Software());
    ExpectAsHardware();
}

// Only the changed part is locked and copied into the cache, while the
// window shows the whole picture, the unchanged part as it was.
TEST_F(Area2Paint, APartialRepaintShowsTheWholePictureInTheWindow) {
    auto* left = new CPaintArea(m_root.get(), 2, 3, 10, 8, c_area2_paint_red);
    auto* right = new CPaintArea(m_root.get(), 40, 20, 20, 20, c_area2_paint_blue);
    ASSERT_TRUE(Software());
    right->SetColourBrush(c_area2_paint_red);
    right->Invalidate();
    const int left_paints = left->paints;
    ASSERT_TRUE(Software());
    EXPECT_EQ(left->paints, left_paints);
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            ASSERT_EQ(Surface(x, y), Screen(x, y)) << x << "," << y;
        }
    }
    EXPECT_EQ(Surface(5, 8), c_area2_paint_red);
    EXPECT_EQ(Surface(45, 30), c_area2_paint_red);
    EXPECT_EQ(Surface(30, 30), c_area2_paint_grey);
}

// Areas changing far apart are copied into the cache and the window each on
// its own: what lies between them is not copied again.
TEST_F(Area2Paint, ChangesFarApartAreCopiedApart) {
    auto* left = new CPaintArea(m_root.get(), 2, 3, 10, 8, c_area2_paint_grey);
    auto* right = new CPaintArea(m_root.get(), 40, 20, 20, 20, c_area2_paint_blue);
    ASSERT_TRUE(Software());
    // Between the two, inside the rectangle round both.
    m_cache.SetPixel(30u, 10u, c_area2_paint_yellow);
    SDL_Rect between{30, 10, 1, 1};
    SDL_FillRect(m_surface, &between, SDL_MapRGBA(m_surface->format, 255, 255, 0, 255));
    for (CPaintArea* area : {left, right}) {
        area->SetColourBrush(c_area2_paint_red);
        area->Invalidate();
    }
    ASSERT_TRUE(Software());
    EXPECT_EQ(Screen(30, 10), c_area2_paint_yellow);
    EXPECT_EQ(Surface(30, 10), c_area2_paint_yellow);
    for (const CPoint& inside : {CPoint(5, 8), CPoint(11, 10), CPoint(45, 30), CPoint(59, 39)}) {
        EXPECT_EQ(Screen(inside.GetX(), inside.GetY()), c_area2_paint_red) << inside.GetX() << "," << inside.GetY();
        EXPECT_EQ(Surface(inside.GetX(), inside.GetY()), c_area2_paint_red) << inside.GetX() << "," << inside.GetY();
    }
}

TEST_F(Area2Paint, SoftwareRepaintNeedsALockAndFollowsThePitch) {
    CTexture none;
    EXPECT_FALSE(CScreenPaint::RepaintSoftware(m_renderer, none, *m_root, nullptr, m_cache));
    EXPECT_TRUE(m_root->IsInvalid());
    EXPECT_EQ(m_cache.GetWidth(), 0u);

    // A renderer whose locked rows are padded: views and the copy into the
    // cache step by the pitch.
    class CPadded : public CTexture {
    public:
        CPadded() : m_buffer(70u * 48u, CColour8(0u)) {
            m_width = 64;
            m_height = 48;
        }
        int Lock(const CRect& /*region*/) override {
            m_pixels = m_buffer.data();
            m_pitch = 70 * 4;
            return 0;
        }
        void Unlock() override { m_pixels = nullptr; }
        std::vector<CColour8> m_buffer;
    } padded;
    auto* keyboard = new CPaintArea(nullptr, 0, 40, 64, 8, c_area2_paint_blue);
    keyboard->SetVisible(true);
    new CPaintArea(m_root.get(), 60, 2, 4, 4, c_area2_paint_red);
    EXPECT_TRUE(CScreenPaint::RepaintSoftware(m_renderer, padded, *m_root, keyboard, m_cache));
    EXPECT_EQ(m_cache.GetWidth(), 64u);
    EXPECT_EQ(Screen(63, 5), c_area2_paint_red);
    EXPECT_EQ(Screen(0, 6), c_area2_paint_grey);
    EXPECT_EQ(Screen(0, 41), c_area2_paint_blue);
    EXPECT_EQ(padded.m_buffer[2 * 70 + 63], c_area2_paint_red);
    EXPECT_EQ(padded.m_buffer[2 * 70 + 64], CColour8(0u));
    delete keyboard;
}

// The screen picture is the window: each pixel reaches it as the picture
// holds it, whatever its alpha, and nothing the window held before shows.
TEST_F(Area2Paint, SoftwarePathCopiesThePictureToTheWindowAsItIs) {
    class CPixels : public CArea2 {
    public:
        explicit CPixels(CArea2* parent) : CArea2(parent, 8, 1) {
            CRect rect;
            rect.Init(0, 0, 8, 1);
            SetRect(rect);
            parent->AddArea(this, false);
        }
        void OnPaint(CTexture& target) override {
            for (unsigned x = 0; x < colours.size(); ++x) {
                target.SetPixel(x, 0, colours[x]);
            }
        }
        std::vector<CColour8> colours;
    };
    auto* pixels = new CPixels(m_root.get());
    pixels->colours = {c_area2_paint_red,    CColour8(200, 100, 50, 128), CColour8(200, 100, 50, 1),
                       CColour8(0, 0, 0, 0), CColour8(255, 255, 255, 0),  CColour8(10, 20, 30, 254)};
    SDL_FillRect(m_surface, nullptr, SDL_MapRGBA(m_surface->format, 0, 0, 255, 255));
    ASSERT_TRUE(Software());
    for (int x = 0; x < static_cast<int>(pixels->colours.size()); ++x) {
        const CColour8 picture = pixels->colours[static_cast<size_t>(x)];
        EXPECT_EQ(Screen(x, 0), picture) << x;
        EXPECT_EQ(Surface(x, 0).GetRed(), picture.GetRed()) << x;
        EXPECT_EQ(Surface(x, 0).GetGreen(), picture.GetGreen()) << x;
        EXPECT_EQ(Surface(x, 0).GetBlue(), picture.GetBlue()) << x;
    }
    EXPECT_EQ(Surface(20, 20).GetBlue(), c_area2_paint_grey.GetBlue());
}

TEST_F(Area2Paint, HardwarePathUploadsOnlyInvalidAreas) {
    m_root->mark = true;
    auto* a = new CPaintArea(m_root.get(), 0, 0, 10, 10, c_area2_paint_red, true);
    a->mark = false;
    auto* b = new CPaintArea(m_root.get(), 20, 0, 10, 10, c_area2_paint_blue);
    new CPaintArea(b, 2, 2, 4, 4, c_area2_paint_red);
    const unsigned long made = CTexture::GetCreatedCount();
    Hardware();
    EXPECT_EQ(CTexture::GetCreatedCount(), made + 4);
    // The transparent area shows what was drawn before it: the root's mark.
    EXPECT_EQ(Surface(1, 1), c_area2_paint_yellow);
    EXPECT_EQ(Surface(5, 5), c_area2_paint_grey);
    EXPECT_EQ(Surface(21, 1), c_area2_paint_yellow);
    EXPECT_FALSE(b->IsInvalid());

    b->Invalidate();
    Hardware();
    EXPECT_EQ(CTexture::GetCreatedCount(), made + 5);
    EXPECT_EQ(Surface(21, 1), c_area2_paint_yellow);
    EXPECT_EQ(Surface(22, 2), c_area2_paint_red);
    Hardware();
    EXPECT_EQ(CTexture::GetCreatedCount(), made + 5);
}

// Where the hardware path keeps its picture: in a target texture, or in the
// window's buffer, shown by a present or part by part. A change draws only
// its part again (a mark put into the picture elsewhere stays), the window
// shows it, one frame is counted, and a whole repaint draws everything.
TEST_F(Area2Paint, HardwarePathOnAKeptPictureDrawsOnlyTheChangedPart) {
    enum class TKept { texture, buffer, parts };
    for (const TKept kind : {TKept::texture, TKept::buffer, TKept::parts}) {
        SCOPED_TRACE(static_cast<int>(kind));
        m_root = std::make_unique<CPaintArea>(nullptr, 0, 0, 64, 48, c_area2_paint_grey);
        m_root->mark = false;
        m_root->SetVisible(true);
        auto* a = new CPaintArea(m_root.get(), 4, 4, 10, 10, c_area2_paint_red);
        new CPaintArea(m_root.get(), 40, 4, 10, 10, c_area2_paint_blue);
        SDL_Texture* texture = kind == TKept::texture ? SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888,
                                                                          SDL_TEXTUREACCESS_TARGET, 64, 48)
                                                      : nullptr;
        std::vector<CRect> shown;
        CScreenPaint::SKeptPicture kept;
        kept.texture = texture;
        if (kind == TKept::parts) {
            kept.show_parts = [&shown](const std::vector<CRect>& parts, int height) {
                EXPECT_EQ(height, 48);
                shown = parts;
            };
        }
        CScreenPaint::RepaintAccelerated(m_renderer, kept, *m_root, nullptr, true);
        EXPECT_EQ(Surface(10, 10), c_area2_paint_red);
        EXPECT_EQ(Surface(45, 10), c_area2_paint_blue);

        const SDL_Rect mark{30, 30, 2, 2};
        SDL_SetRenderTarget(m_renderer, texture);
        SDL_SetRenderDrawColor(m_renderer, 0, 255, 0, 255);
        SDL_RenderFillRect(m_renderer, &mark);
        SDL_SetRenderTarget(m_renderer, nullptr);
        a->SetColourBrush(c_area2_paint_blue);
        a->Invalidate();
        const unsigned long presents = CScreenPaint::GetPresentCount();
        CScreenPaint::RepaintAccelerated(m_renderer, kept, *m_root, nullptr, false);
        EXPECT_EQ(CScreenPaint::GetPresentCount(), presents + 1);
        EXPECT_EQ(Surface(10, 10), c_area2_paint_blue);
        EXPECT_EQ(Surface(30, 30), CColour8(0, 255, 0, 255));
        EXPECT_EQ(Surface(45, 10), c_area2_paint_blue);
        if (kind == TKept::parts) {
            CRect part;
            part.Init(4, 4, 10, 10);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0], part);
        }

        CScreenPaint::RepaintAccelerated(m_renderer, kept, *m_root, nullptr, true);
        EXPECT_EQ(Surface(30, 30), c_area2_paint_grey);
        if (texture != nullptr) {
            SDL_DestroyTexture(texture);
        }
    }
}

TEST_F(Area2Paint, HardwarePathDimsBehindAPopupUnlessItIsFullSize) {
    TestHost().accelerated = true;
    m_root->SetColourBrush(CColour8(200, 200, 200, 255));
    auto* popup = new CPaintArea(nullptr, 0, 0, 20, 10, c_area2_paint_blue);
    popup->SetPopupBackgroundAlpha(127);
    m_root->AddPopup(popup, false);
    Hardware();
    const CColour8 dimmed = Surface(1, 1);
    EXPECT_NEAR(dimmed.GetRed(), 200 * 128 / 255, 1);
    EXPECT_EQ(Surface(22, 19), c_area2_paint_blue);

    m_root->ClosePopup();
    auto* full = new CPaintArea(nullptr, 0, 0, 20, 10, CColour8(0, 0, 0, 0), true);
    full->mark = false;
    m_root->AddPopup(full, true);
    Hardware();
    EXPECT_EQ(full->GetWidth(), 64u);
    EXPECT_EQ(Surface(1, 1), CColour8(200, 200, 200, 255));
}

// A tree whose transparent areas lie over parents that paint only their
// brush looks the same on both paths. Blended pixels may differ by 2: the
// image routines divide by 255, SDL's software blitter by 256 and truncates.
TEST_F(Area2Paint, BothPathsGiveTheSamePixels) {
    COrvelImage glass(5, 4, CColour8(30, 220, 90, 100));
    m_root->mark = false;
    auto* panel = new CPaintArea(m_root.get(), 3, 4, 40, 30, c_area2_paint_red);
    panel->mark = false;
    auto* label = new CPaintArea(panel, 5, 5, 20, 10, CColour8(0, 0, 0, 0), true);
    label->blend = &glass;
    auto* inner = new CPaintArea(label, 10, 2, 8, 6, CColour8(0, 0, 0, 0), true);
    inner->blend = &glass;
    new CPaintArea(m_root.get(), 45, 20, 15, 20, c_area2_paint_blue);
    auto* over = new CPaintArea(m_root.get(), 45, 2, 12, 8, CColour8(0, 0, 0, 0), true);
    over->blend = &glass;
    ASSERT_TRUE(Software());
    m_root->InvalidateRecursive();
    Hardware();
    for (int y = 0; y < 48; ++y) {
        for (int x = 0; x < 64; ++x) {
            const CColour8 soft = Screen(x, y);
            const CColour8 hard = Surface(x, y);
            const bool blended =
                soft.GetRed() != 200 && soft.GetRed() != 0 && soft.GetRed() != 50 && soft.GetRed() != 255;
            const int tolerance = blended ? 2 : 0;
            ASSERT_NEAR(soft.GetRed(), hard.GetRed(), tolerance) << x << "," << y;
            ASSERT_NEAR(soft.GetGreen(), hard.GetGreen(), tolerance) << x << "," << y;
            ASSERT_NEAR(soft.GetBlue(), hard.GetBlue(), tolerance) << x << "," << y;
        }
    }
}

TEST_F(Area2Paint, GrayOutColoursEverySecondPixel) {
    m_root->SetColourBrush(c_area2_paint_red);
    struct SCase {
        bool retina;
        unsigned width;
        std::vector<CPoint> coloured;
    };
    const SCase cases[] = {
        {false, 4, {CPoint(1, 0), CPoint(3, 0), CPoint(0, 1), CPoint(2, 1)}},
        {true,
         8,
         {CPoint(2, 0), CPoint(3, 0), CPoint(6, 0), CPoint(7, 0), CPoint(0, 1), CPoint(1, 1), CPoint(4, 1),
          CPoint(5, 1)}},
    };
    for (const SCase& c : cases) {
        CApp::i_retina = c.retina;
        COrvelImage image(c.width, 2, CColour8(0u));
        m_root->GrayOut(image);
        unsigned count = 0;
        for (unsigned i = 0; i < image.GetSize(); ++i) {
            count += image.GetPixel(i) == c_area2_paint_red ? 1 : 0;
        }
        EXPECT_EQ(count, c.coloured.size()) << c.retina;
        for (const CPoint& p : c.coloured) {
            EXPECT_EQ(image.GetPixel(p), c_area2_paint_red) << c.retina << " " << p.GetX() << "," << p.GetY();
        }
    }
    CApp::i_retina = false;
}

} // namespace area2_paint_test
