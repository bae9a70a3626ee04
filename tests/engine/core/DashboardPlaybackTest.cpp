/*
 * Drives the playback strips of the dashboard's fader and button banks with presses, levels and
 * clock cycles, and checks what reaches the playback behind each strip. Two outputs are watched
 * along the way: the reports for the GUI, which Reports() drains, and the action events that
 * EventsOf() collects around a call. Because reports pile up until they are drained, many tests
 * call Reports() just before the step they want to look at. Dashboard modes such as Release or
 * Record are shared state, set before a press and usually ended by it. The last test needs no
 * engine and checks plain state tables.
 */
#include "engine/dashboard/DashboardPlayback.h"

#include "engine/core/DashboardBankTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Reports of the fader bank's strips are looked up under this recipient. Strips of the button bank
// report under DashboardPlaybackButton instead, so tests on that bank name it themselves.
constexpr TCmdRecepient c_strip_fader = TCmdRecepient::DashboardPlaybackFader;

// A strip is a position in its bank and not a fixed playback: after a page change the same strip
// stands for another one. With eight strips to a page, strip 0 on page 1 drives playback 8.
class DashboardStrip : public DashboardBankTest {
protected:
    // The result of GetItem is dereferenced unchecked, so the index must be a position that exists
    // in the bank, not the number of a playback.
    CDashboardPlayback& Strip(TPlaybackType type, unsigned index) { return *Bank(type).GetItem(index); }
    // Down and up follow each other with no clock cycle between, so this counts as a short press
    // and cannot run into the hold handling.
    static void Press(CDashboardPlayback& strip, TDashPlaybackButton button) {
        strip.SetDown(button, true);
        strip.SetDown(button, false);
    }
    // Cycles of the bank's clock.
    void Hold(TPlaybackType type, unsigned cycles) {
        // A cycle lasts 0.025 s, so 40 cycles make one second. The strips have no timer of their
        // own here: a button counts as held only through these calls.
        for (unsigned i = 0; i < cycles; ++i) {
            Bank(type).OnClock(0.025f);
        }
    }
};

TEST_F(DashboardStrip, UpdateCopiesThePlaybackAndReportsOnlyChanges) {
    CPlayback& playback = PlaybackOf(ptFader, 2);
    CDashboardPlayback& strip = Strip(ptFader, 2);
    EventsOf([] {});
    // The playback gets a cuelist of three cues. Its label and cue count must show on the strip
    // without the test calling Update itself.
    const std::vector<CActionManager::SEvent> events = EventsOf([&] { Assigned(playback, 3); });
    // Assigned drained the reports: look at the state instead.
    EXPECT_EQ(strip.GetLabel(), "Song");
    EXPECT_EQ(strip.GetCueCount(), 3u);
    EXPECT_EQ(strip.GetState(), playback.GetState());
    std::vector<CActionManager::SEvent> states;
    // Assigning raises several kinds of events. Only the state events of the fader source are
    // kept, and there must be exactly one, with the strip's position 2 as trigger value and the
    // new state as value.
    for (const CActionManager::SEvent& event : From(events, asDashboardPlaybackFader)) {
        if (event.type == attState) {
            states.push_back(event);
        }
    }
    ASSERT_EQ(states.size(), 1u);
    EXPECT_EQ(static_cast<unsigned>(states[0].trigger_value), 2u);
    EXPECT_EQ(static_cast<unsigned>(states[0].value), static_cast<unsigned>(playback.GetState()));

    playback.GoForward();
    std::vector<CCmdItem> reports = Reports();
    // Going forward changes the state and the cue number. Only the state shows up as a number
    // code; the cue number travels as its own ccGetNumber report, and the unchanged label is not
    // sent again.
    EXPECT_EQ(Codes(reports, c_strip_fader, 2), std::vector<unsigned>{ncState});
    EXPECT_EQ(strip.GetState(), psPlaying);
    ASSERT_EQ(Items(reports, c_strip_fader, TCmdCommand::ccGetNumber).size(), 1u);
    EXPECT_TRUE(static_cast<CCueNumber>(Items(reports, c_strip_fader, TCmdCommand::ccGetNumber)[0].GetArgument1()) ==
                playback.GetCueNumber());
    EXPECT_EQ(strip.GetCueIndex(), playback.GetStepIndex());
    EXPECT_TRUE(Items(reports, c_strip_fader, TCmdCommand::GetLabel).empty());

    // A level of the playback comes back to it unchanged and is raised.
    const std::vector<CActionManager::SEvent> speed = EventsOf([&] { playback.SetSpeed(0.25f); });
    // The speed was set on the playback and not on the strip, yet exactly one code and one event
    // come out. A second one would mean that the strip writes the level back and reports it twice.
    EXPECT_EQ(Codes(Reports(), c_strip_fader, 2),
              std::vector<unsigned>{ncMasterBase + static_cast<unsigned>(dplSpeed)});
    EXPECT_FLOAT_EQ(strip.GetLevel(dplSpeed), 0.25f);
    ASSERT_EQ(From(speed, asDashboardPlaybackFader).size(), 1u);
    EXPECT_EQ(From(speed, asDashboardPlaybackFader)[0].type, attLevelSecundair);

    // Nothing changed: nothing reported.
    strip.Update();
    EXPECT_TRUE(Reports().empty());
}

