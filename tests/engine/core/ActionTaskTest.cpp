/*
 * Checks what action tasks have in common: creation by type, the choice of feature and function,
 * commands and replies, the task list, saving and copying. The ActionTasks tests use a bare
 * manager under a root that records notifications and replies; EngineTasks uses a whole engine and
 * covers the task selection, cue actions and references to other objects. Commands address a task
 * by three indexes: list, action and task, or cuelist, cue and task. Many tests empty the record,
 * make one change and compare the codes that follow, so a step added in between alters what is
 * counted.
 */
#include "engine/action/ActionTask.h"

#include "engine/TestEngine.h"
#include "engine/action/ActionTaskAction.h"
#include "engine/action/ActionTaskActionlist.h"
#include "engine/action/ActionTaskDashboardBank.h"
#include "engine/action/ActionTaskDashboardCommand.h"
#include "engine/action/ActionTaskDashboardFixtureGrid.h"
#include "engine/action/ActionTaskDashboardGroupGrid.h"
#include "engine/action/ActionTaskDashboardMaster.h"
#include "engine/action/ActionTaskDashboardMenu.h"
#include "engine/action/ActionTaskDashboardPaletteGrid.h"
#include "engine/action/ActionTaskDashboardPlayback.h"
#include "engine/action/ActionTaskDashboardPlaybackButtonGrid.h"
#include "engine/action/ActionTaskDashboardPlaybackFaderGrid.h"
#include "engine/action/ActionTaskDashboardProgrammer.h"
#include "engine/action/ActionTaskDashboardSelection.h"
#include "engine/action/ActionTaskDashboardTempo.h"
#include "engine/action/ActionTaskDmx.h"
#include "engine/action/ActionTaskGpi.h"
#include "engine/action/ActionTaskGpo.h"
#include "engine/action/ActionTaskGroup.h"
#include "engine/action/ActionTaskLed.h"
#include "engine/action/ActionTaskMidi.h"
#include "engine/action/ActionTaskOsc.h"
#include "engine/action/ActionTaskPalette.h"
#include "engine/action/ActionTaskPattern.h"
#include "engine/action/ActionTaskPlayback.h"
#include "engine/action/ActionTaskProgrammer.h"
#include "engine/action/ActionTaskSelection.h"
#include "engine/action/ActionTaskSerialPort.h"
#include "engine/action/ActionTaskSpecial.h"
#include "engine/action/ActionTaskTempo.h"
#include "engine/action/ActionTaskTimecode.h"
#include "engine/action/ActionTaskUdp.h"
#include "engine/action/ActionTaskUniverse.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "engine/device/CoreManagerTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <tinyxml.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace action_task_test {

// Works as a plain function pointer in the table of types. It is also true for a class derived
// from T, and false for null.
template <class T> bool Is(const CActionTask* task) {
    return dynamic_cast<const T*>(task) != nullptr;
}

// Parameter 2 is a number with function Control, else a text.
class CTypingTask : public CActionTask {
public:
    // SetupParameters is called here and not left to the base constructor, because while the base
    // is being built a virtual call would not reach the InitializeParameters of this class.
    CTypingTask(CAction* action, TActionTaskType type) : CActionTask(action, nullptr, TCmdRecepient::ActionTask, type) {
        SetupParameters();
    }
    // Records the event and does nothing else, so a test can see which value and depth reached the
    // task.
    void OnEvent(const CArg& value, unsigned depth) override {
        m_values.push_back(value);
        m_depths.push_back(depth);
    }
    // Parameter 2 is replaced only when its kind does not suit the function, so a value of the
    // right kind survives a change of feature or function. With Control the new value is 0.0,
    // otherwise a text. Parameter 1 is left as it is.
    void InitializeParameters(CArg& /*parameter1*/, CArg& parameter2) const override {
        if (parameter2.GetType() != (GetFunction() == atfuControl ? arFloat : arString)) {
            parameter2 = GetFunction() == atfuControl ? CArg(0.0f) : CArg(std::string());
        }
    }
    // Both lists grow together in OnEvent, so equal positions belong to the same call.
    std::vector<CArg> m_values;
    std::vector<unsigned> m_depths;
};

// The third list of a manager whose reports reach a recording root, with
// one action.
class ActionTasks : public testing::Test {
protected:
    // The task under test sits in list 2, action 1, counted from 0. The lists and the action in
    // front of it keep these indexes apart from 0, so that a path with a lost or swapped index
    // shows up. The record is cleared last to drop the reports of this set-up.
    void SetUp() override {
        m_manager.SetEnginePartParent(&m_root);
        m_manager.Add(asOsc);
        m_manager.Add(asOsc);
        m_list = m_manager.Add(asUdp);
        m_list->Add();
        m_action = m_list->Add();
        m_root.Clear();
    }
    // The action takes over the task through the unique_ptr; the returned pointer is a plain view
    // that ends with the task. The record is cleared so that the adding does not count in the
    // test.
    CTypingTask* AddTyping(TActionTaskType type) {
        auto* task = static_cast<CTypingTask*>(m_action->Add(std::make_unique<CTypingTask>(m_action, type)));
        m_root.Clear();
        return task;
    }
    std::vector<unsigned> Codes() const { return m_root.Codes(TCmdRecepient::ActionTask); }
    // Sent to the task at `task` of the action as the GUI sends it.
    void Command(TCmdCommand command, const CArg& value = CArg(), int task = 0) {
        CCmdItem item(TCmdRecepient::ActionTask, command);
        item.SetIndex(2);
        item.SetIndexSub(1);
        item.SetIndexSubSub(task);
        item.SetArgument1(value);
        m_manager.Receive(item);
    }

    // The root is declared before the manager, so it is destroyed after it and the manager's
    // parent outlives the manager.
    CRecordingRoot m_root;
    CActionManager m_manager;
    CActionlist* m_list = nullptr;
    CAction* m_action = nullptr;
};

