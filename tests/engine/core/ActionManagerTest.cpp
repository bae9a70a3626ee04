/*
 * Exercises an action manager, its lists, their actions and the tasks in them, mostly without an
 * engine. The fixture makes a recording root the parent of the manager, so changes can be checked
 * both in the objects and in the command items that travelled up. Plain reports are read from the
 * root's items and answers to commands from its macros, which is why tests clear the root just
 * before the step they measure. The last group of tests builds a whole engine instead, to cover
 * selections and the scheduler, and the final one returns to the fixture for references by label.
 */
#include "engine/action/ActionManager.h"

#include "app/App.h"
#include "app/Logger.h"
#include "base/MidiAddress.h"
#include "base/Timecode.h"
#include "base/Tman.h"
#include "base/WeekdayAndTime.h"
#include "engine/TestEngine.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/action/ActionlistMidi.h"
#include "engine/action/SelectionAction.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/core/FakeTime.h"
#include "engine/core/Schedular.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace action_manager_test {

// A manager whose reports reach a recording root.
class ActionManager : public testing::Test {
protected:
    // The manager keeps a link to the root from here on. Because the root is declared before the
    // manager, it is also destroyed after it, so reports raised while the manager goes down still
    // find a live parent.
    void SetUp() override { m_manager.SetEnginePartParent(&m_root); }

    // The items of a kind and command that reached the root.
    std::vector<CCmdItem> Reports(TCmdRecepient recipient, TCmdCommand command) const {
        std::vector<CCmdItem> found;
        // The root's order is kept, so callers can compare whole sequences of reports and not just
        // their number.
        for (const CCmdItem& item : m_root.m_items) {
            if (item.GetRecepient() == recipient && item.GetCommand() == command) {
                found.push_back(item);
            }
        }
        return found;
    }
    // Reduces the notifications of lists to their codes, in the order they arrived. An expected
    // vector such as {ncLabel, ncEnabled} therefore checks which properties reported, how often
    // and in what order.
    std::vector<unsigned> ListCodes() const {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : Reports(TCmdRecepient::Actionlist, TCmdCommand::Notify)) {
            codes.push_back(item.GetArgument1().GetUnsigned());
        }
        return codes;
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_manager.GetCount(); ++i) {
            labels.push_back(m_manager.GetItem(i)->GetLabel());
        }
        return labels;
    }
    // The replies of one command item sent to the manager.
    std::vector<CCmdItem> Ask(TCmdRecepient recipient, TCmdCommand command, int index = -1, int sub = -1,
                              const CArg& argument = CArg()) {
        // Clearing first means that both the returned replies and whatever is left in m_items
        // afterwards come from this one command. Tests lean on that when they look at m_items
        // straight after Ask.
        m_root.Clear();
        CCmdItem item(recipient, command);
        item.SetIndex(index);
        item.SetIndexSub(sub);
        item.SetArgument1(argument);
        m_manager.Receive(item);
        std::vector<CCmdItem> replies;
        // Only items wrapped in macros count as replies. A change that is merely reported lands in
        // m_items, so a command can return an empty vector here and still have taken effect.
        for (const CCmdMacro& macro : m_root.m_macros) {
            for (unsigned i = 0; i < macro.GetCount(); ++i) {
                replies.push_back(macro.GetItem(i));
            }
        }
        return replies;
    }

    CFakeTime m_clock;
    CRecordingRoot m_root;
    CActionManager m_manager;
};

TEST_F(ActionManager, AListTakesOnlyEventsCarryingItsIdentifier) {
    struct SCase {
        CArg list;
        bool made_without_identifier;
        CArg event;
        bool runs;
    };
    const SCase cases[] = {
        {CArg(1u), false, CArg(0u), false},
        {CArg(1u), false, CArg(CIpAddress("0.0.0.0")), false},
        {CArg(0u), true, CArg(), true},
        {CArg(CIpAddress("127.0.0.9")), false, CArg(CIpAddress("127.0.0.9")), true},
    };
    for (const SCase& c : cases) {
        // Without this, lists from earlier rows would still be there to receive the event of the
        // current row.
        m_manager.Clear();
        CActionlist* list = m_manager.Add(asGpi);
        list->SetIdentifier(c.list);
        CAction* action = list->Add();
        CTestTask* task = AddTestTask(action);
        CActionTrigger event(action->GetTrigger());
        // In the third row the identifier is left as the action's trigger has it, which must match
        // a list whose identifier is 0.
        if (!c.made_without_identifier) {
            event.SetIdentifier(c.event);
        }
        m_manager.OnEvent(asGpi, event, CArg(1.0f), 0);
        EXPECT_EQ(task->m_values.size(), c.runs ? 1u : 0u) << c.list.SaveToString();
    }
}

// Three lists hold an action with the same trigger, and the event is raised for OSC. The UDP list
// is passed over for its source and the second OSC list for being disabled, which leaves "OSC 01"
// as the only label recorded.
TEST_F(ActionManager, OnlyListsOfTheSourceActInOrderAndADisabledListStillLearns) {
    CActionlist* udp = m_manager.Add(asUdp);
    CActionlist* osc = m_manager.Add(asOsc);
    CActionlist* off = m_manager.Add(asOsc);
    std::vector<std::string> ran;
    for (CActionlist* list : {udp, osc, off}) {
        CAction* action = list->Add();
        CActionTrigger trigger(attString, afChange);
        trigger.SetValue(CArg(std::string("go")));
        action->SetTrigger(trigger);
        // The list is captured by value because the loop variable changes on the next round; the
        // vector is captured by reference so that all three tasks write to one log.
        AddTestTask(action)->m_on_event = [&ran, list](const CArg&, unsigned) { ran.push_back(list->GetLabel()); };
    }
    off->SetEnabled(false);
    CAction* learner = off->Add();
    // The type is set before learning starts so that the string event fits this action; a trigger
    // of an unfitting type is not learned, as the next test shows.
    learner->SetTriggerType(attString);
    learner->SetLearn(true);
    CActionTrigger event(attString, afChange);
    event.SetValue(CArg(std::string("go")));
    m_manager.OnEvent(asOsc, event, CArg(), 0);
    EXPECT_EQ(ran, (std::vector<std::string>{"OSC 01"}));
    EXPECT_FALSE(learner->GetLearn());
    EXPECT_EQ(learner->GetTrigger().GetValue().GetString(), "go");
    // The manager also keeps a log of events, whose newest entry is at the back and carries the
    // source it was raised for.
    EXPECT_EQ(m_manager.GetEvents().back().source, asOsc);
}

