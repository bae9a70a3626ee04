// The MIDI monitor over the fake MIDI library behind the engine's MIDI
// manager and its mirror: rows of messages from a port and to one, the
// list's limit, and clearing through the engine.

#include "gui/screens/ScreenTestSupport.h"

#include "app/App.h"
#include "base/Clock.h"
#include "base/NotifyCode.h"
#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "gui/screens/monitor/ViewMonitorMidi.h"
#include "gui/screens/monitor/ViewMonitorSerial.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/device/PrxMidiManager.h"
#include "support/FakeMidiBackend.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace view_monitor_midi_test {

class ViewMonitorMidiTest : public CScreenTest {
protected:
    // Messages are stamped by the clock.
    void SetUp() override {
        auto clock = std::make_unique<CClock>();
        clock->SetTime(CTime(1, 2, 3));
        CApp::i_clock = std::move(clock);
        CScreenTest::SetUp();
        CFakeMidiBackend::Reset({{.name = "Fake In", .input = true}, {.name = "Fake Out", .output = true}});
        Midi().Refresh();
        Midi().GetItem(0)->SetInput("Fake In");
        Midi().GetItem(0)->SetOutput("Fake Out");
        Pump();
    }
    void TearDown() override {
        CScreenTest::TearDown();
        CApp::i_clock.reset();
        CFakeMidiBackend::Reset();
    }

    // The serial page, which shows the MIDI monitor first.
    CViewMonitorSerial* Page(bool input = true, bool output = true) {
        auto* page = Place(new CViewMonitorSerial(m_top.get(), m_root.get()), 0, 0, 1200, 600);
        page->SetVisible(false);
        page->SetVisible(true);
        Pump();
        if (!input) {
            page->OnChange(page->GetButton(CViewMonitor::c_index_inputs));
        }
        if (!output) {
            page->OnChange(page->GetButton(CViewMonitor::c_index_outputs));
        }
        return page;
    }
    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    CPrxMidiManager& Mirror() { return *m_root->GetMidiManager(); }

    // A Note On from the fake input port, read at the next Frame.
    static void NoteOnFromPort(unsigned channel, unsigned index, unsigned velocity) {
        CFakeMidiBackend::Script(0, {static_cast<int32_t>((0x90 | channel) | (index << 8) | (velocity << 16))});
    }
    // The kit's engine cycle leaves the MIDI manager out: it polls here.
    void Frame() {
        Midi().OnClock(c_cycle);
        Pump();
    }
    static CMidiMessage NoteOn(int channel, int index, float value) {
        CMidiAddress address;
        address.SetMessageType(mtNoteOn);
        address.SetChannel(channel);
        address.SetIndex(index);
        CMidiMessage message;
        message.SetAddress(address);
        message.SetValueReal(value);
        return message;
    }
    static std::string Cell(CViewMonitorMidi* midi, CAreaGrid* grid, unsigned column, unsigned row) {
        std::string text;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> images;
        midi->OnGetCell(grid, column, row, text, colour, selected, images);
        return text;
    }
    static std::vector<std::string> Row(CViewMonitorMidi* midi, CAreaGrid* grid, unsigned row) {
        std::vector<std::string> cells;
        for (unsigned column = 0; column < grid->GetColumns(); ++column) {
            cells.push_back(Cell(midi, grid, column, row));
        }
        return cells;
    }
};

TEST_F(ViewMonitorMidiTest, MessagesFromAndToThePortsShowAsRows) {
    CViewMonitorMidi* midi = Page()->GetMidi();
    ASSERT_NE(midi, nullptr);
    CAreaGrid* in = midi->GetInputGrid();
    CAreaGrid* out = midi->GetOutputGrid();
    EXPECT_EQ(in->GetRows(), 0u);
    const struct {
        unsigned channel;
        const char* shown;
    } channels[] = {{0, "1"}, {15, "16"}};
    unsigned count = 0;
    for (const auto& c : channels) {
        SCOPED_TRACE(c.channel);
        NoteOnFromPort(c.channel, 60, 100);
        Frame();
        ++count;
        EXPECT_EQ(in->GetRows(), count);
        EXPECT_EQ(Row(midi, in, 0), std::vector<std::string>({"01:02:03", c.shown, "Note On - Index 60", "100"}));
    }
    EXPECT_EQ(out->GetRows(), 0u);
    Midi().SendMidi(0, NoteOn(2, 61, 5));
    Pump();
    ASSERT_EQ(out->GetRows(), 1u);
    EXPECT_EQ(Row(midi, out, 0), std::vector<std::string>({"01:02:03", "3", "Note On - Index 61", "5"}));
    EXPECT_EQ(in->GetRows(), 2u);
    // Beyond the list: empty.
    EXPECT_EQ(Cell(midi, out, 2, 1), "");
}

