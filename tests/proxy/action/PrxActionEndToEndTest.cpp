// The action mirrors against a real engine root drained by hand: a show of
// actionlists, actions and tasks, and a cue's action, is mirrored field for
// field, and the engine's later changes reach the mirrors.

#include "base/IpAddress.h"
#include "base/Timecode.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "engine/core/FileManager.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"
#include "proxy/MirrorTableCheck.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyEndToEnd.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/cue/PrxCueManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace prx_action_end_to_end_test {

// Turns a show into lines of text and compares the engine's lines with the mirrors'. The three
// templates nest, manager to action to task, and take either side because both offer the same
// getters. One path of the tests changes the engine and reads the mirrors; the other, EditAndUndo,
// edits through the mirrors and reads both where it may. Changes travel through queues in both
// directions, so a settle has to stand between a change and the read that expects it.
template <class TTask> std::string TaskLine(const TTask& task) {
    // Parameter 1 is written with its type number, so a value that arrives as another kind shows
    // even where its text reads the same. Parameter 2 and the identifier are compared by text
    // alone.
    return "  task " + std::to_string(task.GetType()) + " f" + std::to_string(task.GetFeature()) + " u" +
           std::to_string(task.GetFunction()) + " 1=" + task.GetParameter1().SaveToString() + "/" +
           std::to_string(task.GetParameter1().GetType()) + " 2=" + task.GetParameter2().SaveToString() +
           " id=" + task.GetIdentifier().SaveToString();
}

// Appends to the caller's lines instead of returning its own, so ShowLines can string the actions
// of a list together and a cue's action, which has no list, can be rendered alone.
template <class TAction> void ActionLines(const TAction& action, std::vector<std::string>& lines) {
    // The const reference works whether GetTrigger returns a reference or a temporary, whose life
    // it would extend to the end of the function.
    const auto& trigger = action.GetTrigger();
    lines.push_back(" action " + action.GetLabel() + " t" + std::to_string(action.GetType()) + " c" +
                    CArg(action.GetColour()).SaveToString() + " confirm" + std::to_string(action.GetConfirm()) +
                    " trigger " + std::to_string(trigger.GetType()) + "/" + std::to_string(trigger.GetFlank()) + "=" +
                    trigger.GetValue().SaveToString() + "/" + std::to_string(trigger.GetValue().GetType()));
    // One line is written for each task, so a missing or extra task makes the two vectors differ
    // in length and a swapped pair differs in order.
    for (unsigned t = 0; t < action.GetCount(); ++t) {
        lines.push_back(TaskLine(*action.GetItem(t)));
    }
}

// Equal results mean the same lists, pages, actions and tasks in the same order with the same
// written fields. Activity and learn are not written, so a difference in those does not show.
template <class TManager> std::vector<std::string> ShowLines(const TManager& manager) {
    std::vector<std::string> lines;
    for (unsigned l = 0; l < manager.GetCount(); ++l) {
        const auto* list = manager.GetItem(l);
        std::string line = "list " + list->GetLabel() + " s" + std::to_string(list->GetSource()) + " e" +
                           std::to_string(list->GetEnabled()) + " id=" + list->GetIdentifier().SaveToString() +
                           " pages";
        for (unsigned p = 0; p < list->GetCountPages(); ++p) {
            line += " " + list->GetPage(p);
        }
        lines.push_back(line);
        for (unsigned a = 0; a < list->GetCount(); ++a) {
            ActionLines(*list->GetItem(a), lines);
        }
    }
    return lines;
}

// Carries both queues until `done` holds or its bound passes; whether it
// holds then.
using TSettle = std::function<bool(const std::function<bool()>& done)>;