TEST_F(ActionTasks, CreateBuildsTheClassOfEveryTypeWithItsDefaults) {
    // The identifier that most types start with; OSC and UDP start with a default address instead,
    // and the single playback types with a text.
    const CArg number(0u);
    const CArg anyone{CIpAddress()};
    const struct {
        TActionTaskType type;
        std::function<bool(const CActionTask*)> is;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg identifier;
    } cases[] = {
        {attGpo, Is<CActionTaskGpo>, atfePort, atfuSet, number},
        {attDmx, Is<CActionTaskDmx>, atfeSetValue, atfuSet, number},
        {attMidi, Is<CActionTaskMidi>, atfeSend, atfuSet, number},
        {attOsc, Is<CActionTaskOsc>, atfeSend, atfuSet, anyone},
        {attUdp, Is<CActionTaskUdp>, atfeSend, atfuSet, anyone},
        {attTimecode, Is<CActionTaskTimecode>, atfeStart, atfuSet, number},
        {attSelection, Is<CActionTaskSelection>, atfeSelect, atfuSet, number},
        {attSpecial, Is<CActionTaskSpecial>, atfeRunProgram, atfuSet, number},
        {attPattern, Is<CActionTaskPattern>, atfeParameterBool, atfuSet, number},
        {attAction, Is<CActionTaskAction>, atfeLink, atfuSet, number},
        {attActionlist, Is<CActionTaskActionlist>, atfeEnable, atfuSet, number},
        {attPlaybackFader, Is<CActionTaskPlayback>, atfeIntensity, atfuSet, CArg(std::string("1.1"))},
        {attPlaybackButton, Is<CActionTaskPlayback>, atfeSpeed, atfuSet, CArg(std::string("1.1"))},
        {attSerial, Is<CActionTaskSerialPort>, atfeSend, atfuSet, number},
        {attLed, Is<CActionTaskLed>, atfeSet, atfuSet, number},
        {attGpi, Is<CActionTaskGpi>, atfeRefresh, atfuSet, number},
        {attPalette, Is<CActionTaskPalette>, atfeIntensity, atfuSet, number},
        {attGroup, Is<CActionTaskGroup>, atfeActivate, atfuSet, number},
        {attUniverse, Is<CActionTaskUniverse>, atfeMaster, atfuSet, number},
        {attProgrammer, Is<CActionTaskProgrammer>, atfeClear, atfuSet, number},
        {attTempo, Is<CActionTaskTempo>, atfeTempo, atfuSet, number},
        {attDashboardPlaybackFader, Is<CActionTaskDashboardPlayback>, atfeLevelPrimair, atfuSet,
         CArg(std::string("1"))},
        {attDashboardPlaybackFaderGrid, Is<CActionTaskDashboardPlaybackFaderGrid>, atfeButtonSecundair, atfuControl,
         number},
        {attDashboardPlaybackButton, Is<CActionTaskDashboardPlayback>, atfeLevelPrimair, atfuSet,
         CArg(std::string("1"))},
        {attDashboardPlaybackButtonGrid, Is<CActionTaskDashboardPlaybackButtonGrid>, atfeButtonSecundair, atfuControl,
         number},
        {attDashboardPlaybackGlobal, Is<CActionTaskDashboardPlayback>, atfeLevelPrimair, atfuSet,
         CArg(std::string("1"))},
        {attDashboardBankFader, Is<CActionTaskDashboardBank>, atfePage, atfuSet, number},
        {attDashboardBankButton, Is<CActionTaskDashboardBank>, atfePage, atfuSet, number},
        {attDashboardMaster, Is<CActionTaskDashboardMaster>, atfeLevelPrimair, atfuSet, number},
        {attDashboardTempo, Is<CActionTaskDashboardTempo>, atfeButtonPrimair, atfuControl, number},
        {attDashboardSelection, Is<CActionTaskDashboardSelection>, atfeButtonPrimair, atfuControl, number},
        {attDashboardProgrammer, Is<CActionTaskDashboardProgrammer>, atfeRecord, atfuSet, number},
        {attDashboardCommand, Is<CActionTaskDashboardCommand>, atfeKey0, atfuControl, number},
        {attDashboardMenu, Is<CActionTaskDashboardMenu>, atfeTab1, atfuControl, number},
        {attDashboardGroupGrid, Is<CActionTaskDashboardGroupGrid>, atfeButtonPrimair, atfuSet, number},
        {attDashboardFixtureGrid, Is<CActionTaskDashboardFixtureGrid>, atfeButtonPrimair, atfuSet, number},
        {attDashboardPaletteGrid, Is<CActionTaskDashboardPaletteGrid>, atfeButtonPrimair, atfuSet, number},
    };
    // The last type has the value 36, and there are 37 rows. A type put in before the last one
    // stops the build here until it gets a row. A type added behind it would go unnoticed by this
    // check and would turn 37, which the tests use as an unknown type, into a known one.
    static_assert(std::size(cases) == attDashboardPaletteGrid + 1);
    // The parameters' kinds for the default feature with "Set"; Unknown
    // for every other type.
    struct SKinds {
        TActionTaskType type;
        TArgumentType first;
        TArgumentType second;
    };
    // A type belongs in this list when its defaults give at least one parameter a kind. The loop
    // below expects Unknown twice for a type it does not find here, so a missing row fails as much
    // as a wrong one.
    const SKinds kinds[] = {
        {attPlaybackFader, arPercentage, arUnknown},
        {attPlaybackButton, arPercentage, arUnknown},
        {attSelection, arString, arBool},
        {attPattern, arString, arBool},
        {attPalette, arFloat, arUnknown},
        {attGroup, arBool, arUnknown},
        {attUniverse, arBool, arUnknown},
        {attDmx, arDmxAddress, arUnsigned},
        {attOsc, arString, arFloat},
        {attUdp, arString, arUnknown},
        {attSpecial, arPath, arUnknown},
        {attAction, arAction, arUnknown},
        {attActionlist, arActionlist, arBool},
        {attTempo, arUnsigned, arUnknown},
        // The dashboard tasks' first "Set": a level, a page or a press.
        {attDashboardPlaybackFader, arFloat, arUnknown},
        {attDashboardPlaybackButton, arFloat, arUnknown},
        {attDashboardPlaybackGlobal, arFloat, arUnknown},
        {attDashboardMaster, arFloat, arUnknown},
        {attDashboardBankFader, arUnsigned, arUnknown},
        {attDashboardBankButton, arUnsigned, arUnknown},
        {attDashboardProgrammer, arBool, arUnknown},
        {attDashboardGroupGrid, arBool, arUnknown},
        {attDashboardFixtureGrid, arBool, arUnknown},
        {attDashboardPaletteGrid, arBool, arUnknown},
        // The device tasks: a port or LED and its state or level, a line.
        {attGpo, arUnsigned, arBool},
        {attLed, arUnsigned, arPercentage},
        {attSerial, arString, arUnknown},
        // The MIDI task's message and data value.
        {attMidi, arMidiAddress, arUnsigned},
    };
    for (const auto& c : cases) {
        // Create builds a task without putting it into the action, which is why the action still
        // counts no tasks after the loop. The unique_ptr deletes the task at the end of each
        // round.
        std::unique_ptr<CActionTask> task = m_action->Create(c.type);
        ASSERT_NE(task, nullptr) << c.type;
        EXPECT_TRUE(c.is(task.get())) << c.type;
        EXPECT_EQ(task->GetType(), c.type);
        EXPECT_EQ(task->GetRecipient(), TCmdRecepient::ActionTask);
        EXPECT_EQ(task->GetFeature(), c.feature) << c.type;
        EXPECT_EQ(task->GetFunction(), c.function) << c.type;
        EXPECT_EQ(task->GetIdentifier(), c.identifier) << c.type;
        const auto kind =
            std::find_if(std::begin(kinds), std::end(kinds), [&c](const SKinds& each) { return each.type == c.type; });
        // Decides between the listed kinds and Unknown. The row is read only when the search found
        // one, since the end of the array must not be read.
        const bool listed = kind != std::end(kinds);
        EXPECT_EQ(task->GetParameter1().GetType(), listed ? kind->first : arUnknown) << c.type;
        EXPECT_EQ(task->GetParameter2().GetType(), listed ? kind->second : arUnknown) << c.type;
    }
    EXPECT_EQ(m_action->Create(TActionTaskType(37)), nullptr);
    EXPECT_EQ(m_action->Create(attUnknown), nullptr);
    EXPECT_EQ(m_action->GetCount(), 0u);
    // The cast picks the constructor for a cue's action, as a bare nullptr would not say which is
    // meant. A task built there answers to CueActionTask instead of ActionTask, even with no cue
    // behind it.
    CAction cue(static_cast<CCue*>(nullptr), nullptr);
    EXPECT_EQ(cue.Create(attGpo)->GetRecipient(), TCmdRecepient::CueActionTask);
}

