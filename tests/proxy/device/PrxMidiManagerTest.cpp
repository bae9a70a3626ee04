// The MIDI manager mirror and its slot, port and map mirrors against the
// engine root's real queue: what each change code asks for, the count
// replies, the slots' setters, the lookups, the subject lists and the
// monitors.

#include "proxy/device/PrxMidiManager.h"

#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace prx_midi_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// Builds a message to or from the manager itself. The index stays -1 for manager-wide commands and
// names a row only for the monitor entry commands, so expected requests must use the same -1 to
// compare equal as text.
CCmdItem ManagerItem(C command, const CArg& value = CArg(), int index = -1) {
    return KitItem(R::MidiManager, command, {index}, value);
}

// The requests a child at `index` of `kind` makes for `commands`.
std::vector<CCmdItem> Asks(R kind, int index, const std::vector<C>& commands) {
    std::vector<CCmdItem> items;
    for (C command : commands) {
        items.push_back(KitItem(kind, command, {index}));
    }
    return items;
}

// Joins the parts in the order given. That order matters because the results are compared with the
// sent requests item by item.
std::vector<CCmdItem> Concat(std::vector<std::vector<CCmdItem>> parts) {
    std::vector<CCmdItem> items;
    for (const std::vector<CCmdItem>& part : parts) {
        items.insert(items.end(), part.begin(), part.end());
    }
    return items;
}

// A note-on on channel 1 that differs from another only in index, value and time. The seconds are
// a separate argument because message equality leaves the time out: Message(5, 8) equals one
// stamped 30 seconds, so tests that care about the time compare GetTime() as well.
CMidiMessage Message(unsigned char index, unsigned char value, unsigned seconds = 0) {
    CMidiAddress address;
    address.SetMessageType(mtNoteOn);
    address.SetChannel(1);
    address.SetIndex(index);
    CMidiMessage message{CTime(0, 0, seconds)};
    message.SetAddress(address);
    message.SetValueReal(value);
    return message;
}

// The order is part of the expectation: a slot asks for input, output and map in this sequence,
// and the texts are compared as ordered lists.
const std::vector<C> c_slot_names = {C::GetInput, C::GetOutput, C::GetMap};

// One child list of the manager as the tests drive it: its count reply, its
// recipient, its code and what each of its children asks for on code 0.
struct SKind {
    C count;
    R recipient;
    unsigned code;
    std::vector<C> asks;
    // A member pointer, so that one loop can read the count of whichever list it is testing.
    unsigned (CPrxMidiManager::*get_count)() const;
    // A plain function rather than a member pointer, since the getters return different child
    // types and need one common signature. It gives null for a position past the list.
    const CSubject* (*item)(const CPrxMidiManager& manager, unsigned n);
};

// Wraps one getter, fixed at compile time, and lets its result convert to the subject base. Each
// getter yields its own instantiation whose address fits SKind::item.
template <auto Get> const CSubject* ItemOf(const CPrxMidiManager& manager, unsigned n) {
    return (manager.*Get)(n);
}

// The casts pick the overload that takes a position, because inputs, outputs and maps can also be
// looked up by name. Keep the slots first: the label test takes entries 1 to 3 by number and
// expects each of them to ask for GetLabel alone.
const SKind c_kinds[] = {
    {C::GetCount, R::MidiDevice, ncList, c_slot_names, &CPrxMidiManager::GetCountDevice,
     &ItemOf<&CPrxMidiManager::GetItemDevice>},
    {C::GetCountInput,
     R::MidiInput,
     ncMidiInputs,
     {C::GetLabel},
     &CPrxMidiManager::GetCountInput,
     &ItemOf<static_cast<CPrxMidiInput* (CPrxMidiManager::*)(unsigned) const>(&CPrxMidiManager::GetItemInput)>},
    {C::GetCountOutput,
     R::MidiOutput,
     ncMidiOutputs,
     {C::GetLabel},
     &CPrxMidiManager::GetCountOutput,
     &ItemOf<static_cast<CPrxMidiOutput* (CPrxMidiManager::*)(unsigned) const>(&CPrxMidiManager::GetItemOutput)>},
    {C::GetCountMap,
     R::MidiMap,
     ncMidiMaps,
     {C::GetLabel},
     &CPrxMidiManager::GetCountMap,
     &ItemOf<static_cast<CPrxMidiMap* (CPrxMidiManager::*)(unsigned) const>(&CPrxMidiManager::GetItemMap)>},
};

