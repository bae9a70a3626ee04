/*
 * Tests the programmer dashboard: its mode, page and active buttons, and the fourteen wheels that
 * edit the selected fixtures' values. Input comes as button presses, direct calls, or command
 * items routed through the engine as the GUI sends them; results are read from the programmer, the
 * reports and the events. Pages decide which attribute a wheel edits, while modes such as Knockout
 * change what a press or a wheel does and mostly end after one use. Active flags and wheel values
 * are not updated at once but at the next clock cycle, so those tests call Clock() between the
 * change and the check.
 */
#include "engine/dashboard/DashboardProgrammer.h"

#include "engine/core/DashboardGridTestSupport.h"
#include "engine/cue/SelectionCue.h"
#include "engine/cue/SelectionCuelist.h"
#include "engine/dashboard/CommandLine.h"

#include "base/Colour16.h"
#include "base/Coordinate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// One event of the programmer dashboard: its trigger type and value.
struct SProgEvent {
    // Kept as a plain number because tests compare it with sums such as attReleaseOn plus a button
    // number.
    unsigned type;
    CArg value;
    CArg trigger_value;
};

// Two movers on universe 0, both selected, the dashboard refreshed once.
class ProgDashboardTest : public DashboardGridTest {
protected:
    void SetUp() override {
        DashboardGridTest::SetUp();
        m_a = AddMover(0, 1);
        m_b = AddMover(0, 20);
        // The order counts: commands and wheel values address a fixture by its place in this
        // selection, so 0 is m_a and 1 is m_b.
        Selection().Set(std::vector<CFixtureSub*>{m_a, m_b});
        // One cycle without elapsed time works off what the new selection changed, and draining
        // drops its reports. Tests then start from a quiet dashboard.
        Dashboard().OnClock(0.0f);
        Reports();
    }

    // The events of source "Dashboard Programmer" that `act` raised.
    template <class TAct> std::vector<SProgEvent> ProgEvents(TAct&& act) {
        std::vector<SProgEvent> events;
        for (const CActionManager::SEvent& event : EventsOf(act)) {
            if (event.source == asDashboardProgrammer) {
                events.push_back({static_cast<unsigned>(event.type), event.value, event.trigger_value});
            }
        }
        return events;
    }
    // No clock cycle passes between down and up, so this is a short press. Tests of a held button
    // call SetDown themselves and put Clock() in between.
    void ProgPress(TDashProgButton button) {
        Dashboard().SetDown(button, true);
        Dashboard().SetDown(button, false);
    }
    // Covers the buttons from dpbRelease up to dpbClear and relies on their order in the
    // enumeration. The page buttons follow after dpbClear and keep their state. The drain at the
    // end lets the next step count its own reports only.
    void ModesOff() {
        for (unsigned b = dpbRelease; b <= dpbClear; ++b) {
            Dashboard().SetOn(static_cast<TDashProgButton>(b), false);
        }
        Reports();
    }
    // Draining takes the reports of all recipients and then keeps only the programmer's, so this
    // can be called once per step and anything else waiting is lost.
    std::vector<unsigned> ProgCodes() { return Codes(Reports(), TCmdRecepient::DashboardProgrammer); }
    std::vector<unsigned> OnButtons() {
        std::vector<unsigned> on;
        for (unsigned b = 0; b < CBaseDashboardProgrammer::c_buttons; ++b) {
            if (Dashboard().GetOn(static_cast<TDashProgButton>(b))) {
                on.push_back(b);
            }
        }
        return on;
    }
    CDashboardProgWheel& Wheel(unsigned wheel) { return *Dashboard().GetItem(wheel); }
    void Clock(unsigned cycles = 1) {
        // 40 cycles of 0.025 s make the one second that counts as a long press.
        for (unsigned i = 0; i < cycles; ++i) {
            Dashboard().OnClock(0.025f);
        }
    }
    // Routes an item as the GUI sends it; the macros that came back.
    std::vector<CCmdMacro> Route(TCmdRecepient recipient, TCmdCommand command, int index, const CArg& argument1,
                                 const CArg& argument2 = CArg(), int index_sub = -1) {
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetIndexSub(index_sub);
        item.SetArgument1(argument1);
        item.SetArgument2(argument2);
        CCmdMacro macro;
        macro.Add(item);
        // Reports still waiting from earlier steps would otherwise come back mixed with the
        // answer.
        Reports();
        m_engine->Receive(macro);
        m_engine->GetCommands();
        std::vector<CCmdMacro> macros;
        // The macros are kept whole and not flattened into items, so a test can check that an
        // answer came as one macro.
        m_engine->DrainToGui([&](const CCmdMacro& sent) { macros.push_back(sent); });
        return macros;
    }
    CCoordinate Position(const CFixtureSub* sub) { return static_cast<CCoordinate>(Value(sub, atPosition)); }

    CFixture* m_a = nullptr;
    CFixture* m_b = nullptr;
};

// Nothing is set up beyond the engine itself, so this sees the state a user meets: the Beam page
// lit, its wheels laid out and no other button on.
TEST(DashboardProgrammerStart, BeamPageLitAndWheelsLaidOutByTheEngineStart) {
    CTestEngine engine;
    CDashboardProgrammer& dashboard = *engine.GetDashboardProgrammer();
    EXPECT_EQ(dashboard.GetPage(), ppBeam);
    for (unsigned b = 0; b < CBaseDashboardProgrammer::c_buttons; ++b) {
        EXPECT_EQ(dashboard.GetOn(static_cast<TDashProgButton>(b)), b == dpbPageBeam) << b;
    }
    // Counts instead of just looking for the event, so a start that lights the page twice fails as
    // well.
    unsigned beam_on = 0;
    for (const CActionManager::SEvent& event : engine.GetActionManager()->GetEvents()) {
        if (event.source == asDashboardProgrammer && event.type == attReleaseOn + static_cast<unsigned>(dpbPageBeam)) {
            beam_on += static_cast<bool>(event.value) ? 1 : 0;
        }
    }
    EXPECT_EQ(beam_on, 1u);
    ASSERT_EQ(dashboard.GetCount(), CDashboardProgrammer::c_wheels);
    EXPECT_EQ(dashboard.GetItem(0)->GetLabel(), "Intensity");
    EXPECT_EQ(dashboard.GetItem(13)->GetAttribute(), atParked);
    // The fourteen wheels are numbered 0 to 13, so 14 is the first index without one.
    EXPECT_EQ(dashboard.GetItem(14), nullptr);
    EXPECT_EQ(dashboard.GetWheelCount(), 8u);
    // The dashboard starts marked for a refresh, and the first clock cycle does the work and takes
    // the mark away.
    EXPECT_TRUE(dashboard.GetProgrammerDirty());
    dashboard.OnClock(0.025f);
    EXPECT_FALSE(dashboard.GetProgrammerDirty());
    // 20 is the first number past the last button; -1 and 1000 lie far outside on both sides.
    // Setting them must have no effect that can be read back.
    for (int button : {-1, 20, 1000}) {
        dashboard.SetOn(static_cast<TDashProgButton>(button), true);
        dashboard.SetDown(static_cast<TDashProgButton>(button), true);
        EXPECT_FALSE(dashboard.GetOn(static_cast<TDashProgButton>(button)));
        EXPECT_FALSE(dashboard.GetDown(static_cast<TDashProgButton>(button)));
    }
}

