// The OSC and UDP page against the real engine: its settings' forward
// lists, the two servers' ports (their sockets stay shut) and the mirrors.

#include "gui/screens/ScreenTestSupport.h"

#include "app/Logger.h"
#include "engine/common/Options.h"
#include "engine/network/OscManager.h"
#include "engine/network/UdpManager.h"
#include "gui/screens/options/WindowOptionsCommOsc.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/dialogs/DialogIp.h"
#include "gui/toolkit/dialogs/DialogNumber.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/network/PrxOscManager.h"
#include "proxy/network/PrxUdpManager.h"

#include <fstream>

namespace window_options_comm_osc_test {

using P = CWindowOptionsCommOsc;

// Tests here work the page through its buttons, rows and dialogs, then follow each command to the
// engine and back. The fixture first puts its own address list and logger in place of the
// application's and fills three mirrors with full reports. A test may prepare entries, calls Show
// and acts; the commands recorded tell what was sent, and after a few pumps the fields and cells
// show what the engine made of it. Since reading the commands also uses them up, each check sees
// only what came after the last one. The cell struct holds the answer to one OnGetCell call.
struct SOscCell {
    std::string text;
    CColour8 colour;
    bool selected = false;
};

class WindowOptionsCommOscTest : public CScreenTest {
protected:
    // Takes the place of the base suite set-up, because the plus and minus buttons are tested for
    // real icons.
    static void SetUpTestSuite() { CScreenTest::SetUpTestSuiteWithGlyphs(); }
    void SetUp() override {
        CScreenTest::SetUp();
        // The application's address list is shared by the whole process, so it is kept aside and
        // put back in TearDown.
        m_addresses = CApp::i_list_ip_address;
        // One fixed address makes the local list the same on every machine.
        CApp::i_list_ip_address = {CIpAddress("127.0.0.1")};
        // The old logger is parked in the member while a fresh one takes its place, so the log
        // read later holds only this test's messages.
        m_logger.swap(CApp::i_logger);
        CApp::i_logger = std::make_unique<CLogger>(2);
        Mirror();
    }
    void TearDown() override {
        // The page goes first, while the logger and address list it was built with are still in
        // place.
        m_top.reset();
        // A second swap puts the application's logger back. The test's own one is then in the
        // member and dies with the fixture.
        CApp::i_logger.swap(m_logger);
        CApp::i_list_ip_address = m_addresses;
        CScreenTest::TearDown();
    }
    // Brings the mirrors level with the engine by a full report each. Entries calls it again once
    // the lists have grown.
    void Mirror() {
        m_root->GetOptions()->Receive(KitReport(TCmdRecepient::Options, {}, ncAll));
        m_root->GetOscManager()->Receive(KitReport(TCmdRecepient::OscManager, {}, ncAll));
        m_root->GetUdpManager()->Receive(KitReport(TCmdRecepient::UdpManager, {}, ncAll));
        Settle();
    }
    COptions& Options() { return *m_engine->GetOptions(); }
    // The engine's OSC and UDP lists, told to the mirror.
    void Entries(const std::vector<std::string>& osc, const std::vector<std::string>& udp) {
        // Each entry is appended and then given its address at the last index, so the order of the
        // strings is the order of the rows.
        for (const std::string& text : osc) {
            Options().AddForwardOsc();
            Options().SetOutputIpOsc(Options().GetCountForwardOsc() - 1, CIpAddress(text));
        }
        for (const std::string& text : udp) {
            Options().AddForwardUdp();
            Options().SetOutputIpUdp(Options().GetCountForwardUdp() - 1, CIpAddress(text));
        }
        Pump();
        Mirror();
    }
    // Like a user opening the page: it is hidden and shown once more so that it goes through
    // becoming visible. Commands recorded up to then are dropped, and the tests start counting
    // from none.
    void Show(int width = 1200, int height = 600) {
        m_page = Place(new P(m_top.get(), m_root.get()), 0, 0, width, height);
        m_page->SetVisible(false);
        m_page->SetVisible(true);
        Pump();
        Sent();
    }
    SOscCell Cell(CAreaGrid* grid, unsigned row) const {
        SOscCell cell;
        // A colour no other part of the test uses. If it comes back unchanged, the page left the
        // cell's colour alone.
        cell.colour = CColour8(1, 2, 3, 4);
        std::vector<COrvelImage> icons;
        m_page->OnGetCell(grid, 0, row, cell.text, cell.colour, cell.selected, icons);
        return cell;
    }
    // Calls the button itself without a mouse position. Tests use it on disabled buttons too,
    // where it must have no effect.
    static void Click(CAreaButtonSoft* button) {
        button->ClickDown();
        button->ClickUp();
    }
    // The middle of the row in absolute coordinates, with the scroll taken off. Rows beyond the
    // last are allowed and give a point in the empty part of the list, which tests use to click on
    // no entry.
    CPoint RowPoint(P::TList list, unsigned row) const {
        CAreaGrid* grid = m_page->GetList(list);
        const CRect rect = grid->GetRectAbsolute();
        const int top =
            rect.GetTop() + static_cast<int>(grid->GetCaptionHeight()) + CAreaGrid::c_frame_gutter - grid->GetScroll();
        return CPoint(rect.GetLeft() + 40,
                      top + grid->GetRowHeight() * static_cast<int>(row) + grid->GetRowHeight() / 2);
    }
    void ClickRow(P::TList list, unsigned row) {
        PressAt(RowPoint(list, row));
        ReleaseAt(RowPoint(list, row));
    }
    // A full click comes first, as with a real mouse, so the row is already selected when the
    // double click arrives.
    void DoubleClickRow(P::TList list, unsigned row) {
        ClickRow(list, row);
        bool handled = false;
        m_top->MouseDblClick(0, RowPoint(list, row), mbLeft, handled);
    }
    // "Change", the number, OK; what went to the engine.
    std::vector<SScreenSent> ChangePort(P::TPort port, unsigned value) {
        Click(m_page->GetChangeButton(port));
        CDialogNumber* dialog = m_page->GetPortDialog(port);
        // An ASSERT cannot be used in a function that returns a value, so a missing dialog is
        // noted here and left by the early return below.
        EXPECT_NE(dialog, nullptr);
        if (dialog == nullptr) {
            return {};
        }
        dialog->Set(value);
        Click(dialog->GetOkButton());
        Pump(2);
        // Ok closes the dialog, and after the pumps the page must no longer hold it.
        EXPECT_EQ(m_page->GetPortDialog(port), nullptr);
        // Both servers use the same command, so the caller has to look at the recipient to tell
        // them apart.
        return SentOf(TCmdCommand::ccSetPort);
    }
    std::vector<std::string> Logged(const std::string& source) const {
        // Messages have to be written to the file before it is read back.
        CApp::i_logger->Save();
        std::vector<std::string> messages;
        std::ifstream in(CApp::GetPathApplicationData() / "Logs" / CApp::i_logger->GetFileName());
        // Searched for anywhere in the line, so whatever stands before the source does not matter.
        // A line with "[Options] text" yields "text".
        const std::string head = "[" + source + "] ";
        for (std::string line; std::getline(in, line);) {
            const auto at = line.find(head);
            if (at != std::string::npos) {
                messages.push_back(line.substr(at + head.size()));
            }
        }
        return messages;
    }