// An action that learns takes over the event's type along with its value, if that type fits its
// own. The timecode row turns attTC into attTimecodeTime and ends learning; in the other row
// attState does not fit attUnsigned, so the type stays and the action goes on waiting.
TEST_F(ActionManager, LearningTakesTheFittingTrigger) {
    struct SCase {
        TActionSource source;
        TActionTriggerType own;
        TActionTriggerType event;
        CArg value;
        bool learns;
        bool stays;
    };
    CMidiAddress zero;
    zero.SetChannel(0);
    zero.SetIndex(7);
    CMidiAddress five(zero);
    five.SetChannel(5);
    const SCase cases[] = {
        {asTimecode, attTC, attTimecodeTime, CArg(CTimecode(std::string("00:00:10:00"))), true, false},
        {asUdp, attUnsigned, attState, CArg(1u), false, true},
    };
    for (const SCase& c : cases) {
        CActionlist* list = m_manager.Add(c.source);
        CAction* action = list->Add();
        action->SetTriggerType(c.own);
        action->SetLearn(true);
        CActionTrigger event(c.event, afChange);
        event.SetValue(c.value);
        // The event goes straight to the list, so the manager's choice of lists by source plays no
        // part.
        list->OnEvent(event, CArg(), 0);
        EXPECT_EQ(action->GetTrigger().GetType(), c.learns ? c.event : c.own) << c.own;
        EXPECT_EQ(action->GetLearn(), c.stays) << c.own;
    }
    // This list stands alone, without a manager. Two attReceiving events arrive, on channel 0 and
    // then on channel 5. The trigger must end up with channel 0 although learning stays on, so the
    // later event of the other channel is not taken.
    CActionlistMidi midi;
    CAction* action = midi.Add();
    action->SetLearn(true);
    for (const CMidiAddress& address : {zero, five}) {
        CActionTrigger event(address);
        event.SetType(attReceiving);
        midi.OnEvent(event, CArg(), 0);
    }
    EXPECT_EQ(action->GetTrigger().GetType(), attReceiving);
    EXPECT_EQ(static_cast<CMidiAddress>(action->GetTrigger().GetValue()).GetChannel(), 0);
    EXPECT_TRUE(action->GetLearn());
}

TEST_F(ActionManager, AMidiMapListKeepsItsActionsOnItsChannel) {
    CActionlistMidi midi;
    midi.SetEnginePartParent(&m_root);
    midi.Add();
    midi.Add();
    // Both actions exist before the channel changes, so the check below proves that existing
    // triggers are rewritten, not just those of later actions. The value 20 is brought down to 15,
    // and the actions must carry the limited value.
    midi.SetChannel(20);
    EXPECT_EQ(midi.GetChannel(), 15);
    for (unsigned i = 0; i < midi.GetCount(); ++i) {
        EXPECT_EQ(static_cast<CMidiAddress>(midi.GetItem(i)->GetTrigger().GetValue()).GetChannel(), 15);
    }
    EXPECT_TRUE(midi.GetModified());
    // Without a manager the report reaches nobody; with one it is 1200.
    CActionlist* held = m_manager.Add(asMidi);
    EXPECT_EQ(held->GetIdentifierType(), arUnsigned);
}

// A new label is a prefix plus the lowest free number. Comparison ignores case and spans all lists
// of the manager, whatever their source: "midi 01" on an OSC list pushes the next MIDI list to
// "MIDI 02".
TEST_F(ActionManager, LabelsAreUniqueIgnoringCase) {
    m_manager.Add(asMidi)->SetLabel("MIDI 01");
    m_manager.Add(asMidi)->SetLabel("MIDI 03");
    // 01 and 03 are taken, so the gap at 02 is filled before 04 is considered.
    EXPECT_EQ(m_manager.Add(asMidi)->GetLabel(), "MIDI 02");
    m_manager.Clear();
    m_manager.Add(asOsc)->SetLabel("midi 01");
    EXPECT_EQ(m_manager.Add(asMidi)->GetLabel(), "MIDI 02");
    EXPECT_EQ(m_manager.Add(asUnknown)->GetLabel(), "Unknown 01");
    // These two values have no prefix of their own and fall back to "List". They share one
    // sequence, hence 01 and then 02.
    EXPECT_EQ(m_manager.Add(static_cast<TActionSource>(28))->GetLabel(), "List 01");
    EXPECT_EQ(m_manager.Add(static_cast<TActionSource>(29))->GetLabel(), "List 02");

    CActionlist* list = m_manager.Add(asUdp);
    std::vector<std::string> actions;
    for (int i = 0; i < 3; ++i) {
        actions.push_back(list->Add()->GetLabel());
    }
    // Removing the second action frees "Action02", which the next action takes in place of
    // "Action04". Page breaks and dummies use other prefixes and so start at 01 beside the three
    // actions.
    list->Remove(list->GetItem(1u));
    actions.push_back(list->Add()->GetLabel());
    actions.push_back(list->Add(tstPageBreak)->GetLabel());
    actions.push_back(list->Add(tstDummy5)->GetLabel());
    EXPECT_EQ(actions,
              (std::vector<std::string>{"Action01", "Action02", "Action03", "Action02", "PageBreak01", "Dummy01"}));

    m_manager.Add(asUdp)->SetLabel("Foo");
    // Two schemes for copies are checked. The manager puts the mark in front, giving "Copy of Foo"
    // and then "Copy (1) of Foo" once the first is taken in any case. The list's actions get it at
    // the end, giving "Foo - Copy" and then "Foo - Copy (2)".
    EXPECT_EQ(m_manager.AssureUniqueLabel("Foo", nullptr), "Copy of Foo");
    m_manager.Add(asUdp)->SetLabel("copy of foo");
    EXPECT_EQ(m_manager.AssureUniqueLabel("Foo", nullptr), "Copy (1) of Foo");
    list->GetItem(0u)->SetLabel("Foo");
    EXPECT_EQ(tman::CreateUniqueLabel(list, "Foo", ""), "Foo - Copy");
    list->GetItem(1u)->SetLabel("Foo - Copy");
    EXPECT_EQ(tman::CreateUniqueLabel(list, "Foo", ""), "Foo - Copy (2)");
    // A formed label is never cut.
    const std::string long_label(300, 'x');
    m_manager.Add(asUdp)->SetLabel(long_label);
    EXPECT_EQ(m_manager.AssureUniqueLabel(long_label, nullptr), "Copy of " + long_label);
    EXPECT_EQ(m_manager.CreateUniqueLabel(long_label), long_label + " 01");
}

