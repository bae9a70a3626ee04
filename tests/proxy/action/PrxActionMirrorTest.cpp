// The action mirrors (manager, actionlist, action, task, and a cue's
// action) against the mirror kit's recording engine: the engine's messages
// are fed by hand and what the mirrors send is read back from the real
// GUI-to-engine queue.

#include "base/DmxAddress.h"
#include "base/IpAddress.h"
#include "base/MidiAddress.h"
#include "base/RecipientRoutes.h"
#include "base/Timecode.h"
#include "base/WeekdayAndTime.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/cue/PrxCueManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_action_mirror_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// Plays the engine's side of the conversation by hand. A test feeds count replies to make mirrors
// exist, then replies and change reports to act on them, and looks at three results: the stored
// fields, the codes told to the observer and the requests left in the queue. Both managers share
// one root and so one queue, which keeps what was sent until it is taken. A test must therefore
// drain it before it checks what a single step sends, which Build and BuildCue do at their end.
class PrxActionMirror : public testing::Test {
protected:
    PrxActionMirror() : m_root(&m_engine), m_manager(&m_root), m_cues(&m_root) {}

    // Goes to the action manager only. Items for a cue's action have to be given to m_cues,
    // because the action manager drops them.
    void Feed(const CCmdItem& item) { m_manager.Receive(item); }
    // A count reply is what creates or deletes child mirrors; a test has no other way to make one
    // here.
    void Count(R recipient, std::initializer_list<int> path, unsigned count) {
        Feed(KitItem(recipient, C::GetCount, path, CArg(count)));
    }
    // Takes the items out of the queue, so each call returns only what was sent since the one
    // before. A bare call throws away requests that a test does not care about.
    std::vector<CCmdItem> Sent() { return m_engine.TakeItems(); }
    // The commands sent, each checked to carry `recipient` and `path`.
    std::vector<C> Asked(R recipient, std::initializer_list<int> path) {
        std::vector<C> commands;
        // Made by the same helper as the fed items, so the path levels that are not given hold the
        // same filler in both, and all three can be compared for a path of any depth.
        const CCmdItem where = KitItem(recipient, C::Notify, path);
        for (const CCmdItem& item : Sent()) {
            EXPECT_EQ(item.GetRecepient(), recipient);
            EXPECT_EQ(item.GetIndex(), where.GetIndex());
            EXPECT_EQ(item.GetIndexSub(), where.GetIndexSub());
            EXPECT_EQ(item.GetIndexSubSub(), where.GetIndexSubSub());
            // A request carries no value; only replies and commands such as ccExecute do.
            EXPECT_EQ(item.GetArgument1().GetType(), arUnknown);
            commands.push_back(item.GetCommand());
        }
        return commands;
    }
    // Three lists; list 1 has three actions; its action 2 has two tasks.
    void Build() {
        // Parents come before children: a count for a list that does not exist yet would be
        // dropped.
        Count(R::ActionManager, {}, 3);
        Count(R::Actionlist, {1}, 3);
        Count(R::Action, {1, 2}, 2);
        // Each new mirror asks for its rows as soon as it is made. Those requests are thrown away
        // so that a test starts with an empty queue.
        Sent();
    }
    // Looks the mirror up by index on each call. After a count reply or a removal the same index
    // can name another object, so tests that follow one object keep its pointer instead.
    CPrxActionlist* List(unsigned i) const { return m_manager.GetItem(i); }
    CPrxAction* Action(unsigned list, unsigned i) const { return List(list)->GetItem(i); }
    // A cuelist of two cues; cue 1's action has two tasks.
    void BuildCue() {
        // The same top-down order as in Build, with the cue taking the place of the action: path
        // {0, 1} is cue 1 of cuelist 0.
        m_cues.Receive(KitItem(R::CueManager, C::GetCount, {}, CArg(1u)));
        m_cues.Receive(KitItem(R::CueList, C::GetCount, {0}, CArg(2u)));
        m_cues.Receive(KitItem(R::CueAction, C::GetCount, {0, 1}, CArg(2u)));
        Sent();
    }
    CPrxAction* CueAction() const { return m_cues.GetItem(0u)->GetItemCue(1)->GetAction(); }

    // The order of these members matters. The root is built on the engine's address and both
    // managers on the root's, and they are destroyed in reverse, so nothing outlives what it
    // points to.
    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxActionManager m_manager;
    CPrxCueManager m_cues;
    CRecordingObserver m_observer;
};

// Build feeds nothing but counts, so every field read here still has the value its mirror was made
// with. Other tests rely on these values when they pick a reply that has to count as a change.
TEST_F(PrxActionMirror, NewMirrorsHoldTheInitialValues) {
    Build();
    const CPrxActionlist* list = List(0);
    EXPECT_EQ(list->GetSource(), asUnknown);
    EXPECT_EQ(list->GetLabel(), "");
    // Enabled is the one flag of a list that starts true.
    EXPECT_TRUE(list->GetEnabled());
    EXPECT_EQ(list->GetIdentifier(), CArg(0u));
    EXPECT_EQ(list->GetIdentifier().GetType(), arUnsigned);
    EXPECT_EQ(list->GetCountPages(), 0u);
    const CPrxAction* action = Action(1, 0);
    EXPECT_EQ(action->GetType(), tstUnknown);
    EXPECT_EQ(action->GetLabel(), "");
    EXPECT_EQ(action->GetColour(), CColour8(208, 208, 208, 255));
    EXPECT_EQ(action->GetTriggerType(), attUnsigned);
    EXPECT_EQ(action->GetTrigger().GetFlank(), afDown);
    EXPECT_EQ(action->GetCount(), 0u);
    const CPrxActionTask* task = Action(1, 2)->GetItem(1);
    EXPECT_EQ(task->GetType(), attUnknown);
    EXPECT_EQ(task->GetFeature(), atfeSet);
    EXPECT_EQ(task->GetFunction(), atfuSet);
    // Both parameters start without a value, while the identifier starts as an unsigned number, as
    // a list's does.
    EXPECT_EQ(task->GetParameter1().GetType(), arUnknown);
    EXPECT_EQ(task->GetParameter2().GetType(), arUnknown);
    EXPECT_EQ(task->GetIdentifier().GetType(), arUnsigned);
    // The index is the place within the parent, not a running number over the whole show.
    EXPECT_EQ(task->GetIndex(), 1);
    EXPECT_EQ(Action(1, 2)->GetIndex(), 2);
    EXPECT_EQ(List(2)->GetIndex(), 2);
}

