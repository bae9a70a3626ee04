/*
 * Drives the dashboard's button and fader banks through the engine and checks which page of eight
 * playbacks their strips show. Most tests set up banks and a page, call Reports to empty what the
 * setup queued, then act inside EventsOf. They compare the events, the reports for the GUI and the
 * resulting state, so a leftover report would spoil the exact comparisons. Page p puts playback p
 * * 8 + i on strip i, which is where the playback numbers in the tests come from. The last two
 * tests instead start an engine on a prepared options file, to see how a remembered page is
 * restored.
 */
#include "engine/dashboard/DashboardBank.h"

#include "app/AppTestSupport.h"
#include "engine/core/DashboardBankTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using DashboardBank = DashboardBankTest;

constexpr TCmdRecepient c_fader_bank = TCmdRecepient::DashboardBankFader;

// The page events of one page change: "Page" with the page + 1, then "Page0"
// to "Page7" true for the page shown.
void ExpectPageEvents(const std::vector<CActionManager::SEvent>& events, TActionSource source, unsigned page) {
    // Guards the indexes 0 to 8 used below. A failed ASSERT leaves only this helper, so the
    // calling test still runs on.
    ASSERT_GE(events.size(), 9u);
    EXPECT_EQ(events[0].source, source);
    EXPECT_EQ(events[0].type, attPage);
    EXPECT_EQ(static_cast<unsigned>(events[0].value), page + 1);
    for (unsigned n = 0; n < 8; ++n) {
        // Relies on the eight page event types having consecutive values. For page 2, events[3]
        // carries attPage0 + 2 and is the one that is true.
        EXPECT_EQ(events[1 + n].type, attPage0 + n);
        EXPECT_EQ(static_cast<bool>(events[1 + n].value), n == page) << n;
    }
}

// With three banks, page 2 is the last, so one step up has to wrap to page 0 rather than stop or
// run past the end.
TEST_F(DashboardBank, BankButtonsStepThroughThePagesAndWrapAround) {
    Banks(ptFader, 3);
    FaderBank().SetPage(2);
    ASSERT_EQ(FaderBank().GetLabel(), "C");
    Reports();
    const std::vector<CActionManager::SEvent> events = EventsOf([&] { FaderBank().SetDown(dbbUp, true); });
    // The order is checked too: the button report comes first, then the new page, then its label.
    EXPECT_EQ(Codes(Reports(), c_fader_bank), (std::vector<unsigned>{ncButtonPressedBase, ncPage, ncLabel}));
    EXPECT_EQ(FaderBank().GetPage(), 0u);
    EXPECT_EQ(FaderBank().GetLabel(), "A");
    EXPECT_EQ(FaderBank().GetItem(3)->GetPlayback(), &PlaybackOf(ptFader, 3));
    ExpectPageEvents(events, asDashboardBankFader, 0);
    // Then the strips' button and level events, and the button's own last.
    EXPECT_EQ(From(events, asDashboardPlaybackFader).size(), 8u * 8u);
    // The same strips raise a second set under the grid source, so one page change gives 8 strips
    // times 8 events twice.
    EXPECT_EQ(From(events, asDashboardPlaybackFaderGrid).size(), 8u * 8u);
    EXPECT_EQ(events.back().type, attPageUp);
    EXPECT_TRUE(static_cast<bool>(events.back().value));

    // A release raises its event with false and pages nothing.
    const std::vector<CActionManager::SEvent> released = EventsOf([&] { FaderBank().SetDown(dbbUp, false); });
    ASSERT_EQ(released.size(), 1u);
    EXPECT_EQ(released[0].type, attPageUp);
    EXPECT_FALSE(static_cast<bool>(released[0].value));
    EXPECT_EQ(Codes(Reports(), c_fader_bank), std::vector<unsigned>{ncButtonPressedBase});

    // Down from the first page shows the last.
    FaderBank().SetDown(dbbDown, true);
    EXPECT_EQ(FaderBank().GetPage(), 2u);
    FaderBank().SetDown(dbbDown, false);
    // Holding up and pressing down: up steps first, the pair shows page 0.
    FaderBank().SetPage(1);
    FaderBank().SetDown(dbbUp, true);
    EXPECT_EQ(FaderBank().GetPage(), 2u);
    // Up is still held here. A plain step down from page 2 would give page 1, so page 0 shows that
    // the pair is handled as a case of its own.
    FaderBank().SetDown(dbbDown, true);
    EXPECT_EQ(FaderBank().GetPage(), 0u);
    // The options follow the shown page, which is what a later start reads back.
    EXPECT_EQ(m_engine->GetOptions()->GetBank(ptFader), 0u);
}

