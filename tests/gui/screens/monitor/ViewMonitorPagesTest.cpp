// The network, serial and GPIO monitor pages: their button columns, the
// monitors they build and the side states they carry over.

#include "gui/screens/ScreenTestSupport.h"

#include "gui/screens/monitor/ViewMonitorArtNet.h"
#include "gui/screens/monitor/ViewMonitorGpio.h"
#include "gui/screens/monitor/ViewMonitorGpioMain.h"
#include "gui/screens/monitor/ViewMonitorMidi.h"
#include "gui/screens/monitor/ViewMonitorNetwork.h"
#include "gui/screens/monitor/ViewMonitorOsc.h"
#include "gui/screens/monitor/ViewMonitorRs232.h"
#include "gui/screens/monitor/ViewMonitorSerial.h"
#include "gui/screens/monitor/ViewMonitorUdp.h"
#include "gui/toolkit/AreaButtonSoft.h"

#include <functional>
#include <string>
#include <vector>

namespace view_monitor_pages_test {

// Fixture whose tests reach a page through the page's own methods. Page() places it 1200 wide and
// puts it through a hide and show, Column() reads back the labels then shown, and Click() stands
// in for a pressed button.
class ViewMonitorPagesTest : public CScreenTest {
protected:
    template <class TPage> TPage* Page() {
        auto* page = Place(new TPage(m_top.get(), m_root.get()), 0, 0, 1200, 600);
        ShowAgain(page);
        return page;
    }
    // Hiding first makes the second call a real change of visibility. The column decides which
    // cells to show when its page is shown, so a test that changed the enabled states must come
    // through here before it reads Column().
    void ShowAgain(CArea2* page) {
        page->SetVisible(false);
        page->SetVisible(true);
        Pump();
    }
    // The labels of the column's cells as shown, "" for an empty cell.
    static std::vector<std::string> Column(const CViewMonitor* page) {
        std::vector<std::string> shown;
        for (unsigned i = 0; i < CViewMonitor::c_index_max; ++i) {
            const CAreaButtonSoft* button = page->GetButton(i);
            shown.push_back(button->GetVisible() ? button->GetLabel() : "");
        }
        return shown;
    }
    // Hands the button to the page as the sender of a change. No pointer position or hit test is
    // involved, so the click does not depend on where the cell lies.
    static void Click(CViewMonitor* page, unsigned index) { page->OnChange(page->GetButton(index)); }
};

TEST_F(ViewMonitorPagesTest, NewPagesShowTheirFirstMonitorAndColumn) {
    const struct {
        // A function rather than a finished page, so that a page is built when its turn comes and
        // is removed again before the next one exists.
        std::function<CViewMonitor*()> make;
        const char* page;
        const char* monitor;
        std::vector<std::string> column;
        bool sides;
    } pages[] = {
        {[this] { return Page<CViewMonitorNetwork>(); },
         "CViewMonitorNetwork",
         "CViewMonitorOsc",
         {"OSC", "UDP", "Art-Net", "", "", "Inputs", "Outputs", "", "Clear"},
         true},
        {[this] { return Page<CViewMonitorSerial>(); },
         "CViewMonitorSerial",
         "CViewMonitorMidi",
         {"MIDI", "RS-232", "", "", "", "Inputs", "Outputs", "", "Clear"},
         true},
        {[this] { return Page<CViewMonitorGpioMain>(); },
         "CViewMonitorGpioMain",
         "CViewMonitorGpio",
         {"", "", "", "", "", "Inputs", "Outputs", "", ""},
         true},
    };
    for (const auto& c : pages) {
        SCOPED_TRACE(c.page);
        CViewMonitor* page = c.make();
        EXPECT_EQ(page->GetMyClassName(), c.page);
        // Asserted, since the lines below dereference the monitor.
        ASSERT_NE(page->GetMonitor(), nullptr);
        EXPECT_EQ(page->GetMonitor()->GetMyClassName(), c.monitor);
        EXPECT_EQ(Column(page), c.column);
        EXPECT_EQ(page->GetActiveMonitor(), 0u);
        EXPECT_TRUE(page->GetMonitor()->GetVisible());
        const CRect column = page->GetButtonRect();
        // The page starts at x 0, so the left edge of the column is also the width left over for
        // the monitor. The monitor takes the full height of 600.
        EXPECT_EQ(page->GetMonitor()->GetRect(), RectOf(0, 0, column.GetLeft(), 600));
        m_top->RemoveArea(page);
    }
}

// Walks from Art-Net to UDP on one page and checks after both steps what changes at once and what
// waits for the next show.
TEST_F(ViewMonitorPagesTest, ArtNetDisablesTheSideButtonsUntilOscOrUdp) {
    auto* page = Page<CViewMonitorNetwork>();
    const unsigned sides[] = {CViewMonitor::c_index_inputs, CViewMonitor::c_index_outputs, CViewMonitor::c_index_clear};
    Click(page, CViewMonitorNetwork::c_index_artnet);
    ASSERT_NE(page->GetArtNet(), nullptr);
    // A page holds one monitor at a time: choosing Art-Net replaced the OSC monitor, and the
    // getter of a kind that is not active returns null.
    EXPECT_EQ(page->GetOsc(), nullptr);
    EXPECT_EQ(page->GetMonitor(), page->GetArtNet());
    // The enabled state follows the choice at once, while visibility lags behind it. A disabled
    // cell therefore still shows here and turns into "" in the column after ShowAgain().
    for (const unsigned i : sides) {
        EXPECT_FALSE(page->GetButton(i)->GetEnabled());
        // Until the page is next shown.
        EXPECT_TRUE(page->GetButton(i)->GetVisible());
    }
    ShowAgain(page);
    EXPECT_EQ(Column(page), std::vector<std::string>({"OSC", "UDP", "Art-Net", "", "", "", "", "", ""}));

    Click(page, CViewMonitorNetwork::c_index_udp);
    ASSERT_NE(page->GetUdp(), nullptr);
    EXPECT_EQ(page->GetArtNet(), nullptr);
    for (const unsigned i : sides) {
        EXPECT_TRUE(page->GetButton(i)->GetEnabled());
    }
    ShowAgain(page);
    EXPECT_EQ(Column(page),
              std::vector<std::string>({"OSC", "UDP", "Art-Net", "", "", "Inputs", "Outputs", "", "Clear"}));
    // Kept to compare addresses: clicking the active choice again must not build a second monitor,
    // which would lose what the first one had gathered.
    CViewMonitorUdp* udp = page->GetUdp();
    Click(page, CViewMonitorNetwork::c_index_udp);
    EXPECT_EQ(page->GetUdp(), udp);
    // Passing through Art-Net, which has no use for the side buttons, did not switch a side off:
    // the UDP monitor comes up with both grids.
    EXPECT_NE(udp->GetInputGrid(), nullptr);
    EXPECT_NE(udp->GetOutputGrid(), nullptr);
}

TEST_F(ViewMonitorPagesTest, SideStatesCarryOverToTheNextMonitor) {
    auto* page = Page<CViewMonitorSerial>();
    // A side switched off has no grid at all, so null is the sign to look for, not a hidden area.
    Click(page, CViewMonitor::c_index_outputs);
    EXPECT_EQ(page->GetMidi()->GetOutputGrid(), nullptr);
    Click(page, CViewMonitorSerial::c_index_rs232);
    EXPECT_EQ(page->GetMidi(), nullptr);
    ASSERT_NE(page->GetRs232(), nullptr);
    // The new monitor starts from the states of the page's buttons, inputs on and outputs off, and
    // not from a default with both sides shown.
    EXPECT_NE(page->GetRs232()->GetInputGrid(), nullptr);
    EXPECT_EQ(page->GetRs232()->GetOutputGrid(), nullptr);
    // F5 reaches the monitor.
    bool handled = false;
    // Called on the page itself, so keyboard focus plays no part. The flag starts false, so a true
    // afterwards can come only from this call.
    page->OnKeyDown(CViewMonitor::c_key_clear, handled);
    EXPECT_TRUE(handled);
}

} // namespace view_monitor_pages_test