// Maps each change code to the exact requests that must follow, order included, because the
// vectors are compared element by element.
TEST_F(PrxActionMirror, EachChangeCodeAsksForItsRows) {
    Build();
    struct SCase {
        R recipient;
        // The initializer_list only points at its numbers. They live as long as the array of cases
        // that is initialised in place; copying a case into a container that outlives the array
        // would leave the path dangling.
        std::initializer_list<int> path;
        unsigned code;
        std::vector<C> asked;
    };
    // Seven rows for a list, ten for an action and six for a task. The item totals in the count
    // and wave tests are multiples of these, so a new row changes them as well.
    const std::vector<C> list_all = {C::ccGetActivity, C::GetLabel,        C::GetCount,      C::ccGetEnabled,
                                     C::ccGetSource,   C::ccGetIdentifier, C::ccGetCountPage};
    const std::vector<C> action_all = {C::GetLabel,  C::GetCount, C::ccGetLearn, C::ccGetActivity, C::ccGetTriggerType,
                                       C::ccGetType, C::GetValue, C::ccGetFlank, C::GetColour,     C::ccGetConfirm};
    const std::vector<C> task_all = {C::ccGetType,   C::ccGetIdentifier, C::ccGetFeature,
                                     C::GetFunction, C::ccGetParameter1, C::ccGetParameter2};
    // Three rules show in the table. ncModified and ncRelease ask nothing. A code with a row of
    // its own asks just for that row. A code that has none at that level, such as ncColour for a
    // list or ncList for a task, asks for everything.
    const SCase cases[] = {
        {R::ActionManager, {}, ncModified, {}},
        {R::ActionManager, {}, ncRelease, {}},
        {R::ActionManager, {}, ncList, {C::GetCount}},
        {R::ActionManager, {}, ncAll, {C::GetCount}},
        {R::Actionlist, {1}, ncList, {C::GetCount}},
        {R::Actionlist, {1}, ncModified, {}},
        {R::Actionlist, {1}, ncRelease, {}},
        {R::Actionlist, {1}, ncSource, {C::ccGetSource}},
        {R::Actionlist, {1}, ncEnabled, {C::ccGetEnabled}},
        {R::Actionlist, {1}, ncActivity, {C::ccGetActivity}},
        {R::Actionlist, {1}, ncIdentifier, {C::ccGetIdentifier}},
        {R::Actionlist, {1}, ncLabel, {C::GetLabel}},
        {R::Actionlist, {1}, ncAll, list_all},
        {R::Actionlist, {1}, ncPages, list_all},
        {R::Actionlist, {1}, ncColour, list_all},
        {R::Action, {1, 2}, ncList, {C::GetCount}},
        {R::Action, {1, 2}, ncModified, {}},
        {R::Action, {1, 2}, ncRelease, {}},
        {R::Action, {1, 2}, ncType, {C::ccGetType}},
        {R::Action, {1, 2}, ncActivity, {C::ccGetActivity}},
        {R::Action, {1, 2}, ncValue, {C::GetValue}},
        {R::Action, {1, 2}, ncConfirm, {C::ccGetConfirm}},
        {R::Action, {1, 2}, ncFlank, {C::ccGetFlank}},
        {R::Action, {1, 2}, ncLearn, {C::ccGetLearn}},
        {R::Action, {1, 2}, ncTriggerType, {C::ccGetTriggerType}},
        {R::Action, {1, 2}, ncColour, {C::GetColour}},
        {R::Action, {1, 2}, ncLabel, {C::GetLabel}},
        {R::Action, {1, 2}, ncAll, action_all},
        {R::Action, {1, 2}, ncEnabled, action_all},
        {R::ActionTask, {1, 2, 1}, ncModified, {}},
        {R::ActionTask, {1, 2, 1}, ncRelease, {}},
        {R::ActionTask, {1, 2, 1}, ncType, {C::ccGetType}},
        {R::ActionTask, {1, 2, 1}, ncFunction, {C::GetFunction}},
        {R::ActionTask, {1, 2, 1}, ncFeature, {C::ccGetFeature}},
        {R::ActionTask, {1, 2, 1}, ncParameter1, {C::ccGetParameter1}},
        {R::ActionTask, {1, 2, 1}, ncParameter2, {C::ccGetParameter2}},
        {R::ActionTask, {1, 2, 1}, ncIdentifier, {C::ccGetIdentifier}},
        {R::ActionTask, {1, 2, 1}, ncAll, task_all},
        {R::ActionTask, {1, 2, 1}, ncList, task_all},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.recipient) << " code " << c.code);
        Feed(KitReport(c.recipient, c.path, c.code));
        // Asked also empties the queue, so the requests of one case cannot be taken for those of
        // the next.
        EXPECT_EQ(Asked(c.recipient, c.path), c.asked);
    }
}

// All four levels are watched, so the silence of the action and the task is a result and not just
// the lack of an observer.
TEST_F(PrxActionMirror, CodeSixIsPassedOnByTheManagerAndTheListOnly) {
    Build();
    m_observer.AddSubject(&m_manager);
    m_observer.AddSubject(List(1));
    m_observer.AddSubject(Action(1, 2));
    m_observer.AddSubject(Action(1, 2)->GetItem(0));
    Feed(KitReport(R::ActionManager, {}, ncRelease));
    Feed(KitReport(R::Actionlist, {1}, ncRelease));
    Feed(KitReport(R::Action, {1, 2}, ncRelease));
    Feed(KitReport(R::ActionTask, {1, 2, 0}, ncRelease));
    // Compared as pairs of subject and code in the order fed, which also rules out a child's
    // release being told in its parent's name.
    EXPECT_EQ(m_observer.notices,
              (std::vector<CRecordingObserver::SNotice>{{&m_manager, ncRelease}, {List(1), ncRelease}}));
}