class PrxMidiManager : public testing::Test {
protected:
    // The root must exist before the engine is given it and before its manager can be observed.
    // The last step empties the queue, so a test sees only the requests it caused itself.
    void SetUp() override {
        m_root = std::make_unique<CProxyLantara>(&m_engine);
        m_engine.SetProxy(m_root.get());
        Midi().Attach(&m_observer);
        m_engine.TakeItems();
    }
    // The reverse of SetUp: the observer leaves while the manager still lives, and the engine lets
    // go of the root before the root is destroyed, so neither is left holding a dead pointer.
    void TearDown() override {
        Midi().Detach(&m_observer);
        m_engine.SetProxy(nullptr);
        m_root.reset();
    }

    CPrxMidiManager& Midi() { return *m_root->GetMidiManager(); }
    // Sends a single item through the root instead of straight to the manager, so the routing by
    // recipient and index is tested along with the handling.
    void Feed(const CCmdItem& item) { m_root->SendToProxy(KitMacro({item})); }
    // Takes the queue's content away as it reads it. Each call therefore shows just what was asked
    // since the previous one, and a test that skips a call finds the old requests in its next
    // check.
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }

    // Slot 0 with the three names held.
    CPrxMidiDevice& Slot(const std::string& input, const std::string& output, const std::string& map) {
        // The count has to come first, since the three names can only be placed in a slot that
        // exists.
        Feed(ManagerItem(C::GetCount, CArg(1u)));
        Feed(KitItem(R::MidiDevice, C::GetInput, {0}, CArg(input)));
        Feed(KitItem(R::MidiDevice, C::GetOutput, {0}, CArg(output)));
        Feed(KitItem(R::MidiDevice, C::GetMap, {0}, CArg(map)));
        // Drops the requests the new slot made for its names. The returned reference holds until a
        // smaller count deletes the slot.
        m_engine.TakeItems();
        return *Midi().GetItemDevice(0);
    }

    CRecordingEngine m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    CRecordingObserver m_observer;
};

