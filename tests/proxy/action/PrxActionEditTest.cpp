// Editing through the action mirrors against the mirror kit's recording
// engine: what each setter, list operation and paste sends, with which undo
// items, and what it refuses to send.

#include "proxy/MirrorTestSupport.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/clipboard/PrxClipboard.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace prx_action_edit_test {

using R = TCmdRecepient;
using C = TCmdCommand;

struct STrigger : CBaseActionTrigger {};

// Builds a trigger that belongs to no action, to be handed to SetTrigger or stored in a snapshot.
STrigger Trigger(TActionTriggerType type, TActionFlank flank, const CArg& value) {
    STrigger trigger;
    trigger.SetType(type);
    trigger.SetFlank(flank);
    trigger.SetValue(value);
    return trigger;
}

// Tests feed replies into the manager as if an engine had answered, call an edit on a mirror, then
// read what the recording engine received. The recording engine does not answer by itself, so
// mirrored values change only when a test feeds a reply.
class PrxActionEdit : public testing::Test {
protected:
    PrxActionEdit() : m_root(&m_engine), m_manager(&m_root) {}

    void Feed(const CCmdItem& item) { m_manager.Receive(item); }
    // The path lists indexes from the outside in: {1, 2, 0} is list 1, action 2, task 0.
    void Reply(R recipient, C command, std::initializer_list<int> path, const CArg& value) {
        Feed(KitItem(recipient, command, path, value));
    }
    // Three lists labelled L0 to L2 (sources Pennant, OSC, GPI); list 1 has
    // three actions; its action 2 has two tasks, and pages "A" and "B".
    void Build() {
        // The count comes before the replies that address single lists, and the same order is kept
        // below for actions and pages.
        Reply(R::ActionManager, C::GetCount, {}, CArg(3u));
        const unsigned sources[] = {asPennant, asOsc, asGpi};
        for (int l = 0; l < 3; ++l) {
            Reply(R::Actionlist, C::GetLabel, {l}, CArg("L" + std::to_string(l)));
            Reply(R::Actionlist, C::ccGetSource, {l}, CArg(sources[l]));
        }
        Reply(R::Actionlist, C::GetCount, {1}, CArg(3u));
        Reply(R::Actionlist, C::ccGetCountPage, {1}, CArg(2u));
        Reply(R::Actionlist, C::ccGetPage, {1, 0}, CArg("A"));
        Reply(R::Actionlist, C::ccGetPage, {1, 1}, CArg("B"));
        for (int a = 0; a < 3; ++a) {
            // The type equals the index, so a re-added action can be told by its argument: an undo
            // that adds at {1, 2} must carry 2.
            Reply(R::Action, C::ccGetType, {1, a}, CArg(static_cast<unsigned>(a)));
        }
        Reply(R::Action, C::GetCount, {1, 2}, CArg(2u));
        // Throws away whatever the mirrors sent while being fed, so that the next take holds the
        // test's own edits alone.
        m_engine.TakeMacros();
    }
    CPrxActionlist* List(unsigned i) const { return m_manager.GetItem(i); }
    CPrxAction* Action(unsigned list, unsigned i) const { return List(list)->GetItem(i); }
    // Tasks are taken from action 2 of list 1, the one action that Build gives any.
    CPrxActionTask* Task(unsigned t) const { return Action(1, 2)->GetItem(t); }

    // The one macro sent since the last take, or an empty one.
    CCmdMacro TakeOne() {
        std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // A non-fatal check, since gtest's fatal assertions cannot be used in a function that
        // returns a value. With several macros the test fails but goes on with the first.
        EXPECT_LE(macros.size(), 1u);
        return macros.empty() ? CCmdMacro() : macros.front();
    }

    // The order of these members matters: the root is built on the engine and the manager on the
    // root, and they are destroyed in reverse, so neither outlives what it was built on.
    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxActionManager m_manager;
};