// Each reply is fed twice. The first must store the value and tell exactly one code; the second,
// now equal to what is stored, must tell nothing.
TEST_F(PrxActionMirror, RepliesAreStoredInTheFieldsTypeAndToldOnChangeOnly) {
    Build();
    CPrxActionlist* list = List(1);
    CPrxAction* action = Action(1, 2);
    CPrxActionTask* task = action->GetItem(1);
    m_observer.AddSubject(list);
    m_observer.AddSubject(action);
    m_observer.AddSubject(task);
    struct SCase {
        R recipient;
        std::initializer_list<int> path;
        C command;
        CArg value;
        unsigned told;
    };
    // Each value has to differ from what its mirror holds at that moment, or the first feed would
    // already be silent. That is why enabled is false and the source is a number other than the
    // initial one.
    const SCase cases[] = {
        {R::Actionlist, {1}, C::GetLabel, CArg("Desk"), ncLabel},
        {R::Actionlist, {1}, C::ccGetEnabled, CArg(false), ncEnabled},
        {R::Actionlist, {1}, C::ccGetSource, CArg(6.0f), ncSource},
        {R::Actionlist, {1}, C::ccGetActivity, CArg(true), ncActivity},
        {R::Actionlist, {1}, C::ccGetIdentifier, CArg(CIpAddress("10.0.0.1")), ncIdentifier},
        {R::Action, {1, 2}, C::GetLabel, CArg("Go"), ncLabel},
        {R::Action, {1, 2}, C::GetColour, CArg(CColour8(1, 2, 3, 4)), ncColour},
        {R::Action, {1, 2}, C::ccGetType, CArg(3u), ncType},
        {R::Action, {1, 2}, C::ccGetLearn, CArg(true), ncLearn},
        {R::Action, {1, 2}, C::ccGetActivity, CArg(true), ncActivity},
        {R::Action, {1, 2}, C::ccGetConfirm, CArg(true), ncConfirm},
        {R::Action, {1, 2}, C::ccGetTriggerType, CArg(31u), ncTriggerType},
        {R::Action, {1, 2}, C::ccGetFlank, CArg(2.0f), ncFlank},
        {R::Action, {1, 2}, C::GetValue, CArg(4.0f), ncValue},
        {R::ActionTask, {1, 2, 1}, C::ccGetType, CArg(1u), ncType},
        {R::ActionTask, {1, 2, 1}, C::ccGetFeature, CArg(61u), ncFeature},
        {R::ActionTask, {1, 2, 1}, C::GetFunction, CArg(2.0f), ncFunction},
        {R::ActionTask, {1, 2, 1}, C::ccGetParameter1, CArg("/go"), ncParameter1},
        {R::ActionTask, {1, 2, 1}, C::ccGetParameter2, CArg(0.5f), ncParameter2},
        {R::ActionTask, {1, 2, 1}, C::ccGetIdentifier, CArg(CIpAddress("10.0.0.2")), ncIdentifier},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.command));
        Feed(KitItem(c.recipient, c.command, c.path, c.value));
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{c.told});
        Feed(KitItem(c.recipient, c.command, c.path, c.value));
        EXPECT_TRUE(m_observer.TakeCodes().empty());
    }
    // The source was sent as the float 6.0 and is held as the enum value 6, so a numeric field
    // takes any number and turns it into its own type.
    EXPECT_EQ(list->GetSource(), asGpi);
    EXPECT_EQ(list->GetIdentifier(), CArg(CIpAddress("10.0.0.1")));
    EXPECT_EQ(action->GetColour(), CColour8(1, 2, 3, 4));
    EXPECT_EQ(action->GetTrigger().GetFlank(), afUp);
    // Unlike the source, the trigger value keeps the type it arrived with: the float 4.0 stays a
    // float, and the unsigned 4 fed next counts as a change.
    EXPECT_EQ(action->GetTriggerValue().GetType(), arFloat);
    EXPECT_EQ(task->GetFunction(), static_cast<TActionTaskFunction>(2));
    EXPECT_EQ(task->GetParameter1(), CArg("/go"));
    // The same number of another type is another value of a kept CArg.
    Feed(KitItem(R::Action, C::GetValue, {1, 2}, CArg(4u)));
    EXPECT_EQ(action->GetTriggerValue().GetType(), arUnsigned);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncValue});
    // Digests and unknown commands change nothing and ask nothing.
    Feed(KitItem(R::Action, C::ccDigest, {1, 2}, CArg("x")));
    Feed(KitItem(R::Actionlist, C::ccDigest, {1}, CArg("x")));
    Feed(KitItem(R::ActionTask, C::ccDigest, {1, 2, 1}, CArg("x")));
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    // The queue has not been emptied since Build, so this covers the whole test: none of the
    // replies above made a mirror ask for anything.
    EXPECT_TRUE(Sent().empty());
}

// A reply whose value is of another kind than its row's is counted by the
// mirror it reaches and stores nothing; numbers of any number kind and
// values of any kind where the row keeps the value's own are taken, as
// above.
TEST_F(PrxActionMirror, RepliesOfTheWrongKindAreCountedAndNotStored) {
    Build();
    // Both sets of mirrors are needed, since the last two cases go to a cue's action. Like Build,
    // this empties the shared queue.
    BuildCue();
    CPrxActionlist* list = List(1);
    CPrxAction* action = Action(1, 2);
    CPrxActionTask* task = action->GetItem(1);
    m_observer.AddSubject(&m_manager);
    m_observer.AddSubject(list);
    m_observer.AddSubject(action);
    m_observer.AddSubject(task);
    m_observer.AddSubject(CueAction());
    struct SCase {
        R recipient;
        std::initializer_list<int> path;
        C command;
        CArg value;
        // A reference to the live counters and not a copy, so the same case can read them before
        // and after its reply. It needs the mirror to stay alive, and it does, because no reply in
        // the table is applied.
        const SMirrorCounters& counters;
    };
    // Values of the wrong kind for their rows. Count rows are the strictest: the float 1.0 is
    // refused as a list's count, although a float is accepted for its source. The trigger value,
    // identifiers and parameters have no case, as those rows keep any kind.
    const SCase cases[] = {
        {R::ActionManager, {}, C::GetCount, CArg("2"), m_manager.GetCounters()},
        {R::Actionlist, {1}, C::GetLabel, CArg(7u), list->GetCounters()},
        {R::Actionlist, {1}, C::ccGetEnabled, CArg("off"), list->GetCounters()},
        {R::Actionlist, {1}, C::ccGetSource, CArg(CIpAddress("10.0.0.1")), list->GetCounters()},
        {R::Actionlist, {1}, C::ccGetActivity, CArg("on"), list->GetCounters()},
        {R::Actionlist, {1}, C::GetCount, CArg(1.0f), list->GetCounters()},
        {R::Actionlist, {1}, C::ccGetCountPage, CArg("3"), list->GetCounters()},
        {R::Action, {1, 2}, C::GetLabel, CArg(true), action->GetCounters()},
        {R::Action, {1, 2}, C::GetColour, CArg(3u), action->GetCounters()},
        {R::Action, {1, 2}, C::ccGetType, CArg("3"), action->GetCounters()},
        {R::Action, {1, 2}, C::ccGetLearn, CArg("yes"), action->GetCounters()},
        {R::Action, {1, 2}, C::ccGetConfirm, CArg(CColour8(1, 2, 3, 4)), action->GetCounters()},
        {R::Action, {1, 2}, C::ccGetTriggerType, CArg("31"), action->GetCounters()},
        {R::Action, {1, 2}, C::ccGetFlank, CArg(CIpAddress("10.0.0.2")), action->GetCounters()},
        {R::Action, {1, 2}, C::GetCount, CArg("0"), action->GetCounters()},
        {R::ActionTask, {1, 2, 1}, C::ccGetType, CArg("1"), task->GetCounters()},
        {R::ActionTask, {1, 2, 1}, C::ccGetFeature, CArg(CColour8(1, 2, 3, 4)), task->GetCounters()},
        {R::ActionTask, {1, 2, 1}, C::GetFunction, CArg("2"), task->GetCounters()},
        {R::CueAction, {0, 1}, C::GetLabel, CArg(2u), CueAction()->GetCounters()},
        {R::CueAction, {0, 1}, C::GetCount, CArg("0"), CueAction()->GetCounters()},
    };
    // Gathers every field the cases aim at into one text. A reply stored by mistake anywhere in
    // the table then shows in a single comparison at the end, with the old and new values side by
    // side.
    const auto state = [&] {
        return testing::PrintToString(std::vector<std::string>{std::to_string(m_manager.GetCount()),
                                                               list->GetLabel(),
                                                               std::to_string(list->GetEnabled()),
                                                               std::to_string(list->GetSource()),
                                                               std::to_string(list->GetActivity()),
                                                               std::to_string(list->GetCount()),
                                                               std::to_string(list->GetCountPages()),
                                                               action->GetLabel(),
                                                               CArg(action->GetColour()).SaveToString(),
                                                               std::to_string(action->GetType()),
                                                               std::to_string(action->GetLearn()),
                                                               std::to_string(action->GetConfirm()),
                                                               std::to_string(action->GetTriggerType()),
                                                               std::to_string(action->GetTrigger().GetFlank()),
                                                               std::to_string(action->GetCount()),
                                                               std::to_string(task->GetType()),
                                                               std::to_string(task->GetFeature()),
                                                               std::to_string(task->GetFunction()),
                                                               CueAction()->GetLabel(),
                                                               std::to_string(CueAction()->GetCount())});
    };
    const std::string before = state();
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.recipient) << " get " << static_cast<int>(c.command));
        // Read afresh for each case because several cases share a mirror: the list alone is hit
        // six times. What is checked is a step of one, not a total.
        const unsigned wrong = c.counters.wrong_kind;
        // A cue's action is reached through the cue manager. The action manager would drop the
        // item without any mirror counting it.
        if (c.recipient == R::CueAction) {
            m_cues.Receive(KitItem(c.recipient, c.command, c.path, c.value));
        } else {
            Feed(KitItem(c.recipient, c.command, c.path, c.value));
        }
        EXPECT_EQ(c.counters.wrong_kind, wrong + 1);
        EXPECT_TRUE(m_observer.TakeCodes().empty());
        EXPECT_TRUE(Sent().empty());
    }
    EXPECT_EQ(state(), before);
}

