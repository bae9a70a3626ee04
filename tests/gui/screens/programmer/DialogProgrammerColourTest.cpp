/*
 * Checks CDialogProgrammerColour, which picks a colour from library swatches or mixes one with
 * four faders. The fixture loads its own libraries into the engine, and Open then builds a new
 * owner and a dialog holding m_start. Changes reach the listener while the dialog is still open,
 * so the tests follow the call counter as well as the colour the owner reads in OnClose. Cancel
 * has to give the first colour back, but only after an edit. The last tests follow the remembered
 * library tab from the options into the dialog and, on closing, back as a command.
 */
#include "ProgrammerDialogTestSupport.h"

#include "TestSupport.h"
#include "engine/personality/ColourManager.h"
#include "gui/screens/programmer/DialogProgrammerColour.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "gui/toolkit/AreaScrollbar.h"
#include "gui/toolkit/AreaSwatch.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/personality/PrxColourLibrary.h"
#include "proxy/personality/PrxColourManager.h"

namespace dialog_programmer_colour_test {

// Reads the colour in OnClose, as the openers do.
class CColourTestOwner : public CArea2 {
public:
    explicit CColourTestOwner(CArea2* parent) : CArea2(parent, false, 600u, 600u) {}
    void OnClose(CArea2* popup, TModalResult result) override {
        // Result and colour are stored side by side, so the same index in both vectors describes
        // one closing.
        results.push_back(result);
        colours.push_back(static_cast<CDialogProgrammerColour*>(popup)->Get());
    }
    std::vector<TModalResult> results;
    std::vector<CColour16> colours;
};

class DialogProgrammerColourTest : public CProgrammerDialogTest {
protected:
    // The test libraries in the engine, in file order: "Odd" (33 colours,
    // Orange first), "STANDARD" (5), "Big" (48) and "Empty".
    void SetUp() override {
        CProgrammerDialogTest::SetUp();
        CColourManager* colours = m_engine->GetColourManager();
        // Cleared first, so that the four test libraries are the only ones. The notification and
        // Settle then carry them to the proxies, and the count check below reads the proxy side,
        // which is the side the dialog is given.
        colours->Clear();
        colours->LoadFile(TestDataPath("colours/picker.xml"));
        colours->Notify(ncList);
        Settle();
        ASSERT_EQ(Libraries()->GetCount(), 4u);
    }
    CPrxColourManager* Libraries() const { return m_root->GetColourManager(); }

    CDialogProgrammerColour* Open(int width = 600, int height = 600) {
        // Each Open makes a new owner, so its results start empty, while m_calls runs on. The
        // popup is added at full size, which lets width and height here decide the size of the
        // dialog.
        m_owner = Place(new CColourTestOwner(m_top.get()), 0, 0, width, height);
        m_dialog = new CDialogProgrammerColour(m_owner, m_root.get());
        // Set comes before the callback is registered, so handing over the first colour cannot
        // count as a change.
        m_dialog->Set(m_start);
        m_dialog->SetOnChange(this,
                              [](void* self, CArea2*) { ++static_cast<DialogProgrammerColourTest*>(self)->m_calls; });
        m_owner->AddPopup(m_dialog, true);
        Pump();
        return m_dialog;
    }
    void Click(CArea2* area) {
        Press(area);
        Release(area);
    }
    void DoubleClick(CArea2* area) {
        bool handled = false;
        // Sends the double click event alone, without the press and release before it. A test that
        // needs the swatch chosen first has to call Click as well.
        m_top->MouseDblClick(0, Middle(area), mbLeft, handled);
    }
    void MoveFader(unsigned index, float level) {
        m_dialog->GetFader(index)->SetLevel(level);
        // Called by hand with the fader as sender, after its level is set, because the dialog
        // reads the new level from the fader.
        CDialogProgrammerColour::WrapperChange(m_dialog, m_dialog->GetFader(index));
    }
    unsigned VisibleSwatches() const {
        unsigned count = 0;
        // The swatch objects exist for each cell of the page whether or not a colour falls on
        // them, so visibility is what tells how many colours are shown.
        for (const CAreaSwatch* swatch : m_dialog->GetSwatches()) {
            count += swatch->GetVisible() ? 1 : 0;
        }
        return count;
    }
    // Index counts the buttons: the libraries in file order, then manual mix. With the four test
    // libraries manual mix is 4, and at() throws for anything beyond.
    void SelectLibrary(unsigned index) { Click(m_dialog->GetLibraryButtons().at(index)); }

