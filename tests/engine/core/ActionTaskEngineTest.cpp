/*
 * Builds action tasks for tempo, timecode, links, actionlists and programs on a test engine
 * without a thread and checks what they do to it. A test gives a task its function, feature and
 * parameters, then fires it either directly through OnEvent or through its action's Execute. The
 * effect is read back from the beat synthesiser, the timecode manager, the list's enabled state,
 * the test tasks' records or the platform's list of calls. Each test gets a fresh engine, but
 * table rows within a test share one, so a row either sets its starting state or builds on what
 * the row before left behind.
 */
#include "engine/action/ActionTaskAction.h"
#include "engine/action/ActionTaskActionlist.h"
#include "engine/action/ActionTaskSpecial.h"
#include "engine/action/ActionTaskTempo.h"
#include "engine/action/ActionTaskTimecode.h"

#include "app/AppTestSupport.h"
#include "engine/TestEngine.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/action/Actionlist.h"
#include "engine/fixture/BeatSynthesiser.h"
#include "engine/input/TimecodeManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace action_task_engine_test {

constexpr float c_nan = std::numeric_limits<float>::quiet_NaN();
constexpr float c_infinity = std::numeric_limits<float>::infinity();

// Starts as a text and is then retyped, so the argument carries only the label, written "list -
// action", and no pointer. The task that takes it as a parameter has to find the action. The cast
// discards SetType's result on purpose.
CArg ActionReference(const std::string& label) {
    CArg reference{label};
    static_cast<void>(reference.SetType(arAction));
    return reference;
}

// Works like ActionReference, but the label is that of the list alone, as in "OSC 01".
CArg ListReference(const std::string& label) {
    CArg reference{label};
    static_cast<void>(reference.SetType(arActionlist));
    return reference;
}

// The engine without its thread, a recording platform, and an OSC list
// "OSC 01" with the action "Go".
class EngineTask : public CAppEnvironment {
protected:
    // The labels set here are what the references in the tests spell out: "OSC 01" for the list
    // and "OSC 01 - Go" for the action. Changing either one breaks every link by label below.
    void SetUp() override {
        CAppEnvironment::SetUp();
        m_engine = std::make_unique<CTestEngine>();
        m_list = Actions().Add(asOsc, -1, true);
        m_list->SetLabel("OSC 01");
        m_go = m_list->Add();
        m_go->SetLabel("Go");
        // Throws away the messages that building the list produced, so a test later counts only
        // its own.
        Reports();
    }
    // The engine was made after the base environment, so it goes before it. The list and action
    // pointers are dead from the reset on.
    void TearDown() override {
        m_engine.reset();
        CAppEnvironment::TearDown();
    }

    CActionManager& Actions() { return *m_engine->GetActionManager(); }
    CBeatSynthesiser& Beat() { return *m_engine->GetBeatSynthesiser(); }
    CTimecodeManager& Timecode() { return *m_engine->GetTimecodeManager(); }
    // The cast is unchecked, so T must be the class that the action creates for this type. The
    // task stays on its action after the call. Tables that add one per row therefore fire their
    // own task with OnEvent, because Execute on the action would run the earlier ones too.
    template <class T> T* Task(CAction* action, TActionTaskType type, TActionTaskFunction function = atfuSet) {
        auto* task = static_cast<T*>(action->Add(type));
        task->SetFunction(function);
        return task;
    }
    // Flattens the queued macros into single items in the order they arrive. Reading empties the
    // queue, so a call returns just what came in since the previous one.
    std::vector<CCmdItem> Reports() {
        std::vector<CCmdItem> items;
        m_engine->DrainToGui([&](const CCmdMacro& macro) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                items.push_back(macro.GetItem(i));
            }
        });
        return items;
    }
    // Counts the notices that a list's enabled state changed. It takes everything off the queue
    // through Reports, so a second call straight after it gives 0 and other kinds of message are
    // lost. The argument is looked at last, once recipient and command have matched.
    unsigned EnabledReports() {
        unsigned count = 0;
        for (const CCmdItem& item : Reports()) {
            count += item.GetRecepient() == TCmdRecepient::Actionlist && item.GetCommand() == TCmdCommand::Notify &&
                     item.GetArgument1().GetUnsigned() == ncEnabled;
        }
        return count;
    }

    std::unique_ptr<CTestEngine> m_engine;
    // Both pointers refer to objects inside the engine. Tests that remove the list or the action
    // must not use them afterwards.
    CActionlist* m_list = nullptr;
    CAction* m_go = nullptr;
};

