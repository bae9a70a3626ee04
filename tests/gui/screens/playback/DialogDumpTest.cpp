// The dump dialog against the real dumper and its mirror: the engine's
// dumper is set by hand where its rendering would move it.

#include "gui/screens/ScreenTestSupport.h"

#include "engine/device/Dumper.h"
#include "gui/screens/playback/DialogDump.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaGrid.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaProgressBar.h"
#include "proxy/dashboard/PrxCommandLine.h"
#include "proxy/device/PrxCoreManager.h"
#include "proxy/device/PrxDumper.h"

namespace dialog_dump_test {

// Takes the dump dialog through its states: armed with rates and isolate on offer, rendering with
// two progress bars, and too big with only a message. The tests move the engine's dumper by hand,
// Settle carries the change to its mirror, and the dialog follows the mirror. In the other
// direction clicks and keys send commands, which SentTo collects and Pump delivers to the engine.
// A start is refused while the dumper is armed, so tests that arm it in a loop cancel it at the
// end of each pass.
constexpr int c_dumper = 161;

class DialogDumpTest : public CScreenTest {
protected:
    CDumper& Dumper() { return *m_engine->GetDumper(); }
    // The dumper armed for a playback, as the command line does it.
    void Arm(int track = 0, int playback = 2, TPlaybackType type = ptButton) {
        // Track and playback count from 0 here, while the dialog's texts and the command line
        // count from 1. The mirror lags behind the engine until Settle, so the state is checked
        // after it.
        Dumper().Start(track, playback, type);
        Settle();
        ASSERT_EQ(m_root->GetDumper()->GetState(), dmpArmed);
    }
    void State(TDumpState state) {
        Dumper().SetState(state);
        Settle();
    }
    CDialogDump* Open(int width = 600, int height = 300) {
        auto* dialog = Place(new CDialogDump(m_top.get(), m_root.get()), 0, 0, width, height);
        dialog->SetVisible(false);
        dialog->SetVisible(true);
        Pump();
        // Drops what opening the dialog sent, so that a test counts its own commands only.
        Sent();
        return dialog;
    }
    // One Vennix1 device that this computer masters, split into that many
    // recordings, as the engine reports it; no device for 0.
    void MasteredDevice(unsigned recordings) {
        const CIpAddress local("10.0.0.1");
        // The same address goes into the computer's list and into the master report, which makes
        // the device one of its own. The list is static and outlives the fixture, so TearDown
        // empties it.
        CApp::i_list_ip_address = {local};
        CPrxCoreManager& cores = *m_root->GetCoreManager();
        CCmdItem count(TCmdRecepient::CoreManager, TCmdCommand::GetCount);
        count.SetArgument1(CArg(recordings == 0 ? 0u : 1u));
        // The count goes first because it decides whether there is a device with index 0 for the
        // reports below.
        cores.Receive(count);
        const std::pair<TCmdCommand, CArg> reports[] = {
            {TCmdCommand::ccGetCoreType, CArg(static_cast<unsigned>(dtVennix1))},
            {TCmdCommand::ccGetMaster, CArg(local)},
            {TCmdCommand::ccGetNrOfRecordings, CArg(recordings)},
        };
        for (const auto& [command, value] : reports) {
            CCmdItem report(TCmdRecepient::Core, command);
            report.SetIndex(0);
            report.SetArgument1(value);
            cores.Receive(report);
        }
    }
    void TearDown() override {
        CApp::i_list_ip_address.clear();
        CScreenTest::TearDown();
    }
    std::vector<SScreenSent> SentTo(int recipient) {
        std::vector<SScreenSent> found;
        // Sent hands over the whole record and empties it, so items for other recipients are gone
        // after this call too.
        for (const SScreenSent& item : Sent()) {
            if (item.recipient == recipient) {
                found.push_back(item);
            }
        }
        return found;
    }
    static std::string Cell(CDialogDump* dialog, unsigned row, bool* highlighted = nullptr) {
        std::string text;
        CColour8 colour;
        bool marked = false;
        std::vector<COrvelImage> icons;
        // The grid's cell callback is called directly with the dialog as its user pointer, so
        // texts and marks can be read without drawing.
        CDialogDump::WrapperGetCell(dialog, dialog->GetRates(), 0, row, text, colour, marked, icons);
        if (highlighted != nullptr) {
            *highlighted = marked;
        }
        return text;
    }
    struct SShown {
        // Brace lists fill these in order: {true, true, false, false, true} means rates, isolate
        // and an enabled Next, without status and bars.
        bool rates, isolate, status, bars, next;
    };
    static void ExpectShown(CDialogDump* dialog, SShown shown) {
        EXPECT_EQ(dialog->GetRates()->GetVisible(), shown.rates);
        EXPECT_EQ(dialog->GetIsolate()->GetVisible(), shown.isolate);
        EXPECT_EQ(dialog->GetStatus()->GetVisible(), shown.status);
        EXPECT_EQ(dialog->GetProgressCreate()->GetVisible(), shown.bars);
        EXPECT_EQ(dialog->GetProgressSend()->GetVisible(), shown.bars);
        EXPECT_EQ(dialog->GetNext()->GetEnabled(), shown.next);
        EXPECT_TRUE(dialog->GetCancel()->GetVisible());
        EXPECT_TRUE(dialog->GetCancel()->GetEnabled());
    }
};

TEST_F(DialogDumpTest, ArmedOffersRatesIsolateAndNext) {
    Arm();
    CDialogDump* dialog = Open();
    EXPECT_EQ(dialog->GetCaptionBar()->GetLabel(), "DUMP");
    ExpectShown(dialog, {true, true, false, false, true});
    EXPECT_EQ(dialog->GetRates()->GetRows(), 5u);
    EXPECT_EQ(dialog->GetRates()->GetCaption(0), "SAMPLE RATE");
    const char* rates[] = {"40 fps", "30 fps", "20 fps", "10 fps", "5 fps"};
    for (unsigned row = 0; row < 5; ++row) {
        EXPECT_EQ(Cell(dialog, row), rates[row]);
    }
    // Only rows 0 to 4 exist; a row beyond them reads as the first rate.
    EXPECT_EQ(Cell(dialog, 9), "40 fps");
    EXPECT_EQ(dialog->GetIsolate()->GetLabel(), "Isolate Channels");
    // The buttons are 100 by 50 with a gap of 4. Next starts 104 from the right edge and Cancel
    // 208, both 54 above the bottom, which gives x 496 and 392 and y 246.
    EXPECT_EQ(dialog->GetNext()->GetRect(), RectOf(600 - 104, 300 - 54, 100, 50));
    EXPECT_EQ(dialog->GetCancel()->GetRect(), RectOf(600 - 208, 300 - 54, 100, 50));
    EXPECT_EQ(dialog->GetIsolate()->GetBottom(), dialog->GetNext()->GetTop() - 4);
    EXPECT_EQ(dialog->GetRates()->GetTop(), 4);
}

TEST_F(DialogDumpTest, TheDumpersRateIsSelectedAndScrolledTo) {
    struct SCase {
        unsigned rate;
        int row;
    };
    // Rates fall from row 0 to row 4, so 5 belongs to row 4 and 20 to row 2. 33 is not on the
    // list, and -1 matches no row, so every row must be unmarked.
    for (const SCase c : {SCase{5, 4}, SCase{20, 2}, SCase{33, -1}, SCase{40, 0}}) {
        SCOPED_TRACE(c.rate);
        Dumper().SetSampleRate(c.rate);
        Arm();
        // Low enough that the grid shows fewer rows than it has.
        CDialogDump* dialog = Open(400, 190);
        CAreaGrid* grid = dialog->GetRates();
        ASSERT_LT(grid->GetVisibleRows(), 5u);
        for (unsigned row = 0; row < 5; ++row) {
            bool marked = false;
            Cell(dialog, row, &marked);
            EXPECT_EQ(marked, static_cast<int>(row) == c.row) << row;
        }
        // The row's top lies in the rows in view.
        const int h = grid->GetRowHeight();
        if (c.row <= 0) {
            EXPECT_EQ(grid->GetScroll(), 0);
        } else {
            EXPECT_GT(grid->GetScroll(), 0);
            EXPECT_LE(grid->GetScroll(), c.row * h);
            // With row 4 and two rows in view, for example, the scroll must lie between 2 and 4
            // row heights.
            EXPECT_GE(grid->GetScroll() + static_cast<int>(grid->GetVisibleRows()) * h, c.row * h);
        }
        // The cancel takes the dumper out of the armed state; without it the next Start would be
        // refused.
        Dumper().Receive(CCmdItem(TCmdRecepient::Dumper, CBaseDumper::c_cancel));
        Settle();
        m_top->RemoveArea(dialog);
    }
}

TEST_F(DialogDumpTest, RateClickAndIsolateAreSent) {
    Arm();
    CDialogDump* dialog = Open();
    // Row 3 is 10 fps. The rate goes to the engine and comes back to the mirror during the Pump
    // below, after which the row has to be marked.
    CDialogDump::WrapperClick(dialog, dialog->GetRates(), 0, 3);
    std::vector<SScreenSent> sent = SentTo(c_dumper);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 579);
    EXPECT_EQ(sent[0].argument1, CArg(10u).SaveToString());
    Pump(2);
    EXPECT_EQ(Dumper().GetSampleRate(), 10u);
    bool marked = false;
    Cell(dialog, 3, &marked);
    EXPECT_TRUE(marked);
    // A row beyond the list counts as the first rate.
    CDialogDump::WrapperClick(dialog, dialog->GetRates(), 0, 7);
    sent = SentTo(c_dumper);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].argument1, CArg(40u).SaveToString());
    Press(dialog->GetIsolate());
    Release(dialog->GetIsolate());
    sent = SentTo(c_dumper);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 583);
    EXPECT_EQ(sent[0].argument1, CArg(true).SaveToString());
    Pump(2);
    EXPECT_TRUE(Dumper().GetIsolate());
    EXPECT_TRUE(dialog->GetIsolate()->GetOn());
}