TEST_F(ActionManager, AddStopsAtTheLimitAndPlacesByPosition) {
    // Stops one short of the limit, at 127 lists, so that the next add is the last one to succeed.
    while (m_manager.GetCount() < CActionManager::c_max_actionlists - 1) {
        m_manager.Add(asUdp, -1, true);
    }
    // A successful add sends no reply, only a count report, which is read from the root's items
    // below.
    EXPECT_EQ(Ask(TCmdRecepient::ActionManager, TCmdCommand::Add, -1, -1, CArg(unsigned(asOsc))).size(), 0u);
    EXPECT_EQ(m_manager.GetCount(), 128u);
    const auto counts = Reports(TCmdRecepient::ActionManager, TCmdCommand::GetCount);
    ASSERT_EQ(counts.size(), 1u);
    EXPECT_EQ(counts[0].GetArgument1().GetUnsigned(), 128u);
    // The position 0 would be valid, so it is the limit alone that refuses this add. Ask cleared
    // the root beforehand, so empty items show that a refused add reports nothing.
    Ask(TCmdRecepient::ActionManager, TCmdCommand::Add, 0, -1, CArg(unsigned(asOsc)));
    EXPECT_EQ(m_manager.GetCount(), 128u);
    EXPECT_TRUE(m_root.m_items.empty());

    m_manager.Clear();
    // The list grows as b; a b; a b c; a b c d; a ab b c d. Position 2 equals the count at that
    // moment and appends, and the negative -5 appends as well.
    m_manager.Add(asUdp)->SetLabel("b");
    m_manager.Add(asUdp, 0)->SetLabel("a");
    m_manager.Add(asUdp, 2)->SetLabel("c");
    m_manager.Add(asUdp, -5)->SetLabel("d");
    m_manager.Add(asUdp, 1)->SetLabel("ab");
    EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "ab", "b", "c", "d"}));

    CActionlist* list = m_manager.Add(asUdp);
    // Actions follow the same rule: 0 inserts in front, while 7, well past the end, and -1 both
    // append.
    list->Add()->SetLabel("2");
    list->Add(tstUnknown, 0)->SetLabel("1");
    list->Add(tstUnknown, 7)->SetLabel("3");
    list->Add(tstUnknown, -1)->SetLabel("4");
    std::vector<std::string> order;
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        order.push_back(list->GetItem(i)->GetLabel());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"1", "2", "3", "4"}));
}

TEST_F(ActionManager, ATimecodeListSortsByTriggerValue) {
    CActionlist* list = m_manager.Add(asTimecode);
    for (const char* at : {"00:00:30:00", "00:00:10:00"}) {
        CAction* action = list->Add(tstUnknown, 0);
        CActionTrigger trigger(action->GetTrigger());
        trigger.SetValue(CArg(CTimecode(std::string(at))));
        action->SetTrigger(trigger);
        action->SetLabel(at);
    }
    // Each add sorts: the new action, at 0, sorts before the others.
    CAction* last = list->Add(tstUnknown, 1);
    EXPECT_EQ(list->GetItem(0u), last);
    EXPECT_EQ(list->GetItem(1u)->GetLabel(), "00:00:10:00");
    EXPECT_EQ(list->GetItem(2u)->GetLabel(), "00:00:30:00");

    // Read from a file, the list is sorted once at its end.
    TiXmlElement section("actions");
    m_manager.Save(&section);
    CActionManager reloaded;
    TiXmlElement* element = section.FirstChildElement();
    // The file's order is reversed: the last action read must sort too.
    TiXmlElement reversed(*element);
    // Only the actions are stripped, so the copy keeps the list's attributes and its other
    // children and can be filled again in a different order.
    while (reversed.FirstChildElement("action") != nullptr) {
        reversed.RemoveChild(reversed.FirstChildElement("action"));
    }
    for (const TiXmlElement* action = element->FirstChildElement("action"); action != nullptr;
         action = action->NextSiblingElement("action")) {
        // Putting each action in front of the first one reverses them. On the first round there is
        // no action to insert before, so InsertBeforeChild returns null and InsertEndChild adds it
        // instead. Both calls store a copy, so the element being walked is not changed.
        reversed.InsertBeforeChild(reversed.FirstChildElement("action"), *action) || reversed.InsertEndChild(*action);
    }
    TiXmlElement wrapper("actions");
    // The wrapper receives a copy of the element, so this has to come after the actions have been
    // filled in.
    wrapper.InsertEndChild(reversed);
    reloaded.Load(&wrapper);
    ASSERT_EQ(reloaded.GetCount(), 1u);
    std::vector<std::string> order;
    for (unsigned i = 0; i < reloaded.GetItem(0u)->GetCount(); ++i) {
        order.push_back(reloaded.GetItem(0u)->GetItem(i)->GetLabel());
    }
    EXPECT_EQ(order, (std::vector<std::string>{last->GetLabel(), "00:00:10:00", "00:00:30:00"}));
}