// An OSC list made through the manager mirror, three actions of two tasks
// each with triggers and parameters set through the mirrors; removing
// actions 2 and 0 (click order) and undoing brings the engine's list back
// as it was, and the mirrors show it. `engine` is null where the engine's
// objects belong to its own thread: the mirrors stand for them then.
void EditAndUndo(CProxy& root, CPrxActionManager& mirror, const CActionManager* engine, const TSettle& settle) {
    // The count is taken first so that the function also works on a manager that already holds
    // lists: the new one, added with -1, is then expected at the old count.
    const unsigned at = mirror.GetCount();
    mirror.Add(asOsc, -1);
    // A failed ASSERT returns from this function only. It keeps the lines below from using an item
    // that never came, while the threaded test still goes on to stop its engine thread.
    ASSERT_TRUE(settle([&] { return mirror.GetCount() == at + 1; }));
    // The list's mirror is held by reference to the end, which is fine because only its actions
    // come and go. Those are fetched again by index each time, since a removed action's mirror
    // does not outlive the removal.
    CPrxActionlist& list = *mirror.GetItem(at);
    for (int a = 0; a < 3; ++a) {
        list.Add(tstUnknown, -1);
    }
    ASSERT_TRUE(settle([&] { return list.GetCount() == 3; }));
    for (unsigned a = 0; a < 3; ++a) {
        list.GetItem(a)->Add(attOsc, -1);
        // Position 0 puts the UDP task ahead of the OSC task added before it. Below, item 0
        // therefore takes the IP address and item 1 the OSC path.
        list.GetItem(a)->Add(attUdp, 0);
        list.GetItem(a)->SetLabel("Action " + std::to_string(a));
        list.GetItem(a)->SetTriggerType(attString);
    }
    // Waits for both tasks and the trigger type of every action, because the next loop reaches
    // into items 0 and 1 and gives string values to the triggers.
    ASSERT_TRUE(settle([&] {
        for (unsigned a = 0; a < 3; ++a) {
            if (list.GetItem(a)->GetCount() != 2 || list.GetItem(a)->GetTriggerType() != attString) {
                return false;
            }
        }
        return true;
    }));
    for (unsigned a = 0; a < 3; ++a) {
        CPrxAction& action = *list.GetItem(a);
        action.SetTriggerValue(CArg("/go/" + std::to_string(a)));
        // Actions 0 and 2, the ones removed later, get afChange, and action 1 gets afUp. A new
        // mirror starts with afDown, so an action restored without its flank would not match the
        // snapshot.
        action.SetTriggerFlank(a == 1 ? afUp : afChange);
        action.GetItem(1)->SetParameter1(CArg("/task/" + std::to_string(a)));
        action.GetItem(0)->SetIdentifier(CArg(CIpAddress("10.0.0." + std::to_string(a + 1))));
    }
    // This identifier is the last value the loop sets: a = 2 gives 10.0.0.3. Waiting for it stands
    // for all the edits before it, as long as they are carried in the order they were made.
    ASSERT_TRUE(settle([&] { return list.GetItem(2)->GetItem(0)->GetIdentifier() == CArg(CIpAddress("10.0.0.3")); }));
    // The snapshot is taken from the mirrors because they can be read in both settings. Where the
    // engine can be read too, it must agree before the snapshot serves as the reference.
    const std::vector<std::string> before = ShowLines(mirror);
    if (engine != nullptr) {
        ASSERT_EQ(ShowLines(*engine), before);
    }

    // Both actions go in one call, so the single Undo below has to bring back both. Index 2 is
    // named before 0, so restoring them to the right places cannot rest on an ascending order.
    list.Remove({list.GetItem(2), list.GetItem(0)});
    ASSERT_TRUE(settle([&] { return list.GetCount() == 1; }));
    EXPECT_EQ(list.GetItem(0)->GetLabel(), "Action 1");
    root.Undo();
    // Three actions alone say nothing about their tasks, which are filled in by later replies, so
    // the tasks of action 2 are waited for as well.
    ASSERT_TRUE(settle([&] { return list.GetCount() == 3 && list.GetItem(2)->GetCount() == 2; }));
    if (engine != nullptr) {
        EXPECT_EQ(ShowLines(*engine), before);
    }
    EXPECT_EQ(ShowLines(mirror), before);
}

// Fixture with the engine and the mirrors on the test's own thread. Nothing moves between them
// unless Settle is called, so a test can read both sides directly and compare them at rest.
class PrxActionEndToEnd : public CProxyEndToEnd {
protected:
    void SetUp() override {
        CProxyEndToEnd::SetUp();
        MakeEngine();
        StartMirror();
        // The document is waited for before settling, so that what it brings into the engine is
        // carried to the mirrors before the first line of a test.
        m_engine->GetFileManager()->WaitForDocument();
        Settle();
    }

    void Settle() { SettleMirrors(*m_engine, *m_root, 400); }
    CActionManager& Engine() const { return *m_engine->GetActionManager(); }
    CPrxActionManager& Mirror() const { return *m_root->GetActionManager(); }

    // Type, flank and value are put together first and set in one call, so the action never holds
    // a new type with an old value.
    static void Trigger(CAction* action, TActionTriggerType type, TActionFlank flank, const CArg& value) {
        CActionTrigger trigger(type, flank);
        trigger.SetValue(value);
        action->SetTrigger(trigger);
    }