TEST_F(DashboardBank, UnchangedAndUnknownPressesDoNothing) {
    Banks(ptButton, 2);
    // Button 0 is already up, so releasing it is no change. Numbers 2 and 99 name no bank button,
    // whether pressed or released, and must also read back as neither down nor on.
    for (const auto& press : {std::pair{0u, false}, std::pair{2u, true}, std::pair{99u, false}}) {
        const unsigned button = press.first;
        const std::vector<CActionManager::SEvent> events =
            EventsOf([&] { ButtonBank().SetDown(TDashBankButton(button), press.second); });
        EXPECT_TRUE(events.empty()) << button;
        EXPECT_TRUE(Reports().empty()) << button;
        EXPECT_FALSE(ButtonBank().GetDown(TDashBankButton(button)));
        EXPECT_FALSE(ButtonBank().GetOn(TDashBankButton(button)));
    }
    EXPECT_EQ(ButtonBank().GetPage(), 0u);
}

TEST_F(DashboardBank, RenameModeAsksForTheBankAndEndsThePress) {
    Banks(ptButton, 4);
    ButtonBank().SetPage(3);
    Dashboard().SetOn(dpbRename, true);
    Reports();
    const std::vector<CActionManager::SEvent> events = EventsOf([&] { ButtonBank().SetDown(dbbUp, true); });
    const std::vector<CCmdItem> reports = Reports();
    // The sign tells the two kinds of bank apart and the value is the page + 1, so button page 3
    // gives -4. Without the + 1, page 0 would have no sign to carry.
    EXPECT_EQ(Renames(reports), (std::vector<SBankRename>{{"bank", -4, -1}}));
    EXPECT_FALSE(Dashboard().GetOn(dpbRename));
    // Two button reports and no page report: the press is reported, then its end, while the page
    // stays where it was.
    EXPECT_EQ(Codes(reports, TCmdRecepient::DashboardBankButton),
              (std::vector<unsigned>{ncButtonPressedBase, ncButtonPressedBase}));
    EXPECT_EQ(ButtonBank().GetPage(), 3u);
    // The button already reads as up although no release has arrived, which is why the later
    // release counts as no change.
    EXPECT_FALSE(ButtonBank().GetDown(dbbUp));
    ASSERT_EQ(From(events, asDashboardBankButton).size(), 1u);
    EXPECT_EQ(events.back().type, attPageUp);
    EXPECT_FALSE(static_cast<bool>(events.back().value));
    // The release that follows changes nothing.
    ButtonBank().SetDown(dbbUp, false);
    EXPECT_TRUE(Reports().empty());
    // The fader bank's number is positive.
    FaderBank().SetPage(0);
    // The mode has to be set again because the earlier press used it up.
    Dashboard().SetOn(dpbRename, true);
    Reports();
    FaderBank().SetDown(dbbDown, true);
    EXPECT_EQ(Renames(Reports()), (std::vector<SBankRename>{{"bank", 1, -1}}));
}

TEST_F(DashboardBank, ReleaseModeReleasesTheShownBank) {
    Banks(ptButton, 2);
    ButtonBank().SetPage(1);
    // Playback 9 is strip 1 of page 1, 1 * 8 + 1, so it lies in the shown bank.
    Assigned(PlaybackOf(ptButton, 9), 2);
    PlaybackOf(ptButton, 9).GoForward();
    // Makes sure the playback runs first; otherwise the check after the press would pass without
    // anything being released.
    ASSERT_EQ(PlaybackOf(ptButton, 9).GetState(), psPlaying);
    Dashboard().SetOn(dpbRelease, true);
    ButtonBank().SetDown(dbbUp, true);
    EXPECT_NE(PlaybackOf(ptButton, 9).GetState(), psPlaying);
    EXPECT_FALSE(Dashboard().GetOn(dpbRelease));
    // The press was spent on the release mode, so it does not step the page as well.
    EXPECT_EQ(ButtonBank().GetPage(), 1u);
}