TEST_F(ActionTasks, FeatureAndFunctionFallBackToWhatTheTypeOffers) {
    CActionTask* gpo = m_action->Add(attGpo);
    m_root.Clear();
    // Toggle is offered by no type: the default Port, already set.
    Command(TCmdCommand::ccSetFeature, CArg(static_cast<unsigned>(atfeToggle)));
    EXPECT_EQ(gpo->GetFeature(), atfePort);
    // The request ended on the feature that was already set, so nothing is reported: what counts
    // is the outcome, not the request.
    EXPECT_EQ(Codes(), std::vector<unsigned>{});
    Command(TCmdCommand::ccSetFeature, CArg(static_cast<unsigned>(atfeBinary)));
    EXPECT_EQ(gpo->GetFeature(), atfeBinary);
    m_root.Clear();
    // The same request as above, but now from Binary. The fallback to Port is a real change this
    // time and is reported.
    Command(TCmdCommand::ccSetFeature, CArg(static_cast<unsigned>(atfeToggle)));
    EXPECT_EQ(gpo->GetFeature(), atfePort);
    // "Port" takes parameters of other kinds than "Binary".
    EXPECT_EQ(Codes(), (std::vector<unsigned>{ncFeature, ncParameter1, ncParameter2}));
    // Beyond the enumeration, and a function the feature does not offer.
    Command(TCmdCommand::ccSetFeature, CArg(1000u));
    EXPECT_EQ(gpo->GetFeature(), atfePort);
    // Pulse is on offer for Port and is taken. The 99 after it is not, so the function returns to
    // Set instead of staying at Pulse.
    Command(TCmdCommand::SetFunction, CArg(static_cast<unsigned>(atfuPulse)));
    EXPECT_EQ(gpo->GetFunction(), atfuPulse);
    Command(TCmdCommand::SetFunction, CArg(99u));
    EXPECT_EQ(gpo->GetFunction(), atfuSet);

    CActionTask* osc = m_action->Add(attOsc);
    m_root.Clear();
    // Send does not offer this function. The fallback is Set, which the task already has, so again
    // nothing is reported.
    osc->SetFunction(atfuControlLaunchpad);
    EXPECT_EQ(osc->GetFunction(), atfuSet);
    EXPECT_EQ(Codes(), std::vector<unsigned>{});

    // A Timecode task keeps function Set until anything is set: its
    // features offer none.
    CActionTask* timecode = m_action->Add(attTimecode);
    EXPECT_EQ(timecode->GetFunction(), atfuSet);
    // Asking for the value the task already has still runs the check against the offered
    // functions. Timecode offers none, so the function ends as None.
    timecode->SetFunction(atfuSet);
    EXPECT_EQ(timecode->GetFunction(), atfuNone);
}

TEST_F(ActionTasks, AFeatureThatDropsTheFunctionRetypesParameterTwo) {
    // The offered features and functions follow from the type given here, while the kinds of the
    // parameters come from CTypingTask.
    CTypingTask* task = AddTyping(attOsc);
    task->SetFeature(atfeSendMessageFloat);
    task->SetFunction(atfuControl);
    EXPECT_EQ(task->GetParameter2().GetType(), arFloat);
    m_root.Clear();
    // Send does not offer Control, so the function drops to Set. Parameter 2 has to follow from
    // Float to String, or it would keep a kind that belongs to the old function.
    task->SetFeature(atfeSend);
    EXPECT_EQ(task->GetFunction(), atfuSet);
    EXPECT_EQ(task->GetParameter2().GetType(), arString);
    // The order is part of the check: the new kind of parameter 2 is reported before the function
    // that caused it.
    EXPECT_EQ(Codes(), (std::vector<unsigned>{ncFeature, ncParameter2, ncFunction}));
    EXPECT_TRUE(task->GetModified());

    m_root.Clear();
    task->SetParameter1(CArg(std::string("/go")));
    // Setting an equal value is not a change, so the two calls give one report.
    task->SetParameter1(CArg(std::string("/go")));
    EXPECT_EQ(Codes(), std::vector<unsigned>{ncParameter1});
}