    CColour16 m_start = CColour16(static_cast<unsigned char>(10), 20, 30, 255);
    CColourTestOwner* m_owner = nullptr;
    CDialogProgrammerColour* m_dialog = nullptr;
    int m_calls = 0;
};

TEST_F(DialogProgrammerColourTest, LayoutAt600AndSwatchRowsByHeight) {
    Open();
    ASSERT_EQ(m_dialog->GetCaptionBar()->GetWidth(), 50u);
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetLabel(), CApp::Translate("Select Colour", true));
    EXPECT_EQ(m_dialog->GetCaptionBar()->GetHeight(), 600u);
    std::vector<std::string> labels;
    for (const CAreaButtonSoft* button : m_dialog->GetLibraryButtons()) {
        labels.push_back(button->GetLabel());
        // The column is 100 wide and ends 4 before the right edge: 600 - 4 - 100 = 496. The
        // scrollbar, 40 wide, ends where it begins, at 456.
        EXPECT_EQ(button->GetLeft(), 496);
        EXPECT_EQ(button->GetWidth(), 100u);
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Odd", "STANDARD", "Big", "Empty", "Manual Mix"}));
    EXPECT_EQ(m_dialog->GetCancelButton()->GetLeft(), 496);
    EXPECT_EQ(m_dialog->GetCancelButton()->GetBottom(), 596);
    EXPECT_EQ(m_dialog->GetLibraryButtons().front()->GetTop(), 4);
    EXPECT_EQ(m_dialog->GetScrollbar()->GetLeft(), 456);
    EXPECT_EQ(m_dialog->GetScrollbar()->GetWidth(), 40u);
    EXPECT_EQ(m_dialog->GetScrollbar()->GetTop(), 4);
    EXPECT_EQ(m_dialog->GetScrollbar()->GetHeight(), 592u);
    // Twelve rows of four. Columns are 101 apart and rows 49, one more than the swatch itself, so
    // four columns from 52 end at 52 + 4 * 101 = 456, right at the scrollbar.
    ASSERT_EQ(m_dialog->GetSwatches().size(), 48u);
    const CAreaSwatch* first = m_dialog->GetSwatches()[0];
    EXPECT_EQ(first->GetLeft(), 52);
    EXPECT_EQ(first->GetTop(), 7);
    EXPECT_EQ(first->GetWidth(), 100u);
    EXPECT_EQ(first->GetHeight(), 48u);
    // Swatches are numbered row by row: number 5 is the second column of the second row.
    EXPECT_EQ(m_dialog->GetSwatches()[5]->GetLeft(), 52 + 101);
    EXPECT_EQ(m_dialog->GetSwatches()[5]->GetTop(), 7 + 49);
    EXPECT_TRUE(m_dialog->GetFader(0)->GetLeft() >= 54);

    // The row count jumps by four at once: a single pixel of height, from 550 to 551, takes it
    // from 8 to 12.
    for (const auto& [height, rows] : {std::pair{550, 8u}, std::pair{551, 12u}}) {
        m_top->RemoveArea(m_owner);
        Open(600, height);
        EXPECT_EQ(m_dialog->GetRows(), rows) << height;
        EXPECT_EQ(m_dialog->GetSwatches().size(), rows * 4) << height;
    }
    // Too narrow to place: the swatches are still built.
    m_top->RemoveArea(m_owner);
    Open(200, 600);
    EXPECT_EQ(m_dialog->GetSwatches().size(), 48u);
}

TEST_F(DialogProgrammerColourTest, SwatchTakesTheColourAndFadersKeepTheOtherChannels) {
    Open();
    ASSERT_EQ(m_dialog->GetLibrary(), Libraries()->GetItem(0u));
    EXPECT_FALSE(m_dialog->GetOkButton()->GetEnabled());
    Click(m_dialog->GetSwatches()[0]);
    const CColour16 orange = m_dialog->Get();
    EXPECT_EQ(orange.GetFloatRed(), 1.0f);
    EXPECT_EQ(orange.GetFloatGreen(), 32768.0f / 65535.0f);
    // A swatch sets the whole colour, so the channels it has no share of must be zero and not keep
    // an earlier value.
    for (const float channel : {orange.GetFloatBlue(), orange.GetFloatCold(), orange.GetFloatWarm(),
                                orange.GetFloatAmber(), orange.GetFloatUv()}) {
        EXPECT_EQ(channel, 0.0f);
    }
    EXPECT_EQ(orange.GetAlpha(), 255);
    EXPECT_EQ(m_calls, 1);
    EXPECT_EQ(m_dialog->GetLabel(), "Orange");
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());