// Each mode turned on ends the modes of its row, in the row's order, each
// with its report and its on event.
TEST_F(ProgDashboardTest, ModesExcludeEachOtherInTheirOrder) {
    struct SCase {
        std::vector<TDashProgButton> before;
        TDashProgButton on;
        std::vector<TDashProgButton> off;
    };
    // Edit stands beside Release, Knockout, Load and Record, but Rename ends it. With Edit and
    // Load on, Release ends Load only, while Rename ends both. The last row shows that Shift, Dump
    // and Swap take no part in this.
    const std::vector<SCase> cases = {
        {{dpbEdit, dpbLoad}, dpbRelease, {dpbLoad}},
        {{dpbEdit, dpbRecord}, dpbKnockout, {dpbRecord}},
        {{dpbEdit, dpbLoad}, dpbRename, {dpbEdit, dpbLoad}},
        {{dpbRename}, dpbEdit, {dpbRename}},
        {{dpbKnockout}, dpbEdit, {dpbKnockout}},
        {{dpbEdit, dpbRecord}, dpbLoad, {dpbRecord}},
        {{dpbRename}, dpbLoad, {dpbRename}},
        {{dpbEdit, dpbLoad}, dpbRecord, {dpbLoad}},
        {{dpbRelease}, dpbRecord, {dpbRelease}},
        {{dpbRelease}, dpbKnockout, {dpbRelease}},
        {{dpbKnockout}, dpbRelease, {dpbKnockout}},
        {{dpbRecord, dpbShift, dpbDump, dpbSwap}, dpbRelease, {dpbRecord}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.on);
        ModesOff();
        for (TDashProgButton b : c.before) {
            Dashboard().SetOn(b, true);
        }
        // The starting modes must be able to stand together. If one had already ended another, the
        // row would no longer test what it says.
        for (TDashProgButton b : c.before) {
            ASSERT_TRUE(Dashboard().GetOn(b)) << b;
        }
        Reports();
        const std::vector<SProgEvent> events = ProgEvents([&] { Dashboard().SetOn(c.on, true); });
        // The mode turned on comes first, then the ended ones in the row's order: Rename over Edit
        // and Load gives the codes of Rename, Edit, Load. Comparing whole lists also catches
        // anything extra.
        std::vector<unsigned> codes{ncButtonOnBase + static_cast<unsigned>(c.on)};
        std::vector<std::pair<unsigned, bool>> expected{{attReleaseOn + static_cast<unsigned>(c.on), true}};
        for (TDashProgButton b : c.off) {
            codes.push_back(ncButtonOnBase + static_cast<unsigned>(b));
            expected.emplace_back(attReleaseOn + static_cast<unsigned>(b), false);
            EXPECT_FALSE(Dashboard().GetOn(b));
        }
        EXPECT_EQ(ProgCodes(), codes);
        std::vector<std::pair<unsigned, bool>> raised;
        for (const SProgEvent& e : events) {
            raised.emplace_back(e.type, static_cast<bool>(e.value));
        }
        EXPECT_EQ(raised, expected);
        for (TDashProgButton b : c.before) {
            // Modes the row does not list as ended must still be on, so each starting mode is
            // checked one way or the other.
            const bool ended = std::find(c.off.begin(), c.off.end(), b) != c.off.end();
            EXPECT_EQ(Dashboard().GetOn(b), !ended) << b;
        }
    }
}

TEST_F(ProgDashboardTest, HighlightAndBlindDriveSelectionAndProgrammer) {
    // Both directions are needed: the flags live in the selection and the programmer, and turning
    // the button off must reach them too.
    for (bool on : {true, false}) {
        Dashboard().SetOn(dpbHighlight, on);
        EXPECT_EQ(Selection().GetHighlight(), on);
        Dashboard().SetOn(dpbBlind, on);
        EXPECT_EQ(Programmer().GetBlind(), on);
    }
    // A press on the dark button turns Blind on. Clear() with a button turns it off again and
    // takes the programmer's blind flag with it.
    ProgPress(dpbBlind);
    EXPECT_TRUE(Programmer().GetBlind());
    Dashboard().Clear(dpbBlind);
    EXPECT_FALSE(Programmer().GetBlind());
}

TEST_F(ProgDashboardTest, DownChangesReportAndRaiseTheirEvent) {
    for (unsigned b = 0; b < CBaseDashboardProgrammer::c_buttons; ++b) {
        SCOPED_TRACE(b);
        const auto button = static_cast<TDashProgButton>(b);
        Reports();
        const std::vector<SProgEvent> events = ProgEvents([&] { Dashboard().SetDown(button, true); });
        ASSERT_FALSE(events.empty());
        // Only the first event and the first code are compared, since many buttons go on to light
        // themselves or end others. The report of the press itself has to come before those
        // effects.
        EXPECT_EQ(events.front().type, attRelease + b);
        EXPECT_TRUE(static_cast<bool>(events.front().value));
        EXPECT_EQ(ProgCodes().front(), ncButtonPressedBase + b);
        // Unchanged: nothing.
        EXPECT_TRUE(ProgEvents([&] { Dashboard().SetDown(button, true); }).empty());
        Dashboard().SetDown(button, false);
        EXPECT_FALSE(Dashboard().GetDown(button));
        // The press may have left a mode on, which would change what the next button in the loop
        // does.
        ModesOff();
    }
}