// Pages are plain labels inside the list and not mirrors of their own: the list asks for them
// itself and tells all their changes with the one code ncPages.
TEST_F(PrxActionMirror, PagesFollowTheirCountAndLabels) {
    Build();
    CPrxActionlist* list = List(0);
    m_observer.AddSubject(list);
    Feed(KitItem(R::Actionlist, C::ccGetCountPage, {0}, CArg(3u)));
    EXPECT_EQ(list->GetCountPages(), 3u);
    const std::vector<CCmdItem> asked = Sent();
    ASSERT_EQ(asked.size(), 3u);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(asked[page].GetCommand(), C::ccGetPage);
        // The page number travels on the second level of the path, where an action's index would
        // otherwise stand.
        EXPECT_EQ(asked[page].GetIndexSub(), page);
    }
    Feed(KitItem(R::Actionlist, C::ccGetPage, {0, 2}, CArg("Last")));
    // With three pages the valid numbers are 0 to 2, so page 3 is ignored and does not make the
    // list grow.
    Feed(KitItem(R::Actionlist, C::ccGetPage, {0, 3}, CArg("Beyond")));
    Feed(KitItem(R::Actionlist, C::ccGetPage, {0, 2}, CArg("Last")));
    EXPECT_EQ(list->GetPage(2), "Last");
    // Two notices for four replies: one for the count and one for the first label of page 2. The
    // label past the end and the repeated one tell nothing.
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncPages, ncPages}));
    Feed(KitItem(R::Actionlist, C::ccGetCountPage, {0}, CArg(0u)));
    EXPECT_EQ(list->GetCountPages(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncPages});
}

// When a count shrinks, the mirrors at the front are deleted and the last ones move down. Of lists
// 0, 1, 2 a count of 2 keeps the old 1 and 2, now at 0 and 1. Code that holds a pointer must
// expect its index to change.
TEST_F(PrxActionMirror, CountRepliesKeepTheLastChildrenAndRefreshEveryOne) {
    Build();
    m_observer.AddSubject(&m_manager);
    CPrxActionlist* second = List(1);
    CPrxActionlist* third = List(2);
    Count(R::ActionManager, {}, 2);
    EXPECT_EQ(List(0), second);
    EXPECT_EQ(List(1), third);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    const std::vector<CCmdItem> refresh = Sent();
    // Two lists of seven rows each make 14 requests, sent list by list: items 0 to 6 name list 0
    // and items 7 to 13 name list 1. Every list asks again because after a shrink each one stands
    // at another index.
    ASSERT_EQ(refresh.size(), 14u);
    EXPECT_EQ(refresh[0].GetIndex(), 0);
    EXPECT_EQ(refresh[7].GetIndex(), 1);
    // An equal count tells nothing but still refreshes every list.
    Count(R::ActionManager, {}, 2);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Sent().size(), 14u);
    // Actions: the first two of three go; the one left asks everything.
    CPrxAction* last = second->GetItem(2);
    // The path is {0} because the list that was second has moved to the front.
    Count(R::Actionlist, {0}, 1);
    EXPECT_EQ(second->GetItem(0), last);
    EXPECT_EQ(second->GetCount(), 1u);
    // One action is left and asks for its ten rows.
    EXPECT_EQ(Sent().size(), 10u);
    // A count of 2^31 or more reads as negative: none.
    for (const CArg& count : {CArg(0x80000000u), CArg(0xFFFFFFFFu)}) {
        // Three lists are put back in each round, so that the odd count that follows has something
        // to remove. As a signed number 0x80000000 is -2147483648 and 0xFFFFFFFF is -1, and both
        // leave no list.
        Count(R::ActionManager, {}, 3);
        Feed(KitItem(R::ActionManager, C::GetCount, {}, count));
        EXPECT_EQ(m_manager.GetCount(), 0u);
    }
    m_observer.TakeCodes();
    Count(R::ActionManager, {}, 3);
    Count(R::ActionManager, {}, 0);
    // One notice for going from none to three and one for going back to none, however many lists
    // are made or deleted by a reply.
    EXPECT_EQ(m_observer.TakeCodes(), (std::vector<unsigned>{ncList, ncList}));
}

