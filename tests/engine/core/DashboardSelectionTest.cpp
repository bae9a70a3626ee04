/*
 * Presses the dashboard's selection buttons on an engine with three patched dimmers and checks
 * three outcomes: which fixtures end up selected, which notification codes go out, and which
 * action events are raised. A code is a base plus the button number, 700 for a change of the held
 * state and 600 for the lit state, so 703 and 603 both concern "None". Reading the reports empties
 * them, while the event list keeps growing. The tests therefore drain reports before a step they
 * measure, but compare event counts from before and after it.
 */
#include "engine/dashboard/DashboardSelection.h"

#include "engine/action/ActionManager.h"
#include "engine/core/DashboardTestSupport.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/SelectionFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Three patched dimmers and the real fixture selection.
class DashboardSelection : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        for (unsigned i = 0; i < 3; ++i) {
            m_patch.push_back(Add("Dim1"));
        }
        // Drops the reports that patching caused, so a test's first read holds only what the test
        // itself did.
        Reports();
    }

    CDashboardSelection& Dashboard() { return *m_engine->GetDashboardSelection(); }
    CSelectionFixture& Selection() { return *m_engine->GetSelectionFixture(); }
    std::vector<CActionManager::SEvent> Events() { return NonGridEvents(*m_engine->GetActionManager()); }

    // The selected fixtures by their place in the patch.
    std::vector<int> Selected() {
        // Keeps the order of the selection, so the expected lists check order as well as
        // membership. A selected sub that is none of the three dimmers shows up as -1 instead of
        // being skipped.
        std::vector<int> places;
        for (unsigned i = 0; i < Selection().GetCount(); ++i) {
            const CFixtureSub* sub = Selection().GetItemFixtureSub(i);
            int place = -1;
            for (size_t n = 0; n < m_patch.size(); ++n) {
                place = m_patch[n] == sub ? static_cast<int>(n) : place;
            }
            places.push_back(place);
        }
        return places;
    }
    // The dashboard's notification codes since the last call.
    std::vector<unsigned> DashboardCodes() { return Codes(Reports(), TCmdRecepient::DashboardSelection); }

    // A full click. The press does the work and the release only reports, so tests that need the
    // button to stay held call SetDown themselves.
    void Press(TDashSelectionButton button) {
        Dashboard().SetDown(button, true);
        Dashboard().SetDown(button, false);
    }

    std::vector<CFixture*> m_patch;
};

TEST_F(DashboardSelection, StepsWithoutShiftAndJumpsWithIt) {
    const struct {
        bool shift;
        TDashSelectionButton button;
        std::vector<int> selected;
    } steps[] = {
        {false, dsbNext, {0}},      {false, dsbNext, {1}},    {false, dsbPrevious, {0}},  {false, dsbPrevious, {2}},
        {true, dsbPrevious, {0}},   {true, dsbNext, {2}},     {false, dsbAll, {0, 1, 2}}, {true, dsbNext, {2}},
        {false, dsbAll, {0, 1, 2}}, {true, dsbPrevious, {0}}, {false, dsbNone, {}},       {true, dsbNone, {}},
    };
    // The selection carries over from row to row, so a row's result depends on the ones before it.
    // From nothing, Next gives 0, then 1; Previous goes back to 0 and then wraps round to 2. With
    // Shift, Previous jumps to the first dimmer and Next to the last, also when all three are
    // selected.
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.button) + (step.shift ? " with Shift" : ""));
        m_engine->GetDashboardProgrammer()->SetOn(dpbShift, step.shift);
        Press(step.button);
        EXPECT_EQ(Selected(), step.selected);
    }
}

TEST_F(DashboardSelection, EveryPressAndReleaseReportsAndRaisesOneEvent) {
    const struct {
        TDashSelectionButton button;
        TActionTriggerType type;
        // The on state of the button after the press, which both events
        // carry: only "None" is ever lit.
        bool on;
    } rows[] = {
        {static_cast<TDashSelectionButton>(4), attTypeUnknown, false},
        {static_cast<TDashSelectionButton>(5), attTypeUnknown, false},
        {dsbNext, attButtonSecundair, false},
        {dsbPrevious, attButtonPrimair, false},
        {dsbAll, attButtonTertiair, false},
        {dsbNone, attButtonQuadruple, false},
    };
    // The order matters: "None" comes last, after "All" has selected the three dimmers, so its
    // press has something to clear and its events must still carry off.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.button);
        const unsigned held = 700 + row.button;
        const size_t events = Events().size();
        Dashboard().SetDown(row.button, true);
        EXPECT_TRUE(Dashboard().GetDown(row.button));
        // The selection's own changes may light "None" (603) after it.
        const std::vector<unsigned> press = DashboardCodes();
        // Stops the test here when nothing was reported, since the next line reads the first
        // element.
        ASSERT_FALSE(press.empty());
        EXPECT_EQ(press[0], held);
        // A press without a release in between changes nothing.
        Dashboard().SetDown(row.button, true);
        EXPECT_TRUE(DashboardCodes().empty());
        Dashboard().SetDown(row.button, false);
        EXPECT_EQ(DashboardCodes(), std::vector<unsigned>{held});
        // One event for the press and one for the release. The repeated press in between must not
        // add a third.
        ASSERT_EQ(Events().size(), events + 2);
        for (size_t i = events; i < Events().size(); ++i) {
            EXPECT_EQ(Events()[i].source, asDashboardSelection);
            EXPECT_EQ(Events()[i].type, row.type);
            EXPECT_EQ(Events()[i].flank, afChange);
            EXPECT_EQ(Events()[i].value, CArg(row.on));
        }
    }
    // The buttons without a function touch nothing.
    Selection().Set(m_patch[1]);
    // Discards what setting the selection reported, so that the codes below come from the two
    // presses alone.
    Reports();
    Press(static_cast<TDashSelectionButton>(4));
    Press(static_cast<TDashSelectionButton>(5));
    EXPECT_EQ(Selected(), (std::vector<int>{1}));
    // Two codes per click, one for going down and one for coming up, although these buttons leave
    // dimmer 1 selected.
    EXPECT_EQ(DashboardCodes(), (std::vector<unsigned>{704, 704, 705, 705}));
    // Beyond the last button: nothing at all.
    const size_t events = Events().size();
    // Buttons 4 and 5 still report without having a function, whereas 6 is out of range and must
    // give neither a code nor an event.
    Press(static_cast<TDashSelectionButton>(6));
    EXPECT_TRUE(DashboardCodes().empty());
    EXPECT_EQ(Events().size(), events);
}