// A move takes any offset that lands inside the list, sent as the GUI
// sends it (the offset as a float) to lists, actions and tasks alike, and
// the move back from where it landed undoes it; one that lands beyond
// either end, or by 0, changes nothing.
TEST_F(ActionManager, AMoveTakesAnyOffsetInsideTheListAndIsUndoneByTheMoveBack) {
    CActionlist* list = m_manager.Add(asUdp);
    for (unsigned i = 0; i < 4; ++i) {
        m_manager.Add(asUdp);
    }
    // After the loop this points to the fifth action of the first list, index 4. The move command
    // further down relies on those two positions to reach the tasks.
    CAction* action = nullptr;
    for (unsigned i = 0; i < 5; ++i) {
        action = list->Add();
    }
    // The five types differ from one another, which lets a task's type stand for its letter:
    // attDmx reads as A, attUdp as E.
    const std::vector<TActionTaskType> types = {attDmx, attMidi, attOsc, attGpo, attUdp};
    for (const TActionTaskType type : types) {
        action->Add(type);
    }
    // Joins one string per child into a single word, so that an order can be compared at a glance,
    // as in "CABDE".
    const auto order = [](auto count, auto item) {
        std::string letters;
        for (unsigned i = 0; i < count; ++i) {
            letters += item(i);
        }
        return letters;
    };
    // Each level's children lettered A to E, read back in their order.
    struct SLevel {
        TCmdRecepient recipient;
        std::function<void(unsigned, char)> mark;
        std::function<std::string()> read;
        // Where the child at `at` is named.
        std::function<void(CCmdItem&, int)> place;
    };
    const SLevel levels[] = {
        {TCmdRecepient::ActionManager,
         [&](unsigned i, char letter) { m_manager.GetItem(i)->SetLabel(std::string(1, letter)); },
         [&] { return order(m_manager.GetCount(), [&](unsigned i) { return m_manager.GetItem(i)->GetLabel(); }); },
         [](CCmdItem& item, int at) { item.SetIndex(at); }},
        {TCmdRecepient::Actionlist,
         [&](unsigned i, char letter) { list->GetItem(i)->SetLabel(std::string(1, letter)); },
         [&] { return order(list->GetCount(), [&](unsigned i) { return list->GetItem(i)->GetLabel(); }); },
         [](CCmdItem& item, int at) { item.SetIndexSub(at); }},
        // Tasks are told apart by their types, in the order added.
        {TCmdRecepient::Action, [](unsigned, char) {},
         [&] {
             return order(action->GetCount(), [&](unsigned i) {
                 // The place of the task's type in the list above gives its letter; this holds
                 // because every task was added with a type from that list.
                 const auto found = std::find(types.begin(), types.end(), action->GetItem(i)->GetType());
                 return std::string(1, static_cast<char>('A' + (found - types.begin())));
             });
         },
         [](CCmdItem& item, int at) { item.SetIndexSubSub(at); }},
    };
    struct SCase {
        int at;
        int offset;
        const char* moved;
    };
    // The first row lands inside the list: from 1 by 3, B goes to index 4 and gives "ACDEB". The
    // second row is refused: 4 + 1 and 1 + 4 reach 5, 0 - 1 and 3 - 4 reach -1, and the last has
    // offset 0.
    const SCase cases[] = {
        {2, -2, "CABDE"}, {1, 3, "ACDEB"},  {3, -3, "DABCE"}, {0, 4, "BCDEA"},  {4, -4, "EABCD"},
        {4, 1, "ABCDE"},  {0, -1, "ABCDE"}, {1, 4, "ABCDE"},  {3, -4, "ABCDE"}, {2, 0, "ABCDE"},
    };
    for (const SLevel& level : levels) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << static_cast<int>(level.recipient) << " at " << c.at << " by " << c.offset);
            for (unsigned i = 0; i < 5; ++i) {
                // For tasks this does nothing, since their letters come from their types. The case
                // before must therefore have restored the order, or the next one would start from
                // a shuffled list.
                level.mark(i, static_cast<char>('A' + i));
            }
            const auto move = [&](int at, int offset) {
                CCmdItem item(level.recipient, TCmdCommand::Move);
                // These defaults name the first list and its last action. The level then
                // overwrites the one index that belongs to it, and the deeper levels need the
                // others to find their parent.
                item.SetIndex(0);
                item.SetIndexSub(4);
                level.place(item, at);
                item.SetArgument1(CArg(static_cast<float>(offset)));
                m_manager.Receive(item);
            };
            move(c.at, c.offset);
            EXPECT_EQ(level.read(), c.moved);
            if (std::string(c.moved) != "ABCDE") {
                // The child is now at c.at + c.offset, so the way back starts there: after 1 by 3
                // it is 4 by -3. This also puts the first list and the fifth action back where the
                // later levels expect them. A refused move is not undone, as the reverse could
                // start outside the list.
                move(c.at + c.offset, -c.offset);
            }
            EXPECT_EQ(level.read(), "ABCDE");
        }
    }
}

TEST_F(ActionManager, MovesRemovesAndClearsReportOnlyChanges) {
    CActionlist* first = m_manager.Add(asUdp);
    CActionlist* second = m_manager.Add(asUdp);
    second->SetLabel("Second");
    // The adds and the label above count as changes too, so the flag and the recorded items are
    // reset before the refused moves are judged.
    m_manager.SetModified(false);
    m_root.Clear();
    m_manager.Move(first, -1);
    m_manager.Move(second, +1);
    m_manager.Move(first, 2);
    // A null action is ignored in the same way as a move past either end.
    first->Move(nullptr, 1);
    EXPECT_TRUE(m_root.m_items.empty());
    EXPECT_FALSE(m_manager.GetModified());
    CAction* a = first->Add();
    first->Add();
    m_root.Clear();
    first->Move(a, -1);
    first->Move(first->GetItem(1u), 1);
    EXPECT_TRUE(m_root.m_items.empty());
    // Of the three moves, this is the only one that stays inside the list, so exactly one ncList
    // is expected.
    first->Move(a, 1);
    EXPECT_EQ(first->GetItem(1u), a);
    EXPECT_EQ(ListCodes(), (std::vector<unsigned>{ncList}));

    // Neither argument names a list here: a float is not taken as an index, although 1 would be a
    // valid one, and no list bears the label "nothing".
    for (const CArg& argument : {CArg(1.0f), CArg(std::string("nothing"))}) {
        Ask(TCmdRecepient::ActionManager, TCmdCommand::Remove, -1, -1, argument);
        EXPECT_EQ(m_manager.GetCount(), 2u);
        EXPECT_TRUE(m_root.m_items.empty());
    }
    // A label finds its list without regard to case, so "second" removes "Second". That leaves a
    // single list, and the move after it has nowhere to go.
    Ask(TCmdRecepient::ActionManager, TCmdCommand::Remove, -1, -1, CArg(std::string("second")));
    EXPECT_EQ(m_manager.GetCount(), 1u);
    Ask(TCmdRecepient::ActionManager, TCmdCommand::Move, 0, -1, CArg(1.0f));
    EXPECT_TRUE(m_root.m_items.empty());

    first->Clear();
    m_root.Clear();
    // Lists and manager differ here: clearing a list that is already empty still reports ncList,
    // while clearing an empty manager reports nothing.
    first->Clear();
    EXPECT_EQ(ListCodes(), (std::vector<unsigned>{ncList}));
    m_manager.Clear();
    m_root.Clear();
    m_manager.Clear();
    EXPECT_TRUE(m_root.m_items.empty());
}