    // Three lists of several sources; triggers of every value kind; tasks of
    // ten types.
    void Record() {
        CActionlist* panel = Engine().Add(asPennant);
        panel->SetLabel("Panel");
        panel->AddPage("Main");
        panel->AddPage("Spare");
        CAction* button = panel->Add(tstButton);
        button->SetLabel("Button");
        button->SetColour(CColour8(10, 20, 30, 255));
        button->SetConfirm(true);
        Trigger(button, attUnsigned, afChange, CArg(3u));
        // The order fixes the task indices used elsewhere: index 3 is attOsc and takes the path
        // below, index 4 is attUdp and takes the address. The row test also reads task 4.
        const TActionTaskType types[] = {attGpo,       attDmx, attMidi,          attOsc,   attUdp,
                                         attSelection, attLed, attPlaybackFader, attTempo, attDashboardProgrammer};
        for (TActionTaskType type : types) {
            button->Add(type);
        }
        button->GetItem(3)->SetParameter1(CArg("/go"));
        button->GetItem(4)->SetIdentifier(CArg(CIpAddress("10.0.0.9")));

        CActionlist* osc = Engine().Add(asOsc);
        osc->SetLabel("Osc in");
        // A new mirror starts enabled, so only a disabled list proves that this row is carried.
        osc->SetEnabled(false);
        Trigger(osc->Add(tstUnknown), attString, afDown, CArg("/cue/go"));
        Trigger(osc->Add(tstUnknown), attMessage, afUp, CArg(0.5f));

        CActionlist* scheduler = Engine().Add(asScheduler);
        scheduler->SetLabel("Clock");
        Trigger(scheduler->Add(tstUnknown), attTimecodeTime, afDown, CArg(CTime(10 * 3600.0)));
        Trigger(scheduler->Add(tstUnknown), attTC, afDown, CArg(CTimecode(CTime(60.0))));
        scheduler->GetItem(1)->Add(attUdp);

        CCuelist* cuelist = m_engine->GetCueManager()->Add("Show", -1, false);
        // The first cue is there so that the action under test belongs to cue 1: its path {0, 1}
        // then tells the cue's index from the cuelist's.
        cuelist->AddCue(0, false, false);
        CAction* cue_action = cuelist->AddCue(1, false, false)->GetAction();
        cue_action->SetLabel("Cue action");
        cue_action->Add(attOsc);
        cue_action->Add(attUdp);
    }
};

TEST_F(PrxActionEndToEnd, TheShowIsMirroredFieldForFieldAndFollowsTheEngine) {
    Record();
    Settle();
    // The literal counts here and below matter because two empty shows would also compare equal.
    ASSERT_EQ(Mirror().GetCount(), 3u);
    EXPECT_EQ(ShowLines(Mirror()), ShowLines(Engine()));
    EXPECT_EQ(Mirror().GetItem(0u)->GetItem(0)->GetCount(), 10u);

    // A cue's action is not held by the action manager, so ShowLines does not reach it and it is
    // rendered by itself on both sides.
    CPrxCue* cue = m_root->GetCueManager()->GetItem(0u)->GetItemCue(1);
    std::vector<std::string> mirrored;
    std::vector<std::string> engine;
    ActionLines(*cue->GetAction(), mirrored);
    ActionLines(*m_engine->GetCueManager()->GetItem(0u)->GetItemCue(1)->GetAction(), engine);
    EXPECT_EQ(mirrored, engine);
    EXPECT_EQ(cue->GetAction()->GetCount(), 2u);

    // Four changes at different depths, a list's label, an action's trigger, a task's feature and
    // a removed list, share one Settle. The removed list is the last, so indices 0 and 1 still
    // name the same lists afterwards.
    Engine().GetItem(1u)->SetLabel("Renamed");
    Trigger(Engine().GetItem(1u)->GetItem(0), attString, afDown, CArg("/other"));
    Engine().GetItem(0u)->GetItem(0)->GetItem(1)->SetFeature(atfeToggle);
    Engine().Remove(Engine().GetItem(2u));
    Settle();
    ASSERT_EQ(Mirror().GetCount(), 2u);
    EXPECT_EQ(Mirror().GetItem(1u)->GetLabel(), "Renamed");
    EXPECT_EQ(Mirror().GetItem(1u)->GetItem(0)->GetTriggerValue(), CArg("/other"));
    EXPECT_EQ(ShowLines(Mirror()), ShowLines(Engine()));
}

