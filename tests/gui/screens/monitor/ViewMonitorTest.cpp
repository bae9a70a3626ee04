#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/monitor/ViewMonitor.h"
#include "gui/screens/monitor/ViewMonitorItem.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"

namespace {

// Has a fixed orientation given by the test, and records flushes instead of clearing anything.
class CTestMonitor : public CViewMonitorItem {
public:
    CTestMonitor(CArea2* parent, CProxyLantara* proxy, int orientation)
        : CViewMonitorItem(parent, proxy), m_orientation(orientation) {}
    void FlushHistory() override { ++m_flushes; }
    int GetOrientation() const override { return m_orientation; }

    int m_orientation;
    int m_flushes = 0;
};

// Builds a test monitor for every choice; uses monitors 0 and 1, the sides
// and Clear.
class CTestPage : public CViewMonitor {
public:
    CTestPage(CArea2* parent, CProxyLantara* proxy) : CViewMonitor(parent, proxy) {
        // These five are enabled before the page is first shown. The cells left out, 2, 3, 4 and
        // 7, stay disabled and so remain empty in the column.
        for (unsigned i : {0u, 1u, c_index_inputs, c_index_outputs, c_index_clear}) {
            GetButton(i)->SetEnabled(true);
        }
        // Belongs in this constructor's body: from here virtual calls reach the CreateMonitor()
        // below and m_creates is already initialized. During the base constructor neither would
        // hold.
        SetActiveMonitor(0);
    }
    void CreateMonitor() override {
        ++m_creates;
        SetMonitor(new CTestMonitor(this, m_proxy, 1));
    }
    // The cast relies on CreateMonitor() above being the one source of monitors for this page.
    CTestMonitor* Monitor() const { return static_cast<CTestMonitor*>(GetMonitor()); }

    int m_creates = 0;
};

class ViewMonitorTest : public CScreenTest {
protected:
    CTestPage* Page(int width = 1000, int height = 400) {
        auto* page = Place(new CTestPage(m_top.get(), m_root.get()), 0, 0, width, height);
        page->SetVisible(false);
        page->SetVisible(true);
        return page;
    }
    // Places a monitor without a page around it and asks for both sides; a test that wants one
    // side switches the other off afterwards.
    CTestMonitor* Monitor(int width, int height, int orientation) {
        auto* monitor = Place(new CTestMonitor(m_top.get(), m_root.get(), orientation), 0, 0, width, height);
        monitor->ShowInput(true);
        monitor->ShowOutput(true);
        return monitor;
    }
    void Click(CViewMonitor* page, unsigned index) { page->OnChange(page->GetButton(index)); }
};

// The widths sit on both sides of the two steps: up to 800 the column is 40 wide, up to 1100 it is
// 60, and above that 100. At 801 the column starts at 741, which is also the monitor's width.
TEST_F(ViewMonitorTest, ButtonColumnByPageWidth) {
    const struct {
        int width;
        int column;
    } cases[] = {{800, 40}, {801, 60}, {1100, 60}, {1101, 100}};
    CTestPage* page = Page();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The same page is resized for each row, so this also checks that a new rectangle lays out
        // the column and the monitor again.
        page->SetRect(RectOf(0, 0, c.width, 400));
        EXPECT_EQ(page->GetButtonRect(), RectOf(c.width - c.column, 0, c.column, 400));
        EXPECT_EQ(page->GetMonitor()->GetRect(), RectOf(0, 0, c.width - c.column, 400));
        for (unsigned i = 0; i < CViewMonitor::c_index_max; ++i) {
            const CRect rect = page->GetButton(i)->GetRect();
            EXPECT_EQ(rect.GetLeft(), c.width - c.column);
            EXPECT_EQ(rect.GetWidth(), c.column);
            // Cells follow one another without overlap: a cell's top is the row after the bottom
            // of the one above it.
            if (i > 0) {
                EXPECT_EQ(rect.GetTop(), page->GetButton(i - 1)->GetRect().GetBottom() + 1) << i;
            }
        }
    }
    // The unused cells stay empty.
    for (unsigned i = 0; i < CViewMonitor::c_index_max; ++i) {
        EXPECT_EQ(page->GetButton(i)->GetVisible(), i != 2 && i != 3 && i != 4 && i != 7) << i;
    }
    // Narrower than its column: the monitor is 0 wide.
    page->SetRect(RectOf(0, 0, 30, 400));
    EXPECT_EQ(page->GetMonitor()->GetWidth(), 0u);
}