    // Null until Show; the area tree under the top area holds the page.
    P* m_page = nullptr;
    std::vector<CIpAddress> m_addresses;
    std::unique_ptr<CLogger> m_logger;
};

TEST_F(WindowOptionsCommOscTest, LocalAddressesAreThoseFoundAtStartAndStayWhileTheProgramRuns) {
    Show();
    CAreaGrid* local = m_page->GetLocalList();
    EXPECT_EQ(local->GetCaption(0), "LOCAL IP ADDRESSES");
    ASSERT_EQ(local->GetRows(), 1u);
    EXPECT_EQ(Cell(local, 0).text, "127.0.0.1");
    EXPECT_FALSE(Cell(local, 0).selected);
    // The shared list changes under a page that is already built. Hiding and showing gives it a
    // chance to read the list again, which it must not take.
    CApp::i_list_ip_address = {CIpAddress("10.1.2.3"), CIpAddress("10.1.2.4")};
    m_page->SetVisible(false);
    m_page->SetVisible(true);
    Pump();
    EXPECT_EQ(local->GetRows(), 1u);
    EXPECT_EQ(Cell(local, 0).text, "127.0.0.1");
}

TEST_F(WindowOptionsCommOscTest, PortFieldsShowTheServersPortsFollowTheirChangeAndNeverApplyTypedText) {
    Show();
    EXPECT_EQ(m_page->GetPortField(P::poUdp)->GetText(), "7000");
    EXPECT_EQ(m_page->GetPortField(P::poOsc)->GetText(), "8000");
    EXPECT_EQ(m_page->GetPortField(P::poUdp)->GetLabel(), "Incoming UDP Port");
    EXPECT_EQ(m_page->GetPortField(P::poOsc)->GetLabel(), "Incoming OSC Port");
    // Set in the engine and not through the page, so the fields can only learn of it from the
    // mirrors.
    m_engine->GetOscManager()->SetPort(8100);
    m_engine->GetUdpManager()->SetPort(7100);
    Pump(2);
    EXPECT_EQ(m_page->GetPortField(P::poOsc)->GetText(), "8100");
    EXPECT_EQ(m_page->GetPortField(P::poUdp)->GetText(), "7100");
    // Text put straight into the field must stay there: no command goes out, and the mirror keeps
    // 8100.
    m_page->GetPortField(P::poOsc)->SetText("1234", false, true);
    Pump(2);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetPort).empty());
    EXPECT_EQ(m_root->GetOscManager()->GetPort(), 8100u);
}