TEST_F(PrxMidiManager, ChangeReportsAskInOneMacroWithoutUndo) {
    // The full state, in the order the manager asks for it: the four list sizes, the receiving
    // flag, then the two monitor sizes. Codes without a meaning of their own here, such as 999,
    // fall back to all of it.
    const std::vector<C> everything = {C::GetCount,     C::GetCountInput,       C::GetCountOutput,      C::GetCountMap,
                                       C::GetReceiving, C::ccGetCountMonitorIn, C::ccGetCountMonitorOut};
    const struct {
        unsigned code;
        std::vector<C> asked;
    } cases[] = {
        {ncList, {C::GetCount}},
        {ncMidiInputs, {C::GetCountInput}},
        {ncMidiOutputs, {C::GetCountOutput}},
        {ncMidiMaps, {C::GetCountMap}},
        {ncMidiReceiving, {C::GetReceiving}},
        {ncModified, {}},
        {ncRelease, {}},
        {ncAll, everything},
        {ncLabel, everything},
        {999, everything},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        Feed(KitReport(R::MidiManager, {}, c.code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // A code that asks for nothing must send no macro at all, not an empty one.
        ASSERT_EQ(macros.size(), c.asked.empty() ? 0u : 1u);
        if (!c.asked.empty()) {
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(Asks(R::MidiManager, -1, c.asked)));
            EXPECT_FALSE(macros[0].GetUndoable());
        }
    }
    EXPECT_FALSE(m_root->CanUndo());
    // A report only triggers questions. Observers are told later, when a reply changes something.
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

// For every list: a report of 5 makes five children, 3 deletes positions 4
// and 3 and keeps the first three with their observers, an equal report
// changes nothing but asks again, 0 deletes all. Every report makes every
// child left ask for its state, in one macro.
TEST_F(PrxMidiManager, CountRepliesTrimFromTheEndAppendAndMakeEveryChildAsk) {
    for (const SKind& kind : c_kinds) {
        SCOPED_TRACE(static_cast<int>(kind.recipient));
        // The expected texts for a list of this size, child by child. For slots a count of 3 gives
        // nine items: input, output and map of slot 0, then of slot 1, then of slot 2.
        const auto asked = [&](unsigned count) {
            std::vector<std::vector<CCmdItem>> parts;
            for (unsigned n = 0; n < count; ++n) {
                parts.push_back(Asks(kind.recipient, static_cast<int>(n), kind.asks));
            }
            return ItemTexts(Concat(parts));
        };
        Feed(ManagerItem(kind.count, CArg(5u)));
        EXPECT_EQ((Midi().*kind.get_count)(), 5u);
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{kind.code});
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        ASSERT_EQ(macros.size(), 1u);
        EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), asked(5));

        std::vector<const CSubject*> kept;
        CRecordingObserver child_observer;
        for (unsigned n = 0; n < 5; ++n) {
            kept.push_back(kind.item(Midi(), n));
            // The cast is needed because SKind::item hands out const subjects, while attaching an
            // observer changes the subject.
            const_cast<CSubject*>(kept.back())->Attach(&child_observer);
        }
        Feed(ManagerItem(kind.count, CArg(3u)));
        ASSERT_EQ((Midi().*kind.get_count)(), 3u);
        for (unsigned n = 0; n < 3; ++n) {
            EXPECT_EQ(kind.item(Midi(), n), kept[n]);
        }
        EXPECT_EQ(kind.item(Midi(), 3), nullptr);
        // The deleted ones went last first and told their going.
        std::vector<CRecordingObserver::SNotice> going;
        // Other codes are filtered out, so the check below covers the releases and their order
        // alone.
        for (const auto& notice : child_observer.notices) {
            if (notice.code == ncRelease) {
                going.push_back(notice);
            }
        }
        // kept[4] and kept[3] point to deleted children by now. They are compared as addresses and
        // must not be dereferenced.
        EXPECT_EQ(going, (std::vector<CRecordingObserver::SNotice>{{kept[4], ncRelease}, {kept[3], ncRelease}}));
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{kind.code});
        EXPECT_EQ(Sent(), asked(3));

        Feed(ManagerItem(kind.count, CArg(3u)));
        EXPECT_TRUE(m_observer.TakeCodes().empty());
        EXPECT_EQ(Sent(), asked(3));
        // The observer has to leave the three survivors here, because the next reply deletes them
        // and the kept pointers become invalid.
        for (unsigned n = 0; n < 3; ++n) {
            const_cast<CSubject*>(kept[n])->Detach(&child_observer);
        }

        Feed(ManagerItem(kind.count, CArg(0u)));
        EXPECT_EQ((Midi().*kind.get_count)(), 0u);
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{kind.code});
        EXPECT_TRUE(Sent().empty());
    }
}