TEST_F(DashboardBank, WithoutAShownBankTheModesStayOnAndNothingIsShown) {
    // The fixture starts with a single button bank, so removing it leaves none to show.
    Playbacks().Remove(Playbacks().GetItem(ptButton, 0));
    ASSERT_EQ(Playbacks().GetCount(ptButton), 0u);
    EXPECT_EQ(ButtonBank().GetShownBank(), nullptr);
    Reports();
    const std::vector<CActionManager::SEvent> events = EventsOf([&] { ButtonBank().SetPage(5); });
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Reports().empty());
    for (unsigned i = 0; i < 8; ++i) {
        EXPECT_EQ(ButtonBank().GetItem(i)->GetPlayback(), nullptr);
    }
    // Must return quietly when there is no bank to release.
    ButtonBank().Release();
    for (TDashProgButton mode : {dpbRename, dpbRelease}) {
        Dashboard().SetOn(mode, true);
        ButtonBank().SetDown(dbbUp, true);
        ButtonBank().SetDown(dbbUp, false);
        // A mode is used up only by a press that finds a bank to act on, so here both remain set
        // for a later press.
        EXPECT_TRUE(Dashboard().GetOn(mode)) << mode;
        EXPECT_TRUE(Renames(Reports()).empty());
    }
}

TEST_F(DashboardBank, RemovedBanksKeepTheShownOneWhereverItMoves) {
    Banks(ptFader, 4);
    FaderBank().SetPage(2);
    CPlaybackBank* shown = FaderBank().GetShownBank();
    Reports();
    // Above it: nothing.
    std::vector<CActionManager::SEvent> events = EventsOf([&] { Playbacks().Remove(Playbacks().GetItem(ptFader, 3)); });
    EXPECT_TRUE(Codes(Reports(), c_fader_bank).empty());
    EXPECT_TRUE(From(events, asDashboardBankFader).empty());
    // Below it: the same bank at its new index.
    events = EventsOf([&] { Playbacks().Remove(Playbacks().GetItem(ptFader, 0)); });
    // Only the page is reported. The bank is still C, so its label has not changed, although its
    // index went from 2 to 1.
    EXPECT_EQ(Codes(Reports(), c_fader_bank), std::vector<unsigned>{ncPage});
    EXPECT_EQ(FaderBank().GetShownBank(), shown);
    EXPECT_EQ(FaderBank().GetPage(), 1u);
    EXPECT_EQ(FaderBank().GetPageNumber(), 1);
    ExpectPageEvents(events, asDashboardBankFader, 1);
    // The shown one: page 0.
    Playbacks().Remove(shown);
    // A and D went earlier, so B is the only bank left once C is removed, and it now sits at index
    // 0.
    EXPECT_EQ(FaderBank().GetPage(), 0u);
    EXPECT_EQ(FaderBank().GetShownBank(), Playbacks().GetItem(ptFader, 0));
    EXPECT_EQ(FaderBank().GetLabel(), "B");
    EXPECT_EQ(FaderBank().GetItem(0)->GetPlayback(), &PlaybackOf(ptFader, 0));
}

TEST_F(DashboardBank, AnUnwiredBankForgetsTheShownBankAsItGoes) {
    ASSERT_NE(FaderBank().GetShownBank(), nullptr);
    FaderBank().ClearManagers();
    // Cut off from its managers, the bank counts no pages. Clearing the playbacks afterwards must
    // still not leave it holding a pointer to a bank that is gone.
    EXPECT_EQ(FaderBank().GetCount(), 0u);
    Playbacks().Clear();
    EXPECT_EQ(FaderBank().GetShownBank(), nullptr);
    EXPECT_EQ(FaderBank().GetPage(), 0u);
}

TEST_F(DashboardBank, ReleaseReleasesEveryPlaybackOfTheShownBank) {
    Banks(ptFader, 2);
    // Page 1 covers playbacks 8 to 15, so 8 and 15 test both ends of the range, and 0 on the other
    // page has to keep playing.
    FaderBank().SetPage(1);
    Assigned(PlaybackOf(ptFader, 8), 1, "One");
    Assigned(PlaybackOf(ptFader, 15), 1, "Two");
    Assigned(PlaybackOf(ptFader, 0), 1, "Three");
    for (unsigned n : {8u, 15u, 0u}) {
        PlaybackOf(ptFader, n).GoForward();
    }
    FaderBank().Release();
    EXPECT_NE(PlaybackOf(ptFader, 8).GetState(), psPlaying);
    EXPECT_NE(PlaybackOf(ptFader, 15).GetState(), psPlaying);
    EXPECT_EQ(PlaybackOf(ptFader, 0).GetState(), psPlaying);
}