// Ports the servers cannot take (0, beyond sixteen bits) are refused in the
// dialog: its Ok stays off, and nothing is sent or logged.
TEST_F(WindowOptionsCommOscTest, ThePortDialogSendsADifferentPortOnceAndRefusesPortsOutsideOneToSixteenBits) {
    // The cases run in order and each builds on the port the last one left. 9000 is sent once and
    // not again, since it is then the current port. 65535 and 1 are the outermost ports accepted,
    // 0 and 65536 the first refused. 70000 cut to sixteen bits would be 4464, a valid port, so it
    // shows that the number is refused and not cut.
    Show();
    const struct {
        P::TPort port;
        unsigned value;
        bool sent;
        // What the port field reads after the case; for a refused number that is the port from
        // before.
        const char* shown;
        bool refused;
    } cases[] = {
        {P::poOsc, 9000, true, "9000", false},  {P::poOsc, 9000, false, "9000", false},
        {P::poOsc, 0, false, "9000", true},     {P::poOsc, 65536, false, "9000", true},
        {P::poOsc, 70000, false, "9000", true}, {P::poUdp, 7001, true, "7001", false},
        {P::poUdp, 70000, false, "7001", true}, {P::poOsc, 65535, true, "65535", false},
        {P::poUdp, 1, true, "1", false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::to_string(each.port) + " " + std::to_string(each.value));
        if (each.refused) {
            Click(m_page->GetChangeButton(each.port));
            CDialogNumber* dialog = m_page->GetPortDialog(each.port);
            ASSERT_NE(dialog, nullptr);
            dialog->Set(each.value);
            EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
            EXPECT_TRUE(dialog->GetErrorShown());
            // The button is off, so the click must neither send nor close: the same dialog is
            // expected to be open afterwards.
            Click(dialog->GetOkButton());
            Pump(2);
            EXPECT_EQ(m_page->GetPortDialog(each.port), dialog);
            EXPECT_TRUE(SentOf(TCmdCommand::ccSetPort).empty());
            // Closes the refused dialog so that the next case can open its own.
            Click(dialog->GetCancelButton());
            Pump();
            EXPECT_EQ(m_page->GetPortField(each.port)->GetText(), each.shown);
            continue;
        }
        const std::vector<SScreenSent> sent = ChangePort(each.port, each.value);
        // Must stay an ASSERT, as the first element is read below.
        ASSERT_EQ(sent.size(), each.sent ? 1u : 0u);
        if (each.sent) {
            const TCmdRecepient recipient =
                each.port == P::poOsc ? TCmdRecepient::OscManager : TCmdRecepient::UdpManager;
            EXPECT_EQ(sent[0].recipient, static_cast<int>(recipient));
            EXPECT_EQ(sent[0].argument1, std::to_string(each.value));
        }
        EXPECT_EQ(m_page->GetPortField(each.port)->GetText(), each.shown);
    }
    // Neither the accepted nor the refused ports may leave a message from the settings.
    EXPECT_TRUE(Logged("Options").empty());
}

