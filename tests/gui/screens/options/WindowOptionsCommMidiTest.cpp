// The MIDI page and its two device views against the real engine manager
// over the fake MIDI library: the ports "Fake In", "Fake In 2", "Fake Out",
// "Fake Out 2" and the maps "None", "Generic" and a user map "Mixer".

#include "gui/screens/ScreenTestSupport.h"

#include "engine/input/MidiDevice.h"
#include "engine/input/MidiManager.h"
#include "gui/screens/options/ViewOptionsMidiDevice.h"
#include "gui/screens/options/WindowOptionsCommMidi.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/device/PrxMidiManager.h"
#include "support/FakeAudioBackend.h"
#include "support/FakeMidiBackend.h"

#include <fstream>

namespace window_options_comm_midi_test {

namespace fs = std::filesystem;
using V = CViewOptionsMidiDevice;

// Tests here drive the page as a user would, while the engine and its mirror run for real. The
// fixture sets up the fake ports and two map files, lets the engine read them, gives the mirror a
// full report and then drops the commands recorded so far. A test sets the slots, calls Show and
// pumps, then reads the grids cell by cell or clicks rows and looks at the commands sent. Show has
// to come before the helpers that read or click, because they all go through the page pointer it
// sets. The cell struct gathers what one OnGetCell call filled in.
struct SMidiCell {
    std::string text;
    CColour8 colour;
    bool selected = false;
};

// The folders are created first because a file stream does not create them and would write
// nothing. The stream is a temporary, so the file is flushed and closed when the statement ends,
// before the engine loads it. The label goes into the XML unescaped and must not contain quotes or
// angle brackets.
void WriteMidiMap(const fs::path& file, const std::string& label) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "<?xml version=\"1.0\" ?>\n<show><midimaps><midimap label=\"" << label
                        << "\"></midimap></midimaps></show>\n";
}

// Tests address ports by row within their own direction, so the order counts: "Fake Out" is third
// here but row 0 of the output list.
std::vector<CFakeMidiBackend::SPort> FakePorts() {
    return {{.name = "Fake In", .input = true},
            {.name = "Fake In 2", .input = true},
            {.name = "Fake Out", .output = true},
            {.name = "Fake Out 2", .output = true}};
}

class WindowOptionsCommMidiTest : public CScreenTest {
protected:
    void SetUp() override {
        CFakeMidiBackend::Reset(FakePorts());
        CFakeAudioBackend::Reset();
        CScreenTest::SetUp();
        // The map folder is asked of the engine's manager, so the files can be written only after
        // the base set-up, and must exist before LoadMidiMaps runs.
        const fs::path maps = Midi().GetMapFolder();
        WriteMidiMap(maps / "User" / "mixer.xml", "Mixer");
        WriteMidiMap(maps / "Factory" / "generic.xml", "Generic");
        Midi().LoadMidiMaps();
        Midi().Refresh();
        Settle();
        // A full report fills the mirror by hand, so the page finds ports, maps and slots as soon
        // as it is built.
        Mirror().Receive(KitReport(TCmdRecepient::MidiManager, {}, ncAll));
        Settle();
        // Takes out the commands recorded during set-up, so that a test counts only its own.
        Sent();
    }
    void TearDown() override {
        // The page hangs under the top area and was given the root, so the area tree goes before
        // the base class tears down.
        m_top.reset();
        CScreenTest::TearDown();
        CFakeMidiBackend::Reset();
    }
    CMidiManager& Midi() { return *m_engine->GetMidiManager(); }
    CPrxMidiManager& Mirror() { return *m_root->GetMidiManager(); }
    CMidiDevice& Slot(unsigned slot) { return *Midi().GetItem(slot); }