TEST_F(ProgDashboardTest, RenameAndEditFollowTheDisplayWindow) {
    const std::vector<std::pair<TDashDisplayWindow, std::string>> renames = {
        {ddwGroup, "group"}, {ddwPalette, "palette"}, {ddwCuelist, "cuelist"}, {ddwCue, "cue"}, {ddwAction, "action"}};
    for (const auto& [window, object] : renames) {
        SCOPED_TRACE(object);
        Display().SetWindow(window);
        Reports();
        // In these windows Rename acts at once on the window's own kind of object and does not
        // stay on as a mode. Both indexes are -1 because no position was pressed, unlike a rename
        // from a playback strip.
        ProgPress(dpbRename);
        const std::vector<CCmdItem> items = Reports(TCmdRecepient::DashboardDisplay, TCmdCommand::ccRename);
        ASSERT_EQ(items.size(), 1u);
        EXPECT_EQ(items[0].GetArgument1().GetString(), object);
        EXPECT_EQ(items[0].GetIndex(), -1);
        EXPECT_EQ(items[0].GetIndexSub(), -1);
        EXPECT_FALSE(Dashboard().GetOn(dpbRename));
    }
    // This window has no object to rename, so Rename waits as a mode. Edit then takes its place,
    // and a second press on Edit turns it off.
    Display().SetWindow(ddwOperatorView);
    ProgPress(dpbRename);
    EXPECT_TRUE(Dashboard().GetOn(dpbRename));
    ProgPress(dpbEdit);
    EXPECT_TRUE(Dashboard().GetOn(dpbEdit));
    EXPECT_FALSE(Dashboard().GetOn(dpbRename));
    ProgPress(dpbEdit);
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));

    // In the cuelist manager Edit opens the cuelist, then the cue.
    Display().AddWindow(ddwCuelistManager);
    // Each press goes one window deeper and leaves Edit off. From the cue window there is nothing
    // deeper to open, so the third press turns Edit on as a mode.
    ProgPress(dpbEdit);
    EXPECT_EQ(Display().GetWindow(), ddwCuelist);
    ProgPress(dpbEdit);
    EXPECT_EQ(Display().GetWindow(), ddwCue);
    EXPECT_FALSE(Dashboard().GetOn(dpbEdit));
    ProgPress(dpbEdit);
    EXPECT_TRUE(Dashboard().GetOn(dpbEdit));
}

TEST_F(ProgDashboardTest, LoadAndRecordOutsideTheCueWindowsAreModes) {
    Display().SetWindow(ddwOperatorView);
    ProgPress(dpbEdit);
    // Load joins Edit without ending it, as in the table of modes above.
    ProgPress(dpbLoad);
    EXPECT_TRUE(Dashboard().GetOn(dpbLoad));
    EXPECT_TRUE(Dashboard().GetOn(dpbEdit));
    // A Load already on withdraws the fixture grid's load question.
    FixtureGrid().SetQueryLoad(true);
    // Drained so that the single flag checked below is the withdrawal and not the question just
    // raised.
    Reports();
    ProgPress(dpbLoad);
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    EXPECT_EQ(Flags(Reports(), TCmdRecepient::DashboardFixture, TCmdCommand::ccGetQueryLoad), std::vector<bool>{false});
    // Going from Load to Record leaves only Record on; pressing Record again turns it off.
    ProgPress(dpbLoad);
    ProgPress(dpbRecord);
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    ProgPress(dpbRecord);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
}

// Whether Record acts or waits as a mode depends on the window, on the programmer holding values
// and on a selected cuelist. The number of cuelists tells the outcomes apart.
TEST_F(ProgDashboardTest, RecordInTheCueWindowsMakesACuelistOnlyWithoutASelectedOne) {
    CCueManager& cues = *m_engine->GetCueManager();
    const unsigned before = cues.GetCount();
    Display().SetWindow(ddwCuelist);
    // An empty programmer records nothing: Record is a mode then.
    ProgPress(dpbRecord);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    ModesOff();
    Programmer().SetValue(atDimmer, CArg(0.5f));
    // With a value and no selected cuelist a new one is made, so the count grows by one. It is
    // appended, and the old count is therefore its index, used below to select it.
    ProgPress(dpbRecord);
    EXPECT_EQ(cues.GetCount(), before + 1);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));
    m_engine->GetSelectionCuelist()->Set(cues.GetItem(before));
    // With a cuelist selected, the count staying the same shows that no second one was made.
    // Record has still acted and does not stay on.
    ProgPress(dpbRecord);
    EXPECT_EQ(cues.GetCount(), before + 1);
    EXPECT_FALSE(Dashboard().GetOn(dpbRecord));

    // Outside the cue windows Record is a mode, programmer full or not.
    Display().SetOn(ddbMemories, true);
    Display().SetOn(ddbTab0, true);
    ASSERT_EQ(Display().GetWindow(), ddwCuelistManager);
    ProgPress(dpbRecord);
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
}

TEST_F(ProgDashboardTest, LoadInTheCueWindowsAndFromMemories) {
    CCueManager& cues = *m_engine->GetCueManager();
    Programmer().SetValue(atDimmer, CArg(0.5f));
    // Stores the programmer's 0.5 in the first cue of a new cuelist. The programmer is then
    // emptied, so a dimmer of 0.5 found later can only have come from a load.
    CCuelist* list = cues.AddAndStore("");
    ASSERT_NE(list, nullptr);
    ASSERT_NE(list->GetItemCue(0), nullptr);
    Programmer().Reset();
    ASSERT_TRUE(Programmer().Empty());

    // Window of a cue without a selected cue: nothing, and no mode.
    Display().SetWindow(ddwCue);
    ProgPress(dpbLoad);
    EXPECT_TRUE(Programmer().Empty());
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    m_engine->GetSelectionCue()->Set(list->GetItemCue(0));
    // With the cue selected the same press fills the programmer. The small tolerance allows for
    // rounding on the way through the cue.
    ProgPress(dpbLoad);
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.5f, 1e-3f);

    // Memories on its cuelist tab loads the current cue of the first
    // selected cuelist; without one nothing, and Load stays off.
    Programmer().Reset();
    Display().SetOn(ddbMemories, true);
    Display().SetOn(ddbTab0, true);
    ASSERT_EQ(Display().GetWindow(), ddwCuelistManager);
    ProgPress(dpbLoad);
    EXPECT_TRUE(Programmer().Empty());
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    // Selecting the cuelist is not enough by itself: the load takes its current cue, so the index
    // is set to the first one.
    m_engine->GetSelectionCuelist()->Set(list);
    list->SetCueIndex(0);
    ProgPress(dpbLoad);
    EXPECT_NEAR(static_cast<float>(Value(m_b, atDimmer)), 0.5f, 1e-3f);
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
    // On the action tab Load is a mode again.
    Display().SetOn(ddbTab3, true);
    ProgPress(dpbLoad);
    EXPECT_TRUE(Dashboard().GetOn(dpbLoad));
}