// Setting a value that is already in place reports nothing. Nine calls with repeats thus leave
// four codes; ncEnabled appears twice because the toggle really changes the state back.
TEST_F(ActionManager, PropertiesReportTheirCodes) {
    CActionlist* list = m_manager.Add(asUdp);
    m_root.Clear();
    list->SetLabel("Main");
    list->SetLabel("Main");
    list->SetEnabled(false);
    list->SetEnabled(false);
    list->ToggleEnabled();
    list->SetIdentifier(CArg(4u));
    list->SetIdentifier(CArg(4u));
    EXPECT_EQ(ListCodes(), (std::vector<unsigned>{ncLabel, ncEnabled, ncEnabled, ncIdentifier}));

    m_root.Clear();
    // Adding and removing pages report the new count, renaming reports the name with its page
    // number as the sub index. Page 1 does not exist at any point, so the calls for it change
    // nothing, and the counts are just 1 and 0.
    list->AddPage("One");
    list->SetPage(0, "Two");
    list->SetPage(0, "Two");
    list->SetPage(1, "Three");
    list->RemovePage(1);
    list->RemovePage(0);
    const auto counts = Reports(TCmdRecepient::Actionlist, TCmdCommand::ccGetCountPage);
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_EQ(counts[0].GetArgument1().GetUnsigned(), 1u);
    EXPECT_EQ(counts[1].GetArgument1().GetUnsigned(), 0u);
    const auto names = Reports(TCmdRecepient::Actionlist, TCmdCommand::ccGetPage);
    ASSERT_EQ(names.size(), 1u);
    EXPECT_EQ(names[0].GetArgument1().GetString(), "Two");
    EXPECT_EQ(names[0].GetIndexSub(), 0);
}

// The second run comes 0.3 s after the first and restarts the pulse. At 0.6 s in total it is still
// lit, being only 0.3 s old, and at 0.55 s of its own it has ended. The run in between sends no
// further report, so one code marks the start and one the end.
TEST_F(ActionManager, ActivityPulsesHalfASecondAfterTheLastRun) {
    CActionlist* list = m_manager.Add(asUdp);
    CAction* action = list->Add();
    m_root.Clear();
    action->Execute(CArg(), 0);
    EXPECT_TRUE(list->GetActivity());
    m_manager.OnClock(0.3f);
    action->Execute(CArg(), 0);
    m_manager.OnClock(0.3f);
    EXPECT_TRUE(list->GetActivity());
    m_manager.OnClock(0.25f);
    EXPECT_FALSE(list->GetActivity());
    EXPECT_EQ(ListCodes(), (std::vector<unsigned>{ncActivity, ncActivity}));
}

// An idle list clocks only its actions with tasks; these cases catch an
// action left out of the clock while it still has a pulse or a task.
TEST_F(ActionManager, AnIdleListStillClocksEveryTaskAndEndsEveryPulse) {
    CActionlist* list = m_manager.Add(asUdp);
    CAction* first = list->Add();
    CAction* lit_late = list->Add();
    CAction* moved = list->Add();
    CTestTask* clocked = AddTestTask(first);
    // Lights an action behind it in the walk, once.
    clocked->m_on_clock = [lit_late, clocked](float) {
        // The action lit here has no tasks, so only its pulse can make the list clock it. It is
        // lit while the list is in the middle of its walk, which is the moment it could be missed.
        if (clocked->m_clocks == 3) {
            lit_late->Execute(CArg(), 0);
        }
    };
    // The order becomes first, moved, lit_late, so the walk is also tested after positions have
    // shifted.
    list->Move(moved, -1);
    // Sixty steps of 0.025 s make 1.5 s, long enough for a pulse lit near the start to run out.
    for (unsigned i = 0; i < 60; ++i) {
        m_manager.OnClock(0.025f);
    }
    EXPECT_EQ(clocked->m_clocks, 60u);
    EXPECT_FALSE(lit_late->GetActivity());
    EXPECT_FALSE(list->GetActivity());
    // Removing the action with tasks leaves nothing dangling in the clock.
    list->Remove(first);
    m_manager.OnClock(0.025f);
    EXPECT_EQ(list->GetCount(), 2u);
}

// The action tells its list of a new task; no one else does.
TEST_F(ActionManager, AnIdleListClocksAnActionOnceItGainsATask) {
    CActionlist* list = m_manager.Add(asUdp);
    list->Add();
    // The task is attached after the action was added, when the list has already taken in an
    // action without tasks.
    CTestTask* task = AddTestTask(list->Add());
    m_manager.OnClock(0.025f);
    EXPECT_EQ(task->m_clocks, 1u);
}