    // Hiding and showing again makes the page go through becoming visible, where each list scrolls
    // to its slot's entry. Commands sent meanwhile are dropped. A second call in one test needs
    // the earlier page taken away first.
    void Show(int width = 1200, int height = 700) {
        m_page = Place(new CWindowOptionsCommMidi(m_top.get(), m_root.get()), 0, 0, width, height);
        m_page->SetVisible(false);
        m_page->SetVisible(true);
        Pump();
        Sent();
    }
    V* View(unsigned slot) const { return m_page->GetView(slot); }
    // If the view writes nothing, the text stays empty, the mark stays off and the colour stays at
    // the odd preset.
    SMidiCell Cell(unsigned slot, V::TList list, unsigned row) const {
        SMidiCell cell;
        cell.colour = CColour8(1, 2, 3, 4);
        std::vector<COrvelImage> icons;
        View(slot)->OnGetCell(View(slot)->GetList(list), 0, row, cell.text, cell.colour, cell.selected, icons);
        return cell;
    }
    std::vector<std::string> Texts(unsigned slot, V::TList list) const {
        std::vector<std::string> texts;
        // The length comes from the grid's row count, not from the texts, so a list with two rows
        // and nothing to say yields two empty strings.
        for (unsigned row = 0; row < View(slot)->GetList(list)->GetRows(); ++row) {
            texts.push_back(Cell(slot, list, row).text);
        }
        return texts;
    }
    // The rows drawn marked.
    std::vector<unsigned> Marked(unsigned slot, V::TList list) const {
        std::vector<unsigned> rows;
        for (unsigned row = 0; row < View(slot)->GetList(list)->GetRows(); ++row) {
            if (Cell(slot, list, row).selected) {
                rows.push_back(row);
            }
        }
        return rows;
    }
    // Gives the middle of a row in absolute coordinates, less the scroll. With rows 20 high and no
    // scroll, row 3 is hit 3 * 20 + 10 = 70 pixels below the top of row 0. The row is not checked
    // against the count, so a larger one gives a point below the entries.
    CPoint RowPoint(CAreaGrid* grid, unsigned row) const {
        const CRect rect = grid->GetRectAbsolute();
        const int top =
            rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + CAreaGrid::c_frame_gutter - grid->GetScroll();
        return CPoint(rect.GetLeft() + 20,
                      top + grid->GetRowHeight() * static_cast<int>(row) + grid->GetRowHeight() / 2);
    }
    // The point is worked out once, so press and release hit the same spot even if the press
    // scrolls the list.
    void ClickRow(unsigned slot, V::TList list, unsigned row) {
        const CPoint at = RowPoint(View(slot)->GetList(list), row);
        PressAt(at);
        ReleaseAt(at);
    }
    void ClickRefresh() {
        m_page->GetRefreshButton()->ClickDown();
        m_page->GetRefreshButton()->ClickUp();
    }

    // Null until Show. The fixture does not delete it; it lives in the area tree under the top
    // area.
    CWindowOptionsCommMidi* m_page = nullptr;
};