// The rows run in order on one strip, each starting from the level the row before left. Reordering
// them changes which ones report: intensity 1.0 is silent only because 1.7 was clamped to 1.0 just
// before.
TEST_F(DashboardStrip, LevelsAreClampedStoredAndApplied) {
    CPlayback& playback = PlaybackOf(ptButton, 1);
    CDashboardPlayback& strip = Strip(ptButton, 1);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Infinities are clamped to the ends of the range, so the FX rate goes to 1.0 and then to
    // -1.0. Not a number has no nearest end and keeps the stored level: speed stays -0.5 and
    // attack stays 0.3, without a report or an event.
    const struct {
        TDashPlaybackLevel level;
        float value;
        float stored;
        bool reported;
    } rows[] = {
        {dplIntensity, 0.5f, 0.5f, true}, {dplIntensity, 1.7f, 1.0f, true}, {dplIntensity, 1.0f, 1.0f, false},
        {dplSpeed, -0.5f, -0.5f, true},   {dplSpeed, nan, -0.5f, false},    {dplFxRate, inf, 1.0f, true},
        {dplFxRate, -inf, -1.0f, true},   {dplAttack, 0.3f, 0.3f, true},    {dplAttack, nan, 0.3f, false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.level << " " << row.value);
        const std::vector<CActionManager::SEvent> events = EventsOf([&] { strip.SetLevel(row.level, row.value); });
        // Draining inside the loop keeps the rows apart. Otherwise the codes of a reporting row
        // would still be there for a silent one.
        const std::vector<unsigned> codes = Codes(Reports(), TCmdRecepient::DashboardPlaybackButton, 1);
        EXPECT_FLOAT_EQ(strip.GetLevel(row.level), row.stored);
        EXPECT_EQ(codes.empty(), !row.reported);
        EXPECT_EQ(From(events, asDashboardPlaybackButton).empty(), !row.reported);
    }
    // The playback holds the last accepted value of each level, so the refused ones did not slip
    // past the strip.
    EXPECT_FLOAT_EQ(playback.GetIntensity(), 1.0f);
    EXPECT_FLOAT_EQ(playback.GetSpeed(), -0.5f);
    EXPECT_FLOAT_EQ(playback.GetFxRate(), -1.0f);
    EXPECT_FLOAT_EQ(playback.GetAttack(), 0.3f);
    // Levels that do not exist.
    strip.SetLevel(TDashPlaybackLevel(4), 0.5f);
    EXPECT_TRUE(Reports().empty());
    EXPECT_EQ(strip.GetLevel(TDashPlaybackLevel(4)), 0.0f);
}