TEST_F(DashboardSelection, NoneIsLitWhileFixturesAreSelected) {
    EXPECT_FALSE(Dashboard().GetOn(dsbNone));
    Selection().Add(m_patch[0]);
    EXPECT_TRUE(Dashboard().GetOn(dsbNone));
    // Only the lit state is reported, as the fixture was added directly and no button went down.
    // This read also empties the reports for the check at the end.
    EXPECT_EQ(DashboardCodes(), (std::vector<unsigned>{603}));
    // The press of "None" raises its event with the state it left.
    const size_t events = Events().size();
    Dashboard().SetDown(dsbNone, true);
    EXPECT_FALSE(Dashboard().GetOn(dsbNone));
    // One event and not two, because the button is not released in this test.
    ASSERT_EQ(Events().size(), events + 1);
    EXPECT_EQ(Events().back().value, CArg(false));
    // It follows every later change of the selection.
    Selection().Add(m_patch[2]);
    Selection().Remove(m_patch[2]);
    EXPECT_FALSE(Dashboard().GetOn(dsbNone));
    // In order: "None" goes down (703), its press clears the selection (603), then the add and the
    // remove report 603 each. There is no second 703 without a release.
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::DashboardSelection), (std::vector<unsigned>{703, 603, 603, 603}));
}

TEST_F(DashboardSelection, CommandsAnswerTheStatesAndPress) {
    // Sends one command to the dashboard selection and returns its answers as text, such as "3 on"
    // for button 3. An omitted second argument is passed as an empty CArg.
    const auto command = [&](TCmdCommand number, const CArg& argument1, const CArg& argument2 = CArg()) {
        std::vector<std::string> answers;
        for (const CCmdMacro& sent :
             RouteDashboardCommand(*m_engine, TCmdRecepient::DashboardSelection, number, argument1, argument2)) {
            const CCmdItem& first = sent.GetItem(0);
            // Notifications are left out, so a press that changes the selection still counts as
            // giving no answer.
            if (first.GetRecepient() == TCmdRecepient::DashboardSelection &&
                first.GetCommand() != TCmdCommand::Notify) {
                EXPECT_EQ(sent.GetCount(), 1u);
                answers.push_back(std::to_string(first.GetArgument1().GetUnsigned()) +
                                  (static_cast<bool>(first.GetArgument2()) ? " on" : " off"));
            }
        }
        return answers;
    };
    using TAnswers = std::vector<std::string>;
    EXPECT_EQ(command(TCmdCommand::ccGetOn, CArg(3u)), TAnswers{"3 off"});
    // Button 2 is "All". Its press is seen in the selection, which in turn lights button 3,
    // "None".
    EXPECT_TRUE(command(TCmdCommand::ccSetDown, CArg(2u), CArg(true)).empty());
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(command(TCmdCommand::ccGetOn, CArg(3u)), TAnswers{"3 on"});
    // Still held, since no command has released it.
    EXPECT_EQ(command(TCmdCommand::ccGetDown, CArg(2u)), TAnswers{"2 on"});
    // A number beyond the last button is answered with off, and an empty argument is read as
    // button 0.
    EXPECT_EQ(command(TCmdCommand::ccGetDown, CArg(6u)), TAnswers{"6 off"});
    EXPECT_EQ(command(TCmdCommand::ccGetDown, CArg()), TAnswers{"0 off"});
    // Without the flag the press is ignored.
    EXPECT_TRUE(command(TCmdCommand::ccSetDown, CArg(3u)).empty());
    // Had the command without a flag counted as a press of "None", the selection would now be
    // empty.
    EXPECT_EQ(Selected(), (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(command(TCmdCommand::GetLevel, CArg(0u)).empty());
}

TEST_F(DashboardSelection, WithoutManagersPressesOnlyReport) {
    // Only the root is filled in; the other members of the context keep their defaults. The root
    // is enough for the report to reach the engine.
    const SDashboardContext context{.root = m_engine.get()};
    CDashboardSelection alone(context);
    alone.SetDown(dsbAll, true);
    // Update and OnClock must also cope with the missing managers, and they add no report of their
    // own.
    alone.Update();
    alone.OnClock(2.0f);
    EXPECT_TRUE(alone.GetDown(dsbAll));
    // "All" is held and reported as 702, yet the engine's own selection stays empty because this
    // object was not given it.
    EXPECT_TRUE(Selected().empty());
    EXPECT_EQ(Codes(Reports(), TCmdRecepient::DashboardSelection), (std::vector<unsigned>{702}));
}

} // namespace