// Actions appended in one go take the labels and clock places that as many
// Adds would give them, whatever order they then gain tasks in.
TEST_F(ActionManager, AppendedActionsTakeTheFreeLabelsAndClockOnceEach) {
    CActionlist* list = m_manager.Add(asUdp);
    for (int i = 0; i < 3; ++i) {
        list->Add();
    }
    // Leaves Action01 and Action03, so the appended three must fill the gap with 02 and go on with
    // 04 and 05.
    list->Remove(list->GetItem(1u));
    EXPECT_TRUE(list->Append(0).empty());
    const std::vector<CAction*> made = list->Append(3);
    std::vector<std::string> labels;
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        labels.push_back(list->GetItem(i)->GetLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Action01", "Action03", "Action02", "Action04", "Action05"}));
    ASSERT_EQ(made.size(), 3u);
    EXPECT_EQ(made[2], list->GetItem(4u));

    std::vector<CTestTask*> tasks;
    // Index 4 appears twice, giving that action two tasks. If gaining the second task entered the
    // action in the clock again, both tasks would be clocked twice. The indexes are also out of
    // order on purpose of the check: places must not depend on which action gains a task first.
    for (const unsigned index : {4u, 0u, 2u, 4u, 3u}) {
        tasks.push_back(AddTestTask(list->GetItem(index)));
    }
    m_manager.OnClock(0.025f);
    for (const CTestTask* task : tasks) {
        EXPECT_EQ(task->m_clocks, 1u);
    }
}

// A task keeps only the label of a list or an action that is deleted, so
// that nothing points at freed memory (ASan).
TEST_F(ActionManager, TasksLetGoOfListsAndActionsAboutToBeDeleted) {
    CActionlist* other = m_manager.Add(asUdp);
    CAction* gone = other->Add();
    const std::string path = other->GetLabel() + " - " + gone->GetLabel();
    // The task lives in a list of its own, so it outlives both deletions below and can be asked
    // about them.
    CTestTask* task = AddTestTask(m_manager.Add(asUdp)->Add());
    CArg list_reference(std::string("x"));
    // The argument begins as a string and is turned into a list reference, which is then pointed
    // at the list without an action.
    static_cast<void>(list_reference.SetType(arActionlist));
    list_reference.SetReferences(other, nullptr);
    CArg action_reference(gone);
    action_reference.SetReferences(other, gone);
    task->SetParameter1(action_reference);
    task->SetParameter2(list_reference);
    // Taken now because the list is deleted before the label is compared.
    const std::string list_label = other->GetLabel();

    // Deleting the action affects only the parameter that names it: its pointer is dropped and its
    // text stays as "list - action". The other parameter keeps pointing at the list until that
    // goes too.
    other->Remove(gone);
    EXPECT_EQ(task->GetParameter1().GetAction(), nullptr);
    EXPECT_EQ(task->GetParameter1().GetString(), path);
    EXPECT_EQ(task->GetParameter2().GetActionlist(), other);
    m_manager.Remove(other);
    EXPECT_EQ(task->GetParameter2().GetActionlist(), nullptr);
    EXPECT_EQ(task->GetParameter2().GetString(), list_label);
}

TEST_F(ActionManager, TheActionsSectionRoundTrips) {
    // The three lists differ in what they store: pages and typed actions in one, an address and
    // the disabled state in another, a numeric identifier in the third.
    CActionlist* pennant = m_manager.Add(asPennant);
    pennant->SetLabel("Panel");
    pennant->AddPage("Front");
    pennant->AddPage("Back");
    pennant->Add(tstButton)->SetLabel("Go");
    pennant->Add(tstPageBreak);
    CActionlist* gpi = m_manager.Add(asGpi);
    gpi->SetIdentifier(CArg(CIpAddress("127.0.0.7")));
    gpi->SetEnabled(false);
    gpi->Add();
    CActionlist* art = m_manager.Add(asArtNet);
    art->SetIdentifier(CArg(3u));
    TiXmlElement section("actions");
    m_manager.Save(&section);
    // Saving also resets the modified flag.
    EXPECT_FALSE(m_manager.GetModified());
    // The second element is the GPI list. Having no pages, it gets no pages element, while its
    // address is written as an identifier element.
    EXPECT_EQ(section.FirstChildElement()->NextSiblingElement()->FirstChildElement("pages"), nullptr);
    EXPECT_NE(section.FirstChildElement()->NextSiblingElement()->FirstChildElement("identifier"), nullptr);

    CActionManager reloaded;
    reloaded.Load(&section);
    TiXmlElement again("actions");
    reloaded.Save(&again);
    TiXmlPrinter first;
    TiXmlPrinter second;
    section.Accept(&first);
    again.Accept(&second);
    // Comparing the printed text of both saves catches anything lost or altered on the way,
    // including fields not queried below.
    EXPECT_EQ(std::string(first.CStr()), std::string(second.CStr()));
    ASSERT_EQ(reloaded.GetCount(), 3u);
    EXPECT_EQ(reloaded.GetItem(1u)->GetIdentifier(), CArg(CIpAddress("127.0.0.7")));
    EXPECT_FALSE(reloaded.GetItem(1u)->GetEnabled());
    EXPECT_EQ(reloaded.GetItem(0u)->GetPage(1), "Back");
    EXPECT_EQ(reloaded.GetItem(0u)->GetItem(0u)->GetLabel(), "Go");
    // Loading adds to what is there and does not clear first, so three lists become six.
    reloaded.Load(&section);
    EXPECT_EQ(reloaded.GetCount(), 6u);
}

// A loaded action without a label keeps the one Add gave it: the lowest
// number free among the labels of the actions before it.
TEST_F(ActionManager, LoadedActionsWithoutALabelTakeTheLowestFreeNumber) {
    CActionlist* list = m_manager.Add(asUdp);
    list->Add();
    TiXmlDocument document;
    // Labels from the file are kept as they are, even a second "Action01". The unlabelled ones get
    // 02, 03, 04 and then 06, since "action05" blocks 05 despite its case. Naming the first action
    // X leaves 02 free again for the one after it.
    document.Parse("<actionlist><action label='X'/><action/><action label='Action01'/><action/>"
                   "<action label='action05'/><action/><action/></actionlist>");
    list->Load(document.RootElement(), 0);
    std::vector<std::string> labels;
    for (unsigned i = 0; i < list->GetCount(); ++i) {
        labels.push_back(list->GetItem(i)->GetLabel());
    }
    EXPECT_EQ(labels, (std::vector<std::string>{"Action01", "X", "Action02", "Action01", "Action03", "action05",
                                                "Action04", "Action06"}));
}

TEST_F(ActionManager, LoadingReadsOddElementsSafely) {
    TiXmlDocument document;
    // Text and comments are skipped, and an element of any name is read as a list. For the first
    // one the attribute value 7 wins over the 9 in the child element. "x7" with an empty child
    // yields 0, an unknown or absent source yields asUnknown, and "FALSE" is understood in
    // capitals.
    document.Parse("<actions>text<!-- note --><anything label='A' identifier='7'>"
                   "<identifier><argument type='Unsigned' value='9'/></identifier></anything>"
                   "<actionlist source='GPI' identifier='x7'><identifier/></actionlist>"
                   "<actionlist source='Nowhere' enabled='FALSE'/></actions>");
    m_manager.Load(document.RootElement());
    ASSERT_EQ(m_manager.GetCount(), 3u);
    EXPECT_EQ(m_manager.GetItem(0u)->GetSource(), asUnknown);
    EXPECT_EQ(m_manager.GetItem(0u)->GetLabel(), "A");
    EXPECT_EQ(m_manager.GetItem(0u)->GetIdentifier(), CArg(7u));
    EXPECT_TRUE(m_manager.GetItem(0u)->GetEnabled());
    EXPECT_EQ(m_manager.GetItem(1u)->GetSource(), asGpi);
    EXPECT_EQ(m_manager.GetItem(1u)->GetLabel(), "GPI 01");
    EXPECT_EQ(m_manager.GetItem(1u)->GetIdentifier(), CArg(0u));
    EXPECT_EQ(m_manager.GetItem(2u)->GetSource(), asUnknown);
    EXPECT_FALSE(m_manager.GetItem(2u)->GetEnabled());

    std::string many = "<actions>";
    // Far more lists than the limit allows, to show that loading stops at the same maximum as
    // adding does.
    for (int i = 0; i < 10000; ++i) {
        many += "<actionlist source='UDP'/>";
    }
    many += "</actions>";
    TiXmlDocument big;
    big.Parse(many.c_str());
    m_manager.Clear();
    m_manager.Load(big.RootElement());
    EXPECT_EQ(m_manager.GetCount(), CActionManager::c_max_actionlists);
}

// Queries are answered in a single macro with a single item, even when asked for something that is
// not there: page 4 yields an empty string. Commands that change something send no macro.
TEST_F(ActionManager, CommandsAnswerInOneMacro) {
    CActionlist* list = m_manager.Add(asGpi);
    list->SetLabel("Doors");
    list->AddPage("P");
    list->Add();
    list->SetIdentifier(CArg(CIpAddress("127.0.0.3")));
    struct SCase {
        TCmdRecepient recipient;
        TCmdCommand command;
        int sub;
        CArg answer;
    };
    const SCase cases[] = {
        {TCmdRecepient::ActionManager, TCmdCommand::GetCount, -1, CArg(1u)},
        {TCmdRecepient::Actionlist, TCmdCommand::GetCount, -1, CArg(1u)},
        {TCmdRecepient::Actionlist, TCmdCommand::GetLabel, -1, CArg(std::string("Doors"))},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetPage, 0, CArg(std::string("P"))},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetPage, 4, CArg(std::string())},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetEnabled, -1, CArg(true)},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetSource, -1, CArg(unsigned(asGpi))},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetActivity, -1, CArg(false)},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetIdentifier, -1, CArg(CIpAddress("127.0.0.3"))},
        {TCmdRecepient::Actionlist, TCmdCommand::ccGetCountPage, -1, CArg(1u)},
    };
    for (const SCase& c : cases) {
        // Ask is not used here because it flattens the macros, and the number of macros is part of
        // what is checked.
        m_root.Clear();
        CCmdItem item(c.recipient, c.command);
        item.SetIndex(0);
        item.SetIndexSub(c.sub);
        m_manager.Receive(item);
        ASSERT_EQ(m_root.m_macros.size(), 1u) << static_cast<unsigned>(c.command);
        ASSERT_EQ(m_root.m_macros[0].GetCount(), 1u);
        EXPECT_EQ(m_root.m_macros[0].GetItem(0).GetArgument1(), c.answer) << static_cast<unsigned>(c.command);
    }
    struct SChange {
        TCmdCommand command;
        int sub;
        CArg argument;
    };
    // The rows build on one another. Page R is added as number 1 and removed again, leaving Q. The
    // button is inserted at 0, moved to 1, and then the old action, now at 0, is removed, so the
    // button remains.
    const SChange changes[] = {
        {TCmdCommand::SetLabel, -1, CArg(std::string("Gates"))},
        {TCmdCommand::ccSetPage, 0, CArg(std::string("Q"))},
        {TCmdCommand::ccAddPage, -1, CArg(std::string("R"))},
        {TCmdCommand::ccRemovePage, -1, CArg(1u)},
        {TCmdCommand::ccSetEnabled, -1, CArg(false)},
        {TCmdCommand::ccSetIdentifier, -1, CArg(5u)},
        {TCmdCommand::Add, 0, CArg(unsigned(tstButton))},
        {TCmdCommand::Move, 0, CArg(1.0f)},
        {TCmdCommand::Remove, -1, CArg(0u)},
        {TCmdCommand::ccSetLoaded, -1, CArg(1u)},
    };
    for (const SChange& c : changes) {
        EXPECT_TRUE(Ask(TCmdRecepient::Actionlist, c.command, 0, c.sub, c.argument).empty());
    }
    EXPECT_EQ(list->GetLabel(), "Gates");
    EXPECT_EQ(list->GetCountPages(), 1u);
    EXPECT_EQ(list->GetPage(0), "Q");
    EXPECT_FALSE(list->GetEnabled());
    EXPECT_EQ(list->GetIdentifier(), CArg(5u));
    ASSERT_EQ(list->GetCount(), 1u);
    EXPECT_EQ(list->GetItem(0u)->GetType(), tstButton);
    Ask(TCmdRecepient::Actionlist, TCmdCommand::Clear, 0);
    EXPECT_EQ(list->GetCount(), 0u);
    Ask(TCmdRecepient::ActionManager, TCmdCommand::Clear);
    EXPECT_EQ(m_manager.GetCount(), 0u);
}