TEST_F(WindowOptionsCommOscTest, ThePortDialogIsCaptionedAndPresetAndItsCancelSendsNothing) {
    Show();
    Click(m_page->GetChangeButton(P::poUdp));
    CDialogNumber* dialog = m_page->GetPortDialog(P::poUdp);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "SET PORT NUMBER");
    EXPECT_EQ(dialog->Get(), 7000u);
    // The number is changed before Cancel; left at 7000, a Cancel that applied it might go
    // unnoticed.
    dialog->Set(9100);
    Click(dialog->GetCancelButton());
    Pump();
    EXPECT_EQ(m_page->GetPortDialog(P::poUdp), nullptr);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetPort).empty());
}

TEST_F(WindowOptionsCommOscTest, OscEntriesTheServerCannotSendToAreRedAndUdpEntriesNever) {
    // Each of the first three has one thing wrong: an address ending in 255, an address of all
    // zeros, and port 0. The last is fine. Both lists get the same entries, so a difference in
    // colour can only come from the list.
    const std::vector<std::string> entries = {"192.168.1.255:8000", "0.0.0.0:8000", "10.0.0.5:0", "10.0.0.5:9000"};
    Entries(entries, entries);
    Show();
    EXPECT_EQ(m_page->GetList(P::liOsc)->GetCaption(0), "OUTPUT IP OSC");
    EXPECT_EQ(m_page->GetList(P::liUdp)->GetCaption(0), "OUTPUT IP UDP");
    const bool red[] = {true, true, true, false};
    for (const P::TList list : {P::liOsc, P::liUdp}) {
        ASSERT_EQ(m_page->GetList(list)->GetRows(), 4u);
        for (unsigned row = 0; row < 4; ++row) {
            SCOPED_TRACE(std::to_string(list) + " " + entries[row]);
            const SOscCell cell = Cell(m_page->GetList(list), row);
            EXPECT_EQ(cell.text, entries[row]);
            EXPECT_FALSE(cell.selected);
            const bool drawn_red = cell.colour == P::c_colour_error;
            EXPECT_EQ(drawn_red, list == P::liOsc && red[row]);
            // An entry that is not red must keep the colour handed in; the page sets none of its
            // own.
            EXPECT_TRUE(drawn_red || cell.colour == CColour8(1, 2, 3, 4));
        }
    }
}

