// The MIDI, OSC, UDP and RS-232 monitors against the real mirrors: columns,
// cells (the MIDI monitor's in a file of its own), the lists' refreshes
// while shown and hidden, and clearing.

#include "gui/screens/ScreenTestSupport.h"

#include "base/NotifyCode.h"
#include "engine/network/UdpManager.h"
#include "gui/screens/monitor/ViewMonitorMidi.h"
#include "gui/screens/monitor/ViewMonitorOsc.h"
#include "gui/screens/monitor/ViewMonitorRs232.h"
#include "gui/screens/monitor/ViewMonitorUdp.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/device/PrxMidiManager.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace view_monitor_messages_test {

class ViewMonitorMessagesTest : public CScreenTest {
protected:
    static constexpr int c_width = 1200;
    static constexpr int c_height = 600;

    template <class TMonitor> TMonitor* Monitor(bool input = true, bool output = true) {
        auto* monitor = Place(new TMonitor(m_top.get(), m_root.get()), 0, 0, c_width, c_height);
        monitor->ShowInput(input);
        monitor->ShowOutput(output);
        monitor->SetVisible(false);
        monitor->SetVisible(true);
        Pump();
        return monitor;
    }
    static std::string Cell(CViewMonitorItem* monitor, CAreaGrid* grid, unsigned column, unsigned row) {
        std::string text;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> images;
        monitor->OnGetCell(grid, column, row, text, colour, selected, images);
        return text;
    }
    static std::string Caption(CViewMonitorItem* monitor, CAreaGrid* grid, unsigned column) {
        std::string text;
        monitor->OnGetCaption(grid, column, text);
        return text;
    }
    CPrxOscManager& Osc() { return *m_root->GetOscManager(); }
    CPrxUdpManager& Udp() { return *m_root->GetUdpManager(); }
    CPrxCoreManager& Cores() { return *m_root->GetCoreManager(); }
    // A message through the engine's UDP server to the mirror.
    void UdpIn(const std::string& text, const char* sender = "127.0.0.1:7000") {
        m_engine->GetUdpManager()->AddToMonitorIn(CUdpMessage(CTime(3723.0), CIpAddress(sender), text));
        Settle();
    }
    void UdpOut(const std::string& text) {
        m_engine->GetUdpManager()->AddToMonitorOut(CUdpMessage(CTime(3723.0), CIpAddress("10.0.0.7:7001"), text));
        Settle();
    }
    void OscIn(const std::string& uri, const CArg& value = CArg(0.75f)) {
        Osc().AddItemMonitorIn(CTime(3723.0), CIpAddress("127.0.0.1:50123"), uri, 0, value);
    }
};