// With orientation 1 the sides stand next to each other. At width 1000 a half is 500, less a
// margin of 4 and a bar of 50, which leaves a grid of 446; the output begins at 50 + 446 + 4 =
// 500. Below 800 the bar is 40 wide. With orientation 0 the sides are stacked: a height of 301
// gives two of 148 with 5 rows between them.
TEST_F(ViewMonitorTest, SidesLayOutByOrientation) {
    struct SSide {
        CRect bar;
        CRect grid;
    };
    const struct {
        int width;
        int height;
        int orientation;
        bool input;
        // Left empty and not compared in the row without an input side.
        SSide in;
        SSide out;
        // True where the output's bar stands to the right of its grid, as a mirror image of the
        // input. Alone or stacked, the output has its bar on the left and is not flipped.
        bool flipped;
    } cases[] = {
        {1000,
         300,
         1,
         true,
         {RectOf(0, 0, 50, 300), RectOf(50, 0, 446, 300)},
         {RectOf(946, 0, 50, 300), RectOf(500, 0, 446, 300)},
         true},
        {1000, 300, 1, false, {}, {RectOf(0, 0, 50, 300), RectOf(50, 0, 942, 300)}, false},
        {799,
         300,
         1,
         true,
         {RectOf(0, 0, 40, 300), RectOf(40, 0, 355, 300)},
         {RectOf(755, 0, 40, 300), RectOf(399, 0, 355, 300)},
         true},
        {800,
         300,
         1,
         true,
         {RectOf(0, 0, 50, 300), RectOf(50, 0, 346, 300)},
         {RectOf(746, 0, 50, 300), RectOf(400, 0, 346, 300)},
         true},
        {1000,
         301,
         0,
         true,
         {RectOf(0, 0, 50, 148), RectOf(50, 0, 946, 148)},
         {RectOf(0, 153, 50, 148), RectOf(50, 153, 946, 148)},
         false},
        // Too small for the fixed parts: 0, never negative.
        {50, 3, 1, true, {RectOf(0, 0, 40, 3), RectOf(40, 0, 0, 3)}, {RectOf(6, 0, 40, 3), RectOf(44, 0, 0, 3)}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " " + std::to_string(c.orientation) + " " + std::to_string(c.input));
        CTestMonitor* monitor = Monitor(c.width, c.height, c.orientation);
        monitor->ShowInput(c.input);
        if (c.input) {
            EXPECT_EQ(monitor->GetInputBar()->GetRect(), c.in.bar);
            EXPECT_EQ(monitor->GetInputGrid()->GetRect(), c.in.grid);
        } else {
            // A side that is switched off gives up its bar and grid, so both getters return null.
            EXPECT_EQ(monitor->GetInputBar(), nullptr);
            EXPECT_EQ(monitor->GetInputGrid(), nullptr);
        }
        EXPECT_EQ(monitor->GetOutputBar()->GetRect(), c.out.bar);
        EXPECT_EQ(monitor->GetOutputGrid()->GetRect(), c.out.grid);
        EXPECT_EQ(monitor->GetOutputBar()->GetFlip(), c.flipped);
        m_top->RemoveArea(monitor);
    }
}