// A count of another kind, a child message for a position past its list or
// below it and an unknown recipient change nothing and ask nothing.
TEST_F(PrxMidiManager, MessagesItCannotPlaceAreDropped) {
    Feed(ManagerItem(C::GetCountMap, CArg(1u)));
    // Clears what creating the one map asked and told, so that the empty checks at the end speak
    // only for the bad messages.
    m_engine.TakeItems();
    m_observer.TakeCodes();
    Feed(ManagerItem(C::GetCountMap, CArg("2")));
    Feed(ManagerItem(C::GetReceiving, CArg(1u)));
    Feed(ManagerItem(C::ccMonitorIn, CArg(7u)));
    Feed(ManagerItem(C::GetLabel, CArg("x")));
    Feed(KitItem(R::MidiMap, C::GetLabel, {1}, CArg("beyond")));
    Feed(KitItem(R::MidiMap, C::GetLabel, {-1}, CArg("below")));
    Feed(KitReport(R::MidiMap, {5}, ncAll));
    Feed(KitItem(R::MidiMap, C::GetLabel, {0}, CArg(3u)));
    EXPECT_EQ(Midi().GetCountMap(), 1u);
    EXPECT_EQ(Midi().GetItemMap(0u)->GetLabel(), "");
    EXPECT_EQ(Midi().GetCountMonitorIn(), 0u);
    EXPECT_FALSE(Midi().GetReceiving());
    // The three are the text given as a map count, the number given as the receiving flag and the
    // number given as a monitor message. The label sent to the manager is the one unknown command.
    EXPECT_EQ(Midi().GetCounters().wrong_kind, 3u);
    EXPECT_EQ(Midi().GetCounters().unknown, 1u);
    // The number sent as a label reached map 0 and is counted by that map, not by the manager. The
    // messages for positions 1, -1 and 5 appear in neither of the manager's two counters checked
    // above.
    EXPECT_EQ(Midi().GetItemMap(0u)->GetCounters().wrong_kind, 1u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxMidiManager, SlotReportsAskForTheirNamesAndChangedRepliesAreTold) {
    CPrxMidiDevice& slot = Slot("In", "Out", "None");
    const struct {
        unsigned code;
        std::vector<C> asked;
    } reports[] = {
        {ncMidiInputs, {C::GetInput}},
        {ncMidiOutputs, {C::GetOutput}},
        {ncMidiMaps, {C::GetMap}},
        {ncModified, {}},
        {ncRelease, {}},
        {ncAll, c_slot_names},
        {ncLabel, c_slot_names},
        {999, c_slot_names},
    };
    // A code that names one of the lists asks only for the name belonging to it, ncModified and
    // ncRelease ask for nothing, and the rest ask for all three names.
    for (const auto& c : reports) {
        SCOPED_TRACE(c.code);
        Feed(KitReport(R::MidiDevice, {0}, c.code));
        EXPECT_EQ(Sent(), ItemTexts(Asks(R::MidiDevice, 0, c.asked)));
    }
    CRecordingObserver observer;
    slot.Attach(&observer);
    // Replies are compared with the held name exactly: "In" over "In" is silent, while "in" over
    // "In" counts as a change. The rows build on each other, since every reply is stored before
    // the next arrives.
    const struct {
        C reply;
        std::string value;
        std::vector<unsigned> told;
    } replies[] = {
        {C::GetInput, "In", {}}, {C::GetInput, "in", {ncMidiInputs}},  {C::GetOutput, "Out 2", {ncMidiOutputs}},
        {C::GetMap, "None", {}}, {C::GetMap, "Generic", {ncMidiMaps}},
    };
    for (const auto& c : replies) {
        SCOPED_TRACE(c.value);
        Feed(KitItem(R::MidiDevice, c.reply, {0}, CArg(c.value)));
        EXPECT_EQ(observer.TakeCodes(), c.told);
    }
    EXPECT_EQ(slot.GetInput(), "in");
    EXPECT_EQ(slot.GetOutput(), "Out 2");
    EXPECT_EQ(slot.GetMap(), "Generic");
    // A reply of the wrong kind leaves the name as it was and is counted by the slot.
    Feed(KitItem(R::MidiDevice, C::GetMap, {0}, CArg(4u)));
    EXPECT_EQ(slot.GetMap(), "Generic");
    EXPECT_EQ(slot.GetCounters().wrong_kind, 1u);
    slot.Detach(&observer);
}

TEST_F(PrxMidiManager, SlotSettersSendOneUndoableChangeAndWaitForTheReply) {
    CPrxMidiDevice& slot = Slot("Port A", "Out", "None");
    // The text of one set request for slot 0, used for both the forward and the undo side of a
    // change.
    const auto set = [](C command, const std::string& name) {
        return ItemText(KitItem(R::MidiDevice, command, {0}, CArg(name)));
    };

    // Setting the name already held sends nothing, so it leaves no undo step either.
    slot.SetMap("None");
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    slot.SetMap("Generic");
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), std::vector<std::string>{set(C::SetMap, "Generic")});
    // The undo item is built from the name the mirror holds when the setter is called, here
    // "None".
    EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), std::vector<std::string>{set(C::SetMap, "None")});
    // The setter does not touch the mirror. The name changes only once the engine's reply comes
    // in.
    EXPECT_EQ(slot.GetMap(), "None");

    // Letter case counts for the setter.
    slot.SetInput("PORT A");
    EXPECT_EQ(Sent(), std::vector<std::string>{set(C::SetInput, "PORT A")});

    // Through the base, and undone with the name held before.
    CBaseMidiDevice& base = slot;
    base.SetOutput("Out 2");
    EXPECT_EQ(Sent(), std::vector<std::string>{set(C::SetOutput, "Out 2")});
    EXPECT_EQ(slot.GetOutput(), "Out");
    // Undo takes back the latest change, the output, and sends "Out" because no reply had replaced
    // that name in the mirror.
    m_root->Undo();
    EXPECT_EQ(Sent(), std::vector<std::string>{set(C::SetOutput, "Out")});

    // A slot mirror without a manager sends nothing.
    CPrxMidiDevice alone;
    EXPECT_EQ(alone.GetIndex(), -1);
    alone.SetMap("Generic");
    // Without a manager there is nowhere to send, so the full report, which makes an attached slot
    // ask for three names, must pass without a request.
    alone.Receive(KitReport(R::MidiDevice, {0}, ncAll));
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxMidiManager, PortAndMapEntriesAskForTheirLabelAndAlwaysTakeIt) {
    // The slots, entry 0, are left out because they hold three names instead of a label.
    for (const SKind& kind : {c_kinds[1], c_kinds[2], c_kinds[3]}) {
        SCOPED_TRACE(static_cast<int>(kind.recipient));
        Feed(ManagerItem(kind.count, CArg(2u)));
        m_engine.TakeItems();
        // Codes 4 and 6 ask for nothing. The other three, whether known or not, each ask for the
        // label.
        for (const unsigned code : {0u, 1100u, 999u, 4u, 6u}) {
            SCOPED_TRACE(code);
            Feed(KitReport(kind.recipient, {1}, code));
            EXPECT_EQ(Sent(), code == 4 || code == 6 ? std::vector<std::string>{}
                                                     : ItemTexts({KitItem(kind.recipient, C::GetLabel, {1})}));
        }
        CSubject* entry = const_cast<CSubject*>(kind.item(Midi(), 1));
        CRecordingObserver observer;
        entry->Attach(&observer);
        // The same label is sent twice on purpose. Unlike a slot's names, an entry's label is not
        // compared with the held one, so both replies are told, each as ncAll.
        Feed(KitItem(kind.recipient, C::GetLabel, {1}, CArg("Port")));
        Feed(KitItem(kind.recipient, C::GetLabel, {1}, CArg("Port")));
        EXPECT_EQ(observer.TakeCodes(), (std::vector<unsigned>{ncAll, ncAll}));
        EXPECT_EQ(static_cast<const CPrxMidiEntry*>(kind.item(Midi(), 1))->GetLabel(), "Port");
        entry->Detach(&observer);
    }
    EXPECT_EQ(Midi().GetItemInput(1u)->GetIndex(), 1);
    EXPECT_EQ(Midi().GetItemOutput(1u)->GetIndex(), 1);
    EXPECT_EQ(Midi().GetItemMap(1u)->GetIndex(), 1);
}