// Every setter sends its command on the mirror's path with the mirrored
// value as undo, and nothing when the value is the mirrored one.
TEST_F(PrxActionEdit, SettersSendTheValueWithTheMirroredOneAsUndo) {
    Build();
    struct SCase {
        const char* what;
        // Runs in the loop below, not while the table is built, so the mirrors are looked up at
        // the moment of the edit.
        std::function<void()> set;
        std::vector<CCmdItem> items;
        std::vector<CCmdItem> undo;
    };
    // Stands for a parameter or trigger value that no reply has set, as the undo items of those
    // rows show.
    const CArg none;
    // The rows share one set of mirrors and do not build on each other, because a setter sends its
    // value without changing the mirrored one. Setting the label to "Go" therefore still leaves ""
    // as the mirrored label for the later unchanged row. A new page is undone by its future index:
    // with pages 0 and 1 present, "C" becomes page 2.
    const std::vector<SCase> cases = {
        {"task identifier",
         [&] { Task(1)->SetIdentifier(CArg(5u)); },
         {KitItem(R::ActionTask, C::ccSetIdentifier, {1, 2, 1}, CArg(5u))},
         {KitItem(R::ActionTask, C::ccSetIdentifier, {1, 2, 1}, CArg(0u))}},
        {"task parameter 1",
         [&] { Task(0)->SetParameter1(CArg("/go")); },
         {KitItem(R::ActionTask, C::ccSetParameter1, {1, 2, 0}, CArg("/go"))},
         {KitItem(R::ActionTask, C::ccSetParameter1, {1, 2, 0}, none)}},
        {"task parameter 2",
         [&] { Task(0)->SetParameter2(CArg(0.5f)); },
         {KitItem(R::ActionTask, C::ccSetParameter2, {1, 2, 0}, CArg(0.5f))},
         {KitItem(R::ActionTask, C::ccSetParameter2, {1, 2, 0}, none)}},
        {"task feature",
         [&] { Task(1)->SetFeature(atfeToggle); },
         {KitItem(R::ActionTask, C::ccSetFeature, {1, 2, 1}, CArg(1u))},
         {KitItem(R::ActionTask, C::ccSetFeature, {1, 2, 1}, CArg(0u))}},
        {"task function",
         [&] { Task(1)->SetFunction(atfuToggle); },
         {KitItem(R::ActionTask, C::SetFunction, {1, 2, 1}, CArg(1u))},
         {KitItem(R::ActionTask, C::SetFunction, {1, 2, 1}, CArg(0u))}},
        {"task unchanged",
         [&] {
             // These are the mirrored starting values, the same ones that the rows above expect as
             // undo: identifier 0, no parameter, feature 0 and function 0.
             Task(0)->SetIdentifier(CArg(0u));
             Task(0)->SetParameter1(none);
             Task(0)->SetFeature(atfeSet);
             Task(0)->SetFunction(atfuSet);
         },
         {},
         {}},
        {"action label",
         [&] { Action(1, 2)->SetLabel("Go"); },
         {KitItem(R::Action, C::SetLabel, {1, 2}, CArg("Go"))},
         {KitItem(R::Action, C::SetLabel, {1, 2}, CArg(""))}},
        {"action colour",
         [&] { Action(1, 2)->SetColour(CColour8(1, 2, 3, 255)); },
         {KitItem(R::Action, C::SetColour, {1, 2}, CArg(CColour8(1, 2, 3, 255)))},
         {KitItem(R::Action, C::SetColour, {1, 2}, CArg(CColour8(208, 208, 208, 255)))}},
        {"action confirm",
         [&] { Action(1, 2)->SetConfirm(true); },
         {KitItem(R::Action, C::ccSetConfirm, {1, 2}, CArg(true))},
         {KitItem(R::Action, C::ccSetConfirm, {1, 2}, CArg(false))}},
        {"action learn",
         [&] { Action(1, 0)->SetLearn(true); },
         {KitItem(R::Action, C::ccSetLearn, {1, 0}, CArg(true))},
         {KitItem(R::Action, C::ccSetLearn, {1, 0}, CArg(false))}},
        {"trigger type",
         [&] { Action(1, 2)->SetTriggerType(attChannel); },
         {KitItem(R::Action, C::ccSetTriggerType, {1, 2}, CArg(31u))},
         {KitItem(R::Action, C::ccSetTriggerType, {1, 2}, CArg(0u))}},
        {"trigger flank",
         [&] { Action(1, 2)->SetTriggerFlank(afUp); },
         {KitItem(R::Action, C::ccSetFlank, {1, 2}, CArg(2u))},
         {KitItem(R::Action, C::ccSetFlank, {1, 2}, CArg(1u))}},
        {"trigger value",
         [&] { Action(1, 2)->SetTriggerValue(CArg("/cue")); },
         {KitItem(R::Action, C::SetValue, {1, 2}, CArg("/cue"))},
         {KitItem(R::Action, C::SetValue, {1, 2}, none)}},
        {"whole trigger: its flank alone",
         [&] { Action(1, 2)->SetTrigger(Trigger(attChannel, afChange, CArg(4u))); },
         {KitItem(R::Action, C::ccSetFlank, {1, 2}, CArg(0u))},
         {KitItem(R::Action, C::ccSetFlank, {1, 2}, CArg(1u))}},
        {"action unchanged",
         [&] {
             // Earlier rows have sent other values for these same settings. Nothing may go out
             // here, since the comparison is with the mirrored value and not with the last one
             // sent.
             Action(1, 2)->SetLabel("");
             Action(1, 2)->SetConfirm(false);
             Action(1, 2)->SetTriggerFlank(afDown);
             Action(1, 2)->SetTriggerValue(none);
             Action(1, 2)->SetColour(CColour8(208, 208, 208, 255));
         },
         {},
         {}},
        {"list label",
         [&] { List(1)->SetLabel("Osc"); },
         {KitItem(R::Actionlist, C::SetLabel, {1}, CArg("Osc"))},
         {KitItem(R::Actionlist, C::SetLabel, {1}, CArg("L1"))}},
        {"list enabled",
         [&] { List(1)->SetEnabled(false); },
         {KitItem(R::Actionlist, C::ccSetEnabled, {1}, CArg(false))},
         {KitItem(R::Actionlist, C::ccSetEnabled, {1}, CArg(true))}},
        {"list identifier",
         [&] { List(2)->SetIdentifier(CArg(7u)); },
         {KitItem(R::Actionlist, C::ccSetIdentifier, {2}, CArg(7u))},
         {KitItem(R::Actionlist, C::ccSetIdentifier, {2}, CArg(0u))}},
        {"add page: undone at the old count",
         [&] { List(1)->AddPage("C"); },
         {KitItem(R::Actionlist, C::ccAddPage, {1}, CArg("C"))},
         {KitItem(R::Actionlist, C::ccRemovePage, {1}, CArg(2u))}},
        {"remove page: its label appended again",
         [&] { List(1)->RemovePage(0); },
         {KitItem(R::Actionlist, C::ccRemovePage, {1}, CArg(0u))},
         {KitItem(R::Actionlist, C::ccAddPage, {1, 0}, CArg("A"))}},
        {"page label",
         [&] { List(1)->SetPage(1, "Spare"); },
         {KitItem(R::Actionlist, C::ccSetPage, {1, 1}, CArg("Spare"))},
         {KitItem(R::Actionlist, C::ccSetPage, {1, 1}, CArg("B"))}},
        {"list unchanged or pages beyond",
         [&] {
             List(1)->SetLabel("L1");
             List(1)->SetEnabled(true);
             List(1)->SetIdentifier(CArg(0u));
             List(1)->SetPage(1, "B");
             // Two pages are mirrored, so index 2 is the first one out of range, for relabelling
             // as well as for removing.
             List(1)->SetPage(2, "X");
             List(1)->RemovePage(2);
         },
         {},
         {}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.set();
        // Taking per row keeps rows apart. For a row that sends nothing this is an empty macro,
        // which matches the two empty vectors.
        const CCmdMacro macro = TakeOne();
        EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(c.items));
        EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), ItemTexts(c.undo));
    }
}