TEST_F(DashboardBank, CommandsReachTheBankAndItsStripsAndReplyInOneMacro) {
    Banks(ptButton, 2);
    ButtonBank().SetPage(1);
    // Strip 2 on page 1 is playback 10, 1 * 8 + 2. The strip rows below use index 2 to reach it.
    Assigned(PlaybackOf(ptButton, 10), 2);
    PlaybackOf(ptButton, 10).SetSpeed(0.25f);
    // Each row expects exactly one macro or none, so whatever the setup queued has to be drained
    // first.
    Reports();
    struct Row {
        TCmdRecepient recipient;
        TCmdCommand command;
        int index;
        CArg first;
        CArg second;
        // Which argument of the one reply holds the answer; 0 for none.
        unsigned answer;
        CArg expected;
    };
    const TCmdRecepient bank = TCmdRecepient::DashboardBankButton;
    const TCmdRecepient strip = TCmdRecepient::DashboardPlaybackButton;
    // Getters that take a button or level number answer in the second argument, the others in the
    // first. Level 1 reads the speed of 0.25, and unknown numbers such as level 4 or button 9
    // still get a reply, with 0 or false. Strip index 8 lies past the last strip, 7, and gets
    // none; neither do SetLabel on a bank and Clear on a strip.
    const Row rows[] = {
        {bank, TCmdCommand::GetLabel, -1, CArg(), CArg(), 1, CArg(std::string("B"))},
        {bank, TCmdCommand::ccGetPage, -1, CArg(), CArg(), 1, CArg(1u)},
        {bank, TCmdCommand::ccGetOn, -1, CArg(0u), CArg(), 2, CArg(false)},
        {bank, TCmdCommand::ccGetDown, -1, CArg(7u), CArg(), 2, CArg(false)},
        {bank, TCmdCommand::SetLabel, -1, CArg(std::string("X")), CArg(), 0, CArg()},
        {strip, TCmdCommand::GetLabel, 2, CArg(), CArg(), 1, CArg(std::string("Song"))},
        {strip, TCmdCommand::GetState, 2, CArg(), CArg(), 1, CArg(unsigned(psStopped))},
        {strip, TCmdCommand::GetLevel, 2, CArg(1u), CArg(), 2, CArg(0.25f)},
        {strip, TCmdCommand::GetLevel, 2, CArg(4u), CArg(), 2, CArg(0.0f)},
        {strip, TCmdCommand::ccGetOn, 2, CArg(1u), CArg(), 2, CArg(false)},
        {strip, TCmdCommand::ccGetDown, 2, CArg(9u), CArg(), 2, CArg(false)},
        {strip, TCmdCommand::GetLabel, 8, CArg(), CArg(), 0, CArg()},
        {strip, TCmdCommand::Clear, 2, CArg(), CArg(), 0, CArg()},
    };
    for (const Row& row : rows) {
        // All rows share the checks below, so the trace adds the command number to a failure
        // message.
        SCOPED_TRACE(static_cast<unsigned>(row.command));
        CCmdItem item(row.recipient, row.command);
        item.SetIndex(row.index);
        item.SetArgument1(row.first);
        item.SetArgument2(row.second);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
        m_engine->GetCommands();
        std::vector<CCmdMacro> macros;
        m_engine->DrainToGui([&](const CCmdMacro& sent) { macros.push_back(sent); });
        if (row.answer == 0) {
            EXPECT_TRUE(macros.empty());
            continue;
        }
        // Ends the whole test on failure, since the next lines index into the macro and its items.
        ASSERT_EQ(macros.size(), 1u);
        ASSERT_EQ(macros[0].GetCount(), 1u);
        const CCmdItem& reply = macros[0].GetItem(0);
        EXPECT_EQ(reply.GetRecepient(), row.recipient);
        EXPECT_EQ(reply.GetIndex(), row.index);
        EXPECT_TRUE((row.answer == 1 ? reply.GetArgument1() : reply.GetArgument2()) == row.expected);
    }
    // Presses and levels travel the same way.
    for (const auto& [recipient, command, first, second] :
         {std::tuple{strip, TCmdCommand::SetLevel, CArg(1u), CArg(-0.5f)},
          std::tuple{strip, TCmdCommand::ccSetDown, CArg(0u), CArg(true)},
          std::tuple{bank, TCmdCommand::ccSetDown, CArg(0u), CArg(true)}}) {
        CCmdItem item(recipient, command);
        // The two strip commands come before the bank press, and that order matters: the press
        // steps from page 1 to page 0, after which strip 2 would stand for playback 2 instead of
        // 10.
        item.SetIndex(recipient == strip ? 2 : -1);
        item.SetArgument1(first);
        item.SetArgument2(second);
        CCmdMacro macro;
        macro.Add(item);
        m_engine->Receive(macro);
    }
    m_engine->GetCommands();
    EXPECT_FLOAT_EQ(PlaybackOf(ptButton, 10).GetSpeed(), -0.5f);
    // The strip's button is still down after the page under it has changed.
    EXPECT_TRUE(ButtonBank().GetItem(2)->GetDown(dpbPrimair));
    EXPECT_EQ(ButtonBank().GetPage(), 0u);
}