TEST_F(ViewMonitorMessagesTest, ColumnsAndCaptionsOfEachMonitor) {
    struct SColumn {
        std::string in;
        std::string out;
        int width; // -1: the grid's width minus the others
    };
    const struct {
        std::function<CViewMonitorItem*()> make;
        const char* name;
        std::string bar_in;
        std::string bar_out;
        std::vector<SColumn> columns;
    } monitors[] = {
        {[this] { return Monitor<CViewMonitorMidi>(); },
         "MIDI",
         "MIDI MONITOR (IN)",
         "MIDI MONITOR (OUT)",
         {{"TIME", "TIME", 60},
          {"CHANNEL", "CHANNEL", 80},
          {"INCOMING MESSAGE", "OUTGOING MESSAGE", 160},
          {"VALUE", "VALUE", -1}}},
        {[this] { return Monitor<CViewMonitorUdp>(); },
         "UDP",
         "UDP MONITOR (IN)",
         "UDP MONITOR (OUT)",
         {{"TIME", "TIME", 60}, {"SENDER", "RECEIVER", 140}, {"INCOMING MESSAGE", "OUTGOING MESSAGE", -1}}},
        {[this] { return Monitor<CViewMonitorRs232>(); },
         "RS-232",
         "RS-232 MONITOR (IN)",
         "RS-232 MONITOR (OUT)",
         {{"DEVICES", "DEVICES", 100}, {"STRING", "STRING", -1}}},
        {[this] { return Monitor<CViewMonitorOsc>(); },
         "OSC",
         "OSC MONITOR (IN)",
         "OSC MONITOR (OUT)",
         {{"TIME", "TIME", 60}, {"IP", "IP", 140}, {"URI", "URI", 300}, {"TYPE", "TYPE", 100}, {"ARG", "ARG", -1}}},
    };
    for (const auto& m : monitors) {
        SCOPED_TRACE(m.name);
        CViewMonitorItem* monitor = m.make();
        auto* messages = static_cast<CViewMonitorMessages*>(monitor);
        CAreaGrid* in = messages->GetSideGrid(true);
        CAreaGrid* out = messages->GetSideGrid(false);
        ASSERT_NE(in, nullptr);
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(monitor->GetInputBar()->GetLabel(), m.bar_in);
        EXPECT_EQ(monitor->GetOutputBar()->GetLabel(), m.bar_out);
        for (CAreaGrid* grid : {in, out}) {
            EXPECT_EQ(grid->GetColumns(), m.columns.size());
            EXPECT_FALSE(grid->GetAutoWidth());
            EXPECT_EQ(grid->GetRows(), 0u);
            int fixed = 0;
            for (const SColumn& c : m.columns) {
                fixed += c.width > 0 ? c.width : 0;
            }
            for (unsigned c = 0; c < m.columns.size(); ++c) {
                SCOPED_TRACE(c);
                EXPECT_EQ(Caption(monitor, grid, c), grid == in ? m.columns[c].in : m.columns[c].out);
                const int width = m.columns[c].width;
                if (width > 0) {
                    EXPECT_EQ(grid->GetCustomWidth(c), static_cast<unsigned>(width));
                } else if (std::string(m.name) == "MIDI") {
                    EXPECT_EQ(grid->GetCustomWidth(c), grid->GetColumnWidthLeft(c, c));
                } else {
                    EXPECT_EQ(grid->GetCustomWidth(c), grid->GetWidth() - static_cast<unsigned>(fixed));
                }
            }
            // Beyond the table the text stays.
            std::string text = "kept";
            monitor->OnGetCaption(grid, static_cast<unsigned>(m.columns.size()), text);
            EXPECT_EQ(text, "kept");
        }
        // Stacked with the bars at x 4 for OSC, side by side for the others.
        if (std::string(m.name) == "OSC") {
            EXPECT_EQ(monitor->GetInputBar()->GetRect(), RectOf(4, 0, 50, (c_height - 4) / 2));
            EXPECT_EQ(in->GetRect(), RectOf(54, 0, c_width - 58, (c_height - 4) / 2));
            EXPECT_EQ(out->GetRect().GetTop(), c_height - (c_height - 4) / 2);
        } else {
            EXPECT_EQ(in->GetRect().GetTop(), out->GetRect().GetTop());
            EXPECT_TRUE(monitor->GetOutputBar()->GetFlip());
        }
        m_top->RemoveArea(monitor);
    }
}

TEST_F(ViewMonitorMessagesTest, NarrowGridsGiveTheLastColumnNothing) {
    auto* udp = Place(new CViewMonitorUdp(m_top.get(), m_root.get()), 0, 0, 300, 200);
    udp->ShowInput(true);
    udp->ShowOutput(true);
    EXPECT_LT(udp->GetInputGrid()->GetWidth(), 200u);
    EXPECT_EQ(udp->GetInputGrid()->GetCustomWidth(2), 0u);
}