TEST_F(WindowOptionsCommOscTest, PlusAppendsARedEntryAndMinusRemovesTheSelectedOneOnlyOnce) {
    Show();
    for (const P::TList list : {P::liOsc, P::liUdp}) {
        SCOPED_TRACE(list);
        const TCmdCommand add = list == P::liOsc ? TCmdCommand::ccAddForwardOsc : TCmdCommand::ccAddForwardUdp;
        const TCmdCommand remove = list == P::liOsc ? TCmdCommand::ccRemoveForwardOsc : TCmdCommand::ccRemoveForwardUdp;
        CAreaGrid* grid = m_page->GetList(list);
        EXPECT_EQ(grid->GetRows(), 0u);
        // With no entries there is nothing to remove, so the button is off.
        EXPECT_FALSE(m_page->GetMinusButton(list)->GetEnabled());
        Click(m_page->GetPlusButton(list));
        // The command goes out with the click itself. The row appears only after the engine has
        // added it and the mirror has followed.
        EXPECT_EQ(SentOf(add).size(), 1u);
        Pump(2);
        Click(m_page->GetPlusButton(list));
        Pump(2);
        ASSERT_EQ(grid->GetRows(), 2u);
        // A new entry starts with neither address nor port, which makes it red in the OSC list
        // until it is edited.
        EXPECT_EQ(Cell(grid, 1).text, "0.0.0.0:0");
        EXPECT_EQ(Cell(grid, 1).colour == P::c_colour_error, list == P::liOsc);
        EXPECT_TRUE(m_page->GetMinusButton(list)->GetEnabled());
        ClickRow(list, 1);
        EXPECT_EQ(m_page->GetSelected(list), 1);
        EXPECT_TRUE(Cell(grid, 1).selected);
        Click(m_page->GetMinusButton(list));
        // The selection is dropped at once, before the engine answers, so another click cannot
        // take an entry that has moved up into the freed row.
        EXPECT_EQ(m_page->GetSelected(list), -1);
        const std::vector<SScreenSent> removed = SentOf(remove);
        ASSERT_EQ(removed.size(), 1u);
        // The command names the entry by its index, here the second row.
        EXPECT_EQ(removed[0].indices, std::vector<int>{1});
        Pump(2);
        EXPECT_EQ(grid->GetRows(), 1u);
        // No selection: the index sent is one the settings ignore.
        Click(m_page->GetMinusButton(list));
        Pump(2);
        EXPECT_EQ(grid->GetRows(), 1u);
        // A click below the entries selects none.
        ClickRow(list, 0);
        // Row 0 was just selected, so there is a selection to lose. Row 3 lies below the only
        // entry left.
        ClickRow(list, 3);
        EXPECT_EQ(m_page->GetSelected(list), -1);
    }
}

TEST_F(WindowOptionsCommOscTest, ADoubleClickEditsTheEntryAndCancelKeepsItSelected) {
    // The second OSC entry starts out red, so editing it also shows the colour going back to
    // normal.
    Entries({"10.0.0.5:9000", "0.0.0.0:0"}, {"10.0.0.6:7001"});
    Show();
    const struct {
        P::TList list;
        unsigned row;
        const char* caption;
        const char* preset;
        TCmdCommand command;
    } cases[] = {
        {P::liOsc, 1, "OUTPUT IP OSC", "0.0.0.0:0", TCmdCommand::ccSetOutputIpOsc},
        {P::liUdp, 0, "OUTPUT IP UDP", "10.0.0.6:7001", TCmdCommand::ccSetOutputIpUdp},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.caption);
        DoubleClickRow(each.list, each.row);
        CDialogIp* dialog = m_page->GetIpDialog(each.list);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(m_page->GetSelected(each.list), static_cast<int>(each.row));
        EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), each.caption);
        // The dialog opens with the entry's present address and port.
        EXPECT_EQ(dialog->GetField()->GetText(), each.preset);
        Click(dialog->GetCancelButton());
        Pump();
        EXPECT_EQ(m_page->GetIpDialog(each.list), nullptr);
        // Cancel closes the dialog but leaves the row selected, and nothing may have been sent.
        EXPECT_EQ(m_page->GetSelected(each.list), static_cast<int>(each.row));
        EXPECT_TRUE(SentOf(each.command).empty());
        DoubleClickRow(each.list, each.row);
        // Fetched again because the first dialog is gone after Cancel.
        dialog = m_page->GetIpDialog(each.list);
        ASSERT_NE(dialog, nullptr);
        dialog->Set(CIpAddress("127.0.0.1:9001"));
        Click(dialog->GetOkButton());
        Pump();
        const std::vector<SScreenSent> sent = SentOf(each.command);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].indices, std::vector<int>{static_cast<int>(each.row)});
        // Gives the engine time to store the address and the mirror to hand it back. Only then is
        // the row's text the engine's and not just what was typed.
        Pump(2);
        EXPECT_EQ(Cell(m_page->GetList(each.list), each.row).text, "127.0.0.1:9001");
        EXPECT_NE(Cell(m_page->GetList(each.list), each.row).colour, P::c_colour_error);
    }
    // Beyond the entries nothing opens.
    DoubleClickRow(P::liOsc, 4);
    EXPECT_EQ(m_page->GetIpDialog(P::liOsc), nullptr);
    // The click that is part of the double click landed below the two entries and cleared the
    // selection.
    EXPECT_EQ(m_page->GetSelected(P::liOsc), -1);
}