TEST_F(PrxMidiManager, LookupsIgnoreCaseNeedEqualLengthsAndTakeTheLowestPosition) {
    // Positions 2 and 3 differ only in case, so a lookup of "GENERIC" matches both and must return
    // position 2.
    const std::vector<std::string> labels = {"None", "[USER]Mixer", "generic", "Generic"};
    Feed(ManagerItem(C::GetCountMap, CArg(static_cast<unsigned>(labels.size()))));
    Feed(ManagerItem(C::GetCountInput, CArg(1u)));
    Feed(ManagerItem(C::GetCountOutput, CArg(1u)));
    for (unsigned n = 0; n < labels.size(); ++n) {
        Feed(KitItem(R::MidiMap, C::GetLabel, {static_cast<int>(n)}, CArg(labels[n])));
    }
    Feed(KitItem(R::MidiInput, C::GetLabel, {0}, CArg("Fake In")));
    Feed(KitItem(R::MidiOutput, C::GetLabel, {0}, CArg("Fake Out")));
    EXPECT_EQ(Midi().GetItemMap("GENERIC"), Midi().GetItemMap(2u));
    EXPECT_EQ(Midi().GetItemMap("[user]mixer"), Midi().GetItemMap(1u));
    // A trailing space or a mere prefix makes the lengths differ, and neither finds "Generic".
    EXPECT_EQ(Midi().GetItemMap("Generic "), nullptr);
    EXPECT_EQ(Midi().GetItemMap("Gen"), nullptr);
    EXPECT_EQ(Midi().GetItemInput("fake in"), Midi().GetItemInput(0u));
    // Each list is searched on its own: an output's label is not found among the inputs.
    EXPECT_EQ(Midi().GetItemInput("Fake Out"), nullptr);
    EXPECT_EQ(Midi().GetItemOutput("FAKE OUT"), Midi().GetItemOutput(0u));
    EXPECT_EQ(Midi().GetItemMap(4u), nullptr);

    // This map knows the manager but was never put in its list. Its index is -1, and IndexOf
    // reports the same for it.
    CPrxMidiMap foreign(&Midi());
    EXPECT_EQ(foreign.GetIndex(), -1);
    EXPECT_EQ(Midi().IndexOf(&foreign), -1);
    EXPECT_EQ(Midi().IndexOf(Midi().GetItemMap(3u)), 3);
}