TEST_F(ViewMonitorMessagesTest, CellsOfEachMonitor) {
    auto* udp = Monitor<CViewMonitorUdp>();
    UdpIn("GO 1");
    UdpOut("SENT");
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 0, 0), "01:02:03");
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 1, 0), "127.0.0.1:7000");
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 2, 0), "GO 1");
    EXPECT_EQ(Cell(udp, udp->GetOutputGrid(), 1, 0), "10.0.0.7:7001");
    EXPECT_EQ(Cell(udp, udp->GetOutputGrid(), 2, 0), "SENT");
    // Beyond the list: empty.
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 2, 5), "");

    auto* osc = Monitor<CViewMonitorOsc>();
    OscIn("/lantara/fader/1");
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 0, 0), "01:02:03");
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 1, 0), "127.0.0.1:50123");
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 2, 0), "/lantara/fader/1");
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 3, 0), "Float");
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 4, 0), CArg(0.75f).SaveToString());
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(false), 2, 0), "");

    auto* rs232 = Monitor<CViewMonitorRs232>();
    Cores().AddItemRS232MonitorIn(CIpAddress("10.0.0.5:5000"), CArg(std::string("LINE 1")));
    EXPECT_EQ(Cell(rs232, rs232->GetInputGrid(), 0, 0), "10.0.0.5");
    EXPECT_EQ(Cell(rs232, rs232->GetInputGrid(), 1, 0), "LINE 1");
}

TEST_F(ViewMonitorMessagesTest, ATwentyFirstMessageKeepsTwentyRowsNewestFirst) {
    auto* udp = Monitor<CViewMonitorUdp>();
    auto* osc = Monitor<CViewMonitorOsc>();
    for (unsigned i = 1; i <= 21; ++i) {
        UdpIn("M" + std::to_string(i));
        OscIn("/m/" + std::to_string(i));
    }
    Pump();
    EXPECT_EQ(udp->GetInputGrid()->GetRows(), 20u);
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 2, 0), "M21");
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 2, 19), "M2");
    EXPECT_EQ(osc->GetSideGrid(true)->GetRows(), 20u);
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 2, 0), "/m/21");
}

TEST_F(ViewMonitorMessagesTest, OnlyTheShownSideFollowsItsList) {
    auto* udp = Monitor<CViewMonitorUdp>(false, true);
    ASSERT_EQ(udp->GetInputGrid(), nullptr);
    CAreaGrid* out = udp->GetOutputGrid();
    UdpOut("ONE");
    EXPECT_EQ(out->GetRows(), 1u);
    Repaint();
    ASSERT_FALSE(out->IsInvalid());
    UdpIn("IGNORED");
    EXPECT_FALSE(out->IsInvalid());
    EXPECT_EQ(out->GetRows(), 1u);
    UdpOut("TWO");
    EXPECT_TRUE(out->IsInvalid());
    EXPECT_EQ(out->GetRows(), 2u);
}

TEST_F(ViewMonitorMessagesTest, AMessageRepaintsItsSideAlone) {
    auto* udp = Monitor<CViewMonitorUdp>();
    auto* osc = Monitor<CViewMonitorOsc>();
    Repaint();
    ASSERT_FALSE(udp->GetOutputGrid()->IsInvalid());
    ASSERT_FALSE(osc->GetSideGrid(false)->IsInvalid());
    UdpIn("IN");
    OscIn("/in");
    EXPECT_TRUE(udp->GetInputGrid()->IsInvalid());
    EXPECT_TRUE(osc->GetSideGrid(true)->IsInvalid());
    EXPECT_FALSE(udp->GetOutputGrid()->IsInvalid());
    EXPECT_FALSE(osc->GetSideGrid(false)->IsInvalid());
}

TEST_F(ViewMonitorMessagesTest, HiddenMonitorsChangeNothingUntilShown) {
    auto* udp = Monitor<CViewMonitorUdp>();
    auto* osc = Monitor<CViewMonitorOsc>();
    auto* rs232 = Monitor<CViewMonitorRs232>();
    for (CArea2* monitor : std::vector<CArea2*>{udp, osc, rs232}) {
        monitor->SetVisible(false);
    }
    Repaint();
    UdpIn("WHILE HIDDEN");
    OscIn("/hidden");
    Cores().AddItemRS232MonitorIn(CIpAddress("10.0.0.5"), CArg(std::string("HIDDEN")));
    EXPECT_EQ(udp->GetInputGrid()->GetRows(), 0u);
    EXPECT_EQ(osc->GetSideGrid(true)->GetRows(), 0u);
    EXPECT_EQ(rs232->GetInputGrid()->GetRows(), 0u);
    for (CArea2* monitor : std::vector<CArea2*>{udp, osc, rs232}) {
        monitor->SetVisible(true);
    }
    EXPECT_EQ(udp->GetInputGrid()->GetRows(), 1u);
    EXPECT_EQ(osc->GetSideGrid(true)->GetRows(), 1u);
    EXPECT_EQ(rs232->GetInputGrid()->GetRows(), 1u);
}