TEST_F(WindowOptionsCommMidiTest, RefreshStandsTopLeftAndTheTwoViewsAreStackedRightOfItWithThreeEqualLists) {
    for (const int width : {700, 1200}) {
        SCOPED_TRACE(width);
        Show(width, 600);
        CAreaButtonSoft* refresh = m_page->GetRefreshButton();
        EXPECT_EQ(refresh->GetLeft(), 0);
        EXPECT_EQ(refresh->GetTop(), 0);
        EXPECT_EQ(refresh->GetLabel(), "Refresh");
        const int left = static_cast<int>(refresh->GetWidth()) + 4;
        EXPECT_EQ(View(0)->GetLeft(), left);
        EXPECT_EQ(View(1)->GetLeft(), left);
        EXPECT_EQ(View(0)->GetTop(), 0);
        EXPECT_EQ(View(1)->GetTop(), static_cast<int>(View(0)->GetHeight()) + 4);
        // Both views and the gap of 4 fill the height exactly, so the two heights add up to 596.
        EXPECT_EQ(View(1)->GetTop() + static_cast<int>(View(1)->GetHeight()), 600);
        for (unsigned slot = 0; slot < 2; ++slot) {
            V* view = View(slot);
            EXPECT_EQ(left + static_cast<int>(view->GetWidth()), width);
            // The caption bar is 40 wide in a view narrower than 800 and 50 from there on. A page
            // of 700 is sure to take the narrow case.
            const unsigned caption = view->GetWidth() < 800 ? 40u : 50u;
            EXPECT_EQ(view->GetCaptionBar()->GetWidth(), caption);
            EXPECT_EQ(view->GetCaptionBar()->GetHeight(), view->GetHeight());
            EXPECT_EQ(view->GetCaptionBar()->GetLabel(), "MIDI " + std::to_string(slot + 1));
            const std::string number = std::to_string(slot + 1);
            const char* captions[] = {"INPUT DEVICE ", "OUTPUT DEVICE ", "MAP "};
            // Runs along the view from left to right: past the caption bar and a gap, then past
            // each list and its gap.
            int at = static_cast<int>(caption) + 4;
            for (const V::TList list : {V::liInput, V::liOutput, V::liMap}) {
                CAreaGrid* grid = view->GetList(list);
                EXPECT_EQ(grid->GetCaption(0), captions[list] + number);
                EXPECT_EQ(grid->GetLeft(), at);
                EXPECT_EQ(grid->GetHeight(), view->GetHeight());
                // The toolkit hands the odd pixels of the split to some lists.
                EXPECT_LE(grid->GetWidth(), view->GetList(V::liInput)->GetWidth() + 2);
                // The 2 is added on either side instead of subtracting the widths, which are
                // unsigned and would wrap.
                EXPECT_GE(grid->GetWidth() + 2, view->GetList(V::liInput)->GetWidth());
                at += static_cast<int>(grid->GetWidth()) + 4;
            }
            // The loop added one gap too many after the last list, hence the 4 taken off. That
            // list may end up to 3 pixels short of the view's edge but not beyond it.
            EXPECT_LE(at - 4, static_cast<int>(view->GetWidth()));
            EXPECT_GE(at - 4 + 3, static_cast<int>(view->GetWidth()));
        }
        // Without this the page of the first width would still lie in the top area when the second
        // is placed.
        m_top->RemoveArea(m_page);
    }
}

TEST_F(WindowOptionsCommMidiTest, BothViewsListTheEnginesPortsAndMapsAndMarkTheSlotsEntries) {
    // Slot 0 gets all three names in the wrong letter case and slot 1 an exact map name, so that
    // both matching rules show.
    Slot(0).SetInput("fake in");
    Slot(0).SetOutput("fake out");
    Slot(0).SetMap("generic");
    Slot(1).SetMap("[USER]Mixer");
    Pump(2);
    Show();
    for (unsigned slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(Texts(slot, V::liInput), (std::vector<std::string>{"Fake In", "Fake In 2"}));
        EXPECT_EQ(Texts(slot, V::liOutput), (std::vector<std::string>{"Fake Out", "Fake Out 2"}));
        // User maps come before the factory ones and carry a prefix, which is part of the name a
        // slot stores.
        EXPECT_EQ(Texts(slot, V::liMap), (std::vector<std::string>{"None", "[USER]Mixer", "Generic"}));
    }
    // Inputs are matched letter case aside, outputs and maps exactly.
    EXPECT_EQ(Marked(0, V::liInput), (std::vector<unsigned>{0}));
    EXPECT_TRUE(Marked(0, V::liOutput).empty());
    EXPECT_TRUE(Marked(0, V::liMap).empty());
    EXPECT_EQ(Marked(1, V::liMap), (std::vector<unsigned>{1}));
    EXPECT_EQ(Cell(0, V::liInput, 0).colour, View(0)->GetColourBrush());
    EXPECT_EQ(Cell(0, V::liInput, 1).colour, View(0)->GetColourPen());
    // If brush and pen were the same colour, the two checks above would pass even for a view that
    // ignores the mark.
    EXPECT_NE(View(0)->GetColourBrush(), View(0)->GetColourPen());
}