// An arUnknown entry means that the function takes no such parameter. Toggling a tempo needs two
// numbers to switch between, for example, while setting a list needs the list and an on/off value.
TEST_F(EngineTask, ParametersTakeTheKindsOfFeatureAndFunction) {
    const struct {
        TActionTaskType type;
        TActionTaskFunction function;
        TArgumentType first;
        TArgumentType second;
    } rows[] = {
        {attTempo, atfuSet, arUnsigned, arUnknown},
        {attTempo, atfuToggle, arUnsigned, arUnsigned},
        {attTempo, atfuControl, arUnknown, arUnknown},
        {attTempo, atfuDecrement, arUnknown, arUnknown},
        {attTempo, atfuIncrement, arUnknown, arUnknown},
        {attAction, atfuSet, arAction, arUnknown},
        {attActionlist, atfuSet, arActionlist, arBool},
        {attActionlist, atfuToggle, arActionlist, arUnknown},
        {attActionlist, atfuControl, arActionlist, arUnknown},
        {attSpecial, atfuSet, arPath, arUnknown},
    };
    for (const auto& row : rows) {
        CActionTask* task = Task<CActionTask>(m_go, row.type, row.function);
        // Checks first that the type accepted the function, since the expected kinds below hold
        // for that function only.
        ASSERT_EQ(task->GetFunction(), row.function);
        EXPECT_EQ(task->GetParameter1().GetType(), row.first) << row.type << " " << row.function;
        EXPECT_EQ(task->GetParameter2().GetType(), row.second) << row.type << " " << row.function;
    }
    // The link starts with no action at all.
    EXPECT_EQ(Task<CActionTask>(m_go, attAction)->GetParameter1().GetAction(), nullptr);
}

// A tempo from 1 to 1000 is taken and any other result leaves the old one in place. A float event
// counts as a factor of 60: 0.5 gives 30, while 20.0 would give 1200 and is dropped. An unsigned
// event is the tempo itself, so 128 gives 128. Decrementing from 1 would reach 0, so it stays at
// 1.
TEST_F(EngineTask, TempoFollowsItsFunctionAndNeverSetsZeroOrTooFast) {
    const struct {
        const char* name;
        TActionTaskFunction function;
        CArg parameter1;
        CArg event;
        unsigned before;
        unsigned after;
    } rows[] = {
        {"set", atfuSet, CArg(120u), CArg(), 100, 120},
        {"set 1000", atfuSet, CArg(1000u), CArg(), 100, 1000},
        {"set 0", atfuSet, CArg(0u), CArg(), 100, 100},
        {"set above 1000", atfuSet, CArg(1001u), CArg(), 100, 100},
        {"set of a text", atfuSet, CArg("120"), CArg(), 100, 100},
        {"decrement", atfuDecrement, CArg(), CArg(), 100, 99},
        {"decrement at 1", atfuDecrement, CArg(), CArg(), 1, 1},
        {"increment", atfuIncrement, CArg(), CArg(), 100, 101},
        {"increment at 1000", atfuIncrement, CArg(), CArg(), 1000, 1000},
        {"control full", atfuControl, CArg(), CArg(1.0f), 100, 60},
        {"control half", atfuControl, CArg(), CArg(0.5f), 100, 30},
        {"control zero", atfuControl, CArg(), CArg(0.0f), 100, 100},
        {"control unsigned", atfuControl, CArg(), CArg(128u), 100, 128},
        {"control unsigned 0", atfuControl, CArg(), CArg(0u), 100, 100},
        {"control text", atfuControl, CArg(), CArg("abc"), 100, 100},
        {"control NaN", atfuControl, CArg(), CArg(c_nan), 100, 100},
        {"control infinite", atfuControl, CArg(), CArg(c_infinity), 100, 100},
        {"control minus infinite", atfuControl, CArg(), CArg(-c_infinity), 100, 100},
        {"control negative", atfuControl, CArg(), CArg(-0.5f), 100, 100},
        {"control too fast", atfuControl, CArg(), CArg(20.0f), 100, 100},
    };
    for (const auto& row : rows) {
        // Each row starts from its own tempo, because the rows share one synthesiser and many of
        // them expect no change.
        Beat().SetBpm(row.before);
        ASSERT_EQ(Beat().GetBpm(), row.before) << row.name;
        auto* task = Task<CActionTaskTempo>(m_go, attTempo, row.function);
        // An arUnknown parameter marks a row without one; the task then keeps what its function
        // gave it.
        if (row.parameter1.GetType() != arUnknown) {
            task->SetParameter1(row.parameter1);
        }
        task->OnEvent(row.event, 1);
        EXPECT_EQ(Beat().GetBpm(), row.after) << row.name;
    }
}