// Intensity pickup keeps a playback from jumping when the fader stands elsewhere. Values far from
// the current level are ignored until one comes close; from then on the strip follows every valid
// value, however large the step.
TEST_F(DashboardStrip, PickupTakesTheFaderOnlyOnceItCaughtUp) {
    Banks(ptFader, 2);
    CDashboardPlayback& strip = Strip(ptFader, 0);
    strip.SetLevel(dplIntensity, 0.8f);
    // The level is 0.8 and the fader is at 0.3, so it is 0.5 away: the level stays and not even an
    // event is raised.
    std::vector<CActionManager::SEvent> events = EventsOf([&] { strip.SetIntensityPickup(0.3f); });
    EXPECT_FLOAT_EQ(strip.GetLevel(dplIntensity), 0.8f);
    EXPECT_TRUE(events.empty());
    // 0.76 is within 0.04 of 0.8 and takes over. The pickup event comes first, ahead of the events
    // for the new level.
    events = EventsOf([&] { strip.SetIntensityPickup(0.76f); });
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events[0].type, attPickup);
    EXPECT_TRUE(static_cast<bool>(events[0].value));
    EXPECT_FLOAT_EQ(strip.GetLevel(dplIntensity), 0.76f);
    EXPECT_FLOAT_EQ(PlaybackOf(ptFader, 0).GetIntensity(), 0.76f);
    // Once picked up, the jump from 0.76 to 0.2 is followed at once. Not a number is dropped, and
    // the 0.2 stays.
    strip.SetIntensityPickup(0.2f);
    strip.SetIntensityPickup(std::numeric_limits<float>::quiet_NaN());
    EXPECT_FLOAT_EQ(strip.GetLevel(dplIntensity), 0.2f);
    // Another playback must be caught up with again.
    events = EventsOf([&] { FaderBank().SetPage(1); });
    EXPECT_FALSE(strip.GetPickup());
    EXPECT_EQ(From(events, asDashboardPlaybackFader).back().type, attPickup);
    // Strip 0 now stands for playback 8, whose intensity is 0.0. A fader at 0.9 is far from that,
    // so neither strip nor playback moves.
    strip.SetIntensityPickup(0.9f);
    EXPECT_FLOAT_EQ(PlaybackOf(ptFader, 8).GetIntensity(), 0.0f);
    EXPECT_FLOAT_EQ(strip.GetLevel(dplIntensity), 0.0f);
}

// The Go button acts on its release because the strip cannot know at the press whether it will be
// held. A hold releases the playback instead, and the button's release must then do nothing.
TEST_F(DashboardStrip, AHeldGoButtonReleasesAndItsReleaseDoesNotStep) {
    CPlayback& playback = PlaybackOf(ptFader, 0);
    CDashboardPlayback& strip = Strip(ptFader, 0);
    Assigned(playback, 3);
    playback.GoForward();
    const unsigned step = playback.GetStepIndex();
    strip.SetDown(dpbSecundair, true);
    // 40 cycles of 0.025 s make one second and leave the playback running; the 41st starts the
    // release.
    Hold(ptFader, 40);
    EXPECT_EQ(playback.GetState(), psPlaying);
    Hold(ptFader, 1);
    EXPECT_NE(playback.GetState(), psPlaying);
    // The release takes time to finish. The test needs the playback fully stopped here, or a
    // forward step caused by letting the button go would not stand out.
    Run();
    ASSERT_EQ(playback.GetState(), psStopped);
    strip.SetDown(dpbSecundair, false);
    EXPECT_EQ(playback.GetState(), psStopped);
    // The step index may fall back while the playback releases, but it must not lie beyond the
    // step it had before the hold.
    EXPECT_LE(playback.GetStepIndex(), step);
    // A short press goes forward on the release.
    strip.SetDown(dpbSecundair, true);
    // Ten cycles are 0.25 s, well short of the hold time. The playback is still not playing, which
    // shows that the press alone did nothing.
    Hold(ptFader, 10);
    EXPECT_NE(playback.GetState(), psPlaying);
    strip.SetDown(dpbSecundair, false);
    EXPECT_EQ(playback.GetState(), psPlaying);
    // A held Flash button is no Go button: nothing.
    strip.SetDown(dpbPrimair, true);
    // 50 cycles are 1.25 s, longer than the hold that released the playback above.
    Hold(ptFader, 50);
    EXPECT_EQ(playback.GetState(), psPlaying);
    strip.SetDown(dpbPrimair, false);
}