// The report goes to the manager with the index of the removed list as its path. Unlike a shorter
// count, which drops lists from the front, it can take one out of the middle.
TEST_F(PrxActionMirror, CodeRemovedDeletesOneListAndAsksNothing) {
    Build();
    m_observer.AddSubject(&m_manager);
    CPrxActionlist* third = List(2);
    // Index 5 is past the three lists and is ignored; the single notice checked below belongs to
    // the removal of index 1 alone.
    Feed(KitReport(R::ActionManager, {5}, ncRemoved));
    EXPECT_EQ(m_manager.GetCount(), 3u);
    Feed(KitReport(R::ActionManager, {1}, ncRemoved));
    EXPECT_EQ(m_manager.GetCount(), 2u);
    EXPECT_EQ(List(1), third);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // The lists that stay keep their contents, so there is no refresh as there is after a count
    // reply.
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxActionMirror, ItemsPastTheEndOrOfOtherKindsAreDropped) {
    Build();
    // ncAll is used throughout because it makes a mirror that is reached ask for all its rows, so
    // a wrongly delivered item could not stay hidden. The paths are one past the end or -1, lead
    // to a parent without children, or carry a recipient this manager does not serve.
    const CCmdItem dropped[] = {
        KitReport(R::Actionlist, {3}, ncAll),
        KitReport(R::Actionlist, {-1}, ncAll),
        KitReport(R::Action, {1, 3}, ncAll),
        KitReport(R::Action, {0, 0}, ncAll),
        KitReport(R::ActionTask, {1, 2, 2}, ncAll),
        KitReport(R::ActionTask, {1, 1, 0}, ncAll),
        KitReport(c_recipient_action_manager_spare, {1}, ncAll),
        KitReport(c_recipient_action_spare, {1, 1}, ncAll),
        KitReport(R::CueAction, {1, 2}, ncAll),
    };
    for (const CCmdItem& item : dropped) {
        Feed(item);
    }
    // Looked at once after the whole batch; a failure tells that something was delivered, but not
    // which item.
    EXPECT_TRUE(Sent().empty());
}

// A macro's run of items reaches, at each item, the action or task then at
// its path: a count between items moves or removes those after it.
TEST_F(PrxActionMirror, ARunOfItemsReachesTheMirrorAtEachItemsPath) {
    Build();
    // The pointers are kept from before the run, so that the checks can follow the objects while
    // their indices change.
    CPrxAction* second = Action(1, 1);
    CPrxAction* third = Action(1, 2);
    CPrxActionTask* kept = third->GetItem(1);
    // The count of 2 deletes the first action, so from then on path {1, 0} is the old second and
    // {1, 1} the old third. The later task count of 1 likewise moves task 1 to index 0. A receiver
    // that looked up its target once for the whole run would write into a deleted or wrong mirror.
    const CCmdMacro macro = KitMacro({
        KitItem(R::Action, C::GetLabel, {1, 0}, CArg("removed")),
        KitItem(R::Action, C::GetLabel, {1, 2}, CArg("third")),
        KitItem(R::Actionlist, C::GetCount, {1}, CArg(2u)),
        KitItem(R::Action, C::GetLabel, {1, 0}, CArg("second")),
        KitItem(R::Action, C::GetLabel, {1, 2}, CArg("past the end")),
        KitItem(R::ActionTask, C::ccGetFeature, {1, 1, 0}, CArg(2u)),
        KitItem(R::ActionTask, C::ccGetFeature, {1, 1, 1}, CArg(3u)),
        KitItem(R::Action, C::GetCount, {1, 1}, CArg(1u)),
        KitItem(R::ActionTask, C::ccGetFeature, {1, 1, 1}, CArg(4u)),
        KitItem(R::ActionTask, C::GetFunction, {1, 1, 0}, CArg(5u)),
        KitItem(c_recipient_action_spare, C::GetLabel, {1, 1}, CArg("spare")),
        KitItem(R::Action, C::GetLabel, {1, 1}, CArg("after the run")),
    });
    // The result is the index of the first item not taken. Items 0 to 9 are taken, including those
    // whose path is past the end, and the spare recipient at 10 ends the run.
    EXPECT_EQ(m_manager.Receive(macro, 0), 10u);
    ASSERT_EQ(List(1)->GetCount(), 2u);
    EXPECT_EQ(Action(1, 0), second);
    EXPECT_EQ(Action(1, 1), third);
    EXPECT_EQ(second->GetLabel(), "second");
    EXPECT_EQ(third->GetLabel(), "third");
    ASSERT_EQ(third->GetCount(), 1u);
    EXPECT_EQ(third->GetItem(0), kept);
    // The 3 was sent while this task was at index 1. The 4 came for the same path after the task
    // count had dropped to one, so it found no task and was lost.
    EXPECT_EQ(kept->GetFeature(), static_cast<TActionTaskFeature>(3));
    EXPECT_EQ(kept->GetFunction(), static_cast<TActionTaskFunction>(5));
    // A run starting at an item of another kind takes none.
    EXPECT_EQ(m_manager.Receive(macro, 10), 10u);
    // The result is a position and not a number of items: starting at 11 and taking one gives 12.
    EXPECT_EQ(m_manager.Receive(macro, 11), 12u);
    EXPECT_EQ(third->GetLabel(), "after the run");
    // Starting at the end of the macro is allowed and gives that position back.
    EXPECT_EQ(m_manager.Receive(macro, 12), 12u);
}