// The source list is given a non-default value for each property, so a property that was copied by
// mistake would show. The copy comes out enabled, with identifier 0 and without pages, but with
// the action's label and type.
TEST_F(ActionManager, CopiesTakeSourceLabelAndActionsOnly) {
    CActionlist* list = m_manager.Add(asGpi);
    list->SetLabel("Doors");
    list->SetEnabled(false);
    list->SetIdentifier(CArg(2u));
    list->AddPage("P");
    list->Add(tstButton)->SetLabel("Open");
    CActionManager copy;
    copy += m_manager;
    ASSERT_EQ(copy.GetCount(), 1u);
    const CActionlist* made = copy.GetItem(0u);
    EXPECT_EQ(made->GetSource(), asGpi);
    EXPECT_EQ(made->GetLabel(), "Doors");
    EXPECT_TRUE(made->GetEnabled());
    EXPECT_EQ(made->GetIdentifier(), CArg(0u));
    EXPECT_EQ(made->GetCountPages(), 0u);
    ASSERT_EQ(made->GetCount(), 1u);
    EXPECT_EQ(made->GetItem(0u)->GetLabel(), "Open");
    EXPECT_EQ(made->GetItem(0u)->GetType(), tstButton);
}

TEST_F(ActionManager, AnEventReRaisedByItsOwnTaskStopsAfterEightNestedDeliveries) {
    CActionlist* list = m_manager.Add(asDashboardPlaybackFader);
    CAction* action = list->Add();
    CTestTask* task = AddTestTask(action);
    // The task answers its event by raising a matching one, which would recurse without end.
    // Nested deliveries stop at the limit, so the task runs once for the first event and once for
    // each nesting level allowed.
    task->m_on_event = [this, action](const CArg& value, unsigned) {
        CActionTrigger again(action->GetTrigger());
        m_manager.OnEvent(asDashboardPlaybackFader, again, value, 0);
    };
    CActionTrigger event(action->GetTrigger());
    m_manager.OnEvent(asDashboardPlaybackFader, event, CArg(0.5f), 0);
    EXPECT_EQ(task->m_values.size(), 1u + CActionManager::c_max_event_nesting);
}

