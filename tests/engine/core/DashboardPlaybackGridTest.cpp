/*
 * Tests the two grids that give direct access to playbacks, one for button playbacks and one for
 * fader playbacks. A grid button maps to a bank and a position in it, and what a press does
 * depends on the dashboard mode that is on: plain stepping, Edit, Record, Load, Release, Knockout
 * or Dump. The tests set a mode, press, and then look at the playback, the mode itself and the
 * reports. Load, and Record on a playback with a cuelist, take two presses, the first of which
 * asks. Taking the reports empties them, so the order of those calls matters.
 */
#include "engine/dashboard/DashboardPlaybackButtonGrid.h"
#include "engine/dashboard/DashboardPlaybackFaderGrid.h"

#include "engine/core/DashboardBankTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds full presses on either grid and clock cycles to the bank fixture. A press runs no cycles
// between down and up, so it counts as a short one.
class DashboardPlaybackGrid : public DashboardBankTest {
protected:
    void PressButton(unsigned button) {
        ButtonGrid().SetDown(TDashPlaybackButtonGrid(button), true);
        ButtonGrid().SetDown(TDashPlaybackButtonGrid(button), false);
    }
    void PressFader(unsigned button) {
        FaderGrid().SetDown(TDashPlaybackFaderGrid(button), true);
        FaderGrid().SetDown(TDashPlaybackFaderGrid(button), false);
    }
    // Cycles as the engine runs the grids.
    void Cycles(unsigned count) {
        // Holds are timed by the grid's clock, so a hold passes only as these cycles run: 40 of
        // them make one second.
        for (unsigned i = 0; i < count; ++i) {
            ButtonGrid().OnClock(0.025f);
            FaderGrid().OnClock(0.025f);
        }
    }
};

TEST_F(DashboardPlaybackGrid, ButtonsStandForBankAndPosition) {
    // Button 13 is position 5 of bank 1, as 13 = 1 * 8 + 5. That bank does not exist yet, so there
    // is no playback.
    EXPECT_EQ(ButtonGrid().GetPlayback(TDashPlaybackButtonGrid(13)), nullptr);
    // Without the bank: the down state is reported, nothing more happens.
    Dashboard().SetOn(dpbEdit, true);
    Reports();
    const std::vector<CActionManager::SEvent> events = EventsOf([&] { PressButton(13); });
    const std::vector<CCmdItem> reports = Reports();
    // The down and the up flank report the same code, base plus button. The total of 2 further
    // down shows that no other recipient was told anything.
    EXPECT_EQ(Codes(reports, TCmdRecepient::DashboardPlaybackButtonGrid),
              (std::vector<unsigned>{ncButtonPressedBase + 13, ncButtonPressedBase + 13}));
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_TRUE(events.empty());
    // A press that finds no playback does not use up the mode.
    EXPECT_TRUE(Dashboard().GetOn(dpbEdit));

    // With a second bank, the same button 13 now leads to a playback.
    Banks(ptButton, 2);
    EXPECT_EQ(ButtonGrid().GetPlayback(TDashPlaybackButtonGrid(13)), Playbacks().GetItem(ptButton, 1)->GetItem(5));
    EXPECT_EQ(FaderGrid().GetPlayback(TDashPlaybackFaderGrid(2)), Playbacks().GetItem(ptFader, 0)->GetItem(2));
    EXPECT_EQ(FaderGrid().GetPlayback(TDashPlaybackFaderGrid(72)), nullptr);
    // Edit selects the playback and opens the playback window.
    PressButton(13);
    EXPECT_EQ(SelectedPlayback(), &PlaybackOf(ptButton, 13));
    EXPECT_EQ(Display().GetWindow(), ddwPlayback);
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));
}

TEST_F(DashboardPlaybackGrid, AShortPressStepsOnTheReleaseAndAHoldReleases) {
    CPlayback& playback = PlaybackOf(ptFader, 4);
    Assigned(playback, 3);
    // The down flank alone must not step, since the grid cannot know yet whether this becomes a
    // hold.
    FaderGrid().SetDown(TDashPlaybackFaderGrid(4), true);
    EXPECT_NE(playback.GetState(), psPlaying);
    FaderGrid().SetDown(TDashPlaybackFaderGrid(4), false);
    EXPECT_EQ(playback.GetState(), psPlaying);
    PressFader(4);
    // The second press has moved the playback on. With Shift the next press goes one step back,
    // which the test writes as new index + 1 = old index.
    const unsigned step = playback.GetStepIndex();
    Dashboard().SetOn(dpbShift, true);
    PressFader(4);
    EXPECT_EQ(playback.GetStepIndex() + 1, step);
    Dashboard().SetOn(dpbShift, false);

    // A hold of a second releases once; its release does not step.
    FaderGrid().SetDown(TDashPlaybackFaderGrid(4), true);
    // 40 * 0.025 s = 1 s is still too short; the release comes with the 41st cycle.
    Cycles(40);
    EXPECT_EQ(playback.GetState(), psPlaying);
    Cycles(1);
    EXPECT_NE(playback.GetState(), psPlaying);
    // Lets the release run out, so that the playback is stopped and any later step would show as
    // playing.
    Run();
    ASSERT_EQ(playback.GetState(), psStopped);
    // Held on and let go, it does not step.
    Cycles(60);
    // The hold has used up this press, so the up flank does nothing, even after 60 more cycles.
    FaderGrid().SetDown(TDashPlaybackFaderGrid(4), false);
    EXPECT_EQ(playback.GetState(), psStopped);
    // The next press steps again.
    PressFader(4);
    EXPECT_EQ(playback.GetState(), psPlaying);
}