TEST_F(ActionTasks, CommandsReplyInAMacroOfTheirOwnWithTheTasksPath) {
    // Takes index 0, so that the task under test has index 1 and a reply that ignored the task's
    // index would fail.
    AddTyping(attUdp);
    CTypingTask* task = AddTyping(attUdp);
    task->SetFeature(atfeSendMessageUnsigned);
    task->SetParameter1(CArg(std::string("go")));
    m_root.Clear();
    const struct {
        TCmdCommand command;
        CArg reply;
    } gets[] = {
        {TCmdCommand::GetFunction, CArg(static_cast<unsigned>(atfuSet))},
        {TCmdCommand::ccGetType, CArg(static_cast<unsigned>(attUdp))},
        {TCmdCommand::ccGetFeature, CArg(static_cast<unsigned>(atfeSendMessageUnsigned))},
        {TCmdCommand::ccGetParameter1, CArg(std::string("go"))},
        {TCmdCommand::ccGetParameter2, CArg(std::string())},
        {TCmdCommand::ccGetIdentifier, CArg(0u)},
    };
    for (const auto& c : gets) {
        m_root.Clear();
        Command(c.command, CArg(), 1);
        // A query is answered with a macro that holds one item. The item repeats the command of
        // the query and carries the full path, by which the receiver can tell whose value it is.
        ASSERT_EQ(m_root.m_macros.size(), 1u) << static_cast<unsigned>(c.command);
        ASSERT_EQ(m_root.m_macros[0].GetCount(), 1u);
        const CCmdItem& reply = m_root.m_macros[0].GetItem(0);
        EXPECT_EQ(reply.GetCommand(), c.command);
        EXPECT_EQ(reply.GetArgument1(), c.reply) << static_cast<unsigned>(c.command);
        EXPECT_EQ(reply.GetIndex(), 2);
        EXPECT_EQ(reply.GetIndexSub(), 1);
        EXPECT_EQ(reply.GetIndexSubSub(), 1);
    }
    m_root.Clear();
    Command(TCmdCommand::ccSetParameter2, CArg(std::string("x")), 1);
    Command(TCmdCommand::ccSetIdentifier, CArg(CIpAddress("127.0.0.3:9000")), 1);
    // Execute hands its argument to OnEvent at depth 0, the start of a chain. It adds no report of
    // its own, so the two items counted below come from the two setters.
    Command(TCmdCommand::ccExecute, CArg(0.5f), 1);
    EXPECT_EQ(task->GetParameter2(), CArg(std::string("x")));
    EXPECT_EQ(task->GetIdentifier(), CArg(CIpAddress("127.0.0.3:9000")));
    EXPECT_EQ(task->m_values, std::vector<CArg>{CArg(0.5f)});
    EXPECT_EQ(task->m_depths, std::vector<unsigned>{0u});
    ASSERT_EQ(m_root.m_items.size(), 2u);
    for (const CCmdItem& item : m_root.m_items) {
        EXPECT_EQ(item.GetRecepient(), TCmdRecepient::ActionTask);
        EXPECT_EQ(item.GetIndex(), 2);
        EXPECT_EQ(item.GetIndexSub(), 1);
        EXPECT_EQ(item.GetIndexSubSub(), 1);
    }
    EXPECT_EQ(Codes(), (std::vector<unsigned>{ncParameter2, ncIdentifier}));
    // Beyond the tasks, and a command a task does not take.
    m_root.Clear();
    // Two tasks exist, so 2 is the first index past them. Neither it nor -1 may reach a task or
    // cause an answer, and the text "y" must not turn up in parameter 2.
    Command(TCmdCommand::ccSetParameter2, CArg(std::string("y")), 2);
    Command(TCmdCommand::ccSetParameter2, CArg(std::string("y")), -1);
    Command(TCmdCommand::SetLabel, CArg(std::string("y")), 1);
    EXPECT_TRUE(m_root.m_items.empty());
    EXPECT_TRUE(m_root.m_macros.empty());
    EXPECT_EQ(task->GetParameter2(), CArg(std::string("x")));
}

TEST_F(ActionTasks, TheTaskListAddsRemovesClearsAndMoves) {
    CActionTask* a = m_action->Add(attDmx);
    CActionTask* b = m_action->Add(attMidi);
    CActionTask* c = m_action->Add(attOsc);
    // Position 0 puts the task in front. Position 5 lies past the four tasks present by then, so
    // that one goes to the end, as does -1. The list becomes GPO, DMX, MIDI, OSC, UDP, LED.
    CActionTask* first = m_action->Add(attGpo, 0);
    CActionTask* last = m_action->Add(attUdp, 5);
    CActionTask* end = m_action->Add(attLed, -1);
    EXPECT_EQ(m_action->GetItem(0u), first);
    EXPECT_EQ(m_action->GetItem(4u), last);
    EXPECT_EQ(m_action->GetItem(5u), end);
    // Looks up by type instead of by index; a type without a task gives null.
    EXPECT_EQ(m_action->GetItem(attMidi), b);
    EXPECT_EQ(m_action->GetItem(attTempo), nullptr);
    EXPECT_EQ(m_action->Add(TActionTaskType(37)), nullptr);
    EXPECT_EQ(m_action->GetCount(), 6u);
    m_action->SetModified(false);
    m_root.Clear();
    // Reading also empties the record, so each call covers just the steps since the one before.
    const auto codes = [this]() {
        std::vector<unsigned> codes = m_root.Codes(TCmdRecepient::Action);
        m_root.Clear();
        return codes;
    };
    // A step that would leave the list is ignored as a whole and not shortened: the DMX task at
    // index 1 with a step of 5 would land on 6, while 5 is the last index. Neither a report nor
    // the modified flag may follow.
    m_action->Move(first, -1);
    m_action->Move(end, 1);
    m_action->Move(a, 5);
    m_action->Move(nullptr, 1);
    EXPECT_EQ(codes(), std::vector<unsigned>{});
    EXPECT_FALSE(m_action->GetModified());
    // One step down swaps the DMX task with the MIDI task behind it.
    m_action->Move(a, 1);
    EXPECT_EQ(m_action->IndexOf(a), 2);
    EXPECT_EQ(m_action->IndexOf(b), 1);
    EXPECT_EQ(codes(), std::vector<unsigned>{ncList});
    EXPECT_TRUE(m_action->GetModified());

    m_action->Remove(c);
    m_action->Remove(nullptr);
    // A task that names this action as its owner but was not added to it. Remove has to look for
    // it in the list and leave it alone; it lives on the stack and must not be deleted.
    CTestTask stranger(m_action);
    m_action->Remove(&stranger);
    EXPECT_EQ(m_action->GetCount(), 5u);
    // Of the three calls just one took a task out, so there is one report.
    EXPECT_EQ(codes(), std::vector<unsigned>{ncList});

    // A quiet add reports nothing.
    m_action->Add(attTempo, -1, true);
    EXPECT_EQ(codes(), std::vector<unsigned>{});
    m_action->Clear();
    EXPECT_EQ(codes(), std::vector<unsigned>{ncList});
    EXPECT_EQ(m_action->GetCount(), 0u);
    // Clearing an empty list changes nothing and is not reported.
    m_action->Clear();
    EXPECT_EQ(codes(), std::vector<unsigned>{});

    // Fills the action to its limit. The next Add returns null and leaves the count as it is, so
    // callers have to be ready for null even with a valid type.
    for (unsigned i = 0; i < CBaseAction::c_max_tasks; ++i) {
        ASSERT_NE(m_action->Add(attDmx, -1, true), nullptr);
    }
    EXPECT_EQ(m_action->Add(attDmx), nullptr);
    EXPECT_EQ(m_action->GetCount(), CBaseAction::c_max_tasks);
}