TEST_F(WindowOptionsCommMidiTest, AClickAssignsTheEntryOnceAndTheSlotsOwnEntryOnlyWhenItsCaseDiffers) {
    Slot(0).SetInput("fake in");
    Slot(0).SetOutput("Fake Out");
    Slot(0).SetMap("None");
    Pump(2);
    Show();
    // The cases run in order on one slot, each starting from what the last one left. Row 0 of the
    // inputs sends "Fake In" over the stored "fake in"; clicked again it matches exactly and sends
    // nothing. Rows 3 and 4 lie below the entries and clear the setting.
    const struct {
        V::TList list;
        unsigned row;
        TCmdCommand command;
        // Null means no command at all, while an empty string means a command that clears the
        // name.
        const char* sent;
    } cases[] = {
        {V::liInput, 0, TCmdCommand::SetInput, "Fake In"},   {V::liInput, 0, TCmdCommand::SetInput, nullptr},
        {V::liInput, 1, TCmdCommand::SetInput, "Fake In 2"}, {V::liInput, 3, TCmdCommand::SetInput, ""},
        {V::liOutput, 0, TCmdCommand::SetOutput, nullptr},   {V::liOutput, 1, TCmdCommand::SetOutput, "Fake Out 2"},
        {V::liOutput, 3, TCmdCommand::SetOutput, ""},        {V::liMap, 0, TCmdCommand::SetMap, nullptr},
        {V::liMap, 2, TCmdCommand::SetMap, "Generic"},       {V::liMap, 4, TCmdCommand::SetMap, ""},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.list) + " " + std::to_string(each.row));
        ClickRow(0, each.list, each.row);
        // The command has to reach the engine and come back to the mirror, or the next case would
        // be compared with the old name.
        Pump(2);
        const std::vector<SScreenSent> sent = SentOf(each.command);
        ASSERT_EQ(sent.size(), each.sent == nullptr ? 0u : 1u);
        if (each.sent != nullptr) {
            EXPECT_EQ(sent[0].recipient, static_cast<int>(TCmdRecepient::MidiDevice));
            EXPECT_EQ(sent[0].indices, (std::vector<int>{0}));
            EXPECT_EQ(sent[0].argument1, each.sent);
        }
    }
    // The last case cleared the map, which shows that the commands took effect in the engine too.
    EXPECT_EQ(Slot(0).GetMap(), "");
}

TEST_F(WindowOptionsCommMidiTest, WithoutTheSlotsDeviceTheListsShowTheirCountsWithoutTextsAndClicksDoNothing) {
    Slot(0).SetInput("Fake In");
    Pump(2);
    Show();
    ASSERT_NE(View(0)->GetDevice(), nullptr);
    // The mirror lets its slots go, as before the engine's first report.
    Mirror().SetCountDevice(0);
    Pump();
    for (unsigned slot = 0; slot < 2; ++slot) {
        EXPECT_EQ(View(slot)->GetDevice(), nullptr);
        // Row counts come from the manager's lists, which are still there. Only the texts and
        // marks need the device.
        EXPECT_EQ(View(slot)->GetList(V::liInput)->GetRows(), 2u);
        EXPECT_EQ(View(slot)->GetList(V::liMap)->GetRows(), 3u);
        EXPECT_EQ(Texts(slot, V::liInput), (std::vector<std::string>{"", ""}));
        EXPECT_TRUE(Marked(slot, V::liInput).empty());
    }
    // Both rows exist, so silence here is due to the missing device and not to a click beside the
    // entries.
    ClickRow(0, V::liInput, 1);
    ClickRow(1, V::liMap, 1);
    Pump(2);
    EXPECT_TRUE(SentOf(TCmdCommand::SetInput).empty());
    EXPECT_TRUE(SentOf(TCmdCommand::SetMap).empty());
    // The engine's report brings them back.
    Mirror().Receive(KitReport(TCmdRecepient::MidiManager, {}, ncAll));
    Pump(2);
    // Compares pointers: the views must take up the mirror's new device objects, not hold on to
    // those let go.
    EXPECT_EQ(View(0)->GetDevice(), Mirror().GetItemDevice(0));
    EXPECT_EQ(View(1)->GetDevice(), Mirror().GetItemDevice(1));
    EXPECT_EQ(Marked(0, V::liInput), (std::vector<unsigned>{0}));
}