TEST_F(ProgDashboardTest, DumpFeedsTheCommandLineOnceAndClearEmptiesTheProgrammer) {
    CCommandLine& line = *m_engine->GetCommandLine();
    // The first press turns Dump on and types its word; the second only turns the mode off.
    ProgPress(dpbDump);
    EXPECT_TRUE(Dashboard().GetOn(dpbDump));
    ProgPress(dpbDump);
    EXPECT_FALSE(Dashboard().GetOn(dpbDump));
    const std::string input = line.GetItem(0);
    EXPECT_NE(input.find("DUMP "), std::string::npos) << input;
    // The first and the last match being the same place means that the word occurs exactly once.
    EXPECT_EQ(input.find("DUMP "), input.rfind("DUMP ")) << input;

    Programmer().SetValue(atDimmer, CArg(0.5f));
    ProgPress(dpbClear);
    EXPECT_TRUE(Programmer().Empty());
}

TEST_F(ProgDashboardTest, PageButtonsShowTheirPageOrWithKnockoutClearIt) {
    Programmer().SetValue(atGobo1, CArg(1u));
    Programmer().SetValue(atDimmer, CArg(0.5f));
    // With Knockout on, a page button clears that page's attributes and does not change the page.
    // Gobo 1 goes, the dimmer on the Beam page stays, Knockout ends and Beam remains shown; the
    // next press on the same button then changes the page.
    Dashboard().SetOn(dpbKnockout, true);
    ProgPress(dpbPageGobo);
    EXPECT_FALSE(Programmer().Contains(m_a, atGobo1));
    EXPECT_TRUE(Programmer().Contains(m_a, atDimmer));
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));
    EXPECT_EQ(Dashboard().GetPage(), ppBeam);
    ProgPress(dpbPageGobo);
    EXPECT_EQ(Dashboard().GetPage(), ppGobo);
    EXPECT_EQ(OnButtons(), std::vector<unsigned>{dpbPageGobo});
}

TEST_F(ProgDashboardTest, PagesWrapClampAndKeepOneButtonLit) {
    struct SCase {
        void (*step)(CDashboardProgrammer&);
        TProgrammerPage page;
    };
    // The steps run one after another from Beam, the first page. Stepping wraps, from Beam back to
    // Frame and on to Beam again, while setting clamps: 99 becomes Frame and -3 becomes Beam. The
    // last step starts from that Beam.
    const SCase cases[] = {
        {[](CDashboardProgrammer& d) { d.DecrementPage(); }, ppFrame},
        {[](CDashboardProgrammer& d) { d.IncrementPage(); }, ppBeam},
        {[](CDashboardProgrammer& d) { d.SetPage(static_cast<TProgrammerPage>(99)); }, ppFrame},
        {[](CDashboardProgrammer& d) { d.SetPage(static_cast<TProgrammerPage>(-3)); }, ppBeam},
        {[](CDashboardProgrammer& d) { d.IncrementPage(); }, ppPosition},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.page);
        Reports();
        c.step(Dashboard());
        EXPECT_EQ(Dashboard().GetPage(), c.page);
        // A page's button is its page number counted from dpbPageBeam. Comparing the whole list of
        // lit buttons proves that the previous page's button went dark.
        EXPECT_EQ(OnButtons(), std::vector<unsigned>{dpbPageBeam + static_cast<unsigned>(c.page)});
        const std::vector<CCmdItem> pushed = Reports(TCmdRecepient::DashboardProgrammer, TCmdCommand::ccGetPage);
        ASSERT_EQ(pushed.size(), 1u);
        EXPECT_EQ(pushed[0].GetArgument1().GetUnsigned(), static_cast<unsigned>(c.page));
        EXPECT_TRUE(Dashboard().GetProgrammerDirty());
    }
    Reports();
    // The page is already Position, so nothing at all may be sent.
    Dashboard().SetPage(ppPosition);
    EXPECT_TRUE(Reports().empty());
}

TEST_F(ProgDashboardTest, ActiveStatesFollowAtTheNextClock) {
    Programmer().SetValue(atDimmer, CArg(0.5f));
    Programmer().SetValue(atGobo1, CArg(1u));
    // The values are in the programmer, but no cycle has passed yet.
    EXPECT_FALSE(Dashboard().GetActive(dpbClear));
    std::vector<SProgEvent> events = ProgEvents([&] { Clock(); });
    EXPECT_TRUE(Dashboard().GetActive(dpbPageBeam));
    EXPECT_TRUE(Dashboard().GetActive(dpbPageGobo));
    EXPECT_FALSE(Dashboard().GetActive(dpbPagePosition));
    EXPECT_TRUE(Dashboard().GetActive(dpbClear));
    std::vector<unsigned> codes = ProgCodes();
    // Pages come in their own order and Clear last, although its button number is lower than
    // theirs. Position holds no value and sends nothing.
    EXPECT_EQ(codes, (std::vector<unsigned>{ncGridActiveBase + static_cast<unsigned>(dpbPageBeam),
                                            ncGridActiveBase + static_cast<unsigned>(dpbPageGobo),
                                            ncGridActiveBase + static_cast<unsigned>(dpbClear)}));
    unsigned clear_on = 0;
    for (const SProgEvent& e : events) {
        // For Clear, becoming active raises the same event type as a button turning on, and it
        // must do so once.
        clear_on += e.type == attReleaseOn + static_cast<unsigned>(dpbClear) && static_cast<bool>(e.value) ? 1 : 0;
    }
    EXPECT_EQ(clear_on, 1u);

    // A deselected sub's values do not light its pages; the programmer still
    // holds values, so Clear stays active.
    Selection().Set(std::vector<CFixtureSub*>{m_a});
    Programmer().Release(m_a);
    Clock();
    EXPECT_FALSE(Dashboard().GetActive(dpbPageBeam));
    EXPECT_TRUE(Dashboard().GetActive(dpbClear));
    // Emptying does not reach the flag until the next cycle, which then sends exactly one code,
    // for Clear.
    Programmer().Reset();
    EXPECT_TRUE(Dashboard().GetActive(dpbClear));
    Reports();
    Clock();
    EXPECT_FALSE(Dashboard().GetActive(dpbClear));
    EXPECT_EQ(ProgCodes(), std::vector<unsigned>{ncGridActiveBase + static_cast<unsigned>(dpbClear)});
}