TEST_F(DialogDumpTest, ReturnContinuesOnceOnlyWhileArmedAndEscapeAlwaysCancels) {
    Arm(4);
    CDialogDump* dialog = Open();
    EXPECT_TRUE(KeyDown(CDialog::c_key_return));
    EXPECT_TRUE(KeyUp(CDialog::c_key_return));
    // A second release without a press does nothing.
    EXPECT_TRUE(KeyUp(CDialog::c_key_return));
    std::vector<SScreenSent> sent = SentTo(c_dumper);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, 577);
    Pump(2);
    EXPECT_EQ(Dumper().GetState(), dmpCreating);
    ExpectShown(dialog, {false, false, true, true, false});
    // Value 9 is cast in from a bare number to cover a state the dialog has no case of its own
    // for: Return must send nothing and Escape must still cancel.
    for (const TDumpState state : {dmpCreating, dmpCreatingFrame, dmpSending, dmpTooBig, static_cast<TDumpState>(9)}) {
        SCOPED_TRACE(static_cast<unsigned>(state));
        State(state);
        KeyDown(CDialog::c_key_return);
        KeyUp(CDialog::c_key_return);
        EXPECT_TRUE(SentTo(c_dumper).empty());
        EXPECT_TRUE(KeyDown(CDialog::c_key_escape));
        EXPECT_TRUE(KeyUp(CDialog::c_key_escape));
        sent = SentTo(c_dumper);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].command, 394);
        Pump(2);
        EXPECT_EQ(Dumper().GetState(), dmpIdle);
        EXPECT_EQ(Dumper().GetRecordingIndex(), -1);
        // The cancel set the index to -1, so the recording from Arm(4) is put back before the next
        // state is forced on the dumper.
        Dumper().SetRecordingIndex(4);
        Settle();
    }
    EXPECT_FALSE(KeyDown('q'));
    EXPECT_FALSE(KeyUp('q'));
}