TEST_F(PrxMidiManager, SubjectListsListEachChildOnceUpToTheLimit) {
    Feed(ManagerItem(C::GetCountMap, CArg(3u)));
    Feed(ManagerItem(C::GetCount, CArg(2u)));
    CRecordingObserver observer;
    // The limit of 2 is below the three maps present, so the third is neither listed nor observed.
    CSubjectList<CPrxMidiMap> maps(2);
    // A second build lists and observes each child once still.
    Midi().BuildSubjectList(&observer, &maps);
    Midi().BuildSubjectList(&observer, &maps);
    EXPECT_EQ(maps.GetCount(), 2u);
    EXPECT_TRUE(maps.IsListed(Midi().GetItemMap(0u)));
    EXPECT_TRUE(maps.IsListed(Midi().GetItemMap(1u)));
    Feed(KitItem(R::MidiMap, C::GetLabel, {1}, CArg("x")));
    Feed(KitItem(R::MidiMap, C::GetLabel, {2}, CArg("y")));
    // One code in all: map 1 is told once although the list was built twice, and map 2, beyond the
    // limit, not at all.
    EXPECT_EQ(observer.TakeCodes(), std::vector<unsigned>{ncAll});

    // Building without an observer empties the list.
    Midi().BuildSubjectList(nullptr, &maps);
    EXPECT_EQ(maps.GetCount(), 0u);
    CSubjectList<CPrxMidiDevice> slots;
    Midi().BuildSubjectList(&observer, &slots);
    EXPECT_EQ(slots.GetCount(), 2u);
    // A null list is accepted and changes nothing, as the other list's count shows.
    Midi().BuildSubjectList(&observer, static_cast<CSubjectList<CPrxMidiDevice>*>(nullptr));
    EXPECT_EQ(slots.GetCount(), 2u);
}

