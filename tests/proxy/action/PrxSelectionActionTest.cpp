// The engine-mirrored selections of actionlists, actions and tasks against a
// real engine root run by hand: each request names its object so that the
// engine selects that very object and the mirror, settled, holds it; the
// list forms; answers that name nothing; and entries whose mirrors go.

#include "proxy/action/PrxSelectionAction.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionTask.h"
#include "engine/action/SelectionActionlist.h"
#include "proxy/PrxSelectionTestSupport.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxSelectionActionTask.h"
#include "proxy/action/PrxSelectionActionlist.h"
#include "proxy/cue/PrxCue.h"

#include <functional>

namespace prx_selection_action_test {

using R = TCmdRecepient;
using C = TCmdCommand;

class PrxSelectionAction : public PrxSelectionShowTest {
protected:
    // Two OSC lists of three actions with two tasks each; cue A1's action
    // has two tasks.
    PrxSelectionAction() {
        for (unsigned l = 0; l < 2; ++l) {
            CActionlist* list = Actions().Add(asOsc);
            for (unsigned a = 0; a < 3; ++a) {
                CAction* action = list->Add(tstUnknown);
                action->Add(attOsc);
                action->Add(attUdp);
            }
        }
        CAction* cue_action = Cues().GetItem(0)->GetItemCue(1)->GetAction();
        cue_action->Add(attOsc);
        cue_action->Add(attUdp);
        Settle();
        m_engine.GetSelectionActionTask()->Clear();
        m_engine.GetSelectionAction()->Clear();
        m_engine.GetSelectionActionlist()->Clear();
        Settle();
        m_observer.AddSubject(&SelAction());
        m_observer.AddSubject(&SelTask());
    }

    CActionManager& Actions() const { return *m_engine.GetActionManager(); }
    CPrxActionManager& Mirror() const { return *m_root.GetActionManager(); }
    CPrxAction* Action(unsigned list, unsigned index) const { return Mirror().GetItem(list)->GetItem(index); }
    CPrxAction* CueAction() const { return Cue(0, 1)->GetAction(); }
    CPrxSelectionActionlist& SelList() const { return *m_root.GetSelectionActionlist(); }
    CPrxSelectionAction& SelAction() const { return *m_root.GetSelectionAction(); }
    CPrxSelectionActionTask& SelTask() const { return *m_root.GetSelectionActionTask(); }

    CRecordingObserver m_observer;
};

// A request names its object by its class's path; handed to the engine it
// selects that object, and the settled mirror holds its mirror.
TEST_F(PrxSelectionAction, RequestsNameTheObjectTheMirrorThenHolds) {
    struct SCase {
        const char* what;
        std::function<void()> request;
        std::vector<std::string> sent;
        std::function<bool()> held;
    };
    CPrxActionlist* list = Mirror().GetItem(1u);
    CPrxAction* action = Action(1, 2);
    CPrxActionTask* task = Action(0, 1)->GetItem(1);
    CPrxActionTask* other_task = Action(0, 1)->GetItem(0);
    CPrxActionTask* cue_task = CueAction()->GetItem(0);
    const std::vector<SCase> cases = {
        {"actionlist",
         [&] { SelList().Set(list); },
         {Text(R::SelectionActionlist, C::Set, {1})},
         [&] { return SelList().GetList() == std::vector<CPrxActionlist*>{list}; }},
        {"show action",
         [&] { SelAction().Set(action); },
         {Text(R::SelectionAction, C::Set, {0, 1, 2})},
         [&] { return SelAction().GetList() == std::vector<CPrxAction*>{action}; }},
        {"cue's action",
         [&] { SelAction().Set(CueAction()); },
         {Text(R::SelectionAction, C::Set, {1, 0, 1})},
         [&] { return SelAction().GetList() == std::vector<CPrxAction*>{CueAction()}; }},
        {"toggle: the position alone, in the selected list",
         [&] {
             SelAction().Clear();
             SelList().Set(list);
             SelAction().Toggle(action);
         },
         {Text(R::SelectionAction, C::Clear), Text(R::SelectionActionlist, C::Set, {1}),
          Text(R::SelectionAction, C::Toggle, {2})},
         [&] { return SelAction().GetList() == std::vector<CPrxAction*>{action}; }},
        // The engine looks tasks up in the first selected action.
        {"task of a show action",
         [&] {
             SelAction().Set(task->GetAction());
             SelTask().Set(task);
         },
         {Text(R::SelectionAction, C::Set, {0, 0, 1}), Text(R::SelectionActionTask, C::Set, {0, 0, 1, 1})},
         [&] { return SelTask().GetList() == std::vector<CPrxActionTask*>{task}; }},
        {"task of a cue's action",
         [&] {
             SelAction().Set(CueAction());
             SelTask().Set(cue_task);
         },
         {Text(R::SelectionAction, C::Set, {1, 0, 1}), Text(R::SelectionActionTask, C::Set, {1, 0, 1, 0})},
         [&] { return SelTask().GetList() == std::vector<CPrxActionTask*>{cue_task}; }},
        {"several tasks: Clear and one Add each",
         [&] {
             SelAction().Set(task->GetAction());
             SelTask().Set({task, nullptr, other_task});
         },
         {Text(R::SelectionAction, C::Set, {0, 0, 1}), Text(R::SelectionActionTask, C::Clear),
          Text(R::SelectionActionTask, C::Add, {0, 0, 1, 1}), Text(R::SelectionActionTask, C::Add, {0, 0, 1, 0})},
         [&] {
             return SelTask().GetList() == (std::vector<CPrxActionTask*>{task, other_task});
         }},
        {"one task in a vector: one Set",
         [&] { SelTask().Set(std::vector<CPrxActionTask*>{task}); },
         {Text(R::SelectionActionTask, C::Set, {0, 0, 1, 1})},
         [&] { return SelTask().GetList() == std::vector<CPrxActionTask*>{task}; }},
        {"no actions: a lone Clear",
         [&] { SelAction().Set(std::vector<CPrxAction*>{}); },
         {Text(R::SelectionAction, C::Clear)},
         [&] { return SelAction().GetCount() == 0; }},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        c.request();
        EXPECT_EQ(Sent(), c.sent);
        c.request();
        Settle();
        EXPECT_TRUE(c.held());
    }
    // An empty vector on an empty task selection sends nothing; on a full
    // one it clears.
    SelTask().Set(std::vector<CPrxActionTask*>{});
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionActionTask, C::Clear)});
    SelTask().Set(std::vector<CPrxActionTask*>{});
    Settle();
    ASSERT_EQ(SelTask().GetCount(), 0u);
    SelTask().Set(std::vector<CPrxActionTask*>{});
    EXPECT_TRUE(Sent().empty());
    // Null mirrors and mirrors outside any list name nothing.
    CPrxAction orphan(nullptr);
    SelAction().Set(&orphan);
    SelAction().Toggle(nullptr);
    SelTask().Add(std::vector<CPrxActionTask*>{nullptr});
    EXPECT_TRUE(Sent().empty());
}

