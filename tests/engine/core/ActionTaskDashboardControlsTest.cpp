/*
 * Feeds events into tasks that hang on one UDP action and then reads the dashboard objects, to pin
 * down how bools, floats, unsigned numbers and text become presses, levels, pages and wheel moves.
 * A test chooses type, feature and function, perhaps a parameter, calls OnEvent and checks the
 * state that results. Tasks in the table loops are dropped after their row, but the dashboards
 * live for the whole test, so a row often starts from what the row before it left. Where silence
 * is expected, the reports are drained first and read again after the event.
 */
#include "engine/action/ActionTaskDashboardCommand.h"
#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/action/ActionTaskDashboardGroupGrid.h"
#include "engine/action/ActionTaskDashboardMaster.h"
#include "engine/action/ActionTaskDashboardMenu.h"
#include "engine/action/ActionTaskDashboardPaletteGrid.h"
#include "engine/action/ActionTaskDashboardProgrammer.h"
#include "engine/action/ActionTaskDashboardSelection.h"
#include "engine/action/ActionTaskDashboardTempo.h"

#include "engine/action/Action.h"
#include "engine/action/Actionlist.h"
#include "engine/core/DashboardBankTestSupport.h"
#include "engine/dashboard/DashboardCommand.h"
#include "engine/dashboard/DashboardMaster.h"
#include "engine/dashboard/DashboardProgWheel.h"
#include "engine/dashboard/DashboardSelection.h"
#include "engine/dashboard/DashboardTempo.h"

#include "base/Colour16.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <limits>
#include <string>
#include <vector>

namespace action_task_dashboard_controls_test {

// Compares false with every number, so it shows which side of a threshold a task falls to: the
// buttons below take it as a release, while the master and the wheels keep their value.
constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_infinity = std::numeric_limits<float>::infinity();

// The dashboards of the bank test's engine, a mover selected, and a UDP
// list's action for the tasks.
class DashboardControls : public DashboardBankTest {
protected:
    // The base set-up comes first because the engine and the helpers used here come from it. The
    // mover must exist before it is selected, and the clock tick follows the selection. The last
    // call drains the reports of the set-up itself.
    void SetUp() override {
        DashboardBankTest::SetUp();
        m_mover = AddMover(0, 20);
        Selection().Set(std::vector<CFixtureSub*>{m_mover});
        Dashboard().OnClock(0.0f);
        m_action = Actions().Add(asUdp, -1, true)->Add();
        Reports();
    }

    // Calls the setters in the order they depend on: the feature limits the functions, as the
    // keypad shows by turning Set into Control, and both decide the kinds of the parameters. The
    // parameter is written last, where no later setter here can replace it. The action holds the
    // task, so the pointer is not to be used after m_action->Remove(task).
    CActionTask* Task(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function,
                      const CArg& parameter1 = CArg()) {
        CActionTask* task = m_action->Add(type);
        task->SetFeature(feature);
        task->SetFunction(function);
        // A default CArg is of kind arUnknown and stands for "no parameter": the task keeps what
        // it chose itself. To pass a false or a zero, a row needs a typed value such as
        // CArg(false).
        if (parameter1.GetType() != arUnknown) {
            task->SetParameter1(parameter1);
        }
        return task;
    }
    // One event through a new task, which goes again.
    void Run(TActionTaskType type, TActionTaskFeature feature, TActionTaskFunction function, const CArg& parameter1,
             const CArg& event) {
        CActionTask* task = Task(type, feature, function, parameter1);
        task->OnEvent(event, 0);
        // As the task is gone after one event, a press and a release sent by two calls of Run meet
        // in the dashboard's state, not in a task's.
        m_action->Remove(task);
    }
    CDashboardMaster& Master() { return *m_engine->GetDashboardMaster(); }
    CDashboardCommand& Keypad() { return *m_engine->GetDashboardCommand(); }