TEST_F(PrxMidiManager, PushesKeepTheNewest20AndAlwaysTell) {
    for (const auto& [push, code] :
         {std::pair{C::ccMonitorIn, ncMonitorIn}, std::pair{C::ccMonitorOut, ncMonitorOut}}) {
        SCOPED_TRACE(static_cast<int>(push));
        // Indexes 0 to 20 make 21 pushes, and the repeat below makes 22, two more than the monitor
        // keeps.
        for (unsigned n = 0; n < 21; ++n) {
            Feed(ManagerItem(push, CArg(Message(static_cast<unsigned char>(n), 1))));
        }
        // One equal to the newest is told too.
        Feed(ManagerItem(push, CArg(Message(20, 1))));
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>(22, code));
    }
    ASSERT_EQ(Midi().GetCountMonitorIn(), CBaseMidiManager::c_max_monitor);
    ASSERT_EQ(Midi().GetCountMonitorOut(), CBaseMidiManager::c_max_monitor);
    EXPECT_EQ(Midi().GetItemMonitorIn(0), Message(20, 1));
    EXPECT_EQ(Midi().GetItemMonitorIn(1), Message(20, 1));
    // The newest message stands at position 0. With 20 at positions 0 and 1 and 19 at position 2,
    // position 19 holds index 2, and indexes 0 and 1 have dropped out.
    EXPECT_EQ(Midi().GetItemMonitorIn(19), Message(2, 1));
    EXPECT_EQ(Midi().GetItemMonitorOut(19), Message(2, 1));
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxMidiManager, SizeReportsResizeAndAskForEveryEntry) {
    const auto entries = [](C entry, unsigned count) {
        std::vector<CCmdItem> items;
        for (unsigned n = 0; n < count; ++n) {
            items.push_back(ManagerItem(entry, CArg(), static_cast<int>(n)));
        }
        return ItemTexts(items);
    };
    // One message is held beforehand, so the first row grows the list from 1 to 3 and the second,
    // equal in size, tells nothing.
    Feed(ManagerItem(C::ccMonitorIn, CArg(Message(1, 1))));
    m_observer.TakeCodes();
    const struct {
        C size;
        unsigned count;
        C entry;
        unsigned held;
        std::vector<unsigned> told;
    } cases[] = {
        {C::ccGetCountMonitorIn, 3, C::ccGetMonitorIn, 3, {ncMonitorIn}},
        {C::ccGetCountMonitorIn, 3, C::ccGetMonitorIn, 3, {}},
        {C::ccGetCountMonitorIn, 2, C::ccGetMonitorIn, 2, {ncMonitorIn}},
        {C::ccGetCountMonitorIn, 0, C::ccGetMonitorIn, 0, {ncMonitorIn}},
        {C::ccGetCountMonitorIn, 0, C::ccGetMonitorIn, 0, {}},
        {C::ccGetCountMonitorOut, 4, C::ccGetMonitorOut, 4, {ncMonitorOut}},
        // The engine never holds more than it keeps.
        {C::ccGetCountMonitorOut, 4000000000u, C::ccGetMonitorOut, 20, {ncMonitorOut}},
    };
    // Each row starts from the size the one before left. Entries are asked for even when the size
    // is unchanged, since their content may differ, and the huge count is cut to 20 before
    // anything is resized or requested.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        Feed(ManagerItem(c.size, CArg(c.count)));
        const unsigned held =
            c.size == C::ccGetCountMonitorIn ? Midi().GetCountMonitorIn() : Midi().GetCountMonitorOut();
        EXPECT_EQ(held, c.held);
        EXPECT_EQ(m_observer.TakeCodes(), c.told);
        EXPECT_EQ(Sent(), entries(c.entry, c.held));
    }
    // The padding is default messages; the kept one stays in front.
    Feed(ManagerItem(C::ccMonitorIn, CArg(Message(9, 9))));
    Feed(ManagerItem(C::ccGetCountMonitorIn, CArg(2u)));
    EXPECT_EQ(Midi().GetItemMonitorIn(0), Message(9, 9));
    EXPECT_EQ(Midi().GetItemMonitorIn(1), CMidiMessage());
    // The time needs its own check, because the equality above does not look at it.
    EXPECT_EQ(Midi().GetItemMonitorIn(1).GetTime(), CTime());
}