TEST_F(ViewMonitorMessagesTest, ClearingUdpAsksTheEngineForBothLists) {
    auto* udp = Monitor<CViewMonitorUdp>(true, false);
    UdpIn("IN");
    UdpOut("OUT");
    Sent();
    udp->FlushHistory();
    const std::vector<SScreenSent> clears = SentOf(TCmdCommand::ccClearMonitor);
    ASSERT_EQ(clears.size(), 1u);
    EXPECT_EQ(clears[0].recipient, static_cast<int>(TCmdRecepient::UdpManager));
    Pump();
    EXPECT_EQ(m_engine->GetUdpManager()->GetCountMonitorIn(), 0u);
    EXPECT_EQ(Udp().GetCountMonitorIn(), 0u);
    EXPECT_EQ(Udp().GetCountMonitorOut(), 0u);
    EXPECT_EQ(udp->GetInputGrid()->GetRows(), 0u);
}

// Counts a subject's notifications by code.
class CCodes : public CObserver {
public:
    void UpdateObserver(CSubject*, unsigned code) override { codes.push_back(code); }
    std::vector<unsigned> codes;
};

TEST_F(ViewMonitorMessagesTest, ClearingOscAndRs232EmptiesOnlyTheShownSides) {
    auto* osc = Monitor<CViewMonitorOsc>(true, false);
    auto* rs232 = Monitor<CViewMonitorRs232>(false, true);
    OscIn("/in");
    Osc().AddItemMonitorOut(CTime(), CIpAddress("10.0.0.2:9000"), "/out", 0, CArg(1u));
    Cores().AddItemRS232MonitorIn(CIpAddress("10.0.0.5"), CArg(std::string("IN")));
    Cores().AddItemRS232MonitorOut(CIpAddress("10.0.0.5"), CArg(std::string("OUT")));
    Sent();
    CCodes cores;
    cores.AddSubject(&Cores());
    osc->FlushHistory();
    rs232->FlushHistory();
    EXPECT_EQ(Osc().GetCountMonitorIn(), 0u);
    EXPECT_EQ(Osc().GetCountMonitorOut(), 1u);
    EXPECT_EQ(Cores().GetCountRS232MonitorIn(), 1u);
    EXPECT_EQ(Cores().GetCountRS232MonitorOut(), 0u);
    EXPECT_EQ(osc->GetSideGrid(true)->GetRows(), 0u);
    EXPECT_EQ(rs232->GetOutputGrid()->GetRows(), 0u);
    EXPECT_EQ(cores.codes, std::vector<unsigned>({ncMonitorOut}));
    // Nothing goes to the engine, and an empty list tells nothing.
    EXPECT_TRUE(SentOf(TCmdCommand::ccClearMonitor).empty());
    rs232->FlushHistory();
    EXPECT_EQ(cores.codes, std::vector<unsigned>({ncMonitorOut}));
    cores.RemoveSubject(&Cores());
}

TEST_F(ViewMonitorMessagesTest, AwkwardTextsPaint) {
    auto* udp = Monitor<CViewMonitorUdp>();
    auto* osc = Monitor<CViewMonitorOsc>();
    UdpIn(std::string("A\x01\x1b[2J\xff\xfe B", 10));
    OscIn("/" + std::string(1000, 'x'));
    OscIn("/shape", CArg());
    Pump();
    EXPECT_EQ(Cell(udp, udp->GetInputGrid(), 2, 0), std::string("A\x01\x1b[2J\xff\xfe B", 10));
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 2, 1).size(), 1001u);
    EXPECT_EQ(Cell(osc, osc->GetSideGrid(true), 3, 0), CArg::TypeToString(CArg().GetType()));
}

} // namespace view_monitor_messages_test