// The starting tempo of 100 matches neither parameter, and the first event then picks the first
// one. After that the two take turns: 120, 90, 120, 90.
TEST_F(EngineTask, TempoToggleAlternatesBetweenItsParameters) {
    Beat().SetBpm(100);
    auto* task = Task<CActionTaskTempo>(m_go, attTempo, atfuToggle);
    task->SetParameter1(CArg(120u));
    task->SetParameter2(CArg(90u));
    for (unsigned expected : {120u, 90u, 120u, 90u}) {
        task->OnEvent(CArg(), 1);
        EXPECT_EQ(Beat().GetBpm(), expected);
    }
    // Without the beat synthesiser nothing is reached.
    CActionTaskTempo alone(m_go, nullptr, TCmdRecepient::ActionTask);
    // 70 is within the range a tempo task accepts, so the 90 left by the last toggle would change
    // if this task reached the synthesiser.
    alone.SetParameter1(CArg(70u));
    alone.OnEvent(CArg(), 1);
    EXPECT_EQ(Beat().GetBpm(), 90u);
}

// Each row's clock step of 2 s runs after its feature; -1: not looked at.
TEST_F(EngineTask, TimecodeFeaturesRunTheInternalClocksTransport) {
    const struct {
        TActionTaskFeature feature;
        bool playing;
        int second;
    } rows[] = {
        {atfeStart, true, 2},   {atfePause, false, 2}, {atfeStartPause, true, 4}, {atfeStartPause, false, 4},
        {atfeRestart, true, 2}, {atfeStop, false, -1}, {atfeStart, true, 2},
    };
    ASSERT_EQ(Timecode().GetSource(), tsInternal);
    for (const auto& row : rows) {
        auto* task = Task<CActionTaskTimecode>(m_go, attTimecode);
        task->SetFeature(row.feature);
        // The playing state is checked before the clock moves, so it shows the effect of the
        // feature alone.
        task->OnEvent(CArg(), 1);
        EXPECT_EQ(Timecode().GetPlaying(), row.playing) << row.feature;
        Timecode().OnClock(2.0f);
        if (row.second >= 0) {
            EXPECT_EQ(Timecode().GetTimecode().GetSecond(), row.second) << row.feature;
        }
    }

    // With MTC selected only "Pause" acts.
    Timecode().SetSource(tsMtc);
    auto* pause = Task<CActionTaskTimecode>(m_go, attTimecode);
    pause->SetFeature(atfePause);
    auto* start = Task<CActionTaskTimecode>(m_go, attTimecode);
    start->SetFeature(atfeStart);
    // The clock the rows left running keeps running under another source.
    ASSERT_TRUE(Timecode().GetPlaying());
    // Pausing comes first, while the clock still runs, so the change to "not playing" can be seen.
    // The start after it then has a halted clock that it must leave halted.
    pause->OnEvent(CArg(), 1);
    EXPECT_FALSE(Timecode().GetPlaying());
    start->OnEvent(CArg(), 1);
    EXPECT_FALSE(Timecode().GetPlaying());

    // Without the timecode manager nothing is reached.
    Timecode().SetSource(tsInternal);
    // The internal source is selected again, so a start would set the clock going if this task had
    // a manager to call.
    CActionTaskTimecode alone(m_go, nullptr, TCmdRecepient::ActionTask);
    alone.SetFeature(atfeStart);
    alone.OnEvent(CArg(), 1);
    EXPECT_FALSE(Timecode().GetPlaying());
}