TEST_F(ViewMonitorMidiTest, ATwentyFirstMessageKeepsTwentyRowsNewestFirst) {
    CViewMonitorMidi* midi = Page()->GetMidi();
    for (unsigned i = 1; i <= 21; ++i) {
        NoteOnFromPort(0, i, 100);
        Frame();
    }
    CAreaGrid* in = midi->GetInputGrid();
    EXPECT_EQ(in->GetRows(), CBaseMidiManager::c_max_monitor);
    EXPECT_EQ(Cell(midi, in, 2, 0), "Note On - Index 21");
    EXPECT_EQ(Cell(midi, in, 2, 19), "Note On - Index 2");
    EXPECT_EQ(Cell(midi, in, 2, 20), "");
}

// Rows the mirror learns again (after it asked for the whole list) repaint
// their side, so that the padding it keeps meanwhile does not stay shown.
TEST_F(ViewMonitorMidiTest, ReplacedEntriesRepaintTheirSide) {
    CViewMonitorMidi* midi = Page()->GetMidi();
    Midi().AddToMonitorIn(NoteOn(0, 60, 100));
    Pump();
    Repaint();
    ASSERT_FALSE(midi->GetInputGrid()->IsInvalid());
    midi->UpdateObserver(midi->GetManager(), ncMonitorInRow);
    EXPECT_TRUE(midi->GetInputGrid()->IsInvalid());
    EXPECT_FALSE(midi->GetOutputGrid()->IsInvalid());
    midi->UpdateObserver(midi->GetManager(), ncMonitorOutRow);
    EXPECT_TRUE(midi->GetOutputGrid()->IsInvalid());
}

TEST_F(ViewMonitorMidiTest, ClearAndF5AskTheEngineAndBothListsEmptyWhenItReports) {
    const struct {
        const char* way;
        bool key;
    } ways[] = {{"Clear", false}, {"F5", true}};
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        // The output side hidden: its list empties all the same.
        CViewMonitorSerial* page = Page(true, false);
        CViewMonitorMidi* midi = page->GetMidi();
        ASSERT_EQ(midi->GetOutputGrid(), nullptr);
        NoteOnFromPort(0, 60, 100);
        Midi().SendMidi(0, NoteOn(0, 61, 5));
        Frame();
        ASSERT_EQ(midi->GetInputGrid()->GetRows(), 1u);
        ASSERT_EQ(Mirror().GetCountMonitorOut(), 1u);
        Sent();
        if (w.key) {
            EXPECT_TRUE(KeyDown(CViewMonitor::c_key_clear));
        } else {
            page->OnChange(page->GetButton(CViewMonitor::c_index_clear));
        }
        // Nothing empties before the engine says so.
        EXPECT_EQ(midi->GetInputGrid()->GetRows(), 1u);
        const std::vector<SScreenSent> clears = SentOf(TCmdCommand::ccClearMonitor);
        ASSERT_EQ(clears.size(), 1u);
        EXPECT_EQ(clears[0].recipient, static_cast<int>(TCmdRecepient::MidiManager));
        Pump();
        EXPECT_EQ(Midi().GetCountMonitorIn(), 0u);
        EXPECT_EQ(Midi().GetCountMonitorOut(), 0u);
        EXPECT_EQ(Mirror().GetCountMonitorIn(), 0u);
        EXPECT_EQ(Mirror().GetCountMonitorOut(), 0u);
        EXPECT_EQ(midi->GetInputGrid()->GetRows(), 0u);
        m_top->RemoveArea(page);
    }
}

} // namespace view_monitor_midi_test