TEST_F(ProgDashboardTest, LongPresses) {
    // Release held a second ends Release without toggling on the release.
    ProgPress(dpbRelease);
    ASSERT_TRUE(Dashboard().GetOn(dpbRelease));
    Dashboard().SetDown(dpbRelease, true);
    // 39 cycles are 0.975 s and leave Release on; the 40th completes the second and ends it.
    Clock(39);
    EXPECT_TRUE(Dashboard().GetOn(dpbRelease));
    Clock();
    EXPECT_FALSE(Dashboard().GetOn(dpbRelease));
    // Another second with the button still down must not act again, and letting go must not toggle
    // Release back on.
    Clock(40);
    Dashboard().SetDown(dpbRelease, false);
    EXPECT_FALSE(Dashboard().GetOn(dpbRelease));

    // Shift and Highlight work both ways. Short presses toggle them, but after a second's hold
    // they last only as long as the button is down, so letting go turns them off.
    for (TDashProgButton button : {dpbShift, dpbHighlight}) {
        SCOPED_TRACE(button);
        ProgPress(button);
        EXPECT_TRUE(Dashboard().GetOn(button));
        ProgPress(button);
        EXPECT_FALSE(Dashboard().GetOn(button));
        Dashboard().SetDown(button, true);
        EXPECT_TRUE(Dashboard().GetOn(button));
        Clock(40);
        EXPECT_TRUE(Dashboard().GetOn(button));
        Dashboard().SetDown(button, false);
        EXPECT_FALSE(Dashboard().GetOn(button));
    }
    EXPECT_FALSE(Selection().GetHighlight());
}

TEST_F(ProgDashboardTest, SetValueCommandSetsSelectionOrOneSub) {
    // Index -1 addresses the whole selection. Index 1 below means the second selected fixture, so
    // m_b changes to 0.75 and m_a keeps 0.25.
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, -1, CArg(unsigned(atDimmer)), CArg(0.25f));
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.25f, 1e-4f);
    EXPECT_NEAR(static_cast<float>(Value(m_b, atDimmer)), 0.25f, 1e-4f);
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, 1, CArg(unsigned(atDimmer)), CArg(0.75f));
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.25f, 1e-4f);
    EXPECT_NEAR(static_cast<float>(Value(m_b, atDimmer)), 0.75f, 1e-4f);
    // Beyond the selection, without the value, or naming no attribute: nothing.
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, 2, CArg(unsigned(atDimmer)), CArg(0.1f));
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, -1, CArg(unsigned(atDimmer)));
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, -1, CArg(1000u), CArg(0.1f));
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.25f, 1e-4f);
    EXPECT_NEAR(static_cast<float>(Value(m_b, atDimmer)), 0.75f, 1e-4f);
    // Not a number is passed on as it came.
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, 0, CArg(unsigned(atDimmer)), CArg(NAN));
    EXPECT_TRUE(std::isnan(static_cast<float>(Value(m_a, atDimmer))));
    // Knockout clears the attribute instead and ends.
    Dashboard().SetOn(dpbKnockout, true);
    // The 0.5 is not written anywhere: with Knockout on, the command only names the attribute to
    // remove from both fixtures.
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::SetValue, -1, CArg(unsigned(atDimmer)), CArg(0.5f));
    EXPECT_FALSE(Programmer().Contains(m_a, atDimmer));
    EXPECT_FALSE(Programmer().Contains(m_b, atDimmer));
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));
}

TEST_F(ProgDashboardTest, StateRequestsAndPresses) {
    // Expects exactly one macro with one item. If that fails it returns an empty item, so the
    // failure is recorded without reading past the end and the test goes on.
    const auto answer = [](const std::vector<CCmdMacro>& macros) {
        EXPECT_EQ(macros.size(), 1u);
        return macros.empty() || macros[0].GetCount() != 1 ? CCmdItem() : macros[0].GetItem(0);
    };
    Programmer().SetValue(atDimmer, CArg(0.5f));
    Clock();
    const TCmdRecepient r = TCmdRecepient::DashboardProgrammer;
    // The answer carries the state in its second argument. 11 is Clear, active because the
    // programmer holds a value. 20 is no button, yet the request is still answered, with false.
    EXPECT_TRUE(static_cast<bool>(answer(Route(r, TCmdCommand::GetActive, -1, CArg(11u))).GetArgument2()));
    EXPECT_FALSE(static_cast<bool>(answer(Route(r, TCmdCommand::GetActive, -1, CArg(20u))).GetArgument2()));
    // 12 is the button of the Beam page, which is lit here. 99 is no button and is answered with
    // false as well.
    EXPECT_TRUE(static_cast<bool>(answer(Route(r, TCmdCommand::ccGetOn, -1, CArg(12u))).GetArgument2()));
    EXPECT_FALSE(static_cast<bool>(answer(Route(r, TCmdCommand::ccGetOn, -1, CArg(99u))).GetArgument2()));
    Route(r, TCmdCommand::ccSetPage, -1, CArg(4u));
    EXPECT_EQ(Dashboard().GetPage(), ppGobo);
    EXPECT_EQ(answer(Route(r, TCmdCommand::ccGetPage, -1, CArg())).GetArgument1().GetUnsigned(), 4u);
    // Without an argument the command must not be taken for page 0: Gobo stays.
    Route(r, TCmdCommand::ccSetPage, -1, CArg());
    EXPECT_EQ(Dashboard().GetPage(), ppGobo);
    Route(r, TCmdCommand::ccSetDown, -1, CArg(9u), CArg(true));
    EXPECT_TRUE(Dashboard().GetDown(dpbBlind));
    EXPECT_TRUE(Dashboard().GetOn(dpbBlind));
    EXPECT_TRUE(static_cast<bool>(answer(Route(r, TCmdCommand::ccGetDown, -1, CArg(9u))).GetArgument2()));
    // The second argument, which says up or down, is missing. It must not be read as false, so
    // Blind stays held.
    Route(r, TCmdCommand::ccSetDown, -1, CArg(9u));
    EXPECT_TRUE(Dashboard().GetDown(dpbBlind));
    // 25 is no button and is ignored. The item after it is a command the dashboard does not
    // handle, and it gets no answer.
    Route(r, TCmdCommand::ccSetDown, -1, CArg(25u), CArg(true));
    EXPECT_TRUE(Route(r, TCmdCommand::Unset, -1, CArg(9u)).empty());
}

// ---------------------------------------------------------------- wheels