TEST_F(DashboardPlaybackGrid, RecordAsksThenAppendsOrRecordsANewCuelist) {
    CPlayback& playback = PlaybackOf(ptButton, 1);
    CCuelist* list = Assigned(playback, 1);
    // Recording needs something in the programmer.
    ProgrammerValue();
    Dashboard().SetOn(dpbRecord, true);
    // The playback has a cuelist, so the first press just selects it and opens the record query.
    PressButton(1);
    std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(SelectedPlayback(), &playback);
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryRecord), std::vector<bool>{true});
    // The second press on the same button confirms: the cue is appended, 1 + 1 = 2, the query
    // closes and Record goes off.
    PressButton(1);
    reports = Reports();
    EXPECT_EQ(list->GetCountCue(), 2u);
    EXPECT_EQ(SuccessBeeps(reports), 1u);
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryRecord), std::vector<bool>{false});
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));

    // Without a cuelist: the programmer's values make one, with one beep;
    // an empty programmer records nothing and leaves Record on.
    Programmer().Clear();
    Dashboard().SetOn(dpbRecord, true);
    Reports();
    // There is no cuelist to append to, so no question is asked and one press is the whole
    // attempt. The empty programmer makes it fail without a beep.
    PressButton(2);
    EXPECT_EQ(PlaybackOf(ptButton, 2).GetCuelist(), nullptr);
    EXPECT_EQ(SuccessBeeps(Reports()), 0u);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    ProgrammerValue();
    PressButton(2);
    EXPECT_NE(PlaybackOf(ptButton, 2).GetCuelist(), nullptr);
    EXPECT_EQ(SuccessBeeps(Reports()), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));

    // In the cuelist manager window: the selected cuelist, else nothing.
    m_engine->GetSelectionCuelist()->Clear();
    // This window changes the meaning of Record: the press assigns the selected cuelist instead of
    // recording the programmer.
    Display().AddWindow(ddwCuelistManager);
    Dashboard().SetOn(dpbRecord, true);
    PressButton(3);
    EXPECT_EQ(PlaybackOf(ptButton, 3).GetCuelist(), nullptr);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    m_engine->GetSelectionCuelist()->Set(list);
    PressButton(3);
    // The playback gets the very same cuelist object that button 1 uses, not a copy.
    EXPECT_EQ(PlaybackOf(ptButton, 3).GetCuelist(), list);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
}

TEST_F(DashboardPlaybackGrid, LoadAsksThenLoadsTheCurrentOrFirstCue) {
    CPlayback& playback = PlaybackOf(ptFader, 6);
    Assigned(playback, 3);
    Dashboard().SetOn(dpbLoad, true);
    // The record query is opened on purpose: asking for Load has to close it, so that one question
    // is open at a time.
    FixtureGrid().SetQueryRecord(true);
    PressFader(6);
    EXPECT_FALSE(FixtureGrid().GetQueryRecord());
    EXPECT_TRUE(FixtureGrid().GetQueryLoad());
    EXPECT_EQ(SelectedPlayback(), &playback);
    // The first press loads nothing yet.
    EXPECT_TRUE(Programmer().Empty());
    PressFader(6);
    // The playback has not run, so the first cue is loaded, with the wash at 0.1.
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.1f);
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    // The current cue once the cuelist runs.
    Programmer().Clear();
    // Two steps forward make the second cue current, the one with the wash at 0.2. The programmer
    // was cleared before, so the value can only come from this load.
    playback.GoForward();
    playback.GoForward();
    Dashboard().SetOn(dpbLoad, true);
    PressFader(6);
    PressFader(6);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.2f);
    // Without a cuelist the mode stays on and nothing is asked.
    Dashboard().SetOn(dpbLoad, true);
    // Playback 7 has no cuelist. The press fails without using up the mode.
    PressFader(7);
    EXPECT_TRUE(Dashboard().GetOn(dpbLoad));
    EXPECT_FALSE(FixtureGrid().GetQueryLoad());
}