// Shift is a state of the programmer dashboard and not of the strip, so the strip has to ask for
// it at each press. The primary button flashes without it and solos with it, one in place of the
// other.
TEST_F(DashboardStrip, ShiftReachesEveryPlaybackButtonCall) {
    CPlayback& playback = PlaybackOf(ptButton, 0);
    CDashboardPlayback& strip = Strip(ptButton, 0);
    Assigned(playback, 3);
    strip.SetDown(dpbPrimair, true);
    EXPECT_TRUE(playback.GetFlash());
    EXPECT_FALSE(playback.GetSolo());
    strip.SetDown(dpbPrimair, false);
    EXPECT_FALSE(playback.GetFlash());
    Dashboard().SetOn(dpbShift, true);
    strip.SetDown(dpbPrimair, true);
    EXPECT_TRUE(playback.GetSolo());
    EXPECT_FALSE(playback.GetFlash());
    strip.SetDown(dpbPrimair, false);
    // Go+ with Shift steps back.
    playback.GoForward();
    // These direct calls go forward although Shift is still on; only presses on the strip are
    // turned round by it.
    playback.GoForward();
    const unsigned step = playback.GetStepIndex();
    Press(strip, dpbSecundair);
    // The one is added on the left because the step is unsigned: subtracting from a step of 0
    // would wrap to a huge number.
    EXPECT_EQ(playback.GetStepIndex() + 1, step);
}

// Each mode gives the next press another meaning and ends once that press has done its work, so it
// has to be turned on again for every part of this test.
TEST_F(DashboardStrip, ReleaseKnockoutAndEditModes) {
    CPlayback& playback = PlaybackOf(ptFader, 3);
    CDashboardPlayback& strip = Strip(ptFader, 3);
    CCuelist* list = Assigned(playback, 2);
    playback.GoForward();
    Dashboard().SetOn(dpbRelease, true);
    // The tertiary button follows the release path in this mode.
    Press(strip, dpbTertiair);
    EXPECT_NE(playback.GetState(), psPlaying);
    EXPECT_FALSE(Dashboard().GetOn(dpbRelease));

    Dashboard().SetOn(dpbKnockout, true);
    // The press deletes one of the two cues instead of going forward.
    Press(strip, dpbSecundair);
    EXPECT_EQ(list->GetCountCue(), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));

    Dashboard().SetOn(dpbEdit, true);
    // Drained so that the check after the press sees only what the press itself sent. Edit acts
    // when the button is let go, and no window change may come before that.
    Reports();
    strip.SetDown(dpbTertiair, true);
    EXPECT_TRUE(Items(Reports(), TCmdRecepient::DashboardDisplay, TCmdCommand::ccGetWindow).empty());
    strip.SetDown(dpbTertiair, false);
    const std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(SelectedPlayback(), &playback);
    EXPECT_EQ(Display().GetPlaybackSelectionType(), ptFader);
    EXPECT_EQ(Display().GetPlaybackSelectionIndex(), 3u);
    EXPECT_EQ(Display().GetWindow(), ddwPlayback);
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));
    EXPECT_EQ(Items(reports, TCmdRecepient::SelectionPlayback, TCmdCommand::GetCount).size(), 1u);
}