TEST_F(ActionTasks, TheActionsCommandsWorkOnItsTasks) {
    // The position goes into the third index. Add reads it as the place to insert, with -1 for the
    // end, and Move as the task to move; Remove takes its index from the argument instead.
    const auto send = [this](TCmdCommand command, const CArg& value, int position = -1) {
        CCmdItem item(TCmdRecepient::Action, command);
        item.SetIndex(2);
        item.SetIndexSub(1);
        item.SetIndexSubSub(position);
        item.SetArgument1(value);
        m_manager.Receive(item);
    };
    send(TCmdCommand::Add, CArg(static_cast<unsigned>(attDmx)));
    send(TCmdCommand::Add, CArg(static_cast<unsigned>(attMidi)), 0);
    // An unknown type adds nothing, so the count below stays at two.
    send(TCmdCommand::Add, CArg(37u));
    ASSERT_EQ(m_action->GetCount(), 2u);
    EXPECT_EQ(m_action->GetItem(0u)->GetType(), attMidi);
    // The step arrives as a float and loses its fraction: 1.7 moves by 1 and gives DMX, MIDI.
    // Rounded to 2 it would leave the list of two and move nothing.
    send(TCmdCommand::Move, CArg(1.7f), 0);
    EXPECT_EQ(m_action->GetItem(0u)->GetType(), attDmx);
    // No task has index 7, so the order stays DMX, MIDI for the removal below.
    send(TCmdCommand::Move, CArg(-1.0f), 7);
    m_root.Clear();
    send(TCmdCommand::GetCount, CArg());
    ASSERT_EQ(m_root.m_macros.size(), 1u);
    EXPECT_EQ(m_root.m_macros[0].GetItem(0).GetArgument1(), CArg(2u));
    // Index 5 does not exist and removes nothing. Index 0 then takes out the DMX task, which
    // leaves MIDI.
    send(TCmdCommand::Remove, CArg(5u));
    send(TCmdCommand::Remove, CArg(0u));
    ASSERT_EQ(m_action->GetCount(), 1u);
    EXPECT_EQ(m_action->GetItem(0u)->GetType(), attMidi);
    send(TCmdCommand::Clear, CArg());
    EXPECT_EQ(m_action->GetCount(), 0u);
}

// The "task" element of a saved task read into a new one of the type.
class TaskXml : public ActionTasks {
protected:
    // Returns the element by value, so it does not depend on the task afterwards.
    static TiXmlElement Saved(CActionTask* task) {
        TiXmlElement element("task");
        task->Save(&element);
        return element;
    }
    // Goes the way a loader does: the type attribute picks the class, then Load fills in the rest.
    // An unknown type gives null. The identifier is the one that Load falls back to when the
    // element holds none it can use.
    CActionTask* Read(const std::string& xml, unsigned identifier = 0) {
        TiXmlDocument document;
        document.Parse(xml.c_str());
        const char* type = document.RootElement()->Attribute("type");
        // TinyXML returns null for an attribute that is not there, and a null must not be turned
        // into a string.
        CActionTask* task = m_action->Add(CBaseActionTask::StringToType(type != nullptr ? type : ""));
        if (task != nullptr) {
            task->Load(document.RootElement(), identifier);
        }
        return task;
    }
};

TEST_F(TaskXml, AttributesAndChildrenAsTheyAreRead) {
    const CArg ip{CIpAddress("127.0.0.9:53")};
    // A MIDI "Set" without arguments: the default address and data value 0.
    const CArg address{CMidiAddress()};
    CArg value(0u);
    value.SetMin(0.0f);
    value.SetMax(126.0f);
    // The identifier attribute is read as hexadecimal with or without the prefix: "12" gives 18
    // and "0x1F" gives 31. "zz" is no number and leaves the loader's value. The attribute also
    // wins over an identifier element, as the last row shows. Of the argument elements the first
    // two become the parameters in their order, with the kind they name; other elements and a
    // third argument are skipped. An unknown feature such as "Wiggle" ends as Send, which then
    // refuses Control.
    const struct {
        const char* xml;
        unsigned loader;
        CArg identifier;
        TActionTaskFeature feature;
        TActionTaskFunction function;
        CArg parameter1;
        CArg parameter2;
    } cases[] = {
        {R"(<task type="MIDI" identifier="12"/>)", 0, CArg(18u), atfeSend, atfuSet, address, value},
        {R"(<task type="MIDI" identifier="0x1F"/>)", 0, CArg(31u), atfeSend, atfuSet, address, value},
        {R"(<task type="MIDI" identifier="zz"/>)", 0, CArg(0u), atfeSend, atfuSet, address, value},
        {R"(<task type="MIDI" identifier="zz"/>)", 3, CArg(3u), atfeSend, atfuSet, address, value},
        {R"(<task type="MIDI"/>)", 3, CArg(3u), atfeSend, atfuSet, address, value},
        // Feature first, so that the function is one it offers.
        {R"(<task type="OSC" function="Control" feature="Send Message Float"/>)", 0, CArg(0u), atfeSendMessageFloat,
         atfuControl, CArg(std::string()), CArg()},
        {R"(<task type="OSC" feature="Wiggle" function="Control"/>)", 0, CArg(0u), atfeSend, atfuSet,
         CArg(std::string()), CArg(0.0f)},
        {R"(<task type="GPO"><stray/><argument type="Unsigned">4</argument><argument type="String">b</argument>)"
         R"(<argument type="Unsigned">9</argument></task>)",
         0, CArg(0u), atfePort, atfuSet, CArg(4u), CArg(std::string("b"))},
        {R"(<task type="GPO"><identifier><argument type="IpAddress">127.0.0.9:53</argument></identifier></task>)", 0,
         ip, atfePort, atfuSet, CArg(0u), CArg(false)},
        {R"(<task type="GPO" identifier="5"><identifier><argument type="IpAddress">127.0.0.9:53</argument>)"
         R"(</identifier></task>)",
         0, CArg(5u), atfePort, atfuSet, CArg(0u), CArg(false)},
    };
    for (const auto& c : cases) {
        CActionTask* task = Read(c.xml, c.loader);
        ASSERT_NE(task, nullptr) << c.xml;
        EXPECT_EQ(task->GetIdentifier(), c.identifier) << c.xml;
        EXPECT_EQ(task->GetFeature(), c.feature) << c.xml;
        EXPECT_EQ(task->GetFunction(), c.function) << c.xml;
        EXPECT_EQ(task->GetParameter1(), c.parameter1) << c.xml;
        EXPECT_EQ(task->GetParameter2(), c.parameter2) << c.xml;
    }
}