// The engine starts with the options of the test's own home.
class DashboardBankStart : public CAppEnvironment {
protected:
    void TearDown() override {
        // The engine goes before the environment it was started in is taken down.
        m_engine.reset();
        CAppEnvironment::TearDown();
    }
    static std::filesystem::path OptionsFile() { return CApp::GetPathApplicationData() / "options.xml"; }
    // Loads a playback document holding only button banks, labelled by index: 2 gives L0 and L1.
    static void Load(CPlaybackManager& manager, unsigned buttons) {
        std::string text = "<playbacks><buttons>";
        for (unsigned i = 0; i < buttons; ++i) {
            text += "<bank label=\"L" + std::to_string(i) + "\"/>";
        }
        text += "</buttons></playbacks>";
        TiXmlDocument document;
        document.Parse(text.c_str());
        manager.Load(document.RootElement());
    }

    // Built by each test itself, not in a SetUp, because the options file has to be written before
    // the engine starts.
    std::unique_ptr<CTestEngine> m_engine;
};

TEST_F(DashboardBankStart, TheRememberedPageShowsAfterTheFirstLoadOnly) {
    std::filesystem::create_directories(CApp::GetPathApplicationData());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the engine is created. The directory must exist already, as a stream does not create
    // it.
    std::ofstream(OptionsFile(), std::ios::binary) << "<orvel><options><bank_button>3</bank_button></options></orvel>";
    m_engine = std::make_unique<CTestEngine>();
    CDashboardBank& bank = *m_engine->GetDashboardBankButton();
    ASSERT_EQ(m_engine->GetOptions()->GetBank(ptButton), 3u);
    EXPECT_EQ(bank.GetShownBank(), nullptr);
    // With no bank shown, the page number is -1, which keeps it apart from page 0.
    EXPECT_EQ(bank.GetPageNumber(), -1);
    Load(*m_engine->GetPlaybackManager(), 4);
    EXPECT_EQ(bank.GetPage(), 3u);
    EXPECT_EQ(bank.GetLabel(), "L3");
    // The remembered page survived the time without banks and was not overwritten by 0 before the
    // load could use it.
    EXPECT_EQ(m_engine->GetOptions()->GetBank(ptButton), 3u);
    Load(*m_engine->GetPlaybackManager(), 4);
    // The remembered page serves once. A second load starts at page 0, and the options now follow
    // it.
    EXPECT_EQ(bank.GetPage(), 0u);
    EXPECT_EQ(m_engine->GetOptions()->GetBank(ptButton), 0u);
}

TEST_F(DashboardBankStart, ARememberedPageBeyondTheBanksWrapsToTheFirst) {
    std::filesystem::create_directories(CApp::GetPathApplicationData());
    std::ofstream(OptionsFile(), std::ios::binary) << "<orvel><options><bank_button>9</bank_button></options></orvel>";
    m_engine = std::make_unique<CTestEngine>();
    Load(*m_engine->GetPlaybackManager(), 2);
    // Page 9 of 2 banks goes to the first page and not to a remainder: 9 % 2 would be 1.
    EXPECT_EQ(m_engine->GetDashboardBankButton()->GetPage(), 0u);
    EXPECT_NE(m_engine->GetDashboardBankButton()->GetShownBank(), nullptr);
}

} // namespace