// A run's count replies ask for their new tasks in waves of whole tasks of at
// most the root's gathered size, in the order of the replies; a watched
// mirror's observer, told while the run goes on, sends after what was asked
// before it.
TEST_F(PrxActionMirror, ARunsCountRepliesAskInWavesInTheirOrder) {
    const std::vector<C> task_all = {C::ccGetType,   C::ccGetIdentifier, C::ccGetFeature,
                                     C::GetFunction, C::ccGetParameter1, C::ccGetParameter2};
    struct SCase {
        // Task counts for actions 0, 1 and 2 of list 1; wave_items holds the number of requests
        // expected in each macro.
        std::vector<unsigned> tasks;
        std::vector<unsigned> wave_items;
    };
    // Six requests for each task: 1 + 2 + 3 = 6 tasks make 36 items in one wave. In the second
    // case the 20 tasks of action 0 make 120 and the 21 of action 2 make 126, in two waves, and
    // the count of zero between them adds nothing.
    const SCase cases[] = {
        {{1, 2, 3}, {36}},
        {{20, 0, 21}, {120, 126}},
    };
    for (const SCase& c : cases) {
        // The mirrors are carried over from one case to the next; this brings list 1 back to three
        // actions and empties the queue. Action 2 already has two tasks then, and their rows are
        // expected all the same, since a count reply refreshes the kept tasks too.
        Build();
        std::vector<CCmdItem> replies;
        std::vector<std::string> expected;
        for (unsigned a = 0; a < c.tasks.size(); ++a) {
            replies.push_back(KitItem(R::Action, C::GetCount, {1, static_cast<int>(a)}, CArg(c.tasks[a])));
            for (unsigned t = 0; t < c.tasks[a]; ++t) {
                for (const C command : task_all) {
                    // The expected order is nested like the replies: by action, then by task, then
                    // by row.
                    expected.push_back(
                        ItemText(KitItem(R::ActionTask, command, {1, static_cast<int>(a), static_cast<int>(t)})));
                }
            }
        }
        EXPECT_EQ(m_manager.Receive(KitMacro(replies), 0), replies.size());
        std::vector<unsigned> wave_items;
        std::vector<std::string> asked;
        // Taken as macros because Sent would run them together and lose where one wave ends and
        // the next begins.
        for (const CCmdMacro& wave : m_engine.TakeMacros()) {
            wave_items.push_back(wave.GetCount());
            for (const std::string& text : ItemTexts(ItemsOf(wave))) {
                asked.push_back(text);
            }
        }
        // Sizes and contents are checked apart: the first shows where the waves are cut, the
        // second that nothing is lost, doubled or moved by the cutting.
        EXPECT_EQ(wave_items, c.wave_items);
        EXPECT_EQ(asked, expected);
    }

    Build();
    const CCmdItem own = KitItem(R::Action, C::ccExecute, {2, 0}, CArg(1.0f));
    // The observer sends while the run is still being worked through, as a window might when it
    // reacts to a change. What it sends goes into the same queue as the gathered requests.
    m_observer.on_notice = [this, &own](const CSubject*, unsigned code) {
        if (code == ncList) {
            m_root.SendToEngine(KitMacro({own}));
        }
    };
    // Only the middle action is watched, so there are gathered requests both before and after the
    // notice. The last case left this action without tasks, so the count of 1 is a change and is
    // told.
    Action(1, 1)->Attach(&m_observer);
    EXPECT_EQ(m_manager.Receive(KitMacro({KitItem(R::Action, C::GetCount, {1, 0}, CArg(1u)),
                                          KitItem(R::Action, C::GetCount, {1, 1}, CArg(1u)),
                                          KitItem(R::Action, C::GetCount, {1, 2}, CArg(1u))}),
                                0),
              3u);
    std::vector<std::string> sent = ItemTexts(Sent());
    // Three tasks of six rows and the observer's own item: 3 x 6 + 1 = 19.
    ASSERT_EQ(sent.size(), 19u);
    // Items 0 to 5 belong to action 0 and 6 to 11 to action 1, so the observer's item has to be
    // the 13th, at index 12. Requests still held back when the observer is told would come out
    // behind it and break the order.
    EXPECT_EQ(sent[11], ItemText(KitItem(R::ActionTask, C::ccGetParameter2, {1, 1, 0})));
    EXPECT_EQ(sent[12], ItemText(own));
    EXPECT_EQ(sent[13], ItemText(KitItem(R::ActionTask, C::ccGetType, {1, 2, 0})));
    // The callback refers to the local item above, which is gone once the test body ends, while
    // the mirrors live until the fixture is destroyed.
    Action(1, 1)->Detach(&m_observer);
}

// The class is the same as for a list's action, but it is addressed by cuelist and cue, with the
// task as the third level.
TEST_F(PrxActionMirror, ACuesActionTakesItsItemsOnTheCuesPath) {
    BuildCue();
    CPrxAction* action = CueAction();
    ASSERT_EQ(action->GetCount(), 2u);
    // The action's own index is 0 although it belongs to cue 1; the cue's place is part of the
    // path only.
    EXPECT_EQ(action->GetIndex(), 0);
    m_cues.Receive(KitItem(R::CueAction, C::GetLabel, {0, 1}, CArg("Cue go")));
    m_cues.Receive(KitItem(R::CueActionTask, C::ccGetType, {0, 1, 1}, CArg(4u)));
    EXPECT_EQ(action->GetLabel(), "Cue go");
    EXPECT_EQ(action->GetItem(1)->GetType(), attUdp);
    m_cues.Receive(KitReport(R::CueActionTask, {0, 1, 1}, ncFeature));
    // Requests must go out under the cue's recipients as well. With the plain ActionTask recipient
    // the same numbers would name a task in an actionlist.
    EXPECT_EQ(Asked(R::CueActionTask, {0, 1, 1}), std::vector<C>{C::ccGetFeature});
    m_cues.Receive(KitReport(R::CueAction, {0, 1}, ncLabel));
    EXPECT_EQ(Asked(R::CueAction, {0, 1}), std::vector<C>{C::GetLabel});
}

TEST_F(PrxActionMirror, ExecuteSendsTheValueWithoutUndo) {
    // Not Build: this layout gives the task the path {2, 0, 1}, three different numbers, so levels
    // swapped on the way out would show.
    Count(R::ActionManager, {}, 3);
    Count(R::Actionlist, {1}, 3);
    Count(R::Actionlist, {2}, 1);
    Count(R::Action, {2, 0}, 2);
    // Called last because it empties the queue, including the requests caused by the counts above.
    BuildCue();
    Action(1, 2)->Execute(1.0f);
    Action(2, 0)->GetItem(1)->Execute(0.0f);
    CueAction()->Execute(1.0f);
    CueAction()->GetItem(1)->Execute(0.0f);
    // Taken as macros, since each Execute has to send one of its own and the undo count belongs to
    // the macro, not to the item.
    const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    const std::vector<CCmdItem> expected = {
        KitItem(R::Action, C::ccExecute, {1, 2}, CArg(1.0f)),
        KitItem(R::ActionTask, C::ccExecute, {2, 0, 1}, CArg(0.0f)),
        KitItem(R::CueAction, C::ccExecute, {0, 1}, CArg(1.0f)),
        KitItem(R::CueActionTask, C::ccExecute, {0, 1, 1}, CArg(0.0f)),
    };
    ASSERT_EQ(macros.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(ItemTexts(ItemsOf(macros[i])), ItemTexts({expected[i]}));
        // An undo count of zero keeps a mere trigger out of the undo history, so that the next
        // undo still reaches the user's last edit.
        EXPECT_EQ(macros[i].GetUndoCount(), 0u);
    }
}