// With two pages of eight, strips 4 and 5 on page 1 stand for playbacks 12 and 13. What Record
// does depends on the open window, then on whether the playback has a cuelist, then on whether the
// programmer holds values.
TEST_F(DashboardStrip, RecordAssignsRecordsOrAsks) {
    Banks(ptButton, 2);
    ButtonBank().SetPage(1);
    CPlayback& playback = PlaybackOf(ptButton, 12);
    CDashboardPlayback& strip = Strip(ptButton, 4);
    CCuelist* chosen = Cuelist("Chosen", 1);

    // In the cuelist manager window: the first selected cuelist, none
    // selected nothing.
    m_engine->GetSelectionCuelist()->Clear();
    Display().AddWindow(ddwCuelistManager);
    Dashboard().SetOn(dpbRecord, true);
    // With no cuelist selected there is nothing to assign. Record stays on, so the same press
    // works as soon as one is selected.
    Press(strip, dpbSecundair);
    EXPECT_EQ(playback.GetCuelist(), nullptr);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    m_engine->GetSelectionCuelist()->Set(chosen);
    Press(strip, dpbSecundair);
    EXPECT_EQ(playback.GetCuelist(), chosen);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    // Leaves the cuelist manager; while it is open a press would assign the selected cuelist and
    // not record.
    Display().AddWindow(ddwPlayback);

    // Elsewhere, a playback without cuelist: an empty programmer records
    // nothing; values make a new cuelist with one beep.
    CPlayback& empty = PlaybackOf(ptButton, 13);
    CDashboardPlayback& other = Strip(ptButton, 5);
    Dashboard().SetOn(dpbRecord, true);
    Reports();
    Press(other, dpbSecundair);
    EXPECT_EQ(empty.GetCuelist(), nullptr);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    EXPECT_EQ(SuccessBeeps(Reports()), 0u);
    ProgrammerValue();
    Press(other, dpbSecundair);
    ASSERT_NE(empty.GetCuelist(), nullptr);
    EXPECT_EQ(empty.GetCuelist()->GetCountCue(), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    EXPECT_EQ(SuccessBeeps(Reports()), 1u);

    // A playback with a cuelist: the question first, the append at the next.
    Dashboard().SetOn(dpbRecord, true);
    // The first press selects the playback and raises the record question, with the cue count
    // still at 1. The second press answers it: the count goes to 2, the question is withdrawn and
    // one beep sounds.
    Press(strip, dpbSecundair);
    std::vector<CCmdItem> reports = Reports();
    EXPECT_EQ(SelectedPlayback(), &playback);
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryRecord), std::vector<bool>{true});
    EXPECT_EQ(chosen->GetCountCue(), 1u);
    Press(strip, dpbSecundair);
    reports = Reports();
    EXPECT_EQ(chosen->GetCountCue(), 2u);
    EXPECT_EQ(Flags(reports, TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryRecord), std::vector<bool>{false});
    EXPECT_EQ(SuccessBeeps(reports), 1u);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
}

// The cues set the dimmer to 0.1 in the first and 0.2 in the second, so the loaded value tells
// which cue was taken.
TEST_F(DashboardStrip, LoadTakesShortCuelistsAtOnceAndAsksForLongOnes) {
    CPlayback& single = PlaybackOf(ptFader, 0);
    CPlayback& longer = PlaybackOf(ptFader, 1);
    Assigned(single, 1, "Single");
    Assigned(longer, 3, "Longer");
    Dashboard().SetOn(dpbLoad, true);
    Press(Strip(ptFader, 0), dpbSecundair);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.1f);
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));

    // Emptied so that a programmer still empty after the first press proves that only the question
    // was asked.
    Programmer().Clear();
    Dashboard().SetOn(dpbLoad, true);
    // A record question is already open. The load question has to replace it, since both belong to
    // the same grid.
    FixtureGrid().SetQueryRecord(true);
    Press(Strip(ptFader, 1), dpbSecundair);
    EXPECT_FALSE(FixtureGrid().GetQueryRecord());
    EXPECT_TRUE(FixtureGrid().GetQueryLoad());
    EXPECT_EQ(SelectedPlayback(), &longer);
    EXPECT_TRUE(Programmer().Empty());
    // Two steps make the second cue current, and that is the one the answering press loads: 0.2
    // and not 0.1.
    longer.GoForward();
    longer.GoForward();
    Press(Strip(ptFader, 1), dpbSecundair);
    EXPECT_FLOAT_EQ(static_cast<float>(Value(m_wash, atDimmer)), 0.2f);
    EXPECT_FALSE(FixtureGrid().GetQueryLoad());
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    // Without a cuelist the mode stays on.
    Dashboard().SetOn(dpbLoad, true);
    Press(Strip(ptFader, 2), dpbSecundair);
    EXPECT_TRUE(Dashboard().GetOn(dpbLoad));
}