TEST_F(WindowOptionsCommOscTest, AnEntryRemovedWhileItsDialogIsOpenIsLeftToTheEngine) {
    Show();
    Click(m_page->GetPlusButton(P::liOsc));
    Pump(2);
    DoubleClickRow(P::liOsc, 0);
    CDialogIp* dialog = m_page->GetIpDialog(P::liOsc);
    ASSERT_NE(dialog, nullptr);
    // Taken away in the engine directly, as if someone else had done it while the user was typing.
    Options().RemoveForwardOsc(0);
    Pump(2);
    EXPECT_EQ(m_page->GetList(P::liOsc)->GetRows(), 0u);
    // Asks for a row that is no longer there. The page must answer with no text instead of reading
    // past the end.
    EXPECT_TRUE(Cell(m_page->GetList(P::liOsc), 0).text.empty());
    dialog->Set(CIpAddress("127.0.0.1:9001"));
    // The dialog still refers to row 0. Whether a command goes out is not checked, only that the
    // engine neither changes nor adds an entry because of it.
    Click(dialog->GetOkButton());
    Pump(2);
    EXPECT_EQ(Options().GetCountForwardOsc(), 0u);
    EXPECT_EQ(m_page->GetList(P::liOsc)->GetRows(), 0u);
}

TEST_F(WindowOptionsCommOscTest, TextTheDialogsRefuseSendsNothingOnReturn) {
    Entries({"10.0.0.5:9000"}, {});
    Show();
    Click(m_page->GetChangeButton(P::poOsc));
    CDialogNumber* number = m_page->GetPortDialog(P::poOsc);
    ASSERT_NE(number, nullptr);
    number->GetEditField()->SetText("90a0", false, true);
    // Called by hand so that the new text is judged before the state of the Ok button is read.
    number->UpdateControls();
    EXPECT_FALSE(number->GetOkButton()->GetEnabled());
    // Return is a second way to confirm, so it has to respect the disabled Ok as well.
    KeyDown(CAreaEditField::c_key_return);
    KeyUp(CAreaEditField::c_key_return);
    Pump(2);
    EXPECT_TRUE(SentOf(TCmdCommand::ccSetPort).empty());
    EXPECT_EQ(m_page->GetPortField(P::poOsc)->GetText(), "8000");
    // 27 is the Escape key, which closes the dialog without applying anything.
    KeyDown(27);
    KeyUp(27);
    Pump();
    EXPECT_EQ(m_page->GetPortDialog(P::poOsc), nullptr);
    // The first has an address beginning with zero, the second no port. Neither may replace the
    // entry.
    for (const char* text : {"0.1.2.3:9000", "10.0.0.5"}) {
        SCOPED_TRACE(text);
        DoubleClickRow(P::liOsc, 0);
        CDialogIp* dialog = m_page->GetIpDialog(P::liOsc);
        ASSERT_NE(dialog, nullptr);
        dialog->GetField()->SetText(text, false, true);
        dialog->UpdateControls();
        EXPECT_FALSE(dialog->GetOkButton()->GetEnabled());
        KeyDown(CAreaEditField::c_key_return);
        KeyUp(CAreaEditField::c_key_return);
        Pump(2);
        EXPECT_TRUE(SentOf(TCmdCommand::ccSetOutputIpOsc).empty());
        // The entry is read from the list again, to show that the refused text has not reached it.
        EXPECT_EQ(Cell(m_page->GetList(P::liOsc), 0).text, "10.0.0.5:9000");
        KeyDown(27);
        KeyUp(27);
        Pump();
        EXPECT_EQ(m_page->GetIpDialog(P::liOsc), nullptr);
    }
}