// A list's undo rebuild: its own settings, then each action appended with
// its settings, then each of that action's tasks appended with theirs.
TEST_F(PrxActionEdit, AddUndosRestoreListsActionsAndTasksInOrder) {
    // Most replies below replace a starting value with a different one, so an undo item that
    // carried a default instead of the mirrored value would fail the comparison.
    Build();
    Reply(R::Actionlist, C::ccGetIdentifier, {1}, CArg(3u));
    Reply(R::Actionlist, C::ccGetEnabled, {1}, CArg(false));
    // Shrinks the list from three actions to one, so the expected undo covers action 0 alone.
    Reply(R::Actionlist, C::GetCount, {1}, CArg(1u));
    Reply(R::Action, C::GetLabel, {1, 0}, CArg("Go"));
    Reply(R::Action, C::ccGetFlank, {1, 0}, CArg(2u));
    Reply(R::Action, C::ccGetTriggerType, {1, 0}, CArg(1u));
    Reply(R::Action, C::GetValue, {1, 0}, CArg("/go"));
    Reply(R::Action, C::ccGetType, {1, 0}, CArg(3u));
    Reply(R::Action, C::GetCount, {1, 0}, CArg(1u));
    Reply(R::ActionTask, C::ccGetType, {1, 0, 0}, CArg(3u));
    Reply(R::ActionTask, C::ccGetIdentifier, {1, 0, 0}, CArg(9u));
    Reply(R::ActionTask, C::ccGetFeature, {1, 0, 0}, CArg(2u));
    Reply(R::ActionTask, C::GetFunction, {1, 0, 0}, CArg(1u));
    Reply(R::ActionTask, C::ccGetParameter1, {1, 0, 0}, CArg("/x"));
    Reply(R::ActionTask, C::ccGetParameter2, {1, 0, 0}, CArg(0.5f));
    // Drops what feeding the replies made the mirrors send.
    m_engine.TakeMacros();
    CCmdMacro macro;
    // Writes into a local macro, so the undo items can be checked without removing or clearing
    // anything.
    List(1)->AddUndos(macro);
    // The order is what makes the undo work: an item can address {1, 0} only once the Add on {1}
    // has created that action, and {1, 0, 0} only once the Add on {1, 0} has created that task.
    // The two Adds carry the type, 3 in both cases here.
    const std::vector<CCmdItem> expected = {
        KitItem(R::Actionlist, C::SetLabel, {1}, CArg("L1")),
        KitItem(R::Actionlist, C::ccSetIdentifier, {1}, CArg(3u)),
        KitItem(R::Actionlist, C::ccSetEnabled, {1}, CArg(false)),
        KitItem(R::Actionlist, C::Add, {1}, CArg(3u)),
        KitItem(R::Action, C::SetColour, {1, 0}, CArg(CColour8(208, 208, 208, 255))),
        KitItem(R::Action, C::SetLabel, {1, 0}, CArg("Go")),
        KitItem(R::Action, C::ccSetFlank, {1, 0}, CArg(2u)),
        KitItem(R::Action, C::ccSetTriggerType, {1, 0}, CArg(1u)),
        KitItem(R::Action, C::SetValue, {1, 0}, CArg("/go")),
        KitItem(R::Action, C::Add, {1, 0}, CArg(3u)),
        KitItem(R::ActionTask, C::ccSetType, {1, 0, 0}, CArg(3u)),
        KitItem(R::ActionTask, C::ccSetIdentifier, {1, 0, 0}, CArg(9u)),
        KitItem(R::ActionTask, C::ccSetFeature, {1, 0, 0}, CArg(2u)),
        KitItem(R::ActionTask, C::SetFunction, {1, 0, 0}, CArg(1u)),
        KitItem(R::ActionTask, C::ccSetParameter1, {1, 0, 0}, CArg("/x")),
        KitItem(R::ActionTask, C::ccSetParameter2, {1, 0, 0}, CArg(0.5f)),
    };
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), ItemTexts(expected));
    // Only the undo side may be filled: an item on the forward side would be sent as a command.
    EXPECT_EQ(macro.GetCount(), 0u);
}