TEST_F(DashboardPlaybackGrid, ReleaseKnockoutAndDumpModes) {
    CPlayback& playback = PlaybackOf(ptFader, 2);
    CCuelist* list = Assigned(playback, 2);
    playback.GoForward();
    // Release and Knockout act on a single press, without a question, and go off once done.
    Dashboard().SetOn(dpbRelease, true);
    PressFader(2);
    EXPECT_NE(playback.GetState(), psPlaying);
    EXPECT_FALSE(Dashboard().GetOn(dpbRelease));
    Dashboard().SetOn(dpbKnockout, true);
    PressFader(2);
    // One press removes one cue: 2 - 1 = 1.
    EXPECT_EQ(list->GetCountCue(), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));
    Dashboard().SetOn(dpbDump, true);
    PressFader(2);
    // The typed text counts from 1 while the grid counts from 0, so fader 2 becomes "PF3 ".
    EXPECT_EQ(Typed().substr(Typed().size() - 4), "PF3 ");
    EXPECT_TRUE(Dashboard().GetOn(dpbDump));
    EXPECT_EQ(SelectedPlayback(), &playback);
    // Dump is still on from the press before, so several playbacks can be typed in a row, from
    // both grids.
    PressButton(7);
    EXPECT_EQ(Typed().substr(Typed().size() - 4), "PB8 ");
}

TEST_F(DashboardPlaybackGrid, CommandsAnswerPerButtonAndIgnoreTheRest) {
    Assigned(PlaybackOf(ptButton, 0), 2);
    // Queries are answered even for a button without a cuelist and for fader 72, which is outside
    // the grid. Setting fader 72 sends nothing back, not even the down report that an empty button
    // in range gives. A command the grid does not take stays without an answer.
    const struct {
        TCmdRecepient recipient;
        TCmdCommand command;
        CArg first;
        CArg second;
        bool answered;
        CArg expected;
    } rows[] = {
        {TCmdRecepient::DashboardPlaybackButtonGrid, TCmdCommand::GetLabel, CArg(3u), CArg(), true,
         CArg(std::string())},
        {TCmdRecepient::DashboardPlaybackButtonGrid, TCmdCommand::GetActive, CArg(3u), CArg(), true, CArg(false)},
        {TCmdRecepient::DashboardPlaybackFaderGrid, TCmdCommand::ccGetOn, CArg(71u), CArg(), true, CArg(false)},
        {TCmdRecepient::DashboardPlaybackFaderGrid, TCmdCommand::ccGetDown, CArg(72u), CArg(), true, CArg(false)},
        {TCmdRecepient::DashboardPlaybackFaderGrid, TCmdCommand::ccSetDown, CArg(72u), CArg(true), false, CArg()},
        {TCmdRecepient::DashboardPlaybackButtonGrid, TCmdCommand::ccGetPage, CArg(), CArg(), false, CArg()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(static_cast<unsigned>(row.command));
        const std::vector<CCmdMacro> macros =
            RouteDashboardCommand(*m_engine, row.recipient, row.command, row.first, row.second);
        if (!row.answered) {
            EXPECT_TRUE(macros.empty());
            continue;
        }
        ASSERT_EQ(macros.size(), 1u);
        ASSERT_EQ(macros[0].GetCount(), 1u);
        // The value of an answer is in the second argument.
        EXPECT_TRUE(macros[0].GetItem(0).GetArgument2() == row.expected);
    }
    // A press through the engine steps the playback.
    RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardPlaybackButtonGrid, TCmdCommand::ccSetDown, CArg(0u),
                          CArg(true));
    // Asked between the down and the up flank, so the grid has to answer true.
    const std::vector<CCmdMacro> macros =
        RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardPlaybackButtonGrid, TCmdCommand::ccGetDown, CArg(0u));
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_TRUE(static_cast<bool>(macros[0].GetItem(0).GetArgument2()));
    RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardPlaybackButtonGrid, TCmdCommand::ccSetDown, CArg(0u),
                          CArg(false));
    // As with direct calls, the step comes with the up flank.
    EXPECT_EQ(PlaybackOf(ptButton, 0).GetState(), psPlaying);
}

TEST_F(DashboardPlaybackGrid, StatesNothingSetsStillReportTheirChanges) {
    Reports();
    ButtonGrid().SetOn(TDashPlaybackButtonGrid(5), true);
    // Setting the same state again is no change, so the two calls make one report.
    ButtonGrid().SetOn(TDashPlaybackButtonGrid(5), true);
    ButtonGrid().SetActive(TDashPlaybackButtonGrid(6), true);
    ButtonGrid().SetLabel(TDashPlaybackButtonGrid(7), "Seven");
    ButtonGrid().ToggleOn(TDashPlaybackButtonGrid(5));
    // Button 90 is outside the grid: its label is dropped without a report and reads back empty.
    ButtonGrid().SetLabel(TDashPlaybackButtonGrid(90), "None");
    // Each code is a base plus the button. ncButtonOnBase + 5 appears twice, once for turning on
    // and once for the toggle that turned it off.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::DashboardPlaybackButtonGrid),
              (std::vector<unsigned>{ncButtonOnBase + 5, ncGridActiveBase + 6, ncLabel + 7, ncButtonOnBase + 5}));
    EXPECT_EQ(ButtonGrid().GetLabel(TDashPlaybackButtonGrid(7)), "Seven");
    EXPECT_EQ(ButtonGrid().GetLabel(TDashPlaybackButtonGrid(90)), "");
    EXPECT_FALSE(ButtonGrid().GetOn(TDashPlaybackButtonGrid(5)));
}

} // namespace