TEST_F(PrxMidiManager, EntryRepliesReplaceOnlyWhatDiffersInMoreThanTime) {
    Feed(ManagerItem(C::ccGetCountMonitorIn, CArg(2u)));
    Feed(ManagerItem(C::ccGetCountMonitorOut, CArg(1u)));
    Feed(ManagerItem(C::ccGetMonitorIn, CArg(Message(5, 7, 1)), 1));
    m_observer.TakeCodes();
    m_engine.TakeItems();
    // The first row differs from the held entry in time alone and is silent; the second differs in
    // value and is told with a row code, not the list code. Positions 2 and -1 lie outside the two
    // input rows and position 1 outside the single output row, so those replies are dropped and
    // never grow a list.
    const struct {
        C entry;
        int index;
        CMidiMessage message;
        std::vector<unsigned> told;
    } cases[] = {
        {C::ccGetMonitorIn, 1, Message(5, 7, 30), {}},
        {C::ccGetMonitorIn, 1, Message(5, 8, 30), {ncMonitorInRow}},
        {C::ccGetMonitorIn, 2, Message(6, 6), {}},
        {C::ccGetMonitorIn, -1, Message(6, 6), {}},
        {C::ccGetMonitorOut, 0, Message(6, 6), {ncMonitorOutRow}},
        {C::ccGetMonitorOut, 1, Message(6, 7), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        Feed(ManagerItem(c.entry, CArg(c.message), c.index));
        EXPECT_EQ(m_observer.TakeCodes(), c.told);
    }
    EXPECT_EQ(Midi().GetItemMonitorIn(1), Message(5, 8));
    // A replaced entry takes its new time along with its new value.
    EXPECT_EQ(Midi().GetItemMonitorIn(1).GetTime(), CTime(0, 0, 30));
    EXPECT_EQ(Midi().GetItemMonitorIn(0), CMidiMessage());
    EXPECT_EQ(Midi().GetItemMonitorOut(0), Message(6, 6));
    EXPECT_EQ(Midi().GetCountMonitorIn(), 2u);
    EXPECT_EQ(Midi().GetCountMonitorOut(), 1u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxMidiManager, TheIndicatorIsToldOnlyOnChange) {
    // The flag starts as false, so the first true is a change, the second is not, and the false
    // after it is one again.
    for (const auto& [value, told] :
         {std::pair{true, std::vector<unsigned>{ncMidiReceiving}}, std::pair{true, std::vector<unsigned>{}},
          std::pair{false, std::vector<unsigned>{ncMidiReceiving}}}) {
        Feed(ManagerItem(C::GetReceiving, CArg(value)));
        EXPECT_EQ(Midi().GetReceiving(), value);
        EXPECT_EQ(m_observer.TakeCodes(), told);
    }
}

TEST_F(PrxMidiManager, RefreshAndClearMonitorLeaveUndoAndRedoAsTheyWere) {
    CPrxMidiDevice& slot = Slot("In", "Out", "None");
    slot.SetMap("Generic");
    slot.SetMap("Mixer");
    // Two changes and one undo leave one step on each side, so the test would notice a loss of
    // either history.
    m_root->Undo();
    m_engine.TakeItems();
    ASSERT_TRUE(m_root->CanUndo());
    ASSERT_TRUE(m_root->CanRedo());
    Midi().Refresh();
    Midi().ClearMonitor();
    EXPECT_EQ(Sent(), ItemTexts({ManagerItem(C::Refresh), ManagerItem(C::ccClearMonitor)}));
    // A newly recorded change would show up as the next undo step. Both commands go out without
    // being recorded, so redo survives them.
    EXPECT_TRUE(m_root->CanRedo());
    m_root->Undo();
    // No reply was fed, so the mirror held "None" throughout and the remaining first change undoes
    // to that name.
    EXPECT_EQ(Sent(), ItemTexts({KitItem(R::MidiDevice, C::SetMap, {0}, CArg("None"))}));
    EXPECT_FALSE(m_root->CanUndo());
}

} // namespace prx_midi_manager_test