// The undo items of one kind, each as command, path and argument, for
// comparing the skeleton of a long undo list.
std::vector<std::string> UndoOf(const CCmdMacro& macro, R recipient) {
    std::vector<std::string> texts;
    for (const CCmdItem& item : UndoItemsOf(macro)) {
        // Keeps the relative order of the items that match. Removing an action also records undo
        // items for its settings and tasks, which go to other recipients, so filtering by
        // Actionlist leaves just the re-adds.
        if (item.GetRecepient() == recipient) {
            texts.push_back(ItemText(item));
        }
    }
    return texts;
}

TEST_F(PrxActionEdit, ListOperationsSendTheirItemsAndUndoThemInOrder) {
    Build();
    struct SCase {
        const char* what;
        // Called from the loop, after the whole table exists.
        std::function<void()> operation;
        std::vector<CCmdItem> items;
        // The undo items of `kind` alone.
        R kind;
        // Compared in order, so a row also fixes the sequence in which its undo items are
        // recorded.
        std::vector<CCmdItem> undo;
    };
    // Counts stay at three lists, three actions and two tasks throughout, because no reply follows
    // an operation. That gives the undo positions: an insert at 1 is undone at 1, an append to two
    // tasks at 2, and an insert at 7 is sent as 7 but undone at 2, where the task really lands. A
    // move is undone from its target by the opposite distance: list 2 moved by -2 arrives at 0 and
    // goes back by 2.
    const std::vector<SCase> cases = {
        {"task added inside",
         [&] { Action(1, 2)->Add(attOsc, 1); },
         {KitItem(R::Action, C::Add, {1, 2, 1}, CArg(3u))},
         R::Action,
         {KitItem(R::Action, C::Remove, {1, 2, 1}, CArg(1u))}},
        {"task appended",
         [&] { Action(1, 2)->Add(attOsc, -1); },
         {KitItem(R::Action, C::Add, {1, 2}, CArg(3u))},
         R::Action,
         {KitItem(R::Action, C::Remove, {1, 2}, CArg(2u))}},
        {"task added past the end",
         [&] { Action(1, 2)->Add(attUdp, 7); },
         {KitItem(R::Action, C::Add, {1, 2, 7}, CArg(4u))},
         R::Action,
         {KitItem(R::Action, C::Remove, {1, 2, 7}, CArg(2u))}},
        {"action added inside",
         [&] { List(1)->Add(tstUnknown, 1); },
         {KitItem(R::Actionlist, C::Add, {1, 1}, CArg(16u))},
         R::Actionlist,
         {KitItem(R::Actionlist, C::Remove, {1}, CArg(1u))}},
        {"action appended",
         [&] { List(1)->Add(tstUnknown, -1); },
         {KitItem(R::Actionlist, C::Add, {1}, CArg(16u))},
         R::Actionlist,
         {KitItem(R::Actionlist, C::Remove, {1}, CArg(3u))}},
        {"list added inside",
         [&] { m_manager.Add(asOsc, 1); },
         {KitItem(R::ActionManager, C::Add, {1}, CArg(8u))},
         R::ActionManager,
         {KitItem(R::ActionManager, C::Remove, {1}, CArg(1u))}},
        {"list appended",
         [&] { m_manager.Add(asOsc, -1); },
         {KitItem(R::ActionManager, C::Add, {}, CArg(8u))},
         R::ActionManager,
         {KitItem(R::ActionManager, C::Remove, {}, CArg(3u))}},
        {"template: no undo",
         [&] { m_manager.Add(TActionTemplate(2), -1); },
         {KitItem(R::ActionManager, C::ccAddTemplate, {}, CArg(2u))},
         R::ActionManager,
         {}},
        {"task moved",
         [&] { Action(1, 2)->Move(Task(0), 1); },
         {KitItem(R::Action, C::Move, {1, 2, 0}, CArg(1.0f))},
         R::Action,
         {KitItem(R::Action, C::Move, {1, 2, 1}, CArg(-1.0f))}},
        {"action moved",
         [&] { List(1)->Move(Action(1, 2), 1); },
         {KitItem(R::Actionlist, C::Move, {1, 2}, CArg(1.0f))},
         R::Actionlist,
         {KitItem(R::Actionlist, C::Move, {1, 3}, CArg(-1.0f))}},
        {"list moved",
         [&] { m_manager.Move(List(2), -2); },
         {KitItem(R::ActionManager, C::Move, {2}, CArg(-2.0f))},
         R::ActionManager,
         {KitItem(R::ActionManager, C::Move, {0}, CArg(2.0f))}},
        {"moves of nothing or of strangers",
         [&] {
             Action(1, 2)->Move(nullptr, 1);
             // Task 0 belongs to action 2, so action 1 refuses to move it. In the same way list 0
             // refuses an action of list 1 below.
             Action(1, 1)->Move(Task(0), 1);
             List(1)->Move(nullptr, 1);
             List(0)->Move(Action(1, 0), 1);
             m_manager.Move(nullptr, 1);
         },
         {},
         R::ActionManager,
         {}},
        {"tasks removed highest first, re-added lowest first",
         [&] {
             // Task 1 is named twice but removed once. Going from the highest index down keeps the
             // remaining indexes valid: with task 0 removed first, task 1 would have become task
             // 0. The undo climbs instead, so each task returns to a place that the ones before it
             // have already made reachable.
             Action(1, 2)->Remove({Task(1), Task(0), Task(1)});
         },
         {KitItem(R::Action, C::Remove, {1, 2, 1}, CArg(1u)), KitItem(R::Action, C::Remove, {1, 2, 0}, CArg(0u))},
         R::Action,
         {KitItem(R::Action, C::Add, {1, 2, 0}, CArg(42u)), KitItem(R::Action, C::Add, {1, 2, 1}, CArg(42u))}},
        {"actions in click order",
         [&] {
             // The null entry is skipped. The undo starts with position 0, although action 2 was
             // removed first.
             List(1)->Remove({Action(1, 2), nullptr, Action(1, 0)});
         },
         {KitItem(R::Actionlist, C::Remove, {1}, CArg(2u)), KitItem(R::Actionlist, C::Remove, {1}, CArg(0u))},
         R::Actionlist,
         {KitItem(R::Actionlist, C::Add, {1, 0}, CArg(0u)), KitItem(R::Actionlist, C::Add, {1, 2}, CArg(2u))}},
        {"lists by label",
         [&] {
             // Lists are removed by label, so the commands do not depend on how positions shift.
             // The undo still needs positions, and its argument is the list's source: 0 for list 0
             // and 6 for list 2.
             m_manager.Remove({List(2), List(0)});
         },
         {KitItem(R::ActionManager, C::Remove, {}, CArg("L2")), KitItem(R::ActionManager, C::Remove, {}, CArg("L0"))},
         R::ActionManager,
         {KitItem(R::ActionManager, C::Add, {0}, CArg(0u)), KitItem(R::ActionManager, C::Add, {2}, CArg(6u))}},
        {"empty vectors, nulls and strangers",
         [&] {
             Action(1, 2)->Remove({});
             // Task 0 is a child of action 2, so for action 1 both entries drop out and nothing is
             // left to send.
             Action(1, 1)->Remove({Task(0), nullptr});
             List(0)->Remove({Action(1, 0)});
             m_manager.Remove({nullptr});
         },
         {},
         R::ActionManager,
         {}},
        {"tasks cleared",
         [&] { Action(1, 2)->Clear(); },
         {KitItem(R::Action, C::Clear, {1, 2})},
         R::Action,
         {KitItem(R::Action, C::Add, {1, 2, 0}, CArg(42u)), KitItem(R::Action, C::Add, {1, 2, 1}, CArg(42u))}},
        {"actions cleared",
         [&] { List(1)->Clear(); },
         {KitItem(R::Actionlist, C::Clear, {1})},
         R::Actionlist,
         {KitItem(R::Actionlist, C::Add, {1, 0}, CArg(0u)), KitItem(R::Actionlist, C::Add, {1, 1}, CArg(1u)),
          KitItem(R::Actionlist, C::Add, {1, 2}, CArg(2u))}},
        {"lists cleared",
         [&] { m_manager.Clear(); },
         {KitItem(R::ActionManager, C::Clear)},
         R::ActionManager,
         {KitItem(R::ActionManager, C::Add, {0}, CArg(0u)), KitItem(R::ActionManager, C::Add, {1}, CArg(8u)),
          KitItem(R::ActionManager, C::Add, {2}, CArg(6u))}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.operation();
        const CCmdMacro macro = TakeOne();
        EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(c.items));
        // The forward items are compared in full but the undo for one recipient alone, since
        // restoring an object also records its settings. The next test checks how those parts
        // interleave.
        EXPECT_EQ(UndoOf(macro, c.kind), ItemTexts(c.undo));
    }
}