TEST_F(DialogDumpTest, StatusAndProgressWhileRendering) {
    struct SCase {
        TPlaybackType type;
        const char* text;
    };
    // Indices count from 0 and the text from 1, so track 0 and playback 2 read as Recording 1 and
    // Playback 3.
    for (const SCase c : {SCase{ptButton, "Dumping Playback Button 3 in Recording 1."},
                          SCase{ptFader, "Dumping Playback Fader 3 in Recording 1."}}) {
        SCOPED_TRACE(c.text);
        Arm(0, 2, c.type);
        CDialogDump* dialog = Open();
        State(dmpCreatingFrame);
        Dumper().SetProgressCreate(0.4f);
        Dumper().SetProgressSend(0.0f);
        Settle();
        EXPECT_EQ(dialog->GetStatus()->GetLabel(), c.text);
        ExpectShown(dialog, {false, false, true, true, false});
        EXPECT_FLOAT_EQ(dialog->GetProgressCreate()->GetPosition(), 0.4f);
        EXPECT_FLOAT_EQ(dialog->GetProgressSend()->GetPosition(), 0.0f);
        EXPECT_EQ(dialog->GetProgressCreate()->GetLabel(), "Creating...");
        EXPECT_EQ(dialog->GetProgressSend()->GetLabel(), "Sending...");
        const CAreaLabel* status = dialog->GetStatus();
        EXPECT_EQ(status->GetTop(), 4);
        EXPECT_EQ(status->GetLeft() + static_cast<int>(status->GetWidth()), 600 - 4);
        EXPECT_EQ(dialog->GetProgressCreate()->GetTop(), status->GetBottom() + 4);
        EXPECT_EQ(dialog->GetProgressCreate()->GetHeight(), 70u);
        EXPECT_EQ(dialog->GetProgressSend()->GetTop(), dialog->GetProgressCreate()->GetBottom() + 4);
        // Progress outside 0..1 is clamped by the bars.
        Dumper().SetProgressCreate(1.5f);
        Dumper().SetProgressSend(-0.25f);
        Settle();
        EXPECT_FLOAT_EQ(dialog->GetProgressCreate()->GetPosition(), 1.0f);
        EXPECT_FLOAT_EQ(dialog->GetProgressSend()->GetPosition(), 0.0f);
        // Cancelling ends the rendering so that the second pass can arm the dumper again; the
        // progress of 1.5 is cleared by hand.
        Dumper().Receive(CCmdItem(TCmdRecepient::Dumper, CBaseDumper::c_cancel));
        Dumper().SetProgressCreate(0.0f);
        Settle();
        m_top->RemoveArea(dialog);
    }
}