TEST_F(WindowOptionsCommOscTest, ForwardIsSentOnlyWhenItChangesAndFollowsTheSettings) {
    Show();
    for (const P::TList list : {P::liOsc, P::liUdp}) {
        SCOPED_TRACE(list);
        const TCmdCommand command = list == P::liOsc ? TCmdCommand::ccSetForwardOsc : TCmdCommand::ccSetForwardUdp;
        CAreaCheckbox* box = m_page->GetForwardBox(list);
        EXPECT_EQ(box->GetLabel(), "Forward");
        // The box must start off, since pressing it flips its state and the checks below expect it
        // on.
        ASSERT_FALSE(box->GetOn());
        Press(box);
        Release(box);
        EXPECT_TRUE(box->GetOn());
        // Exactly one command, counted before the engine has answered.
        EXPECT_EQ(SentOf(command).size(), 1u);
        Pump(2);
        EXPECT_TRUE(list == P::liOsc ? Options().GetForwardOsc() : Options().GetForwardUdp());
        // Unchanged: nothing goes.
        m_page->OnChange(box);
        // Called with the box as it was, the page finds it equal to the setting and stays silent.
        EXPECT_TRUE(SentOf(command).empty());
    }
    // Only the OSC setting is switched off in the engine. Its box must follow while the UDP one
    // stays on.
    Options().SetForwardOsc(false);
    Pump(2);
    EXPECT_FALSE(m_page->GetForwardBox(P::liOsc)->GetOn());
    EXPECT_TRUE(m_page->GetForwardBox(P::liUdp)->GetOn());
}