// Each row of a list, an action, a task and a cue's action is answered by
// the engine part from the rows the mirror stores by, and its count rows
// by the part's own code; nothing arrives of the wrong kind.
TEST_F(PrxActionEndToEnd, EveryRowIsAnsweredFromTheRowsTheMirrorStoresBy) {
    Record();
    Settle();
    const CPrxActionlist& list = *Mirror().GetItem(0u);
    const CPrxAction& action = *list.GetItem(0);
    const CPrxActionTask& task = *action.GetItem(4);
    const CPrxAction& cue_action = *m_root->GetCueManager()->GetItem(0u)->GetItemCue(1)->GetAction();
    const CAction& engine_cue_action = *m_engine->GetCueManager()->GetItem(0u)->GetItemCue(1)->GetAction();
    // Builds an item that serves as an address only: recipient and path are what count, and Notify
    // fills the place of the command.
    const auto at = [](TCmdRecepient recipient, std::initializer_list<int> path) {
        return KitItem(recipient, TCmdCommand::Notify, path);
    };
    // Engine object and mirror are both cast to their common base, whose table names the rows, so
    // one table reads the same field on either side.
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseActionlist::MirrorTable(), at(TCmdRecepient::Actionlist, {0}),
                          static_cast<const CBaseActionlist&>(*Engine().GetItem(0u)),
                          static_cast<const CBaseActionlist&>(list));
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseAction::MirrorTable(), at(TCmdRecepient::Action, {0, 0}),
                          static_cast<const CBaseAction&>(*Engine().GetItem(0u)->GetItem(0)),
                          static_cast<const CBaseAction&>(action));
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseActionTask::MirrorTable(), at(TCmdRecepient::ActionTask, {0, 0, 4}),
                          static_cast<const CBaseActionTask&>(*Engine().GetItem(0u)->GetItem(0)->GetItem(4)),
                          static_cast<const CBaseActionTask&>(task));
    // The same table as for a list's action; only the recipient and the path, cuelist 0 and cue 1,
    // are different.
    ExpectMirrorRowsAgree(*m_engine, *m_root, CBaseAction::MirrorTable(), at(TCmdRecepient::CueAction, {0, 1}),
                          static_cast<const CBaseAction&>(engine_cue_action),
                          static_cast<const CBaseAction&>(cue_action));
    // Done for the manager, the list and the action, which have children to count.
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseActionManager::MirrorTable(),
                                at(TCmdRecepient::ActionManager, {}));
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseActionlist::MirrorTable(), at(TCmdRecepient::Actionlist, {0}));
    ExpectMirrorOwnRowsAnswered(*m_engine, *m_root, CBaseAction::MirrorTable(), at(TCmdRecepient::Action, {0, 0}));
    for (const SMirrorCounters* counters : {&Mirror().GetCounters(), &list.GetCounters(), &action.GetCounters(),
                                            &task.GetCounters(), &cue_action.GetCounters()}) {
        EXPECT_EQ(counters->wrong_kind, 0u);
    }
    // Compared once more at the end, to show that asking for all those rows has changed neither
    // side.
    EXPECT_EQ(ShowLines(Mirror()), ShowLines(Engine()));
}

TEST_F(PrxActionEndToEnd, RemovedActionsComeBackByUndoInOrderWithTheirTasks) {
    // One Settle has to be enough for each step: the condition is looked at once afterwards and
    // not retried.
    EditAndUndo(*m_root, Mirror(), &Engine(), [this](const std::function<bool()>& done) {
        Settle();
        return done();
    });
}

// The same with the engine thread running: the GUI pumps its frames,
// bounded in time, until the mirrors show what each step waits for.
using PrxActionEngineThread = CProxyEndToEnd;

TEST_F(PrxActionEngineThread, RemovedActionsComeBackByUndoInOrderWithTheirTasks) {
    CProxyLantara& root = StartEngineThread();
    // Null is passed for the engine because its objects are in use on the other thread, and
    // reading them from this one would be a data race.
    EditAndUndo(root, *root.GetActionManager(), nullptr,
                [this](const std::function<bool()>& done) { return PumpFrames(done); });
    // Reached even if a step in EditAndUndo failed, since its ASSERTs return only from that
    // function.
    StopEngineThread();
}

} // namespace prx_action_end_to_end_test