TEST_F(DialogDumpTest, TooBigShowsOnlyTheCentredMessage) {
    struct SCase {
        unsigned recordings;
        const char* text;
    };
    Arm();
    CDialogDump* dialog = Open();
    // The limit is 4096 kB shared among the recordings: 4096 / 16 = 256 and 4096 / 4 = 1024.
    // Without a mastered device there is nothing to divide by, and the text says 0.
    for (const SCase c : {SCase{16, "Recording is too big. Maximum size is 256kB"},
                          SCase{4, "Recording is too big. Maximum size is 1024kB"},
                          SCase{0, "Recording is too big. Maximum size is 0kB"}}) {
        SCOPED_TRACE(c.recordings);
        // The device has to be known before the state changes, since the message is worked out
        // when that report arrives.
        MasteredDevice(c.recordings);
        // The state's own report brings the message.
        State(dmpTooBig);
        EXPECT_EQ(dialog->GetStatus()->GetLabel(), c.text);
        ExpectShown(dialog, {false, false, true, false, false});
        const CAreaLabel* status = dialog->GetStatus();
        EXPECT_EQ(status->GetColourPen(), CColour8(255, 255, 0, 255));
        EXPECT_EQ(status->GetColourFont(), CColour8(255, 255, 0, 255));
        const int caption = dialog->GetCaptionBar()->GetLeft() + static_cast<int>(dialog->GetCaptionBar()->GetWidth());
        // Centred in the space right of the caption bar: with its edge at 40, the middle would be
        // 40 + 560 / 2 = 320. The two halves are cut separately, so joining them into one division
        // could be a pixel off.
        EXPECT_EQ(status->GetLeft(), caption + (600 - caption) / 2 - static_cast<int>(status->GetWidth()) / 2);
        EXPECT_EQ(status->GetTop(), 300 / 2 - static_cast<int>(status->GetHeight()) / 2);
        // Leaving the state makes the next dmpTooBig a change again, which brings a new message.
        State(dmpCreating);
    }
}

