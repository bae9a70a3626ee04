#include "EditFieldTestSupport.h"

#include "gui/toolkit/AreaDip.h"

namespace area_dip_test {

class DipSwitch : public CEditFieldTest {};

struct CDipCounter {
    int calls = 0;
    static void Count(void* user, CArea2*) { ++static_cast<CDipCounter*>(user)->calls; }
};

CAreaDip* AddDip(CArea2& root, unsigned width = 200) {
    auto* dip = new CAreaDip(&root);
    dip->SetRect(CRecArea::MakeRect(10, 10, width, dip->GetHeight()));
    root.AddArea(dip, false);
    return dip;
}

// Pixels of the plain lever's colour in the upper and the lower half of
// switch n's cell (2 to 9).
std::pair<int, int> LeverHalves(const CAreaDip& dip, const COrvelImage& picture, unsigned n) {
    const CColour8 lever = dip.GetColourPen().Dim(0.6f);
    const int cell = static_cast<int>(dip.GetWidth() / 10);
    const int height = static_cast<int>(dip.GetHeight());
    const int left = 1 + static_cast<int>(n - 1) * cell;
    int upper = 0;
    int lower = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = left; x < left + cell - 1; ++x) {
            if (picture.GetPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == lever) {
                (y < height / 2 ? upper : lower) += 1;
            }
        }
    }
    return {upper, lower};
}

TEST_F(DipSwitch, NewSwitchIsOffEverywhere) {
    CAreaDip* dip = AddDip(*m_root);
    EXPECT_EQ(dip->GetMyClassName(), "CAreaDip");
    EXPECT_EQ(dip->GetWidth(), 200u);
    EXPECT_EQ(dip->GetHeight(), 40u);
    EXPECT_EQ(dip->GetFontSize(), 12u);
    EXPECT_EQ(dip->Get(), 0u);
    // Pieces for a 20-pixel cell: the end lever 15 x 36, the lever 19 x 36.
    EXPECT_EQ(dip->GetFrameImage().GetWidth(), 198u);
    EXPECT_EQ(dip->GetFrameImage().GetHeight(), 40u);
    EXPECT_EQ(dip->GetEndLever().GetWidth(), 15u);
    EXPECT_EQ(dip->GetEndLever().GetHeight(), 36u);
    EXPECT_EQ(dip->GetLever().GetWidth(), 19u);
    EXPECT_EQ(dip->GetLever().GetHeight(), 36u);
    const COrvelImage picture = Paint(*dip);
    for (unsigned n = 2; n <= 9; ++n) {
        const auto [upper, lower] = LeverHalves(*dip, picture, n);
        EXPECT_EQ(upper, 0) << n;
        EXPECT_GT(lower, 200) << n;
    }

    CApp::i_retina = true;
    CAreaDip retina(nullptr);
    EXPECT_EQ(retina.GetWidth(), 200u);
    EXPECT_EQ(retina.GetHeight(), 80u);
    EXPECT_EQ(retina.GetFontSize(), 24u);
}

TEST_F(DipSwitch, ClicksFlipTheSwitchUnderThePointer) {
    CAreaDip* dip = AddDip(*m_root);
    CDipCounter changes;
    dip->SetCallback(&changes, &CDipCounter::Count);
    bool handled = false;
    dip->OnMouseDown(CPoint(25, 20), mbLeft, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(dip->Get(), 2u);
    EXPECT_EQ(changes.calls, 1);
    // Through the tree, with another button: any button counts.
    handled = false;
    m_root->MouseDown(0, CPoint(10 + 25, 10 + 20), mbRight, handled);
    EXPECT_EQ(dip->Get(), 0u);
    EXPECT_EQ(changes.calls, 2);
    dip->OnMouseDown(CPoint(199, 0), mbLeft, handled);
    EXPECT_EQ(dip->Get(), 0x200u);

    dip->Set(0xFFFF);
    EXPECT_EQ(dip->Get(), 0xFFFFu);
    EXPECT_EQ(changes.calls, 3) << "Set never calls back";
    const COrvelImage picture = Paint(*dip);
    for (unsigned n = 2; n <= 9; ++n) {
        const auto [upper, lower] = LeverHalves(*dip, picture, n);
        EXPECT_GT(upper, 200) << n;
        EXPECT_EQ(lower, 0) << n;
    }
    dip->OnMouseDown(CPoint(5, 20), mbLeft, handled);
    EXPECT_EQ(dip->Get(), 0x3FEu) << "the bits above the tenth are dropped";

    // A callback without a user pointer does not run.
    dip->SetCallback(nullptr, &CDipCounter::Count);
    dip->OnMouseDown(CPoint(5, 20), mbLeft, handled);
    EXPECT_EQ(dip->Get(), 0x3FFu);
    EXPECT_EQ(changes.calls, 4);
}

TEST_F(DipSwitch, ClicksThatFlipNothingAreStillHandled) {
    struct CCase {
        const char* name;
        unsigned width;
        bool enabled;
        int x;
    };
    const CCase cases[] = {
        {"disabled", 200, false, 25},
        {"narrower than ten pixels", 9, true, 5},
        {"right of the tenth switch", 205, true, 204},
        {"left of the area", 200, true, -3},
    };
    for (const CCase& c : cases) {
        SCOPED_TRACE(c.name);
        CAreaDip* dip = AddDip(*m_root, c.width);
        dip->SetEnabled(c.enabled);
        dip->Set(0x1234);
        CDipCounter changes;
        dip->SetCallback(&changes, &CDipCounter::Count);
        bool handled = false;
        dip->OnMouseDown(CPoint(c.x, 10), mbLeft, handled);
        EXPECT_TRUE(handled);
        EXPECT_EQ(dip->Get(), 0x1234u);
        EXPECT_EQ(changes.calls, 0);
        // Narrow areas paint without harm.
        Paint(*dip);
        m_root->RemoveArea(dip);
    }
}

TEST_F(DipSwitch, ValueOneShowsTheRoundedEndLeverUp) {
    CAreaDip* dip = AddDip(*m_root);
    const COrvelImage& end = dip->GetEndLever();
    const int height = static_cast<int>(dip->GetHeight());
    const int top = height / 2 - end.GetHeight() / 2;
    const CColour8 brush = dip->GetColourBrush();
    dip->Set(1);
    const COrvelImage on = Paint(*dip);
    // Its top rows are the end lever's, at x = 5 (above the "on" caption).
    for (int y = 0; y < 3; ++y) {
        for (unsigned x = 0; x < end.GetWidth(); ++x) {
            ASSERT_EQ(on.GetPixel(5 + x, static_cast<unsigned>(top + y)), end.GetPixel(x, static_cast<unsigned>(y)))
                << x << "," << y;
        }
    }
    // The lower half beside the number is background.
    for (int y = height / 2 + 2; y < height - 6; ++y) {
        EXPECT_EQ(on.GetPixel(5u, static_cast<unsigned>(y)), brush) << y;
    }
    // Off, the same rows are background and the lever sits below.
    dip->Set(0);
    const COrvelImage off = Paint(*dip);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(off.GetPixel(6u, static_cast<unsigned>(top + y)), brush) << y;
    }
    EXPECT_NE(off.GetPixel(6u, static_cast<unsigned>(height / 2 + 4)), brush);
    // The tenth switch shows the piece turned round: off at value 1, so its
    // rounded end stands in the lower half at the right.
    EXPECT_NE(on.GetPixel(190u, static_cast<unsigned>(height / 2 + 4)), brush);
    EXPECT_EQ(on.GetPixel(190u, static_cast<unsigned>(top + 1)), brush);
}

} // namespace area_dip_test