    CFixture* m_mover = nullptr;
    CAction* m_action = nullptr;
};

// The grid rule over the three grids' first button.
TEST_F(DashboardControls, GridButtonsFollowTheGridRule) {
    struct SRow {
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        bool down;
    };
    // The rows run in order on one button. 3u presses and 0u releases; 0.6 presses and exactly 0.5
    // releases; the text "1" does not press. Set follows its parameter and not the event:
    // CArg(true) presses although the event is false.
    const SRow rows[] = {
        {atfuControl, CArg(), CArg(true), true},
        {atfuControl, CArg(), CArg(false), false},
        {atfuControl, CArg(), CArg(3u), true},
        {atfuControl, CArg(), CArg(0u), false},
        {atfuControl, CArg(), CArg(0.6f), true},
        {atfuControl, CArg(), CArg(0.5f), false},
        {atfuControl, CArg(), CArg(c_infinity), true},
        {atfuControl, CArg(), CArg(c_nan), false},
        {atfuControl, CArg(), CArg(std::string("1")), false},
        {atfuSet, CArg(true), CArg(false), true},
        {atfuSet, CArg(false), CArg(true), false},
    };
    const struct {
        TActionTaskType type;
        CDashboardGrid* grid;
    } grids[] = {
        {attDashboardFixtureGrid, &FixtureGrid()},
        {attDashboardGroupGrid, &GroupGrid()},
        {attDashboardPaletteGrid, &PaletteGrid()},
    };
    for (const auto& grid : grids) {
        for (const SRow& row : rows) {
            CActionTask* task = Task(grid.type, atfeButtonPrimair, row.function, row.parameter1);
            // The unsigned identifier is the button's index as it stands, with no shift by one.
            task->SetIdentifier(CArg(5u));
            task->OnEvent(row.event, 0);
            EXPECT_EQ(grid.grid->GetDown(TDashGridButton(5)), row.down) << grid.type << " " << row.event.GetType();
            m_action->Remove(task);
        }
        grid.grid->SetDown(TDashGridButton(5), false);
        // Past the last button: the grid ignores it.
        Reports();
        CActionTask* task = Task(grid.type, atfeButtonPrimair, atfuControl);
        // Index 72 must be dropped, not wrapped or clamped onto a real button, which would show up
        // as a report from the grid.
        task->SetIdentifier(CArg(72u));
        task->OnEvent(CArg(true), 0);
        EXPECT_TRUE(Codes(Reports(), grid.grid->GetRecipient()).empty()) << grid.type;
        m_action->Remove(task);
    }
}

// Follows a press from the task through the grid to the selection. SetUp left the mover selected,
// so the selection is emptied first; otherwise the count at the end would be above zero without
// any press. The 0.0 is needed too, because the release is what selects.
TEST_F(DashboardControls, AGridPressActsAsATouch) {
    // The fixture grid's first button selects the first fixture on its
    // release, as a touch of it does.
    Selection().Set(std::vector<CFixtureSub*>{});
    CActionTask* task = Task(attDashboardFixtureGrid, atfeButtonPrimair, atfuControl);
    const std::vector<CActionManager::SEvent> events = EventsOf([&] {
        task->OnEvent(CArg(1.0f), 0);
        task->OnEvent(CArg(0.0f), 0);
    });
    EXPECT_FALSE(From(events, asDashboardFixture).empty());
    EXPECT_FALSE(Selection().GetCount() == 0);
}

// Giving the universal selection to one grid takes it from the other, so all three flags are read
// after each row. The rows build on each other: fixture, then group with fixture gone, then
// fixture again, until 0.2 clears it. Set with true brings in the palette against a false event,
// and not a number takes it away.
TEST_F(DashboardControls, SelectGivesTheGridTheUniversalSelection) {
    const struct {
        TActionTaskType type;
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        bool fixture;
        bool group;
        bool palette;
    } rows[] = {
        {attDashboardFixtureGrid, atfuControl, CArg(), CArg(0.8f), true, false, false},
        {attDashboardGroupGrid, atfuControl, CArg(), CArg(1u), false, true, false},
        {attDashboardFixtureGrid, atfuControl, CArg(), CArg(0.8f), true, false, false},
        {attDashboardFixtureGrid, atfuControl, CArg(), CArg(0.2f), false, false, false},
        {attDashboardPaletteGrid, atfuSet, CArg(true), CArg(false), false, false, true},
        {attDashboardPaletteGrid, atfuControl, CArg(), CArg(c_nan), false, false, false},
    };
    for (const auto& row : rows) {
        Run(row.type, atfeSelect, row.function, row.parameter1, row.event);
        EXPECT_EQ(FixtureGrid().GetUniversalSelection(), row.fixture) << row.type;
        EXPECT_EQ(GroupGrid().GetUniversalSelection(), row.group) << row.type;
        EXPECT_EQ(PaletteGrid().GetUniversalSelection(), row.palette) << row.type;
    }
}

// Toggle compares the level with its first parameter: at 1.0 it goes to the second, 0.0, while
// from 0.0 or 0.3 it goes to the first. An unsigned event counts in 255ths, so 51u gives 51 / 255
// = 0.2 and 300u stops at 1.0.
TEST_F(DashboardControls, MasterLevelFollowsTheFunction) {
    const struct {
        TActionTaskFunction function;
        CArg parameter1;
        CArg parameter2;
        CArg event;
        float before;
        float after;
    } rows[] = {
        {atfuSet, CArg(0.4f), CArg(), CArg(), 1.0f, 0.4f},
        {atfuToggle, CArg(1.0f), CArg(0.0f), CArg(), 1.0f, 0.0f},
        {atfuToggle, CArg(1.0f), CArg(0.0f), CArg(), 0.0f, 1.0f},
        {atfuToggle, CArg(1.0f), CArg(0.0f), CArg(), 0.3f, 1.0f},
        {atfuControl, CArg(), CArg(), CArg(300u), 0.0f, 1.0f},
        {atfuControl, CArg(), CArg(), CArg(51u), 0.0f, 0.2f},
        {atfuControl, CArg(), CArg(), CArg(0.25f), 1.0f, 0.25f},
        // No inversion.
        {atfuInvertedControl, CArg(), CArg(), CArg(0.25f), 1.0f, 0.25f},
        // The master ignores not a number.
        {atfuControl, CArg(), CArg(), CArg(c_nan), 0.6f, 0.6f},
    };
    for (const auto& row : rows) {
        CActionTask* task = Task(attDashboardMaster, atfeLevelPrimair, row.function, row.parameter1);
        if (row.parameter2.GetType() != arUnknown) {
            task->SetParameter2(row.parameter2);
        }
        // Written just before the event, so that the row starts from its own level and not from
        // the one the previous row left.
        Master().SetLevel(dmlIntensity, row.before);
        task->OnEvent(row.event, 0);
        EXPECT_FLOAT_EQ(Master().GetLevel(dmlIntensity), row.after)
            << CBaseActionTask::FunctionToString(row.function) << " " << row.before;
        m_action->Remove(task);
    }
}

// The button's state runs on through the rows, which Toggle needs: two false events take it from
// down to up and down again. InvertedControl presses on 0.7 just as Control would. An unsigned 5
// releases here, unlike on the grids, where 3u presses.
TEST_F(DashboardControls, BlackoutFollowsTheButtonRule) {
    const struct {
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        bool down;
    } rows[] = {
        {atfuControl, CArg(), CArg(true), true},         {atfuControl, CArg(), CArg(0.3f), false},
        {atfuInvertedControl, CArg(), CArg(0.7f), true}, {atfuToggle, CArg(), CArg(false), false},
        {atfuToggle, CArg(), CArg(false), true},         {atfuSet, CArg(false), CArg(true), false},
        {atfuSet, CArg(true), CArg(false), true},        {atfuControl, CArg(), CArg(c_nan), false},
        {atfuControl, CArg(), CArg(5u), false},
    };
    for (const auto& row : rows) {
        Run(attDashboardMaster, atfeButtonPrimair, row.function, row.parameter1, row.event);
        EXPECT_EQ(Master().GetDown(dmbBlackout), row.down) << CBaseActionTask::FunctionToString(row.function);
    }
}

TEST_F(DashboardControls, ProgrammerButtonFeaturesPressTheirButtons) {
    // The button numbers are written out because 10 has no row, so a row's place in the table does
    // not give its number.
    const struct {
        TActionTaskFeature feature;
        unsigned button;
    } rows[] = {
        {atfeRelease, 0},       {atfeKnockout, 1},       {atfeRename, 2},         {atfeDump, 3},
        {atfeShift, 4},         {atfeEdit, 5},           {atfeLoad, 6},           {atfeRecord, 7},
        {atfeHighlight, 8},     {atfeBlind, 9},          {atfeClear, 11},         {atfePageBeam, 12},
        {atfePagePosition, 13}, {atfePageColourMix, 14}, {atfePageColourFix, 15}, {atfePageGobo, 16},
        {atfePageCustom, 17},   {atfePageMisc, 18},      {atfePageFrame, 19},
    };
    for (const auto& row : rows) {
        const auto button = static_cast<TDashProgButton>(row.button);
        // One task gets six events that expect down and up in turn, so a step that did nothing
        // would fail its check. Set follows the parameter against the event. Control presses on
        // 0.9 and true, and releases on not a number and on 1u.
        CActionTask* task = Task(attDashboardProgrammer, row.feature, atfuSet, CArg(true));
        task->OnEvent(CArg(false), 0);
        EXPECT_TRUE(Dashboard().GetDown(button)) << row.button;
        task->SetParameter1(CArg(false));
        task->OnEvent(CArg(true), 0);
        EXPECT_FALSE(Dashboard().GetDown(button)) << row.button;
        task->SetFunction(atfuControl);
        task->OnEvent(CArg(0.9f), 0);
        EXPECT_TRUE(Dashboard().GetDown(button)) << row.button;
        task->OnEvent(CArg(c_nan), 0);
        EXPECT_FALSE(Dashboard().GetDown(button)) << row.button;
        task->OnEvent(CArg(true), 0);
        EXPECT_TRUE(Dashboard().GetDown(button)) << row.button;
        task->OnEvent(CArg(1u), 0);
        EXPECT_FALSE(Dashboard().GetDown(button)) << row.button;
        m_action->Remove(task);
        // A press and release can leave a mode on, as Load shows below. The modes are switched off
        // after each row so that one left on cannot change what the next button does.
        for (unsigned mode = dpbRelease; mode <= dpbClear; ++mode) {
            Dashboard().SetOn(static_cast<TDashProgButton>(mode), false);
        }
    }
    // The dashboard's own exclusions follow: Record ends Load.
    Run(attDashboardProgrammer, atfeLoad, atfuControl, CArg(), CArg(true));
    Run(attDashboardProgrammer, atfeLoad, atfuControl, CArg(), CArg(false));
    // If Load were not on here, finding it off at the end would prove nothing, so the test stops.
    ASSERT_TRUE(Dashboard().GetOn(dpbLoad));
    Run(attDashboardProgrammer, atfeRecord, atfuControl, CArg(), CArg(true));
    Run(attDashboardProgrammer, atfeRecord, atfuControl, CArg(), CArg(false));
    EXPECT_TRUE(Dashboard().GetOn(dpbRecord));
    EXPECT_FALSE(Dashboard().GetOn(dpbLoad));
}

// A page given by number is clamped, a page stepped to wraps. Counted from zero, 2u is
// ppColourmix, while 9u and 4294967295u end at the last page, ppFrame. 0.7 and 0.9 lose their
// fraction and mean page 0, ppBeam. Increment from ppFrame comes round to ppBeam, and Decrement
// goes the other way.
TEST_F(DashboardControls, ProgrammerPagesCountFromZeroAndWrap) {
    const struct {
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        TProgrammerPage before;
        TProgrammerPage after;
    } rows[] = {
        {atfuSet, CArg(2u), CArg(), ppBeam, ppColourmix},    {atfuSet, CArg(0.7f), CArg(), ppGobo, ppBeam},
        {atfuSet, CArg(9u), CArg(), ppBeam, ppFrame},        {atfuSet, CArg(4294967295u), CArg(), ppBeam, ppFrame},
        {atfuControl, CArg(), CArg(5u), ppBeam, ppCustom},   {atfuControl, CArg(), CArg(0.9f), ppGobo, ppBeam},
        {atfuControl, CArg(), CArg(100u), ppBeam, ppFrame},  {atfuIncrement, CArg(), CArg(), ppFrame, ppBeam},
        {atfuIncrement, CArg(), CArg(), ppBeam, ppPosition}, {atfuDecrement, CArg(), CArg(), ppBeam, ppFrame},
    };
    for (const auto& row : rows) {
        Dashboard().SetPage(row.before);
        Run(attDashboardProgrammer, atfePage, row.function, row.parameter1, row.event);
        EXPECT_EQ(Dashboard().GetPage(), row.after) << CBaseActionTask::FunctionToString(row.function);
    }
}

// The parameter of a wheel task says which wheel, counted from the start of the window, and the
// event carries the level. The wheels act on the mover that SetUp selected, so the outcome is read
// back as that fixture's colour.
TEST_F(DashboardControls, WheelActsOnAWheelOfTheVisibleWindow) {
    Dashboard().SetPage(ppColourmix);
    Programmer().SetValue(atColourRgb, CArg(CColour16(CColour8(0x204080u))));
    const auto colour = [&] { return Value(m_mover, atColourRgb).GetColour(0); };
    // Blue is the third wheel: position 2 from the start, 1 past a window of
    // one moved once.
    Run(attDashboardProgrammer, atfeWheel, atfuControl, CArg(2u), CArg(0.6f));
    EXPECT_NEAR(colour().GetFloatBlue(), 0.6f, 1e-3f);
    // From here on the window starts at wheel 1, so parameter 1 means 1 + 1 = 2, which is blue
    // again. The calls further down rely on this offset.
    Dashboard().IncrementWheelOffset(1, 1);
    ASSERT_EQ(Dashboard().GetWheelOffset(), 1);
    Run(attDashboardProgrammer, atfeWheel, atfuControl, CArg(1u), CArg(0.3f));
    EXPECT_NEAR(colour().GetFloatBlue(), 0.3f, 1e-3f);
    // Green comes just before blue and is what the task would have moved, had it taken parameter 1
    // without the offset.
    EXPECT_NEAR(colour().GetFloatGreen(), 0x40 / 255.0f, 1e-2f);

    // Steps, reset, and what changes nothing.
    Run(attDashboardProgrammer, atfeWheel, atfuIncrement, CArg(1u), CArg());
    const float stepped = colour().GetFloatBlue();
    // The size of a step is left open: one step up must raise blue and one step down must bring it
    // back to 0.3.
    EXPECT_GT(stepped, 0.3f);
    Run(attDashboardProgrammer, atfeWheel, atfuDecrement, CArg(1u), CArg());
    EXPECT_NEAR(colour().GetFloatBlue(), 0.3f, 1e-3f);
    // An infinity is ignored like not a number; it does not run the wheel to its end.
    for (const CArg& event : {CArg(c_nan), CArg(c_infinity), CArg(-c_infinity)}) {
        Run(attDashboardProgrammer, atfeWheel, atfuControl, CArg(1u), event);
        EXPECT_NEAR(colour().GetFloatBlue(), 0.3f, 1e-3f);
    }
    Run(attDashboardProgrammer, atfeWheel, atfuSet, CArg(1u), CArg(0.9f));
    EXPECT_NEAR(colour().GetFloatBlue(), 0.3f, 1e-3f);
    Run(attDashboardProgrammer, atfeWheel, atfuControl, CArg(13u), CArg(0.9f));
    Run(attDashboardProgrammer, atfeWheel, atfuControl, CArg(4294967295u), CArg(0.9f));
    EXPECT_NEAR(colour().GetFloatBlue(), 0.3f, 1e-3f);
    Run(attDashboardProgrammer, atfeWheel, atfuReset, CArg(1u), CArg());
    // Checks just that blue has left 0.3, so the test does not fix the value that a reset gives.
    EXPECT_NE(colour().GetFloatBlue(), 0.3f);
}

// The parameter is both the size of the window and the distance it moves: 4u takes the offset from
// 0 to 4 and leaves a window of 4, and the decrement by 4 returns to 0.
TEST_F(DashboardControls, WheelOffsetMovesTheWindowByItsSize) {
    Dashboard().SetPage(ppBeam);
    Run(attDashboardProgrammer, atfeWheelOffset, atfuIncrement, CArg(4u), CArg());
    EXPECT_EQ(Dashboard().GetWheelOffset(), 4);
    EXPECT_EQ(Dashboard().GetWheelWindow(), 4u);
    Run(attDashboardProgrammer, atfeWheelOffset, atfuDecrement, CArg(4u), CArg());
    EXPECT_EQ(Dashboard().GetWheelOffset(), 0);
    // A window of none moves nothing; a huge one stays within the wheels.
    Run(attDashboardProgrammer, atfeWheelOffset, atfuIncrement, CArg(0u), CArg());
    EXPECT_EQ(Dashboard().GetWheelOffset(), 0);
    // Read as a signed 32-bit number, 4294967295 would be -1 and would reverse the direction.
    // After one step each way the offset must be back at 0.
    Run(attDashboardProgrammer, atfeWheelOffset, atfuIncrement, CArg(4294967295u), CArg());
    Run(attDashboardProgrammer, atfeWheelOffset, atfuDecrement, CArg(4294967295u), CArg());
    EXPECT_EQ(Dashboard().GetWheelOffset(), 0);
}

TEST_F(DashboardControls, SelectionAndTempoButtonsFollowTheEvent) {
    CDashboardSelection& selection = *m_engine->GetDashboardSelection();
    CDashboardTempo& tempo = *m_engine->GetDashboardTempo();
    const TActionTaskFeature features[] = {atfeButtonPrimair, atfeButtonSecundair, atfeButtonTertiair,
                                           atfeButtonQuadruple};
    // The place in the features array is also the button's number. The tempo is asked for the
    // first two alone, hence the guard below. Presses and releases alternate, so a release always
    // meets a button that is down.
    for (unsigned button = 0; button < 4; ++button) {
        for (const auto& [event, down] : {std::pair{CArg(true), true}, std::pair{CArg(0.4f), false},
                                          std::pair{CArg(0.8f), true}, std::pair{CArg(c_nan), false}}) {
            Run(attDashboardSelection, features[button], atfuControl, CArg(), event);
            EXPECT_EQ(selection.GetDown(TDashSelectionButton(button)), down) << button;
            if (button < 2) {
                Run(attDashboardTempo, features[button], atfuControl, CArg(), event);
                EXPECT_EQ(tempo.GetDown(TDashTempoButton(button)), down) << button;
            }
        }
    }
    // "None" clears the selection, as its touch does.
    Run(attDashboardSelection, atfeButtonQuadruple, atfuControl, CArg(), CArg(true));
    Run(attDashboardSelection, atfeButtonQuadruple, atfuControl, CArg(), CArg(false));
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(DashboardControls, KeypadKeysTypeOnTheirRelease) {
    CActionTask* enter = Task(attDashboardCommand, atfeEnter, atfuControl);
    // Ends whatever was on the command line, so that the typed text is exactly "12". The count is
    // taken after feeding, so a rise can come only from the Enter key.
    CommandLine().Enter();
    CommandLine().Feed("12");
    const unsigned lines = CommandLine().GetCount();
    enter->OnEvent(CArg(1.0f), 0);
    EXPECT_TRUE(Keypad().GetDown(dcbEnter));
    EXPECT_EQ(Typed(), "> 12");
    // A second press with no release in between must not enter the line twice. The one release
    // enters it, and the count grows by one.
    enter->OnEvent(CArg(1.0f), 0);
    enter->OnEvent(CArg(0.0f), 0);
    EXPECT_FALSE(Keypad().GetDown(dcbEnter));
    EXPECT_EQ(CommandLine().GetItem(1), "> 12");
    EXPECT_EQ(CommandLine().GetCount(), lines + 1);
    // 0.5 and a text release without a press.
    for (const CArg& event : {CArg(0.5f), CArg(std::string("1"))}) {
        enter->OnEvent(CArg(1.0f), 0);
        enter->OnEvent(event, 0);
        EXPECT_FALSE(Keypad().GetDown(dcbEnter));
    }
    // Each key feature presses its key.
    for (unsigned feature = atfeKey0; feature <= atfePeriod; ++feature) {
        CActionTask* key = Task(attDashboardCommand, static_cast<TActionTaskFeature>(feature), atfuControl);
        // Relies on the key features and the keypad's buttons being enumerated in the same order;
        // a feature inserted on one side would shift the buttons after it.
        const auto button = static_cast<TDashCommandButton>(feature - atfeKey0);
        key->OnEvent(CArg(true), 0);
        EXPECT_TRUE(Keypad().GetDown(button)) << feature;
        key->OnEvent(CArg(false), 0);
        EXPECT_FALSE(Keypad().GetDown(button)) << feature;
        m_action->Remove(key);
    }
    // Only "Control" is offered, whatever is asked for.
    enter->SetFunction(atfuSet);
    EXPECT_EQ(enter->GetFunction(), atfuControl);
    enter->SetFunction(atfuToggle);
    EXPECT_EQ(enter->GetFunction(), atfuControl);
}

// The display acts on the press, where the keypad waits for the release: the view is selected
// while the button is still down, and letting go leaves the view as it is.
TEST_F(DashboardControls, MenuButtonsPressTheDisplaysButtons) {
    CActionTask* playback = Task(attDashboardMenu, atfePlayback, atfuControl);
    playback->OnEvent(CArg(true), 0);
    EXPECT_EQ(Display().GetSelectedView(), ddbPlayback);
    EXPECT_TRUE(Display().GetDown(ddbPlayback));
    playback->OnEvent(CArg(false), 0);
    EXPECT_FALSE(Display().GetDown(ddbPlayback));
    EXPECT_EQ(Display().GetSelectedView(), ddbPlayback);

    for (unsigned feature = atfeTab1; feature <= atfePower; ++feature) {
        CActionTask* task = Task(attDashboardMenu, static_cast<TActionTaskFeature>(feature), atfuControl);
        // The features from atfeTab1 to atfePower run parallel to the display's buttons, with
        // atfeTab1 at 0, so the two enums have to change together.
        const auto button = static_cast<TDashDisplayButton>(feature - atfeTab1);
        task->OnEvent(CArg(0.9f), 0);
        EXPECT_TRUE(Display().GetDown(button)) << feature;
        task->OnEvent(CArg(0.1f), 0);
        EXPECT_FALSE(Display().GetDown(button)) << feature;
        m_action->Remove(task);
    }
    // The edit features name no button.
    Reports();
    for (unsigned feature = atfeCut; feature <= atfeRedo; ++feature) {
        CActionTask* task = Task(attDashboardMenu, static_cast<TActionTaskFeature>(feature), atfuControl);
        // The task does keep the edit feature, so the silence checked below is not that of some
        // other feature put in its place.
        EXPECT_EQ(task->GetFeature(), feature);
        Reports();
        task->OnEvent(CArg(true), 0);
        task->OnEvent(CArg(false), 0);
        EXPECT_TRUE(Codes(Reports(), TCmdRecepient::DashboardDisplay).empty()) << feature;
        m_action->Remove(task);
    }
}

// A saved task must return with its feature and function. A file with names the type does not
// accept must still give a usable task: the row's fallback feature, with Control instead of
// Toggle.
TEST_F(DashboardControls, KeyAndMenuFeaturesSurviveTheShowFile) {
    const struct {
        TActionTaskType type;
        TActionTaskFeature feature;
        // What a hand-edited file names instead, and what the task keeps.
        const char* edited;
        TActionTaskFeature fallback;
    } rows[] = {
        {attDashboardMenu, atfeUndo, "Key '3'", atfeTab1},
        {attDashboardMenu, atfePatch, "Nonsense", atfeTab1},
        {attDashboardCommand, atfeAt, "Playback", atfeKey0},
    };
    for (const auto& row : rows) {
        CActionTask* saved = Task(row.type, row.feature, atfuControl);
        TiXmlElement element("task");
        saved->Save(&element);
        CActionTask* loaded = m_action->Add(row.type);
        // Puts the new task on the feature after the fallback, so that Load has to change it; a
        // task still at its default could look right without anything being read.
        loaded->SetFeature(static_cast<TActionTaskFeature>(row.fallback + 1));
        loaded->Load(&element, 0);
        EXPECT_EQ(loaded->GetFeature(), row.feature);
        EXPECT_EQ(loaded->GetFunction(), atfuControl);

        // Reuses the task that has just loaded the row's feature. Ending on the fallback therefore
        // means that an unusable name replaces the old feature instead of leaving it.
        element.SetAttribute("feature", row.edited);
        element.SetAttribute("function", "Toggle");
        loaded->Load(&element, 0);
        EXPECT_EQ(loaded->GetFeature(), row.fallback) << row.edited;
        EXPECT_EQ(loaded->GetFunction(), atfuControl);
        // The fallback is a working key: it presses the first button.
        loaded->OnEvent(CArg(true), 0);
        EXPECT_TRUE(row.type == attDashboardMenu ? Display().GetDown(ddbTab0) : Keypad().GetDown(dcbKey0));
        loaded->OnEvent(CArg(false), 0);
    }
}

// No parameter is given to Task, so the kinds come from the feature and function alone, and
// arUnknown means that none is needed. Toggling a level takes two floats, toggling a button none,
// since it just flips. A wheel has an unsigned parameter even for Control and Reset, because it
// names the wheel.
TEST_F(DashboardControls, ParametersTakeTheKindsTheFeatureNeeds) {
    const struct {
        TActionTaskType type;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    } rows[] = {
        {attDashboardFixtureGrid, atfeButtonPrimair, atfuSet, arBool, arUnknown},
        {attDashboardGroupGrid, atfeSelect, atfuSet, arBool, arUnknown},
        {attDashboardPaletteGrid, atfeSelect, atfuControl, arUnknown, arUnknown},
        {attDashboardMaster, atfeLevelPrimair, atfuSet, arFloat, arUnknown},
        {attDashboardMaster, atfeLevelPrimair, atfuToggle, arFloat, arFloat},
        {attDashboardMaster, atfeLevelPrimair, atfuControl, arUnknown, arUnknown},
        {attDashboardMaster, atfeButtonPrimair, atfuSet, arBool, arUnknown},
        {attDashboardMaster, atfeButtonPrimair, atfuToggle, arUnknown, arUnknown},
        {attDashboardProgrammer, atfePage, atfuSet, arUnsigned, arUnknown},
        {attDashboardProgrammer, atfePage, atfuIncrement, arUnknown, arUnknown},
        {attDashboardProgrammer, atfeWheel, atfuControl, arUnsigned, arUnknown},
        {attDashboardProgrammer, atfeWheel, atfuReset, arUnsigned, arUnknown},
        {attDashboardProgrammer, atfeWheelOffset, atfuDecrement, arUnsigned, arUnknown},
        {attDashboardProgrammer, atfeRecord, atfuSet, arBool, arUnknown},
        {attDashboardProgrammer, atfePageFrame, atfuControl, arUnknown, arUnknown},
        {attDashboardSelection, atfeButtonTertiair, atfuControl, arUnknown, arUnknown},
        {attDashboardTempo, atfeButtonSecundair, atfuControl, arUnknown, arUnknown},
    };
    for (const auto& row : rows) {
        CActionTask* task = Task(row.type, row.feature, row.function);
        EXPECT_EQ(task->GetParameter1().GetType(), row.first)
            << row.type << " " << CBaseActionTask::FeatureToString(row.feature) << " "
            << CBaseActionTask::FunctionToString(row.function);
        EXPECT_EQ(task->GetParameter2().GetType(), row.second)
            << row.type << " " << CBaseActionTask::FeatureToString(row.feature) << " "
            << CBaseActionTask::FunctionToString(row.function);
    }
    // The keypad and menu tasks leave the parameters as they are.
    for (const TActionTaskType type : {attDashboardCommand, attDashboardMenu}) {
        CActionTask* task = m_action->Add(type);
        task->SetParameter1(CArg(0.5f));
        task->SetParameter2(CArg(3u));
        // Called directly, with no feature or function set by the test; it must neither clear nor
        // convert the 0.5 and the 3u.
        task->SetupParameters();
        EXPECT_EQ(task->GetParameter1(), CArg(0.5f));
        EXPECT_EQ(task->GetParameter2(), CArg(3u));
    }
}

} // namespace action_task_dashboard_controls_test