// Lists 0 and 2 carry the same label but for letter case, and so do actions 1 and 2 of list 1. The
// first match in order has to win in both places.
TEST_F(PrxActionMirror, LabelsAreFoundLetterCaseAside) {
    Build();
    Feed(KitItem(R::Actionlist, C::GetLabel, {0}, CArg("ActionList01")));
    Feed(KitItem(R::Actionlist, C::GetLabel, {1}, CArg("actionlist02")));
    Feed(KitItem(R::Actionlist, C::GetLabel, {2}, CArg("ACTIONLIST01")));
    EXPECT_EQ(m_manager.GetItem(std::string("actionlist01")), List(0));
    // The whole label must match; a leading part of it is not enough.
    EXPECT_EQ(m_manager.GetItem(std::string("actionlist0")), nullptr);
    // Numbers 01 and 02 are taken, the second by a label in lower case, so the first free one is
    // 03. Without any list the numbering starts at 01 again, as the last check shows.
    EXPECT_EQ(m_manager.CreateUniqueLabel(), "ActionList03");
    Feed(KitItem(R::Action, C::GetLabel, {1, 1}, CArg("Go")));
    Feed(KitItem(R::Action, C::GetLabel, {1, 2}, CArg("GO")));
    EXPECT_EQ(List(1)->GetItem(std::string("go")), Action(1, 1));
    EXPECT_EQ(List(1)->GetItemFirst(), Action(1, 0));
    EXPECT_EQ(List(1)->GetItemLast(), Action(1, 2));
    // List 0 has no actions, so there is no last one and the result is null.
    EXPECT_EQ(List(0)->GetItemLast(), nullptr);
    EXPECT_EQ(List(1)->IndexOf(Action(1, 2)), 2);
    EXPECT_EQ(m_manager.IndexOf(List(2)), 2);
    Count(R::ActionManager, {}, 0);
    EXPECT_EQ(m_manager.CreateUniqueLabel(), "ActionList01");
}

// The span includes its start and excludes its end: from 10:00 to 11:00 the action at ten is
// listed and the one at eleven is not.
TEST_F(PrxActionMirror, TimedActionsAreThoseOfTheSpan) {
    Count(R::ActionManager, {}, 1);
    Count(R::Actionlist, {0}, 5);
    const CTime ten(10 * 3600.0);
    const CTime eleven(11 * 3600.0);
    // A timecode counts by its time of day just as a plain time does, so both values of 10.5
    // hours, 37800 seconds, are in the span. The default weekday value is not listed.
    const CArg values[] = {CArg(ten), CArg(eleven), CArg(CWeekdayAndTime()), CArg(CTimecode(CTime(10.5 * 3600.0))),
                           CArg(CTime(10.5 * 3600.0))};
    for (int i = 0; i < 5; ++i) {
        // Only the value is fed and the trigger type stays as it was made, so it is the kind of
        // the value that decides whether an action counts as timed.
        Feed(KitItem(R::Action, C::GetValue, {0, i}, values[i]));
    }
    // Starts with a null entry to show that the call replaces the contents of the vector and does
    // not add to them.
    std::vector<CPrxAction*> out{nullptr};
    List(0)->GetItems(out, ten, eleven);
    EXPECT_EQ(out, (std::vector<CPrxAction*>{Action(0, 0), Action(0, 3), Action(0, 4)}));
    // A span that runs backwards is empty; it is not read as going past midnight.
    List(0)->GetItems(out, eleven, ten);
    EXPECT_TRUE(out.empty());
    // With equal ends nothing is listed, not even the action at exactly ten, since the end is
    // excluded.
    List(0)->GetItems(out, ten, ten);
    EXPECT_TRUE(out.empty());
}

// The source belongs to the list and the trigger to the action, so the validity of an action
// changes when only its list is changed.
TEST_F(PrxActionMirror, IdentifiersAndTriggersAreCheckedAgainstTheSource) {
    Count(R::ActionManager, {}, 1);
    Count(R::Actionlist, {0}, 1);
    CPrxActionlist* list = List(0);
    CPrxAction* action = Action(0, 0);
    struct SCase {
        TActionSource source;
        CArg identifier;
        bool valid;
    };
    // Each limit is tested from both sides: 255 passes and 256 fails for Art-Net, 1 passes and 2
    // fails for MIDI. A GPI address fails when it begins with 0, even if the rest is filled, and a
    // serial list accepts the number 99.
    const SCase identifiers[] = {
        {asArtNet, CArg(255u), true},
        {asArtNet, CArg(256u), false},
        {asMidi, CArg(1u), true},
        {asMidi, CArg(2u), false},
        {asGpi, CArg(CIpAddress("0.1.2.3")), false},
        {asGpi, CArg(CIpAddress("10.0.0.1")), true},
        {asDmxInput, CArg(CIpAddress("0.0.0.0")), false},
        {asSerial, CArg(99u), true},
    };
    for (const SCase& c : identifiers) {
        SCOPED_TRACE(testing::Message() << c.source << " " << c.identifier.GetUnsigned());
        Feed(KitItem(R::Actionlist, C::ccGetSource, {0}, CArg(static_cast<unsigned>(c.source))));
        Feed(KitItem(R::Actionlist, C::ccGetIdentifier, {0}, c.identifier));
        EXPECT_EQ(list->GetValidIdentifier(), c.valid);
    }
    struct STrigger {
        TActionSource source;
        TActionTriggerType type;
        CArg value;
        bool valid;
    };
    // For GPI a channel must be 1 to 8 and a binary value at most 255, while a state has no such
    // limit. An OSC string must begin with a slash, so an empty one fails too; the same empty
    // string passes for MIDI, which shows that the source decides and not the trigger type alone.
    const STrigger triggers[] = {
        {asGpi, attChannel, CArg(0u), false},  {asGpi, attChannel, CArg(9u), false},
        {asGpi, attChannel, CArg(1u), true},   {asGpi, attChannel, CArg(8u), true},
        {asGpi, attBinary, CArg(256u), false}, {asGpi, attBinary, CArg(255u), true},
        {asGpi, attState, CArg(999u), true},   {asOsc, attString, CArg("/go"), true},
        {asOsc, attString, CArg("go"), false}, {asOsc, attString, CArg(""), false},
        {asMidi, attString, CArg(""), true},
    };
    for (const STrigger& c : triggers) {
        SCOPED_TRACE(testing::Message() << c.source << " " << c.type);
        Feed(KitItem(R::Actionlist, C::ccGetSource, {0}, CArg(static_cast<unsigned>(c.source))));
        Feed(KitItem(R::Action, C::ccGetTriggerType, {0, 0}, CArg(static_cast<unsigned>(c.type))));
        Feed(KitItem(R::Action, C::GetValue, {0, 0}, c.value));
        EXPECT_EQ(action->GetValidTrigger(), c.valid);
    }
    BuildCue();
    // A cue's action is in no actionlist and so has no source to be checked against: a string
    // without a slash, refused above for OSC, is accepted.
    m_cues.Receive(KitItem(R::CueAction, C::GetValue, {0, 1}, CArg("go")));
    EXPECT_TRUE(CueAction()->GetValidTrigger());
}