TEST_F(WindowOptionsCommMidiTest, RefreshShowsNewAndGonePortsInBothViewsWhileTheLostNameStaysUnmarked) {
    Slot(1).SetInput("Fake In 2");
    Pump(2);
    Show();
    // A long name with bytes that are no UTF-8 and a port that goes.
    std::vector<CFakeMidiBackend::SPort> ports = FakePorts();
    // Removes "Fake In 2", the very input slot 1 is set to.
    ports.erase(ports.begin() + 1);
    ports.push_back({.name = std::string(1000, 'x') + "\xff\xfe", .input = true});
    ports.push_back({.name = "Fake In 3", .input = true});
    CFakeMidiBackend::SetPorts(ports);
    ClickRefresh();
    Pump(3);
    const std::vector<SScreenSent> refresh = SentOf(TCmdCommand::Refresh);
    ASSERT_EQ(refresh.size(), 1u);
    EXPECT_EQ(refresh[0].recipient, static_cast<int>(TCmdRecepient::MidiManager));
    for (unsigned slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const std::vector<std::string> texts = Texts(slot, V::liInput);
        ASSERT_EQ(texts.size(), 3u);
        EXPECT_EQ(texts[0], "Fake In");
        // The odd name is compared with the engine's own list, so the test does not fix how its
        // bytes are kept.
        EXPECT_EQ(texts[1], Midi().GetInputs()[1]);
        EXPECT_EQ(texts[2], "Fake In 3");
        EXPECT_EQ(View(slot)->GetInputSubjects().GetCount(), 3u);
    }
    // The slot keeps the lost name in engine and mirror alike, so the missing mark comes from the
    // missing row.
    EXPECT_EQ(Slot(1).GetInput(), "Fake In 2");
    EXPECT_EQ(Mirror().GetItemDevice(1)->GetInput(), "Fake In 2");
    EXPECT_TRUE(Marked(1, V::liInput).empty());
    // Nothing is checked afterwards: drawing the long name with its broken bytes just has to get
    // through.
    Repaint();
}

TEST_F(WindowOptionsCommMidiTest, ShowingThePageScrollsEachListToItsEntryAndAViewKeepsUpAndDown) {
    std::vector<CFakeMidiBackend::SPort> ports;
    for (int i = 0; i < 60; ++i) {
        ports.push_back({.name = "Port " + std::to_string(i), .input = true, .output = true});
    }
    CFakeMidiBackend::SetPorts(ports);
    Midi().Refresh();
    Settle();
    // The input is given in lower case, which still matches. The output needs its exact name.
    Slot(0).SetInput("port 50");
    Slot(0).SetOutput("Port 40");
    Pump(2);
    // At this height a view gets roughly 248 pixels, too few for 60 rows, so reaching row 40 or 50
    // takes scrolling. Slot 1 has no entry and stays at the top.
    Show(1200, 500);
    for (const V::TList list : {V::liInput, V::liOutput}) {
        CAreaGrid* grid = View(0)->GetList(list);
        EXPECT_GT(grid->GetScroll(), 0) << list;
        EXPECT_EQ(View(1)->GetList(list)->GetScroll(), 0) << list;
    }
    // Row 50 lies deeper than row 40, so the input list must have scrolled further.
    EXPECT_GT(View(0)->GetList(V::liInput)->GetScroll(), View(0)->GetList(V::liOutput)->GetScroll());
    const struct {
        int key;
        bool handled;
    } keys[] = {{SDLK_DOWN, true}, {SDLK_UP, true}, {SDLK_LEFT, false}, {SDLK_a, false}};
    for (const auto& each : keys) {
        bool handled = false;
        // The flag starts false, so true can only come from the view. Left and letter keys are
        // passed on.
        View(0)->OnKeyDown(each.key, handled);
        EXPECT_EQ(handled, each.handled) << each.key;
    }
}

} // namespace window_options_comm_midi_test