// A number goes into an attribute and an address into a child element. The number 0 is not written
// at all, since reading nothing gives the loader's value.
TEST_F(TaskXml, WritesTheIdentifierByItsKind) {
    CActionTask* midi = m_action->Add(attMidi);
    TiXmlElement zero = Saved(midi);
    EXPECT_EQ(zero.Attribute("identifier"), nullptr);
    EXPECT_STREQ(zero.Attribute("type"), "MIDI");
    EXPECT_STREQ(zero.Attribute("feature"), "Send");
    EXPECT_STREQ(zero.Attribute("function"), "Set");
    EXPECT_EQ(zero.FirstChildElement("identifier"), nullptr);
    midi->SetIdentifier(CArg(31u));
    EXPECT_STREQ(Saved(midi).Attribute("identifier"), "0x1F");
    // Setting the identifier changed the task, so the flag is down because saving clears it.
    EXPECT_FALSE(midi->GetModified());
    CActionTask* gpo = m_action->Add(attGpo);
    gpo->SetIdentifier(CArg(CIpAddress("127.0.0.9:53")));
    TiXmlElement address = Saved(gpo);
    EXPECT_EQ(address.Attribute("identifier"), nullptr);
    const TiXmlElement* child = address.FirstChildElement("identifier");
    ASSERT_NE(child, nullptr);
    ASSERT_NE(child->FirstChildElement("argument"), nullptr);
}

TEST_F(TaskXml, EveryTypeSavesAndReloadsEqual) {
    // Walks the types by number, which needs them to follow each other without a gap. The last
    // feature and the last function on offer are used, because the first ones are often the
    // defaults and a value lost in saving would then go unseen.
    for (uint32_t type = attGpo; type <= attDashboardPaletteGrid; ++type) {
        CActionTask* task = m_action->Add(static_cast<TActionTaskType>(type));
        const std::vector<TActionTaskFeature>& features = task->GetOfferedFeatures();
        task->SetFeature(features.back());
        // Some types, such as Timecode, may offer no function for a feature, and back on an empty
        // vector is undefined.
        if (!task->GetOfferedFunctions().empty()) {
            task->SetFunction(task->GetOfferedFunctions().back());
        }
        // These kinds need not suit the feature. The comparison below is with what the task holds
        // afterwards and not with these values, since a task may rewrite them.
        task->SetParameter1(CArg(7u));
        task->SetParameter2(CArg(std::string("two")));
        // The identifier is set in the kind that the type expects; a type that expects neither
        // keeps its default.
        if (task->GetIdentifierType() == arIpAddress) {
            task->SetIdentifier(CArg(CIpAddress("127.0.0.4:80")));
        } else if (task->GetIdentifierType() == arUnsigned) {
            task->SetIdentifier(CArg(9u));
        }
        TiXmlElement element = Saved(task);
        // The element is printed to text and parsed again, so the round trip covers the written
        // form as well as the tree in memory.
        TiXmlPrinter printer;
        element.Accept(&printer);
        const CActionTask* read = Read(printer.Str());
        ASSERT_NE(read, nullptr) << type;
        EXPECT_EQ(read->GetType(), task->GetType());
        EXPECT_EQ(read->GetFeature(), task->GetFeature()) << type;
        EXPECT_EQ(read->GetFunction(), task->GetFunction()) << type;
        EXPECT_EQ(read->GetParameter1(), task->GetParameter1()) << type;
        EXPECT_EQ(read->GetParameter2(), task->GetParameter2()) << type;
        EXPECT_EQ(read->GetIdentifier(), task->GetIdentifier()) << type;
        // Ends the tasks of this round, both the saved and the read one, so the action cannot fill
        // up over the loop and the final count starts from zero.
        m_action->Clear();
    }
    EXPECT_EQ(Read(R"(<task type="Nothing"/>)"), nullptr);
    EXPECT_EQ(Read(R"(<task/>)"), nullptr);
    EXPECT_EQ(m_action->GetCount(), 0u);
}

TEST_F(TaskXml, AnActionLoadsItsTasksInFileOrder) {
    TiXmlDocument document;
    // Five elements, of which two become tasks: an unknown type, a missing type and an element
    // with another name are skipped without ending the load. Bump marks the first task, so that
    // the order can be told.
    document.Parse(R"(<action label="Go"><tasks><task type="DMX" feature="Bump"/><task type="Nothing"/>)"
                   R"(<task/><other type="DMX"/><task type="DMX"/></tasks></action>)");
    m_action->Load(document.RootElement(), 0);
    ASSERT_EQ(m_action->GetCount(), 2u);
    EXPECT_EQ(m_action->GetItem(0u)->GetFeature(), atfeBump);
    EXPECT_EQ(m_action->GetItem(1u)->GetFeature(), atfeSetValue);
}

TEST_F(ActionTasks, ACopiedActionGetsNewTasksWithTheirOwnIdentifiers) {
    m_action->SetLabel("Source");
    CActionTask* gpo = m_action->Add(attGpo);
    gpo->SetFeature(atfeBinary);
    gpo->SetFunction(atfuControl);
    gpo->SetParameter1(CArg(3u));
    gpo->SetParameter2(CArg(std::string("p")));
    gpo->SetIdentifier(CArg(CIpAddress("127.0.0.8")));
    auto* selection = static_cast<CActionTaskSelection*>(m_action->Add(attSelection));
    // The fixture and cell of a selection task have to come through the copy as well, checked
    // below on the copied task.
    selection->SetFixture(12, 3);
    m_action->Add(attDashboardBankFader);
    m_action->Add(attSpecial);
    m_action->Add(attDmx);

    CAction* copy = m_list->Add();
    // Gives the copy a task of its own beforehand. The assignment must replace it, so the count is
    // 5 and not 6.
    copy->Add(attTempo);
    *copy = *m_action;
    ASSERT_EQ(copy->GetCount(), 5u);
    EXPECT_EQ(copy->GetLabel(), "Source");
    const CActionTask* copied = copy->GetItem(0u);
    // The copy owns new tasks. Shared ones would be changed, and deleted, from both actions.
    EXPECT_NE(copied, gpo);
    EXPECT_EQ(copied->GetType(), attGpo);
    EXPECT_EQ(copied->GetFeature(), atfeBinary);
    EXPECT_EQ(copied->GetFunction(), atfuControl);
    EXPECT_EQ(copied->GetParameter1(), CArg(3u));
    EXPECT_EQ(copied->GetParameter2(), CArg(std::string("p")));
    // The identifier is the one value that is not taken over: the address stays with the source,
    // and the copied task starts with the number 0.
    EXPECT_EQ(copied->GetIdentifier(), CArg(0u));
    EXPECT_TRUE(copied->GetModified());
    const auto* copied_selection = dynamic_cast<const CActionTaskSelection*>(copy->GetItem(1u));
    ASSERT_NE(copied_selection, nullptr);
    EXPECT_EQ(copied_selection->GetFixture(), 12u);
    EXPECT_EQ(copied_selection->GetSubFixture(), 3u);
    for (unsigned i = 0; i < copy->GetCount(); ++i) {
        EXPECT_EQ(copy->GetItem(i)->GetType(), m_action->GetItem(i)->GetType());
    }
    EXPECT_TRUE(copy->GetModified());
}