// The nesting depth grows by one with each link followed. Execute is called with 0 and the tasks
// of that first run see 1; the link then runs the action again at 2, and so on. The run at depth 5
// is the last, which is what ends an endless loop of links.
TEST_F(EngineTask, LinksRunTheLinkedActionUpToTheNestingLimit) {
    CTestTask* go_runs = AddTestTask(m_go);
    auto* self = Task<CActionTaskAction>(m_go, attAction);
    self->SetParameter1(ActionReference("OSC 01 - Go"));
    m_go->Execute(CArg(0.5f), 0);
    EXPECT_EQ(go_runs->m_depths, (std::vector<unsigned>{1, 2, 3, 4, 5}));
    // Every nested run must receive the event's value unchanged.
    for (const CArg& value : go_runs->m_values) {
        EXPECT_EQ(static_cast<float>(value), 0.5f);
    }

    // Two that link to each other alternate, five runs in all.
    CAction* back = m_list->Add();
    back->SetLabel("Back");
    CTestTask* back_runs = AddTestTask(back);
    Task<CActionTaskAction>(back, attAction)->SetParameter1(ActionReference("OSC 01 - Go"));
    // Turns the link from itself to the other action. Depth is counted along the whole chain, not
    // per action, so Go runs at 1, 3 and 5 and Back at 2 and 4.
    self->SetParameter1(ActionReference("OSC 01 - Back"));
    go_runs->m_depths.clear();
    m_go->Execute(CArg(0.25f), 0);
    EXPECT_EQ(go_runs->m_depths, (std::vector<unsigned>{1, 3, 5}));
    EXPECT_EQ(back_runs->m_depths, (std::vector<unsigned>{2, 4}));
    EXPECT_EQ(static_cast<float>(back_runs->m_values.back()), 0.25f);
}

TEST_F(EngineTask, ALinkByLabelBindsAtOnceAndKeepsItsLabelOverADeletion) {
    CAction* caller = Actions().Add(asUdp, -1, true)->Add();
    auto* link = Task<CActionTaskAction>(caller, attAction);
    CTestTask* go_runs = AddTestTask(m_go);
    link->SetParameter1(ActionReference("OSC 01 - Go"));
    EXPECT_EQ(link->GetParameter1().GetAction(), m_go);
    caller->Execute(CArg(1.0f), 0);
    // The link itself runs at depth 1 inside the caller, so the linked action's task sees 2.
    EXPECT_EQ(go_runs->m_depths, (std::vector<unsigned>{2}));

    // Labels that name nothing, and a reference of the wrong kind.
    for (const CArg& nothing : {ActionReference("OSC 01 - None"), ActionReference("None - Go"),
                                ActionReference("OSC 01"), ListReference("OSC 01"), CArg("OSC 01 - Go")}) {
        // In turn these have an unknown action, an unknown list, a list label with no action, a
        // list reference, and a plain text that spells the right label but was never retyped as a
        // reference.
        link->SetParameter1(nothing);
        caller->Execute(CArg(1.0f), 0);
    }
    // The single run recorded before the loop must still be the only one.
    EXPECT_EQ(go_runs->m_depths.size(), 1u);

    link->SetParameter1(ActionReference("OSC 01 - Go"));
    // Deletes the action while the link points at it. The link must drop its pointer but keep the
    // text, which is all it has for finding a successor. From here on neither m_go nor go_runs may
    // be used.
    m_list->Remove(m_go);
    EXPECT_EQ(link->GetParameter1().GetAction(), nullptr);
    EXPECT_EQ(link->GetParameter1().GetString(), "OSC 01 - Go");
    caller->Execute(CArg(1.0f), 0);
    // A new action with the old label is not picked up by itself: the next run still does nothing,
    // and only RefreshReferences looks the label up again.
    CAction* again = m_list->Add();
    again->SetLabel("Go");
    CTestTask* again_runs = AddTestTask(again);
    caller->Execute(CArg(1.0f), 0);
    EXPECT_TRUE(again_runs->m_depths.empty());
    link->RefreshReferences();
    caller->Execute(CArg(1.0f), 0);
    EXPECT_EQ(again_runs->m_depths, (std::vector<unsigned>{2}));
}