TEST_F(WindowOptionsCommOscTest, ListsAreFullWidthWithRoomEnoughElseHalfOfIt) {
    const struct {
        int width;
        int list;
    } cases[] = {{1200, 300}, {800, 0}, {600, 0}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.width);
        // Each width gets a new top area, and with it the page of the last width goes away.
        m_top.reset(new CArea2(nullptr, false, 1920u, 1080u));
        m_top->SetVisible(true);
        Show(each.width, 600);
        // The lists in the left column begin here, one gap right of the caption bar.
        const int inner = static_cast<int>(m_page->GetCaptionBar()->GetWidth()) + 4;
        // What is left for the two columns of lists once the caption bar, the plus button and a
        // gap after each are taken off.
        const int room = each.width - inner - static_cast<int>(m_page->GetPlusButton(P::liOsc)->GetWidth()) - 4;
        // A list is 300 wide if more than 601 pixels are left, otherwise half of what there is:
        // 500 left would give 250.
        const int expected = room > 601 ? 300 : room / 2;
        // The wide case is also pinned to a plain number, so the test does not rest on its own
        // formula alone. Zero leaves it to the formula.
        if (each.list != 0) {
            EXPECT_EQ(expected, each.list);
        }
        CAreaGrid* osc = m_page->GetList(P::liOsc);
        CAreaGrid* udp = m_page->GetList(P::liUdp);
        EXPECT_EQ(static_cast<int>(osc->GetWidth()), expected);
        EXPECT_EQ(osc->GetLeft() + static_cast<int>(osc->GetWidth()), each.width);
        EXPECT_EQ(osc->GetTop(), 4);
        // Three gaps of 4 lie above, between and below the lists, so each is (600 - 12) / 2 = 294
        // high: 4 + 294 + 4 + 294 = 596, with the last gap up to 600.
        EXPECT_EQ(static_cast<int>(osc->GetHeight()), (600 - 12) / 2);
        EXPECT_EQ(udp->GetLeft(), osc->GetLeft());
        EXPECT_EQ(udp->GetTop(), osc->GetTop() + static_cast<int>(osc->GetHeight()) + 4);
        EXPECT_EQ(udp->GetTop() + static_cast<int>(udp->GetHeight()), 596);
        EXPECT_EQ(static_cast<int>(m_page->GetLocalList()->GetWidth()), expected);
        EXPECT_EQ(m_page->GetLocalList()->GetLeft(), inner);
        CAreaButtonSoft* plus = m_page->GetPlusButton(P::liUdp);
        // Plus sits against the left edge of its list with one gap between, and minus stands right
        // below it.
        EXPECT_EQ(plus->GetLeft() + static_cast<int>(plus->GetWidth()), udp->GetLeft() - 4);
        EXPECT_EQ(plus->GetTop(), udp->GetTop());
        EXPECT_EQ(m_page->GetMinusButton(P::liUdp)->GetTop(), plus->GetTop() + static_cast<int>(plus->GetHeight()) + 4);
        EXPECT_EQ(m_page->GetPortField(P::poUdp)->GetTop(),
                  m_page->GetLocalList()->GetTop() + static_cast<int>(m_page->GetLocalList()->GetHeight()) + 4);
        EXPECT_EQ(m_page->GetChangeButton(P::poOsc)->GetLeft(),
                  m_page->GetPortField(P::poOsc)->GetLeft() +
                      static_cast<int>(m_page->GetPortField(P::poOsc)->GetWidth()) + 4);
    }
}

TEST_F(WindowOptionsCommOscTest, PlusAndMinusShowTheShippedGlyphsWithoutLabels) {
    Show();
    for (const P::TList list : {P::liOsc, P::liUdp}) {
        const COrvelImage& plus = m_page->GetPlusButton(list)->GetIcon();
        const COrvelImage& minus = m_page->GetMinusButton(list)->GetIcon();
        EXPECT_GT(plus.GetWidth(), 0u);
        EXPECT_GT(minus.GetWidth(), 0u);
        // Equal widths and yet different images: the buttons line up, and neither shows the
        // other's glyph.
        EXPECT_EQ(plus.GetWidth(), minus.GetWidth());
        EXPECT_FALSE(plus == minus);
        EXPECT_TRUE(m_page->GetPlusButton(list)->GetLabel().empty());
    }
}

TEST_F(WindowOptionsCommOscTest, TwoHundredFiftySixEntriesEachAreListedToTheLast) {
    std::vector<std::string> entries;
    for (unsigned i = 0; i < 256; ++i) {
        entries.push_back("10.0." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1) + ":9000");
    }
    Entries(entries, entries);
    Show();
    for (const P::TList list : {P::liOsc, P::liUdp}) {
        ASSERT_EQ(m_page->GetList(list)->GetRows(), 256u);
        EXPECT_EQ(Cell(m_page->GetList(list), 255).text, entries[255]);
    }
    // Picking a row by mouse must still work with the list this full.
    ClickRow(P::liOsc, 2);
    EXPECT_EQ(m_page->GetSelected(P::liOsc), 2);
}

} // namespace window_options_comm_osc_test