// Tasks of an engine's action: the task selection and the engine's services.
class EngineTasks : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        m_list = m_engine->GetActionManager()->Add(asUdp);
        m_action = m_list->Add();
        // Empties the reports that came from setting up the show, so that the first reading in a
        // test starts clean.
        Reports();
    }
    CSelectionActionTask& Selection() { return *m_engine->GetSelectionActionTask(); }
    // Collects the counts that the task selection reported. Reading takes the reports out, so a
    // second call with no change in between returns an empty list.
    std::vector<unsigned> Counts() {
        std::vector<unsigned> counts;
        for (const CCmdItem& item : Reports()) {
            if (item.GetRecepient() == TCmdRecepient::SelectionActionTask &&
                item.GetCommand() == TCmdCommand::GetCount) {
                counts.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return counts;
    }
    CActionlist* m_list = nullptr;
    CAction* m_action = nullptr;
};

TEST_F(EngineTasks, AnAddedTaskBecomesTheTaskSelection) {
    CActionTask* a = m_action->Add(attDmx);
    EXPECT_EQ(Counts(), std::vector<unsigned>{1});
    // The quiet flag holds back the list's own report, but the selection still moves to the new
    // task and says so. The count stays 1 because the new task replaces the first one.
    CActionTask* b = m_action->Add(attDmx, -1, true);
    EXPECT_EQ(Counts(), std::vector<unsigned>{1});
    EXPECT_EQ(Selection().GetItem(0u), b);
    // A failed add must leave the selection with the task it has, not clear it.
    EXPECT_EQ(m_action->Add(TActionTaskType(37)), nullptr);
    EXPECT_EQ(Counts(), std::vector<unsigned>{});
    EXPECT_EQ(Selection().GetItem(0u), b);
    Selection().Add(a);
    Reports();
    // Deleting leaves the selection, reports the identifier only when it
    // was not the number 0, then the deletion.
    b->SetIdentifier(CArg(4u));
    Reports();
    // The selection holds two tasks by now, and the deleted one has to leave it first, or it would
    // point to a task that is gone.
    m_action->Remove(b);
    std::vector<unsigned> codes;
    std::vector<unsigned> counts;
    for (const CCmdItem& item : Reports()) {
        if (item.GetRecepient() == TCmdRecepient::ActionTask && item.GetCommand() == TCmdCommand::Notify) {
            codes.push_back(item.GetArgument1().GetUnsigned());
        } else if (item.GetRecepient() == TCmdRecepient::SelectionActionTask) {
            // Takes any report of the selection, whatever its command, so an additional one would
            // show up as a second entry.
            counts.push_back(item.GetArgument1().GetUnsigned());
        }
    }
    EXPECT_EQ(counts, std::vector<unsigned>{1});
    EXPECT_EQ(codes, (std::vector<unsigned>{ncIdentifier, ncRelease}));
    EXPECT_EQ(Selection().GetCount(), 1u);
    // This task still has the identifier 0, so the release is reported alone, without the
    // identifier code seen before.
    m_action->Remove(a);
    codes.clear();
    for (const CCmdItem& item : Reports()) {
        if (item.GetRecepient() == TCmdRecepient::ActionTask && item.GetCommand() == TCmdCommand::Notify) {
            codes.push_back(item.GetArgument1().GetUnsigned());
        }
    }
    EXPECT_EQ(codes, std::vector<unsigned>{ncRelease});
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(EngineTasks, MovingATaskAsksTheSelectionToReadAgain) {
    m_action->Add(attDmx);
    CActionTask* b = m_action->Add(attMidi);
    Reports();
    // The selection refers to its tasks by position for the GUI, and a move changes positions
    // without changing the selected set. One ncAll therefore asks for everything to be read again.
    m_action->Move(b, -1);
    std::vector<unsigned> codes;
    for (const CCmdItem& item : Reports()) {
        if (item.GetRecepient() == TCmdRecepient::SelectionActionTask && item.GetCommand() == TCmdCommand::Notify) {
            codes.push_back(item.GetArgument1().GetUnsigned());
        }
    }
    EXPECT_EQ(codes, std::vector<unsigned>{ncAll});
}

TEST_F(EngineTasks, AnActionOutsideTheShowLeavesTheSelectionAlone) {
    // The list has the engine's services but no manager above it. Adding works as usual, while the
    // selection, which belongs to the show's lists, stays empty and reports nothing.
    CActionlist loose(nullptr, &m_engine->GetActionContext(), asMidi);
    CAction* action = loose.Add();
    Reports();
    EXPECT_NE(action->Add(attDmx), nullptr);
    EXPECT_EQ(Counts(), std::vector<unsigned>{});
    EXPECT_EQ(Selection().GetCount(), 0u);
}

TEST_F(EngineTasks, ACueActionsTaskIsAddressedByCuelistCueAndTask) {
    CCueManager& cues = *m_engine->GetCueManager();
    // The first cuelist, cue and task are there to fill index 0. The task under test then sits at
    // 1 on each level.
    cues.Add("First", -1, true);
    CCuelist* cuelist = cues.Add("Second", -1, true);
    cuelist->Append();
    CCue* cue = cuelist->Append();
    CAction* action = cue->GetAction();
    action->Add(attDmx);
    CActionTask* task = action->Add(attDmx);
    ASSERT_EQ(task->GetRecipient(), TCmdRecepient::CueActionTask);
    Reports();
    CCmdItem item(TCmdRecepient::CueActionTask, TCmdCommand::ccSetParameter1);
    item.SetIndex(cuelist->GetIndex());
    item.SetIndexSub(cue->GetIndex());
    item.SetIndexSubSub(1);
    item.SetArgument1(CArg(5u));
    CCmdMacro macro;
    macro.Add(item);
    m_engine->Receive(macro);
    m_engine->GetCommands();
    EXPECT_EQ(task->GetParameter1(), CArg(5u));
    // Each entry is the code followed by the three indexes. The report has to carry the path of
    // the cuelist and the cue, since a cue's action is in no action list.
    std::vector<std::vector<int>> paths;
    for (const CCmdItem& report : Reports()) {
        if (report.GetRecepient() == TCmdRecepient::CueActionTask && report.GetCommand() == TCmdCommand::Notify) {
            paths.push_back({static_cast<int>(report.GetArgument1().GetUnsigned()), report.GetIndex(),
                             report.GetIndexSub(), report.GetIndexSubSub()});
        }
    }
    EXPECT_EQ(paths, (std::vector<std::vector<int>>{{ncParameter1, 1, 1, 1}}));
}

// These tasks reach beyond their action: one needs the group and device managers, the other both
// banks, whichever bank its type names.
TEST_F(EngineTasks, TheSpecialTasksHoldTheirServices) {
    auto* special = dynamic_cast<CActionTaskSpecial*>(m_action->Add(attSpecial));
    ASSERT_NE(special, nullptr);
    EXPECT_EQ(special->GetGroupManager(), m_engine->GetGroupManager());
    EXPECT_EQ(special->GetCoreManager(), m_engine->GetCoreManager());
    auto* bank = dynamic_cast<CActionTaskDashboardBank*>(m_action->Add(attDashboardBankButton));
    ASSERT_NE(bank, nullptr);
    EXPECT_EQ(bank->GetFaderBank(), m_engine->GetDashboardBankFader());
    EXPECT_EQ(bank->GetButtonBank(), m_engine->GetDashboardBankButton());
    // An assigned action creates new tasks, and these have to receive the services again; the bank
    // is checked through the copy.
    CAction* copy = m_list->Add();
    *copy = *m_action;
    const auto* copied = dynamic_cast<const CActionTaskDashboardBank*>(copy->GetItem(1u));
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetButtonBank(), bank->GetButtonBank());
}

// Devices found at loopback addresses nobody answers on.
TEST(ActionTaskDevices, AnAddressIdentifierMarksItsDevice) {
    CTestEngine engine;
    CCoreManager& devices = *engine.GetCoreManager();
    CActionManager& actions = *engine.GetActionManager();
    // Two lists and, below, one task name the same address before any device is known. The device
    // must count these three when it turns up.
    for (int i = 0; i < 2; ++i) {
        actions.Add(asGpi)->SetIdentifier(CArg(CIpAddress("127.0.0.5")));
    }
    CAction* action = actions.Add(asUdp)->Add();
    CActionTask* task = action->Add(attGpo);
    task->SetIdentifier(CArg(CIpAddress("127.0.0.5")));
    // A found device waits in a queue and joins the others on the clock tick, so the lookup below
    // comes after OnClock. It is found by its address without the port.
    devices.QueueFoundDevice(CoreManagerTestFound("127.0.0.5:7000"));
    devices.OnClock(0.025f);
    CCore* device = devices.GetItem(CIpAddress("127.0.0.5"));
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->GetIdentifierUsers(), 3u);
    // Naming another address gives up the old device, so the count falls from 3 to 2. Naming it
    // again brings back 3, and deleting the task has to release it as well.
    task->SetIdentifier(CArg(CIpAddress("127.0.0.6")));
    EXPECT_EQ(device->GetIdentifierUsers(), 2u);
    task->SetIdentifier(CArg(CIpAddress("127.0.0.5")));
    EXPECT_EQ(device->GetIdentifierUsers(), 3u);
    action->Remove(task);
    EXPECT_EQ(device->GetIdentifierUsers(), 2u);
    engine.DrainToGui([](const CCmdMacro&) {});
}