TEST_F(DashboardStrip, RenameAndDumpNameTheBankPageAndPosition) {
    Banks(ptFader, 2);
    FaderBank().SetPage(1);
    Dashboard().SetOn(dpbRename, true);
    Reports();
    Press(Strip(ptFader, 6), dpbSecundair);
    // The page counts from 1 and the position from 0: page 1 and strip 6 give 2 and 6, which is
    // playback 1 * 8 + 6 = 14. The button bank below gives -1 as its page.
    EXPECT_EQ(Renames(Reports()), (std::vector<SBankRename>{{"playback", 2, 6}}));
    EXPECT_EQ(SelectedPlayback(), &PlaybackOf(ptFader, 14));
    EXPECT_FALSE(Dashboard().GetOn(dpbRename));
    Dashboard().SetOn(dpbRename, true);
    Press(Strip(ptButton, 1), dpbTertiair);
    EXPECT_EQ(Renames(Reports()), (std::vector<SBankRename>{{"playback", -1, 1}}));

    Dashboard().SetOn(dpbDump, true);
    Press(Strip(ptButton, 2), dpbSecundair);
    // The typed text counts both from 1, so page 0 and strip 2 read as 1.3. Six characters are
    // compared because a space closes the entry; the line must hold at least that many or substr
    // throws.
    EXPECT_EQ(Typed().substr(Typed().size() - 6), "PB1.3 ");
    EXPECT_TRUE(Dashboard().GetOn(dpbDump));
    EXPECT_EQ(SelectedPlayback(), &PlaybackOf(ptButton, 2));
    // Dump stays on after a press, so a second name can be added without pressing Dump again.
    Press(Strip(ptFader, 2), dpbSecundair);
    EXPECT_EQ(Typed().substr(Typed().size() - 6), "PF2.3 ");
}

// These buttons have no hold function to wait for, so they act on the press, and their release
// must not act a second time. The quadruple button releases the playback.
TEST_F(DashboardStrip, TertiaryAndQuadrupleButtonsActOnThePress) {
    CPlayback& playback = PlaybackOf(ptButton, 4);
    CDashboardPlayback& strip = Strip(ptButton, 4);
    Assigned(playback, 3);
    playback.GoForward();
    playback.GoForward();
    const unsigned step = playback.GetStepIndex();
    // Record is no mode for the tertiary button: it steps back on the press.
    Dashboard().SetOn(dpbRecord, true);
    strip.SetDown(dpbTertiair, true);
    EXPECT_EQ(playback.GetStepIndex() + 1, step);
    strip.SetDown(dpbTertiair, false);
    EXPECT_EQ(playback.GetStepIndex() + 1, step);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    strip.SetDown(dpbQuadruple, true);
    EXPECT_NE(playback.GetState(), psPlaying);
}