std::string ProgDashboardLayout(const CDashboardProgrammer& dashboard) {
    std::string text;
    for (unsigned w = 0; w < dashboard.GetCount(); ++w) {
        const CDashboardProgWheel* wheel = dashboard.GetItem(w);
        if (wheel->GetAttribute() != atParked || !wheel->GetLabel().empty()) {
            text += std::to_string(w) + ":" + wheel->GetLabel() + "=" + std::to_string(wheel->GetAttribute()) + " ";
        }
    }
    return text;
}

TEST_F(ProgDashboardTest, PageLayouts) {
    struct SCase {
        TProgrammerPage page;
        unsigned count;
        std::string layout;
    };
    // The pages run one after another on the same dashboard, so remains of a longer page would
    // show: Misc fills wheels up to 13 and Frame after it only 0 to 8. The count can be lower than
    // the wheels in use, as on Position with 3 counted and 5 laid out. Several wheels may share an
    // attribute, each editing a part of it.
    const SCase cases[] = {
        {ppPosition, 3, "0:Pan=0 1:Tilt=0 2:Speed=2 3:FX=1 9:Position=0 "},
        {ppColourmix, 10,
         "0:Red=14 1:Green=14 2:Blue=14 3:Cold=14 4:Warm=14 5:Amber=14 6:UV=14 7:Cyan=16 8:Magenta=16 9:Yellow=16 "
         "10:FX=15 "},
        {ppColourfix, 10,
         "0:1=17 1:Scroll 1=20 2:Random 1=23 3:2=18 4:Scroll 2=21 5:Random 2=24 6:3=19 7:Scroll 3=22 8:Random 3=25 "
         "9:CTC=26 "},
        {ppGobo, 9,
         "0:1=27 1:Scroll 1=33 2:Shake 1=35 3:Rotation 1=28 4:Index=34 5:2=29 6:Rotation 2=30 7:3=31 8:Rotation 3=32 "},
        {ppCustom, 8, "0:CUS1=52 1:CUS2=53 2:CUS3=54 3:CUS4=55 4:CUS5=56 5:CUS6=57 6:CUS7=58 7:CUS8=59 "},
        {ppMisc, 8,
         "0:Prism=36 1:SCRL=37 2:ROTA=39 3:INDX=40 4:Macro=50 5:BARR=49 6:Fog=44 7:Fan=45 8:Lamp On=41 9:Lamp Off=42 "
         "10:Reset=43 11:Stand Alone=47 12:Display=48 13:LAD=46 "},
        {ppFrame, 9, "0:1=51 1:2=51 2:3=51 3:4=51 4:5=51 5:6=51 6:7=51 7:8=51 8:Rota=51 "},
        {ppBeam, 8,
         "0:Intensity=3 1:Iris=6 2:Focus=8 3:Zoom=9 4:Frost=10 5:Strobe Linear=11 6:Strobe Pulse=12 "
         "7:Strobe Random=13 8:Shutter=5 9:FX=4 10:FX=7 "},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.page);
        Dashboard().SetPage(c.page);
        EXPECT_EQ(Dashboard().GetWheelCount(), c.count);
        EXPECT_EQ(ProgDashboardLayout(Dashboard()), c.layout);
    }
}

TEST_F(ProgDashboardTest, LayoutChangesArePushedPerWheel) {
    // Misc uses wheel 13 and Beam does not, so the change back has to blank it and say so.
    Dashboard().SetPage(ppMisc);
    Reports();
    const std::vector<SProgEvent> events = ProgEvents([&] { Dashboard().SetPage(ppBeam); });
    EXPECT_EQ(Wheel(13).GetLabel(), "");
    EXPECT_EQ(Wheel(13).GetAttribute(), atParked);
    const std::vector<CCmdItem> reports = Reports();
    bool label = false;
    bool attribute = false;
    for (const CCmdItem& item : reports) {
        if (item.GetRecepient() == TCmdRecepient::DashboardProgWheel && item.GetIndex() == 13) {
            label |= item.GetCommand() == TCmdCommand::GetLabel && item.GetArgument1().GetString().empty();
            // 60 is the number of atParked, the attribute of an unused wheel.
            attribute |= item.GetCommand() == TCmdCommand::GetAttribute && item.GetArgument1().GetUnsigned() == 60u;
        }
    }
    EXPECT_TRUE(label);
    EXPECT_TRUE(attribute);
    unsigned blank = 0;
    for (const SProgEvent& e : events) {
        if (e.type == attWheelLabel && e.trigger_value.GetUnsigned() == 13u) {
            // The event carries a single space where the report carries an empty text. Code that
            // reads the event has to treat that space as no label.
            EXPECT_EQ(e.value.GetString(), " ");
            ++blank;
        }
    }
    EXPECT_EQ(blank, 1u);
}

TEST_F(ProgDashboardTest, WheelSetWritesItsPartOfTheValue) {
    Dashboard().SetPage(ppPosition);
    Programmer().SetValue(atPosition, CArg(CCoordinate(0.2f, -0.4f)));
    // Pan and tilt wheels run from 0 to 1 and the coordinate from -1 to 1, so 0.75 becomes 2 *
    // 0.75 - 1 = 0.5 and the tilt's 0.0 below becomes -1.0. Each wheel leaves the other axis as it
    // was.
    Wheel(0).Set(CArg(0.75f));
    EXPECT_NEAR(Position(m_a).GetX(), 0.5f, 1e-4f);
    EXPECT_NEAR(Position(m_b).GetY(), -0.4f, 1e-4f);
    Wheel(1).Set(CArg(0.0f));
    EXPECT_NEAR(Position(m_b).GetX(), 0.5f, 1e-4f);
    EXPECT_NEAR(Position(m_b).GetY(), -1.0f, 1e-4f);
    // Wheel 9 takes a whole coordinate and writes it as it is, without the conversion from 0 to 1.
    Wheel(9).Set(CArg(CCoordinate(0.1f, 0.3f)));
    EXPECT_NEAR(Position(m_a).GetX(), 0.1f, 1e-4f);
    EXPECT_NEAR(Position(m_a).GetY(), 0.3f, 1e-4f);

    Dashboard().SetPage(ppColourmix);
    Programmer().SetValue(atColourRgb, CArg(CColour16(CColour8(0x204080u))));
    // Read back from the programmer and not taken from the literal, so the comparison is between
    // two stored colours.
    const CColour16 before = Value(m_a, atColourRgb).GetColour(0);
    // Wheel 1 is green on this page. Only that component changes; red and blue have to be carried
    // over from the old colour.
    Wheel(1).Set(CArg(0.6f));
    const CColour16 after = Value(m_b, atColourRgb).GetColour(0);
    EXPECT_NEAR(after.GetFloatGreen(), 0.6f, 1e-3f);
    EXPECT_NEAR(after.GetFloatRed(), before.GetFloatRed(), 1e-3f);
    EXPECT_NEAR(after.GetFloatBlue(), before.GetFloatBlue(), 1e-3f);

    // With Knockout on any Set clears the attribute and ends Knockout.
    Dashboard().SetOn(dpbKnockout, true);
    // The 0.9 for blue is discarded, and the whole colour attribute goes, not just its blue part.
    Wheel(2).Set(CArg(0.9f));
    EXPECT_FALSE(Programmer().Contains(m_a, atColourRgb));
    EXPECT_FALSE(Dashboard().GetOn(dpbKnockout));

    // Through the command, and not beyond the last wheel.
    Dashboard().SetPage(ppBeam);
    // 0.4 arrives through wheel 0. Wheel 14 does not exist and the last item has no value, so the
    // dimmer is still 0.4 after both.
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::ccSetWheel, 0, CArg(0.4f));
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.4f, 1e-4f);
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::ccSetWheel, 14, CArg(0.8f));
    Route(TCmdRecepient::DashboardProgrammer, TCmdCommand::ccSetWheel, 0, CArg());
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.4f, 1e-4f);
}