    // Warm, amber, UV and alpha get values of their own here, so that a fader move that rebuilt
    // the colour from scratch would be noticed below.
    CColour16 mixed(static_cast<unsigned char>(1), 2, 3, 200);
    mixed.SetWarm(static_cast<unsigned char>(40));
    mixed.SetAmber(static_cast<unsigned char>(50));
    mixed.SetUv(static_cast<unsigned char>(60));
    m_dialog->Set(mixed);
    SelectLibrary(4);
    EXPECT_EQ(m_dialog->GetLibrary(), nullptr);
    EXPECT_TRUE(m_dialog->GetFader(0)->GetVisible());
    EXPECT_FALSE(m_dialog->GetScrollbar()->GetVisible());
    EXPECT_EQ(VisibleSwatches(), 0u);
    MoveFader(0, 0.5f);
    MoveFader(3, 1.0f);
    const CColour16 moved = m_dialog->Get();
    // The level is cut to a whole 16-bit step: 0.5 * 65535 = 32767.5 becomes 32767, so the channel
    // reads slightly below 0.5.
    EXPECT_EQ(moved.GetFloatRed(), static_cast<float>(static_cast<uint16_t>(0.5f * 65535.0f)) / 65535.0f);
    EXPECT_EQ(moved.GetFloatCold(), 1.0f);
    EXPECT_EQ(moved.GetWarm8(), 40);
    EXPECT_EQ(moved.GetAmber8(), 50);
    EXPECT_EQ(moved.GetUv8(), 60);
    EXPECT_EQ(moved.GetAlpha(), 200);
    // One call for the swatch and one for each of the two fader moves. Set and the change to
    // manual mix add none.
    EXPECT_EQ(m_calls, 3);
}

TEST_F(DialogProgrammerColourTest, OkWaitsForAChangeCancelRestoresAndReturnIsConsumed) {
    Open();
    // Ok is still off, so Return must not close the dialog, yet the key counts as handled.
    EXPECT_TRUE(KeyDown(CDialog::c_key_return));
    EXPECT_TRUE(KeyUp(CDialog::c_key_return));
    Pump();
    EXPECT_TRUE(m_owner->results.empty());
    EXPECT_EQ(m_owner->GetPopup(), m_dialog);

    SelectLibrary(4);
    MoveFader(1, 0.75f);
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());
    // Back at the first colour Ok stays on.
    MoveFader(1, m_start.GetFloatGreen());
    EXPECT_TRUE(m_dialog->GetOkButton()->GetEnabled());
    MoveFader(1, 0.75f);
    // Escape has to make exactly one more call, which gives the listener the first colour back.
    // Count and colour are checked before Pump, so the restoring is done before the owner hears of
    // the closing.
    const int before = m_calls;
    EXPECT_TRUE(KeyDown(CDialog::c_key_escape));
    EXPECT_TRUE(KeyUp(CDialog::c_key_escape));
    EXPECT_EQ(m_calls, before + 1);
    EXPECT_EQ(m_dialog->Get(), m_start);
    Pump();
    ASSERT_EQ(m_owner->results.size(), 1u);
    EXPECT_EQ(m_owner->results[0], mrCancel);
    EXPECT_EQ(m_owner->colours[0], m_start);

    // Return with Ok on closes with 1; a double click too.
    Open();
    Click(m_dialog->GetSwatches()[2]);
    EXPECT_TRUE(KeyDown(CDialog::c_key_return));
    EXPECT_TRUE(KeyUp(CDialog::c_key_return));
    Pump();
    ASSERT_EQ(m_owner->results.size(), 1u);
    EXPECT_EQ(m_owner->results[0], mrOk);
    Open();
    Click(m_dialog->GetSwatches()[1]);
    DoubleClick(m_dialog->GetSwatches()[1]);
    // Read before Pump, because the closing is delivered there and the dialog should not be
    // touched afterwards.
    const CColour16 picked = m_dialog->Get();
    Pump();
    ASSERT_EQ(m_owner->results.size(), 1u);
    EXPECT_EQ(m_owner->results[0], mrOk);
    EXPECT_EQ(m_owner->colours[0], picked);
    // Swatch 1 shows item 1 of library 0, compared in 8 bits because that is what the library
    // holds.
    EXPECT_EQ(picked.ToColour8(), Libraries()->GetItem(0u)->GetItem(1u)->GetColour());
}