TEST_F(ViewMonitorTest, ChoosingTheActiveMonitorAgainKeepsIt) {
    CTestPage* page = Page();
    EXPECT_EQ(page->m_creates, 1);
    EXPECT_EQ(page->GetActiveMonitor(), 0u);
    CViewMonitorItem* first = page->GetMonitor();
    // Choice 7 is not enabled, so the page falls back to 0. That is the active one already, and no
    // monitor is built.
    page->SetActiveMonitor(7);
    page->SetActiveMonitor(0);
    Click(page, 0);
    EXPECT_EQ(page->m_creates, 1);
    EXPECT_EQ(page->GetMonitor(), first);
    Click(page, 1);
    EXPECT_EQ(page->m_creates, 2);
    EXPECT_EQ(page->GetActiveMonitor(), 1u);
    EXPECT_TRUE(page->GetButton(1)->GetOn());
    EXPECT_FALSE(page->GetButton(0)->GetOn());
    // The same fallback, now with 1 active: it is a real change back to 0 and builds the third
    // monitor.
    page->SetActiveMonitor(7);
    EXPECT_EQ(page->GetActiveMonitor(), 0u);
    EXPECT_EQ(page->m_creates, 3);
    // The buttons plus a single monitor: the two replaced monitors are no longer children of the
    // page.
    EXPECT_EQ(page->GetCountArea(), CViewMonitor::c_index_max + 1);
}

TEST_F(ViewMonitorTest, OneSideAlwaysStaysShown) {
    CTestPage* page = Page();
    Click(page, CViewMonitor::c_index_outputs);
    EXPECT_EQ(page->Monitor()->GetOutputGrid(), nullptr);
    // Outputs are off already, so switching inputs off as well would leave nothing to see. The
    // page turns outputs back on instead.
    Click(page, CViewMonitor::c_index_inputs);
    EXPECT_FALSE(page->GetButton(CViewMonitor::c_index_inputs)->GetOn());
    EXPECT_TRUE(page->GetButton(CViewMonitor::c_index_outputs)->GetOn());
    EXPECT_EQ(page->Monitor()->GetInputGrid(), nullptr);
    ASSERT_NE(page->Monitor()->GetOutputGrid(), nullptr);
    // The output now has the monitor to itself, so its bar moves to the left and loses the flip.
    EXPECT_FALSE(page->Monitor()->GetOutputBar()->GetFlip());
    // The states carry over to the next monitor.
    Click(page, 1);
    EXPECT_EQ(page->Monitor()->GetInputGrid(), nullptr);
    EXPECT_NE(page->Monitor()->GetOutputGrid(), nullptr);
}

TEST_F(ViewMonitorTest, F5ClearsTheShownMonitor) {
    CTestPage* page = Page();
    // Sent as a key press through the fixture, unlike the direct call further down, so the key
    // also has to find its way to the page.
    EXPECT_TRUE(KeyDown(CViewMonitor::c_key_clear));
    EXPECT_EQ(page->Monitor()->m_flushes, 1);
    Click(page, CViewMonitor::c_index_clear);
    EXPECT_EQ(page->Monitor()->m_flushes, 2);
    // A plain CViewMonitor, for which no button was enabled and no monitor chosen, must leave the
    // key unhandled so that others can still use it.
    auto* bare = Place(new CViewMonitor(m_top.get(), m_root.get()), 0, 0, 800, 300);
    page->SetVisible(false);
    bool handled = false;
    bare->OnKeyDown(CViewMonitor::c_key_clear, handled);
    EXPECT_FALSE(handled);
}

TEST_F(ViewMonitorTest, ButtonsShowByTheirStateWhenThePageIsShown) {
    CTestPage* page = Page();
    CAreaButtonSoft* button = page->GetButton(1);
    ASSERT_TRUE(button->GetVisible());
    // Disabling changes the state but not what is on screen. The cell goes with the rest when the
    // page hides and is then left out when it shows again.
    button->SetEnabled(false);
    EXPECT_TRUE(button->GetVisible());
    page->SetVisible(false);
    for (unsigned i = 0; i < CViewMonitor::c_index_max; ++i) {
        EXPECT_FALSE(page->GetButton(i)->GetVisible()) << i;
    }
    page->SetVisible(true);
    EXPECT_FALSE(button->GetVisible());
    EXPECT_TRUE(page->GetButton(0)->GetVisible());
}

} // namespace
