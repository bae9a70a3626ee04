// The whole console painted in software: the walk that skips areas painted
// over later gives the very pixels of the walk that paints every area.

#include "ConsoleTestSupport.h"

#include "base/NotifyCode.h"
#include "gui/screens/console/AreaDisplay.h"
#include "gui/toolkit/PaintCover.h"
#include "gui/toolkit/TextureAdapter.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"
#include "shell/AreaMain.h"

#include <cstring>

namespace console_paint_test {

// What the screen held before a paint: shows wherever nothing painted.
const CColour8 c_console_paint_stale(255, 0, 255, 255);

class ConsolePaint : public CConsoleTest {
protected:
    void TearDown() override {
        CPaintCover::SetEnabled(true);
        CConsoleTest::TearDown();
    }
    // Every area invalid, painted onto a stale screen of the console's size.
    static COrvelImage FullPaint(CAreaMain& main, bool culled) {
        COrvelImage screen(main.GetWidth(), main.GetHeight(), c_console_paint_stale);
        CTextureAdapter view(screen);
        CPaintCover::SetEnabled(culled);
        main.InvalidateRecursive();
        main.PaintRecursive(view, CPoint(), false);
        CPaintCover::SetEnabled(true);
        return screen;
    }
    // The first pixel where the two differ, or "same".
    static std::string FirstDifference(const COrvelImage& culled, const COrvelImage& reference) {
        for (int y = 0; y < reference.GetHeight(); ++y) {
            const size_t row = sizeof(CColour8) * reference.GetWidth();
            if (std::memcmp(culled.GetPixelRow(y), reference.GetPixelRow(y), row) == 0) {
                continue;
            }
            for (int x = 0; x < reference.GetWidth(); ++x) {
                if (culled.GetPixel(CPoint(x, y)) != reference.GetPixel(CPoint(x, y))) {
                    return std::to_string(x) + "," + std::to_string(y);
                }
            }
        }
        return "same";
    }
};

TEST_F(ConsolePaint, CulledWalkGivesTheFullWalksPixels) {
    const struct {
        unsigned width;
        unsigned height;
        // Only the display's current screen shown, as after the display
        // dashboard's report; else every screen as the console's own
        // SetVisible left them, stacked in the display.
        bool current_screen_only;
    } cases[] = {{1920, 1080, false}, {1920, 1080, true}, {1024, 768, false}, {1280, 800, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) +
                     (c.current_screen_only ? " current screen" : " stacked screens"));
        auto main = std::make_unique<CAreaMain>(nullptr, c.width, c.height, m_root.get());
        main->SetVisible(true);
        Settle();
        if (c.current_screen_only) {
            main->GetDisplay()->UpdateObserver(m_root->GetDashboardDisplay(), ncWindow);
        }
        const COrvelImage reference = FullPaint(*main, false);
        const COrvelImage culled = FullPaint(*main, true);
        EXPECT_EQ(FirstDifference(culled, reference), "same");
        EXPECT_EQ(FirstDifference(FullPaint(*main, false), reference), "same") << "the reference is not stable";
        EXPECT_FALSE(main->GetInvalidatedRecursive());
    }
}

} // namespace console_paint_test