TEST_F(DashboardStrip, EventsCarryThePositionAndTheRelativeIndex) {
    Banks(ptFader, 10);
    FaderBank().SetPage(9);
    CDashboardPlayback& strip = Strip(ptFader, 5);
    // Strip 5 on page 9 stands for playback 9 * 8 + 5 = 77, but the relative index is 13. It is
    // neither the position nor the playback's number.
    EXPECT_EQ(strip.GetRelativeIndex(), 13u);
    // The strip's own events; the playback raises its own beside them.
    const auto own = [](const std::vector<CActionManager::SEvent>& all) {
        std::vector<CActionManager::SEvent> events;
        for (const CActionManager::SEvent& event : all) {
            // The range test relies on the four dashboard playback sources lying next to each
            // other in the enumeration.
            if (event.source >= asDashboardPlaybackFader && event.source <= asDashboardPlaybackButtonGrid) {
                events.push_back(event);
            }
        }
        return events;
    };
    std::vector<CActionManager::SEvent> events = own(EventsOf([&] { strip.SetLevel(dplIntensity, 0.5f); }));
    // One change raises two events with the same value: first the strip's own with its position 5,
    // then the grid's with the relative index 13.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].source, asDashboardPlaybackFader);
    EXPECT_EQ(events[0].type, attLevelPrimair);
    EXPECT_EQ(static_cast<unsigned>(events[0].trigger_value), 5u);
    EXPECT_EQ(events[1].source, asDashboardPlaybackFaderGrid);
    EXPECT_EQ(static_cast<unsigned>(events[1].trigger_value), 13u);
    EXPECT_FLOAT_EQ(static_cast<float>(events[1].value), 0.5f);
    // The FX rate's grid event may go below 0.
    events = own(EventsOf([&] { strip.SetLevel(dplFxRate, -0.5f); }));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].type, attLevelQuadruple);
    EXPECT_FLOAT_EQ(events[1].value.GetMin(), -1.0f);
    // Buttons: own then grid, with the held state; unknown ones nothing.
    events = own(EventsOf([&] { strip.SetDown(dpbQuadruple, true); }));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].type, attButtonQuadruple);
    EXPECT_TRUE(static_cast<bool>(events[1].value));
    // Button 4 lies past the last one: no event from any source, and it does not read as held
    // afterwards.
    events = EventsOf([&] { strip.SetDown(TDashPlaybackButton(4), true); });
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(strip.GetDown(TDashPlaybackButton(4)));
    // The button bank's strips raise 20 and 21.
    events = own(EventsOf([&] { Strip(ptButton, 0).SetLevel(dplSpeed, 0.1f); }));
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].source, asDashboardPlaybackButton);
    EXPECT_EQ(events[1].source, asDashboardPlaybackButtonGrid);
}

TEST_F(DashboardStrip, WithoutAPlaybackPressesAndLevelsOnlyReport) {
    // Only the playback is removed; the strip stays in its bank with a null pointer. All that
    // follows must work without touching a playback.
    Playbacks().Remove(Playbacks().GetItem(ptButton, 0));
    CDashboardPlayback& strip = Strip(ptButton, 0);
    ASSERT_EQ(strip.GetPlayback(), nullptr);
    Reports();
    std::vector<CActionManager::SEvent> events = EventsOf([&] {
        strip.SetDown(dpbSecundair, true);
        strip.SetLevel(dplSpeed, 0.4f);
    });
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::DashboardPlaybackButton, 0),
              (std::vector<unsigned>{ncButtonPressedBase + 1, ncMasterBase + 1}));
    // Two events for the button and two for the level, each pair being the strip's own and the
    // grid's.
    EXPECT_EQ(events.size(), 4u);
    // Runs past the hold time with the button down, where a strip with a playback would release
    // it.
    Hold(ptButton, 50);
    strip.SetDown(dpbSecundair, false);
    EXPECT_EQ(strip.GetColour().GetUnsigned(), CBaseDashboardPlayback::StateToColour(psUnknown).GetUnsigned());
}

// Playing and paused are the active states; a releasing playback already counts as inactive. State
// 9 is outside the enumeration and must come out as grey as psUnknown, and inactive is checked to
// be the exact opposite of active in each row.
TEST(DashboardPlaybackData, StateColoursAndActivity) {
    const struct {
        TPlayState state;
        unsigned red, green, blue;
        bool active;
    } rows[] = {
        {psPlaying, 0, 255, 0, true},  {psPaused, 255, 255, 0, true},     {psReleasing, 255, 128, 0, false},
        {psStopped, 255, 0, 0, false}, {psUnknown, 127, 127, 127, false}, {TPlayState(9), 127, 127, 127, false},
    };
    for (const auto& row : rows) {
        const CColour8 colour = CBaseDashboardPlayback::StateToColour(row.state);
        EXPECT_EQ(colour.GetRed(), row.red) << row.state;
        EXPECT_EQ(colour.GetGreen(), row.green) << row.state;
        EXPECT_EQ(colour.GetBlue(), row.blue) << row.state;
        EXPECT_EQ(colour.GetAlpha(), 255u) << row.state;
        EXPECT_EQ(CBaseDashboardPlayback::GetActive(row.state), row.active) << row.state;
        EXPECT_EQ(CBaseDashboardPlayback::GetInactive(row.state), !row.active) << row.state;
    }
}

} // namespace