// Answers the managers cannot resolve, at any step, turn an entry null and
// tell 0 once; answers outside the list are dropped; a mirror that goes
// leaves a null entry.
TEST_F(PrxSelectionAction, AnswersNamingNothingAndMirrorsThatGoLeaveNullEntries) {
    const auto feed = [&](auto& selection, std::initializer_list<CCmdItem> items) {
        return KitFeed(selection, m_observer, items);
    };
    EXPECT_EQ(feed(SelAction(), {KitItem(R::SelectionAction, C::GetCount, {}, CArg(2u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(Sent(), (std::vector<std::string>{Text(R::SelectionAction, C::ccGetIndex, {0}),
                                                Text(R::SelectionAction, C::ccGetIndex, {1})}));
    feed(SelAction(), {KitItem(R::SelectionAction, C::ccGetIndex, {0, 0, 1, 2}),
                       KitItem(R::SelectionAction, C::ccGetIndex, {1, 1, 0, 1})});
    EXPECT_EQ(SelAction().GetList(), (std::vector<CPrxAction*>{Action(1, 2), CueAction()}));
    const std::initializer_list<int> missing[] = {{0, 0, 5, 0}, {0, 0, 1, 9}, {0, 1, 9, 0},
                                                  {0, 1, 0, 9}, {0, 2, 0, 0}, {0, 0, 1}};
    for (const std::initializer_list<int>& path : missing) {
        feed(SelAction(), {KitItem(R::SelectionAction, C::ccGetIndex, {0, 0, 1, 2})});
        EXPECT_EQ(feed(SelAction(), {KitItem(R::SelectionAction, C::ccGetIndex, path)}), std::vector<unsigned>{ncAll});
        EXPECT_EQ(SelAction().GetItem(0), nullptr);
        EXPECT_TRUE(feed(SelAction(), {KitItem(R::SelectionAction, C::ccGetIndex, path)}).empty());
    }
    EXPECT_TRUE(feed(SelAction(), {KitItem(R::SelectionAction, C::ccGetIndex, {2, 0, 1, 2})}).empty());
    EXPECT_EQ(SelAction().GetItem(1), CueAction());

    feed(SelTask(), {KitItem(R::SelectionActionTask, C::GetCount, {}, CArg(1u)),
                     KitItem(R::SelectionActionTask, C::ccGetIndex, {0, 0, 1, 2, 1})});
    EXPECT_EQ(SelTask().GetItem(0), Action(1, 2)->GetItem(1));
    EXPECT_EQ(feed(SelTask(), {KitItem(R::SelectionActionTask, C::ccGetIndex, {0, 0, 1, 2, 2})}),
              std::vector<unsigned>{ncAll});
    EXPECT_EQ(SelTask().GetItem(0), nullptr);
    Sent();

    // The engine drops the show action's last task: its mirror goes, and
    // the entry naming it turns null at once.
    feed(SelTask(), {KitItem(R::SelectionActionTask, C::ccGetIndex, {0, 0, 1, 2, 1})});
    feed(SelAction(), {KitItem(R::SelectionAction, C::ccGetIndex, {0, 0, 1, 2})});
    m_observer.notices.clear();
    Actions().GetItem(1)->GetItem(2)->Remove(Actions().GetItem(1)->GetItem(2)->GetItem(1));
    Settle();
    EXPECT_EQ(Action(1, 2)->GetCount(), 1u);
    EXPECT_EQ(SelTask().GetItem(0), nullptr);
    EXPECT_EQ(SelAction().GetItem(0), Action(1, 2));
}

} // namespace prx_selection_action_test