// A removed action's undo restores it and its tasks where they were: each
// re-add is followed by that very action's settings on its old path.
TEST_F(PrxActionEdit, RemovedActionsComeBackWithTheirOwnTasks) {
    Build();
    m_engine.TakeMacros();
    // Action 2 has two tasks and action 0 has none, so a task restored under the wrong action
    // would show up in its path.
    List(1)->Remove({Action(1, 2), Action(1, 0)});
    const std::vector<CCmdItem> undo = UndoItemsOf(TakeOne());
    std::vector<std::string> skeleton;
    for (const CCmdItem& item : undo) {
        // Leaves out labels, colours and other settings. What remains shows when an action or task
        // is created and which task is configured right after it.
        if (item.GetCommand() == C::Add || item.GetCommand() == C::ccSetType) {
            skeleton.push_back(ItemText(item));
        }
    }
    // After the removal, old action 1 sits at position 0. Adding at 0 pushes it back to 1, and
    // adding at 2 then appends, which restores the old order. The task Adds name no position, so
    // the first makes task 0 and the second task 1, matching the paths of the type items that
    // follow them.
    EXPECT_EQ(skeleton, ItemTexts({
                            KitItem(R::Actionlist, C::Add, {1, 0}, CArg(0u)),
                            KitItem(R::Actionlist, C::Add, {1, 2}, CArg(2u)),
                            KitItem(R::Action, C::Add, {1, 2}, CArg(42u)),
                            KitItem(R::ActionTask, C::ccSetType, {1, 2, 0}, CArg(42u)),
                            KitItem(R::Action, C::Add, {1, 2}, CArg(42u)),
                            KitItem(R::ActionTask, C::ccSetType, {1, 2, 1}, CArg(42u)),
                        }));
}