// Cancel gives back what was sent; an untouched dialog sent nothing, so its
// Cancel must not send the first colour to every fixture either.
TEST_F(DialogProgrammerColourTest, AnUntouchedCancelCallsNobody) {
    Open();
    EXPECT_FALSE(m_dialog->GetEdited());
    const int before = m_calls;
    Click(m_dialog->GetCancelButton());
    Pump();
    EXPECT_EQ(m_calls, before);
    ASSERT_EQ(m_owner->results.size(), 1u);
    EXPECT_EQ(m_owner->results[0], mrCancel);
    Open();
    MoveFader(1, 0.75f);
    EXPECT_TRUE(m_dialog->GetEdited());
    // Set takes the edited mark back, even after a fader was moved.
    m_dialog->Set(m_start);
    EXPECT_FALSE(m_dialog->GetEdited());
}

TEST_F(DialogProgrammerColourTest, ScrollRowsPerLibraryAndTheWheel) {
    Open();
    // Total and page count rows, not colours: 33 colours at four to a row need 9 rows, the last
    // one holding a single colour. The page has 12, so all 33 are visible.
    EXPECT_EQ(m_dialog->GetScrollbar()->GetTotal(), 9u);
    EXPECT_EQ(m_dialog->GetScrollbar()->GetPage(), 12u);
    EXPECT_EQ(VisibleSwatches(), 33u);
    // At the first row a positive step changes nothing; the wheel is consumed.
    EXPECT_TRUE(Wheel(m_dialog, 1));
    EXPECT_EQ(m_dialog->GetScroll(), 0u);

    SelectLibrary(2);
    // 48 colours fill exactly 12 rows, the whole page, so the wheel has nowhere to go.
    EXPECT_EQ(m_dialog->GetScrollbar()->GetTotal(), 12u);
    EXPECT_TRUE(Wheel(m_dialog, -1));
    EXPECT_EQ(m_dialog->GetScroll(), 0u);
    EXPECT_EQ(VisibleSwatches(), 48u);
    EXPECT_EQ(m_dialog->GetSwatches()[47]->GetLabel(), "Big 47");

    // Eight rows over 33 colours: the wheel goes one row on, then back.
    m_top->RemoveArea(m_owner);
    Open(600, 500);
    ASSERT_EQ(m_dialog->GetLibrary(), Libraries()->GetItem(0u));
    EXPECT_TRUE(Wheel(m_dialog, -1));
    EXPECT_EQ(m_dialog->GetScroll(), 1u);
    // Scrolling by one row skips four colours, so the first swatch shows number 4. Nine rows on a
    // page of eight leave 1 as the last position, and the second step down stays there.
    EXPECT_EQ(m_dialog->GetSwatches()[0]->GetLabel(), "Odd 04");
    EXPECT_TRUE(Wheel(m_dialog, -1));
    EXPECT_EQ(m_dialog->GetScroll(), 1u);
    EXPECT_TRUE(Wheel(m_dialog, 1));
    EXPECT_EQ(m_dialog->GetScroll(), 0u);
    // Leaves the position at 1, otherwise the return to 0 below would prove nothing.
    EXPECT_TRUE(Wheel(m_dialog, -1));

    // An empty library hides every swatch and pulls the position back.
    SelectLibrary(3);
    EXPECT_EQ(m_dialog->GetScroll(), 0u);
    EXPECT_EQ(VisibleSwatches(), 0u);
    EXPECT_TRUE(m_dialog->GetScrollbar()->GetVisible());
    // A click where no colour is does nothing.
    const int calls = m_calls;
    // The swatch is hidden, so the callback is called directly with it as sender.
    CDialogProgrammerColour::WrapperChange(m_dialog, m_dialog->GetSwatches()[0]);
    EXPECT_EQ(m_calls, calls);
    // The library already selected changes nothing.
    SelectLibrary(3);
    EXPECT_EQ(m_dialog->GetLibrary(), Libraries()->GetItem(3u));
}

