// The audio page against the real engine audio input over the fake audio
// library with the devices "Mic", "Line" and "Duplex", and the real options.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/common/Options.h"
#include "engine/input/AudioInManager.h"
#include "gui/screens/options/ViewOptionsGeneral.h"
#include "gui/screens/options/WindowOptionsCommAudio.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/device/PrxAudioInManager.h"
#include "support/FakeAudioBackend.h"
#include "support/FakeMidiBackend.h"

namespace window_options_comm_audio_test {

using P = CWindowOptionsCommAudio;

// The fake library supplies the devices, the engine's manager opens on them, and the page sees
// them through the mirror. A test therefore acts on the page and compares three things: the
// command sent, the engine's state after Pump, and the page's list or boxes.
class WindowOptionsCommAudioTest : public CScreenTest {
protected:
    void SetUp() override {
        // Both fakes are prepared before the base set-up, so the devices are already there for
        // whatever it starts.
        CFakeMidiBackend::Reset();
        // Devices is virtual and called from SetUp, not from a constructor, so the override of a
        // derived fixture takes effect.
        CFakeAudioBackend::Reset(Devices());
        CScreenTest::SetUp();
        Mirror();
    }
    void TearDown() override {
        // The page goes first, then the rest of the base fixture, and only after that is the fake
        // library reset.
        m_top.reset();
        CScreenTest::TearDown();
        CFakeAudioBackend::Reset();
    }
    virtual std::vector<CFakeAudioBackend::SDevice> Devices() const {
        // Members not named here keep the defaults of SDevice.
        return {{.name = "Mic"}, {.name = "Line"}, {.name = "Duplex", .inputs = 4, .outputs = 4}};
    }
    void Mirror() {
        m_root->GetOptions()->Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
        m_root->GetAudioInManager()->Receive(KitReport(TCmdRecepient::AudioInManager, {}, ncAll));
        Settle();
        // Empties the log, so nothing sent during set-up is counted in a test.
        Sent();
    }
    CAudioInManager& Audio() { return *m_engine->GetAudioInManager(); }
    void Show(int width = 1200, int height = 600) {
        m_page = Place(new P(m_top.get(), m_root.get()), 0, 0, width, height);
        m_page->SetVisible(false);
        m_page->SetVisible(true);
        Pump();
        Sent();
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (unsigned row = 0; row < m_page->GetDeviceList()->GetRows(); ++row) {
            texts.push_back(Cell(row).first);
        }
        return texts;
    }
    // Colour and icons are needed only for the call and are dropped; the result is the row's text
    // and whether it is marked.
    std::pair<std::string, bool> Cell(unsigned row) const {
        std::string text;
        CColour8 colour;
        bool selected = false;
        std::vector<COrvelImage> icons;
        m_page->OnGetCell(m_page->GetDeviceList(), 0, row, text, colour, selected, icons);
        return {text, selected};
    }
    // Presses at a real screen position, so the grid itself has to work out the row. A number past
    // the last row hits the empty area below.
    void ClickRow(unsigned row) {
        CAreaGrid* grid = m_page->GetDeviceList();
        const CRect rect = grid->GetRectAbsolute();
        // Goes from the grid's top past the caption and the frame, back by the scroll offset, then
        // down to the middle of the row. With rows 40 high, row 2 is hit 80 + 20 = 100 pixels
        // below the top of row 0.
        const CPoint at(rect.GetLeft() + 20, rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) +
                                                 CAreaGrid::c_frame_gutter - grid->GetScroll() +
                                                 grid->GetRowHeight() * static_cast<int>(row) +
                                                 grid->GetRowHeight() / 2);
        PressAt(at);
        ReleaseAt(at);
    }
    static void Click(CAreaCheckbox* box) {
        box->ClickDown();
        box->ClickUp();
    }

    P* m_page = nullptr;
};

TEST_F(WindowOptionsCommAudioTest, TheListFillsTheRightHalfAndTheBoxesStandRightOfTheCaptionBar) {
    // The odd width checks the rounding: (1001 - 4) / 2 gives 498, so the list starts at 503. With
    // 1200 it is 598 wide and starts at 602.
    for (const int width : {1001, 1200}) {
        SCOPED_TRACE(width);
        Show(width, 600);
        EXPECT_EQ(m_page->GetCaptionBar()->GetLabel(), "COMMUNICATION");
        EXPECT_EQ(m_page->GetCaptionBar()->GetHeight(), 600u);
        CAreaGrid* list = m_page->GetDeviceList();
        EXPECT_EQ(list->GetCaption(0), "SELECT AUDIO INPUT");
        EXPECT_EQ(static_cast<int>(list->GetWidth()), (width - 4) / 2);
        EXPECT_EQ(list->GetLeft() + static_cast<int>(list->GetWidth()), width);
        EXPECT_EQ(list->GetTop(), 4);
        // The height of 600 less the gap of 4 above the list.
        EXPECT_EQ(list->GetHeight(), 596u);
        const int left = m_page->GetCaptionBar()->GetLeft() + static_cast<int>(m_page->GetCaptionBar()->GetWidth()) + 4;
        EXPECT_EQ(m_page->GetInputBox()->GetLeft(), left);
        EXPECT_EQ(m_page->GetInputBox()->GetTop(), 4);
        EXPECT_EQ(m_page->GetOutputBox()->GetLeft(), left);
        // Two gaps of 4, one above each box, and the height of the first box.
        EXPECT_EQ(m_page->GetOutputBox()->GetTop(), 8 + static_cast<int>(m_page->GetInputBox()->GetHeight()));
        EXPECT_EQ(m_page->GetInputBox()->GetLabel(), "Enable Audio Input");
        EXPECT_EQ(m_page->GetOutputBox()->GetLabel(), "Enable Audio Output");
        // Takes the page away before the next round places another; Show then sets m_page anew.
        m_top->RemoveArea(m_page);
    }
}