// Inserts the engine refuses leave no undo step that would remove an
// object that was there; a list takes actions past its limit.
TEST_F(PrxActionEdit, RefusedInsertsSendAndRecordNothing) {
    // Each count is set to its limit, so the manager and action 0 of list 0 are full before
    // anything is added.
    Reply(R::ActionManager, C::GetCount, {}, CArg(CBaseActionManager::c_max_actionlists));
    Reply(R::Actionlist, C::GetCount, {0}, CArg(CBaseActionlist::c_max_actions));
    Reply(R::Action, C::GetCount, {0, 0}, CArg(CBaseAction::c_max_tasks));
    m_engine.TakeMacros();
    CPrxClipboard clipboard;
    CPrxClip clip;
    clip = CPrxClipActionTask();
    // With a task on the clipboard, the refused paste below is due to the full action and not to a
    // lack of anything to paste.
    clipboard.Add(clip);
    m_manager.Add(asOsc, -1);
    // Had this been recorded, its undo would remove position 0, where a task already was before
    // the refused insert.
    Action(0, 0)->Add(attOsc, 0);
    Action(0, 0)->Add(&clipboard, 0);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    EXPECT_FALSE(m_root.CanUndo());
    List(0)->Add(tstUnknown, -1);
    // The list is at its limit too, yet the mirror sends the Add.
    EXPECT_EQ(ItemTexts(ItemsOf(TakeOne())), ItemTexts({KitItem(R::Actionlist, C::Add, {0}, CArg(16u))}));
}

