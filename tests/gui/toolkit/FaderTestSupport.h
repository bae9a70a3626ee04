#pragma once

#include "Area2TestSupport.h"

#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/SkinManager.h"
#include "gui/toolkit/TextureAdapter.h"
#include "gui/toolkit/ToolkitPages.h"

#include <cstdlib>
#include <filesystem>
#include <memory>

// The faders and the pad under a shown 1024 x 768 root, with the shipped
// glyphs and skin images (copied beside the program) in the process-wide
// managers and the desktop's display kind, so their images carry no suffix.
// Input goes through the root's dispatch, in the root's coordinates.
class CFaderTest : public CArea2Test {
public:
    static void SetUpTestSuite() {
        CArea2Test::SetUpTestSuite();
        static bool loaded = false;
        if (!loaded) {
            const std::filesystem::path build = std::filesystem::path(std::getenv("LANTARA_TEST_FONTS")).parent_path();
            CToolkitPages::i_glyph_man.Load(build / "glyphs");
            CToolkitPages::i_skin_man.Load(build / "skin");
            loaded = true;
        }
    }
    void SetUp() override {
        CArea2Test::SetUp();
        m_device = TestHost().device;
        m_retina = CApp::i_retina;
        TestHost().device = CTestToolkitHost::dvDesktop;
        TestHost().shift = false;
        TestHost().ctrl = false;
        m_root = std::make_unique<CArea2>(nullptr, false, 1024, 768);
        m_root->SetVisible(true);
    }
    void TearDown() override {
        m_root.reset();
        TestHost().device = m_device;
        CApp::i_retina = m_retina;
        TestHost().shift = false;
        TestHost().ctrl = false;
        CArea2Test::TearDown();
    }

    // Shown under the root with its top-left there.
    template <typename TArea> TArea* Place(TArea* area, int left = 0, int top = 0) {
        area->SetRect(CRecArea::MakeRect(left, top, area->GetWidth(), area->GetHeight()));
        m_root->AddArea(area, false);
        return area;
    }

    bool Press(const CPoint& point, TMouseButton button = mbLeft) {
        bool handled = false;
        m_root->MouseDown(0, point, button, handled);
        return handled;
    }
    void Move(const CPoint& point) { m_root->MouseMove(0, point); }
    bool Release(const CPoint& point) {
        bool handled = false;
        m_root->MouseUp(0, point, handled);
        return handled;
    }
    bool Wheel(const CPoint& point, int notches) {
        bool handled = false;
        m_root->MouseWheel(0, point, notches, handled);
        return handled;
    }
    bool DoubleClick(const CPoint& point, TMouseButton button = mbLeft) {
        bool handled = false;
        m_root->MouseDblClick(0, point, button, handled);
        return handled;
    }

    // What the area paints over opaque black at its own size.
    static COrvelImage Paint(CArea2& area) {
        COrvelImage image(area.GetWidth(), area.GetHeight(), CColour8(0, 0, 0, 255));
        CTextureAdapter view(image);
        area.OnPaint(view);
        return image;
    }

    // A change callback that counts into the int its user pointer names.
    static void Count(void* user, CArea2* sender) {
        (void)sender;
        ++*static_cast<int*>(user);
    }

    std::unique_ptr<CArea2> m_root;
    int m_device = CTestToolkitHost::dvUnknown;
    bool m_retina = false;
};