TEST_F(WindowOptionsCommAudioTest, TheMirroredDeviceIsMarkedAndAClickChoosesAnotherOnceOrNoneBelowTheRows) {
    // The device is set in the engine before the page exists, so the mark must come from the
    // mirror and not from a click.
    Audio().SetDevice(1);
    Pump(2);
    Show();
    EXPECT_EQ(Texts(), Audio().GetEntries());
    ASSERT_EQ(Texts().size(), 3u);
    // Searched for and not compared, since an entry may hold more than the device's name.
    EXPECT_NE(Texts()[1].find("Line"), std::string::npos);
    EXPECT_TRUE(Cell(1).second);
    EXPECT_FALSE(Cell(0).second);
    // A null text means that no command is expected, and marked is the engine's device afterwards,
    // with -1 for none. The cases build on each other: row 2 is sent once and is then already
    // chosen. Row 6 lies below the three rows and sends -1, and row 8 changes nothing because no
    // device is chosen any more.
    const struct {
        unsigned row;
        const char* sent;
        int marked;
    } cases[] = {{1, nullptr, 1}, {2, "2", 2}, {2, nullptr, 2}, {0, "0", 0}, {6, "-1", -1}, {8, nullptr, -1}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.row);
        ClickRow(each.row);
        Pump(2);
        const std::vector<SScreenSent> sent = SentOf(TCmdCommand::ccSetAudioDevice);
        ASSERT_EQ(sent.size(), each.sent == nullptr ? 0u : 1u);
        if (each.sent != nullptr) {
            EXPECT_EQ(sent[0].recipient, static_cast<int>(TCmdRecepient::AudioInManager));
            // Compared as numbers, so "2" and "2.0" count as the same.
            EXPECT_EQ(std::stof(sent[0].argument1), std::stof(each.sent));
        }
        EXPECT_EQ(Audio().GetDevice(), each.marked);
        for (unsigned row = 0; row < 3; ++row) {
            // With marked at -1 no row number matches, so every row must be unmarked.
            EXPECT_EQ(Cell(row).second, static_cast<int>(row) == each.marked) << row;
        }
    }
}

TEST_F(WindowOptionsCommAudioTest, TheBoxesSwitchInputAndTheSoundsTheGeneralPageShowsToo) {
    Show();
    // This page covers the same area as the audio page, which does no harm here because Click
    // calls the boxes directly.
    auto* general = Place(new CViewOptionsGeneral(m_top.get(), m_root.get()), 0, 0, 1200, 460);
    general->SetVisible(false);
    general->SetVisible(true);
    Pump();
    Sent();
    // The list is evaluated once, before the first click: the opposite of the present state, then
    // the state itself. Two clicks therefore go there and back.
    for (const bool on : {!Audio().GetEnabled(), Audio().GetEnabled()}) {
        Click(m_page->GetInputBox());
        Pump(2);
        const std::vector<SScreenSent> sent = SentOf(TCmdCommand::ccSetEnabled);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].recipient, static_cast<int>(TCmdRecepient::AudioInManager));
        EXPECT_EQ(Audio().GetEnabled(), on);
        EXPECT_EQ(m_page->GetInputBox()->GetOn(), on);
    }
    COptions& options = *m_engine->GetOptions();
    for (const bool on : {!options.GetAudioOutEnabled(), options.GetAudioOutEnabled()}) {
        Click(m_page->GetOutputBox());
        Pump(2);
        EXPECT_EQ(SentOf(TCmdCommand::ccSetAudioOutEnabled).size(), 1u);
        EXPECT_EQ(options.GetAudioOutEnabled(), on);
        EXPECT_EQ(m_page->GetOutputBox()->GetOn(), on);
        // The general page, shown again as after F1, reads the same option.
        general->SetVisible(false);
        // Showing the page again makes it read the option anew.
        general->SetVisible(true);
        EXPECT_EQ(general->GetSounds()->GetOn(), on);
    }
    const bool before = options.GetAudioOutEnabled();
    // Now the other way round: a click on the general page must reach the box of the audio page,
    // which stays shown and follows the mirror.
    Click(general->GetSounds());
    Pump(2);
    EXPECT_NE(options.GetAudioOutEnabled(), before);
    EXPECT_EQ(m_page->GetOutputBox()->GetOn(), options.GetAudioOutEnabled());
}

class WindowOptionsCommAudioNoDeviceTest : public WindowOptionsCommAudioTest {
protected:
    // No devices at all; SetUp of the base fixture passes this empty list to the fake library.
    std::vector<CFakeAudioBackend::SDevice> Devices() const override { return {}; }
};

TEST_F(WindowOptionsCommAudioNoDeviceTest, WithoutDevicesTheListIsEmptyAndTheInputStillSwitches) {
    Show();
    EXPECT_EQ(m_page->GetDeviceList()->GetRows(), 0u);
    // Without rows, the place of row 0 is already empty list area.
    ClickRow(0);
    Pump(2);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetAudioDevice).empty());
    // The input can be switched without a device, so the box must not depend on the list.
    const bool was = Audio().GetEnabled();
    Click(m_page->GetInputBox());
    Pump(2);
    EXPECT_EQ(SentOf(TCmdCommand::ccSetEnabled).size(), 1u);
    EXPECT_NE(Audio().GetEnabled(), was);
    EXPECT_EQ(m_page->GetInputBox()->GetOn(), Audio().GetEnabled());
}

} // namespace window_options_comm_audio_test