TEST_F(PrxActionEdit, ClearingNoListsSendsALoneClearThatIsNotRecorded) {
    // Without a call to Build the manager mirrors no lists. The command still goes out, but there
    // is nothing to re-add, so no undo step appears.
    m_manager.Clear();
    const CCmdMacro macro = TakeOne();
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts({KitItem(R::ActionManager, C::Clear)}));
    EXPECT_FALSE(m_root.CanUndo());
}

// Makes a task snapshot with no mirror behind it. The local subclass fills the fields in its
// constructor; identifier, function and second parameter keep their defaults. The parameter serves
// as a tag that tells the snapshots apart in the paste test.
CPrxClipActionTask TaskSnapshot(TActionTaskType type, unsigned parameter) {
    struct STask : CBaseActionTask {
        STask(TActionTaskType type, unsigned parameter) : CBaseActionTask(type) {
            m_feature = atfeToggle;
            m_parameter1 = CArg(parameter);
        }
    };
    return CPrxClipActionTask(STask(type, parameter));
}

// The trigger differs from a mirrored action's starting values, which makes its items
// recognisable: type 31, flank 2 and value 3.
CPrxClipAction ActionSnapshot(const std::string& label, std::vector<CPrxClipActionTask> tasks) {
    CBaseAction action;
    action.SetLabel(label);
    // This type is sent as 0, the argument expected in the Add of a pasted action.
    action.SetType(tstButton);
    return CPrxClipAction(action, Trigger(attChannel, afUp, CArg(3u)), std::move(tasks));
}

TEST_F(PrxActionEdit, SnapshotsCommandTheirSettingsAndTasks) {
    CCmdMacro macro;
    // The two numbers are the list and the action's place in it, so all items address {1, 4}. The
    // one task is appended by an Add without a position and then configured as {1, 4, 0}.
    ActionSnapshot("Go", {TaskSnapshot(attOsc, 7)}).SetCommands(macro, 1, 4);
    EXPECT_EQ(ItemTexts(ItemsOf(macro)),
              ItemTexts({
                  KitItem(R::Action, C::ccSetType, {1, 4}, CArg(0u)),
                  KitItem(R::Action, C::SetLabel, {1, 4}, CArg("Go")),
                  KitItem(R::Action, C::SetColour, {1, 4}, CArg(CColour8(208, 208, 208, 255))),
                  KitItem(R::Action, C::ccSetTriggerType, {1, 4}, CArg(31u)),
                  KitItem(R::Action, C::ccSetFlank, {1, 4}, CArg(2u)),
                  KitItem(R::Action, C::SetValue, {1, 4}, CArg(3u)),
                  KitItem(R::Action, C::Add, {1, 4}, CArg(3u)),
                  KitItem(R::ActionTask, C::ccSetIdentifier, {1, 4, 0}, CArg(0u)),
                  KitItem(R::ActionTask, C::ccSetFeature, {1, 4, 0}, CArg(1u)),
                  KitItem(R::ActionTask, C::SetFunction, {1, 4, 0}, CArg(0u)),
                  KitItem(R::ActionTask, C::ccSetParameter1, {1, 4, 0}, CArg(7u)),
                  KitItem(R::ActionTask, C::ccSetParameter2, {1, 4, 0}, CArg()),
              }));
    // Settings need no undo of their own, because undoing a paste removes the whole action.
    EXPECT_EQ(macro.GetUndoCount(), 0u);
}