// Lists of the manager in an engine drive the selections.
TEST(ActionManagerEngine, ListsAndActionsOfTheManagerBecomeTheSelection) {
    CFakeTime clock;
    CTestEngine engine;
    CActionManager& manager = *engine.GetActionManager();
    CActionlist* first = manager.Add(asUdp, -1, true);
    CActionlist* second = manager.Add(asUdp);
    // Adding the second list leaves it as the only one selected; the selection is replaced, not
    // extended.
    EXPECT_EQ(engine.GetSelectionActionlist()->GetList(), (std::vector<CActionlist*>{second}));
    CAction* action = first->Add();
    EXPECT_EQ(engine.GetSelectionAction()->GetList(), (std::vector<CAction*>{action}));
    // Removing the selected list empties the selection rather than moving it to the remaining
    // list.
    manager.Remove(second);
    EXPECT_EQ(engine.GetSelectionActionlist()->GetCount(), 0u);
    // This list shares the engine's context but has no manager, so its new action must not replace
    // the selected one.
    CActionlist loose(nullptr, &engine.GetActionContext(), asUdp);
    loose.Add();
    EXPECT_EQ(engine.GetSelectionAction()->GetList(), (std::vector<CAction*>{action}));
    // Still true after the second UDP list is gone, because the first one remains.
    EXPECT_TRUE(manager.TakesEvents(asUdp));
    EXPECT_FALSE(manager.TakesEvents(asArtNet));
}

// The engine raises two clock events every half second; an action on a
// second of today's weekday runs once in that second.
TEST(ActionManagerEngine, ASchedulerActionFiresOnceInItsSecond) {
    CFakeTime clock;
    CSchedular schedular = clock.Make();
    float save_timer = 0.0f;
    CTestEngine engine;
    CActionlist* list = engine.GetActionManager()->Add(asScheduler);
    CAction* action = list->Add();
    CDateAndTime moment;
    moment.SetDate(CDate(2024, 3, 15));
    moment.SetTime(CTime(9, 0, 1));
    CActionTrigger trigger;
    // Assigning a weekday and time sets the trigger as a whole. The date is needed only to derive
    // the weekday.
    trigger = CWeekdayAndTime(moment);
    action->SetTrigger(trigger);
    unsigned runs = 0;
    AddTestTask(action)->m_on_event = [&runs](const CArg&, unsigned) { ++runs; };
    // The cycles have to carry the fake clock past 09:00:01. Two clock events fall within that
    // second, so a count of 2 would mean that the action fired on both.
    for (int cycle = 0; cycle < 120; ++cycle) {
        engine.Cycle(schedular, save_timer);
    }
    EXPECT_EQ(runs, 1u);
}

// Tasks naming a list or an action by label find it once it exists, whether
// the reference came by a setter or by a copy; a task whose parameters no
// longer name anything, and a task deleted, are left out of later searches.
TEST_F(ActionManager, TasksFindTheListsAndActionsTheyNameOnceTheyExist) {
    CActionlist* show = m_manager.Add(asUdp);
    CTestTask* named = AddTestTask(show->Add());
    CArg action_reference(arAction);
    // The text names the list and the action, joined by " - ". Neither exists yet, so the
    // reference holds only the text until a match turns up; "later" in lower case must match as
    // well.
    action_reference.LoadFromString("Later - Go");
    CArg list_reference(arActionlist);
    list_reference.LoadFromString("later");
    named->SetParameter1(action_reference);
    named->SetParameter2(list_reference);
    CTestTask* copied = AddTestTask(show->Add());
    *copied = *named;
    CTestTask* gone = AddTestTask(show->Add());
    *gone = *named;
    EXPECT_EQ(named->GetParameter2().GetActionlist(), nullptr);

    CActionlist* later = m_manager.Add(asUdp);
    later->SetLabel("Later");
    CAction* go = later->Add();
    go->SetLabel("Go");
    later->Add();
    for (const CTestTask* task : {named, copied, gone}) {
        EXPECT_EQ(task->GetParameter2().GetActionlist(), later);
        EXPECT_EQ(task->GetParameter1().GetAction(), go);
    }

    // Deletes the task together with its action. Its pointer is not used after this, and the
    // search started by the new list below must not reach it.
    show->Remove(gone->GetAction());
    // Same text as before, but now a plain string and not a reference, so it must stay untouched
    // when a list called "Later" appears again.
    named->SetParameter1(CArg(std::string("Later - Go")));
    named->SetParameter2(CArg(1u));
    // The copied task falls back to the bare label here, which is what lets it find the new list
    // of the same name.
    m_manager.Remove(later);
    CActionlist* again = m_manager.Add(asUdp);
    again->SetLabel("Later");
    EXPECT_EQ(copied->GetParameter2().GetActionlist(), again);
    EXPECT_EQ(named->GetParameter1(), CArg(std::string("Later - Go")));
    EXPECT_EQ(named->GetParameter1().GetActionlist(), nullptr);
    EXPECT_EQ(named->GetParameter2(), CArg(1u));
}

} // namespace action_manager_test