TEST_F(ProgDashboardTest, IncrementAndResetReachTheProgrammer) {
    // One step is worth 0.01, so ten give 0.10. With Shift a step is ten times finer, and ten more
    // add 0.01 for 0.11 in all. Reset brings the dimmer to 0.
    Wheel(0).Increment(10);
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.10f, 1e-3f);
    Dashboard().SetOn(dpbShift, true);
    Wheel(0).Increment(10);
    EXPECT_NEAR(static_cast<float>(Value(m_b, atDimmer)), 0.11f, 1e-3f);
    Wheel(0).Reset();
    EXPECT_NEAR(static_cast<float>(Value(m_a, atDimmer)), 0.0f, 1e-3f);
}

TEST_F(ProgDashboardTest, WheelWindowScrolls) {
    struct SStep {
        int delta;
        unsigned window;
        int offset;
    };
    struct SCase {
        TProgrammerPage page;
        std::vector<SStep> steps;
    };
    // Each step gives the move, the window size and the offset expected after it. Position has 3
    // wheels and cannot scroll; Beam counts 8 and stops at 6 with a window of 3. A new window size
    // realigns the offset to a multiple of it: from 3, a move of 4 with window 4 lands on 4 and
    // not on 7.
    const SCase cases[] = {
        {ppPosition, {{3, 3, 0}, {-3, 3, 0}}},
        {ppBeam, {{-3, 3, 0}, {3, 3, 3}, {3, 3, 6}, {3, 3, 6}, {-3, 3, 3}}},
        {ppBeam, {{3, 3, 3}, {4, 4, 4}}},
        {ppBeam, {{3, 3, 3}, {-4, 4, 0}}},
    };
    for (const SCase& c : cases) {
        // The offset outlives a case, so it is first run back to 0 on a page long enough to
        // scroll.
        Dashboard().SetPage(ppFrame);
        Dashboard().IncrementWheelOffset(-100, 3);
        Dashboard().SetPage(c.page);
        for (unsigned w = 0; w < CDashboardProgrammer::c_wheels; ++w) {
            // Cleared by hand so that flags left by the case before cannot satisfy the check. Even
            // a step that does not move the offset has to mark its wheels ready.
            Wheel(w).SetWheelReady(false);
        }
        for (const SStep& s : c.steps) {
            SCOPED_TRACE(std::to_string(c.page) + " by " + std::to_string(s.delta));
            Reports();
            Dashboard().IncrementWheelOffset(s.delta, s.window);
            EXPECT_EQ(Dashboard().GetWheelOffset(), s.offset);
            for (unsigned w = 0; w < CDashboardProgrammer::c_wheels; ++w) {
                // Ready are exactly the wheels in the window: offset 3 and window 3 mean 3, 4 and
                // 5.
                const bool in = static_cast<int>(w) >= s.offset && static_cast<int>(w) < s.offset + int(s.window);
                EXPECT_EQ(Wheel(w).GetWheelReady(), in) << w;
            }
        }
    }
    // Only the changed flags are pushed, each with its wheel number.
    Dashboard().IncrementWheelOffset(-4, 4);
    Reports();
    // The window goes from wheels 0 to 3 to wheels 4 to 7. Four flags go off and four come on, so
    // eight are pushed and wheels 8 to 13 stay silent.
    Dashboard().IncrementWheelOffset(4, 4);
    std::vector<int> pushed;
    for (const CCmdItem& item : Reports(TCmdRecepient::DashboardProgWheel, TCmdCommand::ccGetWheelReady)) {
        pushed.push_back(item.GetIndex());
    }
    EXPECT_EQ(pushed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    // A window of 0 is refused, so window and offset both stay at 4. Offset 1 then means wheel 5,
    // and 10 would be wheel 14, which does not exist.
    Dashboard().IncrementWheelOffset(3, 0);
    EXPECT_EQ(Dashboard().GetWheelWindow(), 4u);
    EXPECT_EQ(Dashboard().GetItemByOffset(1), &Wheel(5));
    EXPECT_EQ(Dashboard().GetItemByOffset(10), nullptr);
}

TEST(DashboardProgrammerStart, NoWheelIsReadyBeforeTheFirstScroll) {
    CTestEngine engine;
    CDashboardProgrammer& dashboard = *engine.GetDashboardProgrammer();
    // The ready flags are set by scrolling, so a front end has to scroll once, even by a move that
    // leads nowhere, before a wheel shows as ready. IndexOf gives -1 as an unsigned number for a
    // wheel it does not know.
    for (unsigned w = 0; w < CDashboardProgrammer::c_wheels; ++w) {
        EXPECT_FALSE(dashboard.GetItem(w)->GetWheelReady());
        EXPECT_EQ(dashboard.IndexOf(dashboard.GetItem(w)), w);
    }
    EXPECT_EQ(dashboard.IndexOf(nullptr), static_cast<unsigned>(-1));
}

TEST_F(ProgDashboardTest, RefreshFillsWheelsAndReportsChanges) {
    Dashboard().SetPage(ppColourmix);
    Clock();
    // The mover mixes red, green, blue and cold white only.
    EXPECT_EQ(CDashboardProgrammer::GetRangeType(atColourRgb, 1), static_cast<TRangeType>(18));
    EXPECT_EQ(CDashboardProgrammer::GetRangeType(atDimmer, 1), static_cast<TRangeType>(63));
    // Enabled follows what the selected fixtures can do and not what the programmer holds; it is
    // still empty here. Green and cold white are on, warm white is off.
    EXPECT_TRUE(Wheel(1).GetEnabled());
    EXPECT_TRUE(Wheel(3).GetEnabled());
    EXPECT_FALSE(Wheel(4).GetEnabled());
    EXPECT_EQ(Wheel(0).GetPersonality(), m_a->GetPersonality());

    Programmer().SetValue(atColourRgb, CArg(CColour16(CColour8(0x00FF00u))));
    Reports();
    std::vector<SProgEvent> events = ProgEvents([&] { Clock(); });
    EXPECT_TRUE(Wheel(1).GetActive());
    // A wheel lists one value per selected fixture, in selection order. Pure green gives 1.0 on
    // the green wheel and 0.0 on the red one.
    ASSERT_EQ(Wheel(1).GetCount(), 2u);
    EXPECT_NEAR(static_cast<float>(Wheel(1).GetItem(0)), 1.0f, 1e-3f);
    EXPECT_NEAR(static_cast<float>(Wheel(0).GetItem(1)), 0.0f, 1e-3f);
    // Cyan to yellow are the CMY attribute, which the programmer lacks.
    EXPECT_EQ(Wheel(8).GetCount(), 0u);
    EXPECT_FALSE(Wheel(8).GetActive());
    EXPECT_EQ(Wheel(10).GetCount(), 0u);
    unsigned values = 0;
    unsigned actives = 0;
    for (const SProgEvent& e : events) {
        values += e.type == attWheelValue ? 1 : 0;
        actives += e.type == attWheelActive ? 1 : 0;
    }
    // The seven RGB wheels hold values and turn active.
    EXPECT_EQ(values, 7u);
    EXPECT_EQ(actives, 7u);
    const std::vector<CCmdItem> counts = Reports(TCmdRecepient::DashboardProgWheel, TCmdCommand::GetCount);
    // These are wheels 0 to 6, reported in order, each with a count of 2 for the two fixtures.
    ASSERT_EQ(counts.size(), 7u);
    EXPECT_EQ(counts[1].GetIndex(), 1);
    EXPECT_EQ(counts[1].GetArgument1().GetUnsigned(), 2u);

    // Emptied lists report once more, with count 0 and an empty value.
    Programmer().Reset();
    Reports();
    events = ProgEvents([&] { Clock(); });
    unsigned empties = 0;
    for (const SProgEvent& e : events) {
        if (e.type == attWheelValue) {
            EXPECT_EQ(e.value.GetType(), arUnknown);
            ++empties;
        }
    }
    EXPECT_EQ(empties, 7u);
    for (const CCmdItem& item : Reports(TCmdRecepient::DashboardProgWheel, TCmdCommand::GetCount)) {
        EXPECT_EQ(item.GetArgument1().GetUnsigned(), 0u);
    }
    // Nothing held, nothing had: nothing reported.
    Dashboard().InvalidateProgrammer();
    EXPECT_TRUE(ProgEvents([&] { Clock(); }).empty());

    Dashboard().SetPage(ppCustom);
    Clock();
    EXPECT_EQ(Wheel(2).GetLabel(), "CUS3");
    // With nothing selected, the wheels fall back to an empty personality and do not keep the last
    // mover's.
    Selection().Clear();
    Clock();
    EXPECT_EQ(Wheel(0).GetPersonality(), CPersonality());
}

TEST_F(ProgDashboardTest, WheelRequestsAnswerInOneMacro) {
    Programmer().SetValue(atDimmer, CArg(0.3f));
    Clock();
    const TCmdRecepient r = TCmdRecepient::DashboardProgWheel;
    // The sub index picks a fixture of the selection, here the second.
    std::vector<CCmdMacro> macros = Route(r, TCmdCommand::GetValue, 0, CArg(), CArg(), 1);
    ASSERT_EQ(macros.size(), 1u);
    ASSERT_EQ(macros[0].GetCount(), 1u);
    EXPECT_NEAR(static_cast<float>(macros[0].GetItem(0).GetArgument1()), 0.3f, 1e-4f);
    // Index 2 is past the two fixtures. The request is still answered, with an empty value, so
    // whoever asked is not left waiting.
    macros = Route(r, TCmdCommand::GetValue, 0, CArg(), CArg(), 2);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].GetItem(0).GetArgument1().GetType(), arUnknown);

    // Any wheel can be asked, since all share the selection's personality. It travels as text with
    // a flag beside it, and the answer names the wheel that was asked.
    macros = Route(r, TCmdCommand::ccGetPersonality, 3, CArg());
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(macros[0].GetItem(0).GetArgument1().GetString(), m_a->GetPersonality().ToString());
    EXPECT_TRUE(static_cast<bool>(macros[0].GetItem(0).GetArgument2()));
    EXPECT_EQ(macros[0].GetItem(0).GetIndex(), 3);

    // These describe wheel 0 on the Beam page: two values for two fixtures, and attribute 3 for
    // the dimmer. Ready is false because this test has not scrolled.
    const std::pair<TCmdCommand, CArg> answers[] = {
        {TCmdCommand::GetCount, CArg(2u)},     {TCmdCommand::GetLabel, CArg("Intensity")},
        {TCmdCommand::GetAttribute, CArg(3u)}, {TCmdCommand::ccGetWheelReady, CArg(false)},
        {TCmdCommand::GetActive, CArg(true)},  {TCmdCommand::ccGetEnabled, CArg(true)},
    };
    for (const auto& [command, value] : answers) {
        SCOPED_TRACE(static_cast<unsigned>(command));
        macros = Route(r, command, 0, CArg());
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(macros[0].GetItem(0).GetArgument1(), value);
    }
    // 14 and -1 name no wheel. Unlike a missing fixture, a missing wheel gets no answer at all,
    // and neither does a command that wheels do not handle.
    EXPECT_TRUE(Route(r, TCmdCommand::GetLabel, 14, CArg()).empty());
    EXPECT_TRUE(Route(r, TCmdCommand::GetLabel, -1, CArg()).empty());
    EXPECT_TRUE(Route(r, TCmdCommand::Unset, 0, CArg()).empty());
}

} // namespace