// A cue's action naming a list and one of its actions lets them go as
// they are deleted, as the lists' own actions do; the cue then runs them no
// more.
TEST_F(EngineTasks, ACuesActionLetsGoOfTheListsAndActionsDeleted) {
    // Each case is one way to delete the target action. The last field tells whether its list goes
    // too, because the reference to the list must survive when only the action is deleted.
    struct SCase {
        const char* name;
        std::function<void(CActionManager&, CActionlist*, CAction*)> remove;
        bool list_gone;
    };
    const std::vector<SCase> cases = {
        {"the action", [](CActionManager&, CActionlist* list, CAction* action) { list->Remove(action); }, false},
        {"the list's actions", [](CActionManager&, CActionlist* list, CAction*) { list->Clear(); }, false},
        {"the list", [](CActionManager& manager, CActionlist* list, CAction*) { manager.Remove(list); }, true},
        {"every list", [](CActionManager& manager, CActionlist*, CAction*) { manager.Clear(); }, true},
    };
    CCuelist* cuelist = m_engine->GetCueManager()->Add("Cues", -1, true);
    for (const SCase& c : cases) {
        // Adds the case's name to any failure in this round, as the checks below are the same for
        // all four.
        SCOPED_TRACE(c.name);
        CActionManager& manager = *m_engine->GetActionManager();
        CActionlist* list = manager.Add(asUdp);
        // The references below find their targets by label, so both labels have to be set before
        // the texts are loaded.
        list->SetLabel("Doors");
        CAction* target = list->Add();
        target->SetLabel("Open");
        unsigned runs = 0;
        // The counter is taken by reference, so the test task must be gone before the round ends.
        // Each case deletes its action, and with it the task.
        AddTestTask(target)->m_on_event = [&runs](const CArg&, unsigned) { ++runs; };
        CAction* cued = cuelist->Append()->GetAction();
        CActionTask* run = cued->Add(attAction);
        CArg action_reference(arAction);
        // An argument of the kind Action turns the text, list label and action label, into a
        // pointer to the action itself.
        action_reference.LoadFromString("Doors - Open");
        run->SetParameter1(action_reference);
        CActionTask* toggle = cued->Add(attActionlist);
        toggle->SetFunction(atfuToggle);
        CArg list_reference(arActionlist);
        list_reference.LoadFromString("Doors");
        toggle->SetParameter1(list_reference);
        // Stops here if a label was not resolved; a null pointer after the deletion would
        // otherwise mean nothing.
        ASSERT_EQ(run->GetParameter1().GetAction(), target);
        ASSERT_EQ(toggle->GetParameter1().GetActionlist(), list);
        cued->Execute(CArg(true), 0);
        EXPECT_EQ(runs, 1u);

        c.remove(manager, list, target);
        EXPECT_EQ(run->GetParameter1().GetAction(), nullptr);
        // The pointer is dropped but the text stays, so the cue still shows what it referred to.
        EXPECT_EQ(run->GetParameter1().GetString(), "Doors - Open");
        EXPECT_EQ(toggle->GetParameter1().GetActionlist(), c.list_gone ? nullptr : list);
        // The second run must pass over the missing target. The counter stays at 1, which shows
        // that the deleted action was not reached.
        cued->Execute(CArg(true), 0);
        EXPECT_EQ(runs, 1u);
        // The first two cases leave the list "Doors" behind. Without this the next round would
        // have two lists with that label, and the reference could settle on the wrong one.
        manager.Clear();
    }
}

} // namespace action_task_test