// Set takes its second parameter and ignores the event, which is why those rows send an event with
// the opposite value. Control follows the event instead, as a bool or as a number where 1 enables
// and 0 disables.
TEST_F(EngineTask, ActionlistTasksEnableDisableAndToggleTheirList) {
    CAction* caller = Actions().Add(asUdp, -1, true)->Add();
    const struct {
        const char* name;
        TActionTaskFunction function;
        CArg parameter2;
        CArg event;
        bool before;
        bool after;
    } rows[] = {
        {"set on", atfuSet, CArg(true), CArg(false), false, true},
        {"set off", atfuSet, CArg(false), CArg(true), true, false},
        {"control true", atfuControl, CArg(), CArg(true), false, true},
        {"control false", atfuControl, CArg(), CArg(false), true, false},
        {"control 1", atfuControl, CArg(), CArg(1u), false, true},
        {"control 0", atfuControl, CArg(), CArg(0u), true, false},
        {"inverted control", atfuInvertedControl, CArg(), CArg(true), false, false},
        {"inverted control off", atfuInvertedControl, CArg(), CArg(false), true, true},
    };
    for (const auto& row : rows) {
        // The set and control rows start from the opposite of the state they expect, so a task
        // that did nothing would fail them.
        m_list->SetEnabled(row.before);
        auto* task = Task<CActionTaskActionlist>(caller, attActionlist, row.function);
        task->SetParameter1(ListReference("OSC 01"));
        ASSERT_EQ(task->GetParameter1().GetActionlist(), m_list) << row.name;
        if (row.parameter2.GetType() != arUnknown) {
            task->SetParameter2(row.parameter2);
        }
        task->OnEvent(row.event, 1);
        EXPECT_EQ(m_list->GetEnabled(), row.after) << row.name;
    }

    auto* toggle = Task<CActionTaskActionlist>(caller, attActionlist, atfuToggle);
    toggle->SetParameter1(ListReference("OSC 01"));
    m_list->SetEnabled(true);
    // Empties the queue of the reports left by the rows above and by the line before, so the loop
    // counts from zero.
    Reports();
    for (bool expected : {false, true, false}) {
        toggle->OnEvent(CArg(), 1);
        EXPECT_EQ(m_list->GetEnabled(), expected);
        // One toggle must announce the change exactly once. The count also clears the queue for
        // the next round.
        EXPECT_EQ(EnabledReports(), 1u);
    }

    // A list deleted meanwhile leaves the label; nothing happens.
    for (const CArg& nothing : {ListReference("None"), ActionReference("OSC 01 - Go"), CArg("OSC 01")}) {
        // None of these gives the task a list: an unknown label, a reference to an action, and a
        // plain text with the right label. The event must pass without a target.
        toggle->SetParameter1(nothing);
        toggle->OnEvent(CArg(), 1);
    }
    toggle->SetParameter1(ListReference("OSC 01"));
    // The reference is bound before the list goes, so this checks that a live pointer is cleared
    // while the label stays. m_list is dead afterwards.
    Actions().Remove(m_list);
    EXPECT_EQ(toggle->GetParameter1().GetActionlist(), nullptr);
    EXPECT_EQ(toggle->GetParameter1().GetString(), "OSC 01");
    toggle->OnEvent(CArg(), 1);
    // The list that holds the task can switch itself off.
    toggle->SetParameter1(ListReference(caller->GetActionlist()->GetLabel()));
    // The state is read instead of assumed, as the toggle only promises the opposite of what was
    // there.
    const bool was = caller->GetActionlist()->GetEnabled();
    toggle->OnEvent(CArg(), 1);
    EXPECT_NE(caller->GetActionlist()->GetEnabled(), was);
}

// Run program is the feature a new special task starts with.
TEST_F(EngineTask, RunProgramHandsThePathToThePlatform) {
    auto* task = Task<CActionTaskSpecial>(m_go, attSpecial);
    ASSERT_EQ(task->GetFeature(), atfeRunProgram);
    // No path is set yet, so this event must not reach the platform; the expected record below has
    // a single entry. That entry holds the path's text as given, space and semicolon included.
    task->OnEvent(CArg(), 1);
    task->SetParameter1(CArg(std::filesystem::path("/opt/show tools/go;now")));
    task->OnEvent(CArg(0.5f), 1);
    EXPECT_EQ(m_platform->calls, (std::vector<std::string>{"RunInShell /opt/show tools/go;now"}));
}

} // namespace action_task_engine_test
