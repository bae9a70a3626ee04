// The cue host view: which of its three windows the display's window shows.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/dashboard/DashboardDisplay.h"
#include "gui/screens/cue/ViewCue.h"
#include "gui/screens/cue/WindowCue.h"
#include "gui/screens/cue/WindowCuelist.h"
#include "gui/screens/cue/WindowCuelistManager.h"
#include "proxy/dashboard/PrxDashboardDisplay.h"

namespace view_cue_test {

class ViewCue : public CScreenTest {
protected:
    void SetUp() override {
        CScreenTest::SetUp();
        m_view = new CViewCue(m_top.get(), m_root.get());
        m_top->AddArea(m_view, true);
    }
    void ShowWindow(TDashDisplayWindow window) {
        m_engine->GetDashboardDisplay()->SetWindow(window);
        Pump(3);
        ASSERT_EQ(m_root->GetDashboardDisplay()->GetWindow(), window);
    }
    // Which windows are shown: manager, cuelist, cue.
    std::string Shown() const {
        return std::string(m_view->GetCuelistManager()->GetVisible() ? "m" : ".") +
               (m_view->GetCuelist()->GetVisible() ? "l" : ".") + (m_view->GetCue()->GetVisible() ? "c" : ".");
    }
    CViewCue* m_view = nullptr;
};

TEST_F(ViewCue, ShownViewShowsTheDisplaysWindowOnly) {
    m_view->SetVisible(true);
    const struct {
        TDashDisplayWindow window;
        const char* shown;
    } cases[] = {
        {ddwCuelistManager, "m.."}, {ddwCuelist, ".l."}, {ddwCue, "..c"}, {ddwOperatorView, "..."}, {ddwBank, "..."},
    };
    for (const auto& c : cases) {
        ShowWindow(c.window);
        EXPECT_EQ(Shown(), c.shown) << c.window;
    }
}

TEST_F(ViewCue, HiddenViewHidesAllThreeWhateverTheWindow) {
    for (const TDashDisplayWindow window : {ddwCuelistManager, ddwCuelist, ddwCue}) {
        ShowWindow(window);
        EXPECT_EQ(Shown(), "...") << window;
    }
    m_view->SetVisible(true);
    EXPECT_EQ(Shown(), "..c");
    m_view->SetVisible(false);
    EXPECT_EQ(Shown(), "...");
}

TEST_F(ViewCue, WindowsTakeTheClientRectangle) {
    m_view->SetRect(RectOf(10, 20, 300, 200));
    m_view->SetVisible(true);
    m_view->OnResize();
    EXPECT_EQ(m_view->GetCue()->GetWidth(), m_view->GetClientRect().GetWidth());
    EXPECT_EQ(m_view->GetCuelist()->GetHeight(), m_view->GetClientRect().GetHeight());
    EXPECT_EQ(m_view->GetCuelistManager()->GetWidth(), m_view->GetClientRect().GetWidth());
}

} // namespace view_cue_test