TEST_F(DialogDumpTest, TheMirrorFollowsTheDumpersStartsAndAsksForItsValues) {
    // A negative track is no recording, so the start is refused and the state stays idle.
    Dumper().Start(-1, 1, ptFader);
    Settle();
    EXPECT_EQ(Dumper().GetState(), dmpIdle);
    Dumper().Start(2, 9, ptFader);
    // A second start while armed is refused.
    Dumper().Start(5, 1, ptButton);
    Settle();
    const CPrxDumper& mirror = *m_root->GetDumper();
    // Engine and mirror share the base class, so one set of checks shows that both hold the same
    // values.
    for (const CBaseDumper* dumper :
         {static_cast<const CBaseDumper*>(&Dumper()), static_cast<const CBaseDumper*>(&mirror)}) {
        EXPECT_EQ(dumper->GetState(), dmpArmed);
        EXPECT_EQ(dumper->GetRecordingIndex(), 2);
        EXPECT_EQ(dumper->GetPlaybackIndex(), 9);
        EXPECT_EQ(dumper->GetPlaybackType(), ptFader);
    }
    // Refused starts are recorded too, so the three calls above all count.
    EXPECT_EQ(Dumper().GetStarts().size(), 3u);
    // Code 0 asks for everything but the state and the type.
    Sent();
    m_root->GetDumper()->Receive(KitReport(TCmdRecepient::Dumper, {}, ncAll));
    std::vector<int> asked;
    for (const SScreenSent& item : SentTo(c_dumper)) {
        asked.push_back(item.command);
    }
    EXPECT_EQ(asked, (std::vector<int>{392, 393, 186, 592, 578, 582}));
    // A continue is taken only while armed.
    State(dmpCreatingFrame);
    // Sent through the mirror; the engine's dumper ignores it while it creates a frame, whereas
    // the Cancel below is taken in that same state.
    m_root->GetDumper()->Continue();
    Pump(2);
    EXPECT_EQ(Dumper().GetState(), dmpCreatingFrame);
    m_root->GetDumper()->Cancel();
    Pump(2);
    EXPECT_EQ(mirror.GetState(), dmpIdle);
    EXPECT_FALSE(mirror.GetActive());
}

} // namespace dialog_dump_test

namespace dialog_dump_test {

// The line typed on the command line reaches the dumper through the engine
// and the armed state comes back to the mirror.
TEST_F(DialogDumpTest, TheCommandLineArmsTheDumper) {
    // A fresh prompt first: the start-up line is no command.
    m_root->GetCommandLine()->Enter();
    // Recording 3 becomes index 2, and the 2 in PB1.2 becomes playback index 1 of the buttons.
    m_root->GetCommandLine()->Feed("dump 3 PB1.2");
    m_root->GetCommandLine()->Enter();
    Pump(3);
    // A single start shows that the first Enter did not reach the dumper as a command.
    ASSERT_EQ(Dumper().GetStarts().size(), 1u);
    for (const CBaseDumper* dumper :
         {static_cast<const CBaseDumper*>(&Dumper()), static_cast<const CBaseDumper*>(m_root->GetDumper())}) {
        EXPECT_EQ(dumper->GetState(), dmpArmed);
        EXPECT_EQ(dumper->GetRecordingIndex(), 2);
        EXPECT_EQ(dumper->GetPlaybackIndex(), 1);
        EXPECT_EQ(dumper->GetPlaybackType(), ptButton);
    }
}

} // namespace dialog_dump_test