TEST_F(DialogProgrammerColourTest, OpeningLibraryAndTheRememberedTab) {
    // Each row: the remembered tab, whether "STANDARD" keeps its label, the
    // library the dialog opens on (-1 manual mix).
    const struct {
        unsigned tab;
        bool standard;
        int opened;
    } cases[] = {{2, true, 2}, {3, true, 3}, {4, true, 1}, {99, true, 1}, {99, false, 0}};
    for (const auto& c : cases) {
        m_engine->GetOptions()->SetTabColour(c.tab);
        Libraries()->GetItem(1u)->SetLabel(c.standard ? "STANDARD" : "Plain");
        // The tab is set in the engine and the label on the proxy. Both have to arrive before the
        // dialog is built, since it chooses its library when it opens.
        Settle();
        ASSERT_EQ(m_root->GetOptions()->GetTabColour(), c.tab);
        Open();
        EXPECT_EQ(m_dialog->GetLibrary(), Libraries()->GetItem(static_cast<unsigned>(c.opened))) << c.tab;
        EXPECT_TRUE(m_dialog->GetLibraryButtons()[static_cast<unsigned>(c.opened)]->GetOn());
        m_top->RemoveArea(m_owner);
        Settle();
    }
    // Closing on a library other than the remembered one writes it.
    Open();
    SelectLibrary(2);
    // Sent also empties the record, so this call drops what the earlier steps sent and the loop
    // below sees the closing alone.
    Sent();
    m_owner->ClosePopup();
    std::vector<std::string> tabs;
    for (const SScreenSent& item : Sent()) {
        if (item.command == static_cast<int>(TCmdCommand::ccSetTabColour)) {
            tabs.push_back(item.argument1);
        }
    }
    EXPECT_EQ(tabs, std::vector<std::string>{"2"});
    // After the command has been worked off, the tab has to be back in the options proxy and also
    // in the saved options.
    Settle();
    EXPECT_EQ(m_root->GetOptions()->GetTabColour(), 2u);
    EXPECT_EQ(SavedOption("tab_colour"), "2");
    // The same library again sends nothing; manual mix keeps the tab.
    Open();
    m_owner->ClosePopup();
    Open();
    // Manual mix is not a library, so closing on it has no tab to write and the remembered 2
    // stays.
    SelectLibrary(4);
    m_owner->ClosePopup();
    for (const SScreenSent& item : Sent()) {
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::ccSetTabColour));
    }
}

TEST_F(DialogProgrammerColourTest, WithoutLibrariesItOpensInManualMix) {
    m_engine->GetColourManager()->Clear();
    Settle();
    ASSERT_EQ(Libraries()->GetCount(), 0u);
    Open();
    EXPECT_EQ(m_dialog->GetLibrary(), nullptr);
    // The one button left is manual mix, and it is already on.
    ASSERT_EQ(m_dialog->GetLibraryButtons().size(), 1u);
    EXPECT_TRUE(m_dialog->GetLibraryButtons()[0]->GetOn());
    EXPECT_EQ(VisibleSwatches(), 0u);
    EXPECT_FALSE(m_dialog->GetScrollbar()->GetVisible());
    for (unsigned i = 0; i < 4; ++i) {
        EXPECT_TRUE(m_dialog->GetFader(i)->GetVisible()) << i;
    }
    EXPECT_FLOAT_EQ(m_dialog->GetFader(0)->GetLevel(), m_start.GetFloatRed());
    // The wheel is consumed even though there is nothing to scroll and the scrollbar is hidden.
    EXPECT_TRUE(Wheel(m_dialog, 1));
    // Closing with no library selected must send no tab command, just as with manual mix beside
    // real libraries.
    m_owner->ClosePopup();
    for (const SScreenSent& item : Sent()) {
        EXPECT_NE(item.command, static_cast<int>(TCmdCommand::ccSetTabColour));
    }
}

} // namespace dialog_programmer_colour_test