// Pastes address the places they fill: other kinds on the clipboard take
// none, and every undo item removes the first pasted place.
TEST_F(PrxActionEdit, PastesAddEachSnapshotWithItsSettingsAndUndoByPosition) {
    Build();
    CPrxClipboard clipboard;
    CPrxClip clip;
    // A plain number is neither an action nor a task, so both pastes have to pass over it. The
    // finished clipboard holds the number, "First", a task, "Second" and two more tasks, at
    // indexes 0 to 5.
    clip = 5u;
    clipboard.Add(clip);
    clip = ActionSnapshot("First", {});
    clipboard.Add(clip);
    clip = TaskSnapshot(attOsc, 1);
    clipboard.Add(clip);
    clip = ActionSnapshot("Second", {TaskSnapshot(attUdp, 2)});
    clipboard.Add(clip);
    clip = TaskSnapshot(attGpo, 3);
    clipboard.Add(clip);
    clip = TaskSnapshot(attDmx, 4);
    clipboard.Add(clip);

    // Only the two actions count, so they take places 2 and 3 although they lie at 1 and 3 on the
    // clipboard.
    List(1)->Add(&clipboard, 2);
    CCmdMacro expected;
    expected.Add(KitItem(R::Actionlist, C::Add, {1, 2}, CArg(0u)));
    // The expectation is built from the snapshots' own commands, which a separate test checks item
    // by item. What is tested here is the place passed to them and the Add in front of each.
    clipboard.GetItem(1).GetAction().SetCommands(expected, 1, 2);
    expected.Add(KitItem(R::Actionlist, C::Add, {1, 3}, CArg(0u)));
    clipboard.GetItem(3).GetAction().SetCommands(expected, 1, 3);
    CCmdMacro macro = TakeOne();
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(ItemsOf(expected)));
    // Both removals name position 2: once "First" is gone, "Second" has moved from 3 to 2.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), ItemTexts({KitItem(R::Actionlist, C::Remove, {1}, CArg(2u)),
                                                        KitItem(R::Actionlist, C::Remove, {1}, CArg(2u))}));

    // Past the end the actions land at the end.
    List(1)->Add(&clipboard, 9);
    // The mirror still has three actions, as no reply followed the first paste, so a request for
    // position 9 becomes 3.
    EXPECT_EQ(ItemText(TakeOne().GetItem(0)), ItemText(KitItem(R::Actionlist, C::Add, {1, 3}, CArg(0u))));

    Action(1, 0)->Add(&clipboard, 0);
    macro = TakeOne();
    std::vector<std::string> adds;
    for (const CCmdItem& item : ItemsOf(macro)) {
        // The Add shows type and place, and the first parameter shows which snapshot was used: 1,
        // 3 and 4. The task with parameter 2 belongs to "Second" and must not appear by itself.
        if (item.GetCommand() == C::Add || item.GetCommand() == C::ccSetParameter1) {
            adds.push_back(ItemText(item));
        }
    }
    EXPECT_EQ(adds, ItemTexts({
                        KitItem(R::Action, C::Add, {1, 0, 0}, CArg(3u)),
                        KitItem(R::ActionTask, C::ccSetParameter1, {1, 0, 0}, CArg(1u)),
                        KitItem(R::Action, C::Add, {1, 0, 1}, CArg(0u)),
                        KitItem(R::ActionTask, C::ccSetParameter1, {1, 0, 1}, CArg(3u)),
                        KitItem(R::Action, C::Add, {1, 0, 2}, CArg(1u)),
                        KitItem(R::ActionTask, C::ccSetParameter1, {1, 0, 2}, CArg(4u)),
                    }));
    // Three tasks with six items each: the Add, then identifier, feature, function and the two
    // parameters.
    EXPECT_EQ(macro.GetCount(), 3u * 6u);
    // The argument stays 0 while the path counts up, since each removal moves the next pasted task
    // down to position 0.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), ItemTexts({KitItem(R::Action, C::Remove, {1, 0, 0}, CArg(0u)),
                                                        KitItem(R::Action, C::Remove, {1, 0, 1}, CArg(0u)),
                                                        KitItem(R::Action, C::Remove, {1, 0, 2}, CArg(0u))}));

    // Nothing to paste, or no clipboard, sends nothing.
    CPrxClipboard others;
    // An empty clip makes the clipboard non-empty while still offering neither an action nor a
    // task.
    others.Add(CPrxClip());
    List(1)->Add(&others, 0);
    Action(1, 0)->Add(&others, 0);
    List(1)->Add(nullptr, 0);
    Action(1, 0)->Add(nullptr, 0);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

} // namespace prx_action_edit_test