// One task is used for all cases. Each case sets all five fields, so no result depends on what the
// case before it left behind.
TEST_F(PrxActionMirror, TaskIdentifiersAndFirstParametersAreCheckedByType) {
    Build();
    CPrxActionTask* task = Action(1, 2)->GetItem(0);
    struct SCase {
        TActionTaskType type;
        TActionTaskFeature feature;
        // Kept as a plain number because some rows use values without naming an enum constant for
        // them.
        unsigned function;
        CArg identifier;
        CArg parameter;
        bool identifier_valid;
        bool parameter_valid;
    };
    // The usable address is given wherever the identifier is not the point, so that in those rows
    // only the parameter can be refused.
    const CArg ip(CIpAddress("10.0.0.1"));
    const CArg none(CIpAddress("0.0.0.0"));
    const SCase cases[] = {
        {attMidi, atfeSet, 0, CArg(1u), CArg(CMidiAddress()), true, true},
        {attMidi, atfeSet, 0, CArg(2u), CArg(CMidiAddress()), false, true},
        {attUdp, atfeSet, 0, none, CArg(), false, true},
        {attDmx, atfeSet, 0, none, CArg(CDmxAddress{0, 1}), true, true},
        {attDmx, atfeSet, 0, ip, CArg(CDmxAddress{70, 1}), true, false},
        {attDmx, atfeSet, 0, ip, CArg(CDmxAddress{0, 0}), true, false},
        {attDmx, atfeSet, 0, ip, CArg(CDmxAddress{69, 512}), true, true},
        {attLed, atfeSet, 0, ip, CArg(0u), true, false},
        {attLed, atfeSet, 0, ip, CArg(7u), true, false},
        {attLed, atfeSet, 0, ip, CArg(6u), true, true},
        {attGpo, atfePort, 0, ip, CArg(9u), true, false},
        {attGpo, atfePort, 0, ip, CArg(8u), true, true},
        {attGpo, atfeBinary, atfuSet, ip, CArg("10101010"), true, true},
        {attGpo, atfeBinary, atfuSet, ip, CArg("1010101"), true, false},
        {attGpo, atfeBinary, 1, ip, CArg("1"), true, true},
        {attOsc, atfeSet, 0, ip, CArg("go"), true, false},
        {attSelection, atfeSet, 0, ip, CArg(513u), true, false},
        {attSelection, atfeClear, 0, ip, CArg(513u), true, true},
        {attPlaybackFader, atfeJump, 0, ip, CArg(1025u), true, false},
        {attDashboardBankButton, atfePage, 0, ip, CArg(33u), true, false},
        {attDashboardProgrammer, atfeWheel, 0, ip, CArg(14u), true, true},
        {attDashboardProgrammer, atfeWheel, 0, ip, CArg(15u), true, false},
        {attDashboardProgrammer, atfeWheelOffset, 0, ip, CArg(0u), true, true},
        {attDashboardCommand, atfeSet, 0, none, CArg(), true, true},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " feature " << c.feature);
        // Sends the fields as replies of the engine, so the checks work on what the mirror has
        // stored and not on values handed to them.
        const auto reply = [&](C command, const CArg& value) {
            Feed(KitItem(R::ActionTask, command, {1, 2, 0}, value));
        };
        reply(C::ccGetType, CArg(static_cast<unsigned>(c.type)));
        reply(C::ccGetFeature, CArg(static_cast<unsigned>(c.feature)));
        reply(C::GetFunction, CArg(c.function));
        reply(C::ccGetIdentifier, c.identifier);
        reply(C::ccGetParameter1, c.parameter);
        EXPECT_EQ(task->GetValidIdentifier(), c.identifier_valid);
        EXPECT_EQ(task->GetValidParameter1(), c.parameter_valid);
    }
}

TEST_F(PrxActionMirror, SubjectListBuildersListInNestingOrderUpToTheLimit) {
    Build();
    // Gives action 0 a task besides the two of action 2, so that the builder has to pass over
    // action 1, which has none, and go on.
    Count(R::Action, {1, 0}, 1);
    Sent();
    CSubjectList<CPrxActionlist> lists;
    m_manager.SubjectListBuild(&m_observer, &lists);
    EXPECT_EQ(lists.GetCount(), 3u);
    CSubjectList<CPrxAction> actions;
    // The same call with another list type goes one level deeper: all three actions are in list 1,
    // and the lists without actions add nothing.
    m_manager.SubjectListBuild(&m_observer, &actions);
    EXPECT_EQ(actions.GetCount(), 3u);
    CSubjectList<CPrxActionTask> tasks;
    m_manager.SubjectListBuild(&m_observer, &tasks);
    EXPECT_EQ(tasks.GetCount(), 3u);
    EXPECT_TRUE(tasks.IsListed(Action(1, 0)->GetItem(0)));
    // Rebuilt: still attached once, so one notice per change.
    m_manager.SubjectListBuild(&m_observer, &tasks);
    // Clears the notices so far, so that the next check counts only the one change. An observer
    // attached twice by the rebuild would give the code twice.
    m_observer.TakeCodes();
    Feed(KitItem(R::ActionTask, C::ccGetType, {1, 0, 0}, CArg(1u)));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncType});

    // A limit of 2 for a list of three actions: the builder stops when it is full.
    CSubjectList<CPrxAction> limited(2);
    CPrxActionlist::SubjectListBuild(List(1), &m_observer, &limited);
    EXPECT_EQ(limited.GetCount(), 2u);
    // A null parent is allowed and still empties the list, so subjects from an earlier build do
    // not linger. With a null observer the list must likewise hold nothing.
    CPrxActionlist::SubjectListBuild(nullptr, &m_observer, &limited);
    EXPECT_EQ(limited.GetCount(), 0u);
    CPrxActionlist::SubjectListBuild(List(1), nullptr, &limited);
    EXPECT_EQ(limited.GetCount(), 0u);
    // There is nothing to look at after this call; the point is that a null subject list is
    // accepted and does not crash.
    CPrxActionlist::SubjectListBuild(List(1), &m_observer, nullptr);
    CSubjectList<CPrxActionTask> own;
    CPrxAction::SubjectListBuild(Action(1, 2), &m_observer, &own);
    EXPECT_EQ(own.GetCount(), 2u);
    // The list held two tasks from the build before, so a count of zero shows that it was cleared
    // and not just left alone.
    CPrxAction::SubjectListBuild(nullptr, &m_observer, &own);
    EXPECT_EQ(own.GetCount(), 0u);
}

} // namespace prx_action_mirror_test
