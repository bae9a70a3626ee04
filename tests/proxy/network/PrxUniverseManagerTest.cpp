/*
 * Drives a list of universe mirrors the way an engine would and checks both what the list stores
 * and what it sends back. Replies go in through Receive, a recording observer collects the notice
 * codes, and a recording engine below the root proxy collects the macros, which are compared as
 * texts. The list changes size by count replies alone: commands such as Add, Remove or Move send a
 * macro with its undo and leave the mirror as it was until an answer arrives. That is why several
 * tests still find the old positions after a command was sent. Taking macros or codes empties the
 * recorder, so each check starts from what came before it.
 */
#include "proxy/MirrorTestSupport.h"

#include "proxy/SubjectList.h"
#include "proxy/clipboard/PrxClipUniverse.h"
#include "proxy/network/PrxUniverse.h"
#include "proxy/network/PrxUniverseManager.h"

#include <gtest/gtest.h>

#include <memory>

#include <string>
#include <vector>

namespace prx_universe_manager_test {

using C = TCmdCommand;
using R = TCmdRecepient;

// Addresses the list itself. The default index of -1 means no position; Move and the re-adding
// undo items pass a real one.
CCmdItem PrxUniverseListItem(TCmdCommand command, const CArg& value = CArg(), int index = -1) {
    return KitItem(R::UniverseManager, command, {index}, value);
}

// Addresses one universe through the list, which uses the index to pick the universe that gets the
// item.
CCmdItem PrxUniverseListEntry(TCmdCommand command, int index, const CArg& value = CArg()) {
    return KitItem(R::Universe, command, {index}, value);
}

// What a universe asks for on code 0, addressed to its position.
std::vector<std::string> PrxUniverseListAsksAll(int index) {
    // The order matters, because callers compare the result element by element with the items of a
    // single macro.
    std::vector<std::string> texts;
    for (TCmdCommand get :
         {C::GetLabel, C::ccGetConnection, C::ccGetsAcnUniverse, C::ccGetEnabled, C::ccGetEnableArtNet, C::ccGetIp,
          C::ccGetSubnet, C::ccGetImage, C::ccGetValidSubnet, C::ccGetMaster}) {
        texts.push_back(ItemText(PrxUniverseListEntry(get, index)));
    }
    return texts;
}

// The restoring undo items of a universe with only a label of its own.
std::vector<std::string> PrxUniverseListRestores(const std::string& label, int index) {
    // The address a fresh universe starts with is read from a default mirror, so the expectation
    // follows that default.
    const CIpAddress broadcast = CPrxUniverse().GetArtNetIp();
    // The order is part of the check. AddAndPasteAreUndoneByPosition replaces entry 6, the sACN
    // universe, so a new setting put in before it would shift that index.
    return {
        ItemText(PrxUniverseListEntry(C::SetLabel, index, CArg(label))),
        ItemText(PrxUniverseListEntry(C::ccSetConnection, index, CArg(CConnection()))),
        ItemText(PrxUniverseListEntry(C::ccSetIp, index, CArg(broadcast))),
        ItemText(PrxUniverseListEntry(C::ccSetSubnet, index, CArg(0u))),
        ItemText(PrxUniverseListEntry(C::ccSetEnableArtNet, index, CArg(false))),
        ItemText(PrxUniverseListEntry(C::ccSetEnabled, index, CArg(false))),
        ItemText(PrxUniverseListEntry(C::ccSetsAcnUniverse, index, CArg(1u))),
        ItemText(PrxUniverseListEntry(C::ccSetMaster, index, CArg(true))),
    };
}

// Members are built from the engine up: the root takes the engine, the manager takes the root.
// They are destroyed in reverse, which makes the observer go before the manager, so the destructor
// has to detach it first or the manager's release notice would reach a dead observer.
class PrxUniverseManager : public testing::Test {
protected:
    PrxUniverseManager() : m_root(&m_engine), m_manager(&m_root) { m_manager.Attach(&m_observer); }
    ~PrxUniverseManager() override { m_manager.Detach(&m_observer); }

    // `labels.size()` universes with those labels; the requests are dropped.
    void Fill(const std::vector<std::string>& labels) {
        // The count has to come first, since a label reply for a position that does not exist yet
        // is ignored. The cast matters too: a count that is not unsigned is refused.
        m_manager.Receive(PrxUniverseListItem(C::GetCount, CArg(static_cast<unsigned>(labels.size()))));
        for (size_t i = 0; i < labels.size(); ++i) {
            m_manager.Receive(PrxUniverseListEntry(C::GetLabel, static_cast<int>(i), CArg(labels[i])));
        }
        // Growing the list queues requests and a list notice; both are emptied here so that a test
        // sees just its own traffic.
        m_engine.TakeMacros();
        m_observer.TakeCodes();
    }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_manager.GetCount(); ++i) {
            labels.push_back(m_manager.GetItem(i)->GetLabel());
        }
        return labels;
    }
    CCmdMacro TakeOneMacro() {
        std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // ASSERT_EQ cannot be used in a function that returns a value. The check is therefore an
        // EXPECT, and an empty macro is returned so that the caller's comparison fails instead of
        // reading past the end of the vector.
        EXPECT_EQ(macros.size(), 1u);
        return macros.empty() ? CCmdMacro() : macros[0];
    }

    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxUniverseManager m_manager;
    CRecordingObserver m_observer;
};

TEST_F(PrxUniverseManager, FindsUniversesByPositionAndLabel) {
    // With no universes nothing is in use, not even the default connection that every new universe
    // holds.
    EXPECT_FALSE(m_manager.InUse(CConnection()));
    EXPECT_EQ(m_manager.GetItem(0u), nullptr);
    Fill({"universe01", "universe02", "Stage"});
    // Labels are compared without regard to case, and the pointer check proves that both lookups
    // reach the same object.
    EXPECT_EQ(m_manager.GetItem("UNIVERSE01"), m_manager.GetItem(0u));
    EXPECT_EQ(m_manager.GetItem("Universe02"), m_manager.GetItem(1u));
    EXPECT_EQ(m_manager.GetItem("stage"), m_manager.GetItem(2u));
    // The whole label has to match: the first text is a beginning of universe01 and the second
    // goes one character beyond it.
    for (const char* other : {"UNIVERSE0", "UNIVERSE011", "", "universe03"}) {
        EXPECT_EQ(m_manager.GetItem(std::string(other)), nullptr) << other;
    }
    // With three universes, position 3 is the first one past the end and gives null.
    EXPECT_EQ(m_manager.GetItem(3u), nullptr);
    EXPECT_EQ(m_manager.IndexOf(m_manager.GetItem(2u)), 2);
    EXPECT_EQ(m_manager.IndexOf(nullptr), -1);
    EXPECT_EQ(m_manager.GetItem(1u)->GetIndex(), 1);

    // Every universe is sent to no device yet.
    EXPECT_TRUE(m_manager.InUse(CConnection()));
    const CConnection device(CIpAddress("127.0.0.5"));
    EXPECT_FALSE(m_manager.InUse(device));
    // One universe sent to the device is enough for it to count as in use; the other two keep the
    // default connection.
    m_manager.Receive(PrxUniverseListEntry(C::ccGetConnection, 2, CArg(device)));
    EXPECT_TRUE(m_manager.InUse(device));
}

TEST_F(PrxUniverseManager, AnAddressOutsideTheListIsNeverLegal) {
    Fill({"a", "b", "c", "d"});
    CDmxAddress address;
    address.address = 1;
    // The universe number counts from 0, so in a list of four 0 and 3 are the two ends that exist.
    for (uint8_t universe : {0, 3}) {
        address.universe = universe;
        EXPECT_TRUE(m_manager.IsAddressLegal(address, 1)) << int(universe);
    }
    // 4 is the first position past the end and 255 the largest the byte can hold.
    for (uint8_t universe : {4, 5, 255}) {
        address.universe = universe;
        // A count of 0 asks for no channels, which is legal at most start addresses within a
        // universe, but here it is refused because the universe itself does not exist.
        EXPECT_FALSE(m_manager.IsAddressLegal(address, 0)) << int(universe);
        EXPECT_FALSE(m_manager.IsAddressLegal(address, 1)) << int(universe);
    }
}

TEST_F(PrxUniverseManager, AnyChangeReportAsksForTheCountOnce) {
    // The last number is a code with no name. Whatever code a report to the list carries, the
    // answer is one request for the count.
    for (unsigned code : {static_cast<unsigned>(ncAll), static_cast<unsigned>(ncList),
                          static_cast<unsigned>(ncModified), static_cast<unsigned>(ncRelease), 4711u}) {
        // No notice goes out on the report itself; observers hear of a change once the count reply
        // has altered the list.
        EXPECT_TRUE(KitFeed(m_manager, m_observer, {KitReport(R::UniverseManager, {}, code)}).empty());
        EXPECT_EQ(ItemTexts(m_engine.TakeItems()),
                  std::vector<std::string>{ItemText(KitItem(R::UniverseManager, C::GetCount))})
            << code;
    }
}

TEST_F(PrxUniverseManager, CountRepliesCreateFromTheEndAndDeleteFromTheFront) {
    EXPECT_EQ(KitFeed(m_manager, m_observer, {PrxUniverseListItem(C::GetCount, CArg(3u))}),
              std::vector<unsigned>{ncList});
    ASSERT_EQ(m_manager.GetCount(), 3u);
    // Each new universe asks for everything, one macro each.
    const std::vector<CCmdMacro> asks = m_engine.TakeMacros();
    ASSERT_EQ(asks.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        // The macros come in rising position, and each addresses its universe by the position it
        // has after the list has grown.
        EXPECT_EQ(ItemTexts(ItemsOf(asks[static_cast<size_t>(i)])), PrxUniverseListAsksAll(i));
    }
    for (int i = 0; i < 3; ++i) {
        // Gives the universes the labels a, b and c, so that the next steps can tell which one was
        // deleted.
        m_manager.Receive(PrxUniverseListEntry(C::GetLabel, i, CArg(std::string(1, static_cast<char>('a' + i)))));
    }

    // The first goes, telling its observers; the others move to the front
    // and ask again under their new positions.
    CPrxUniverse* second = m_manager.GetItem(1u);
    CRecordingObserver first_observer;
    m_manager.GetItem(0u)->Attach(&first_observer);
    EXPECT_EQ(KitFeed(m_manager, m_observer, {PrxUniverseListItem(C::GetCount, CArg(2u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(first_observer.TakeCodes(), std::vector<unsigned>{ncRelease});
    EXPECT_EQ(Labels(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(m_manager.GetItem(0u), second);
    // Two universes are left and each sends one macro, while the labels they already hold stay
    // readable until the replies come.
    EXPECT_EQ(m_engine.TakeMacros().size(), 2u);

    // The same count tells nothing but still refreshes every universe.
    EXPECT_TRUE(KitFeed(m_manager, m_observer, {PrxUniverseListItem(C::GetCount, CArg(2u))}).empty());
    const std::vector<CCmdMacro> again = m_engine.TakeMacros();
    ASSERT_EQ(again.size(), 2u);
    // The second survivor now asks as position 1, although it was created at position 2.
    EXPECT_EQ(ItemTexts(ItemsOf(again[1])), PrxUniverseListAsksAll(1));

    EXPECT_EQ(KitFeed(m_manager, m_observer, {PrxUniverseListItem(C::GetCount, CArg(0u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(m_manager.GetCount(), 0u);
    // More than the engine ever holds builds no more than it can.
    m_manager.Receive(PrxUniverseListItem(C::GetCount, CArg(0xFFFFFFFFu)));
    // The largest unsigned count is cut to the limit, so a wild reply cannot make the list grow
    // without end.
    EXPECT_EQ(m_manager.GetCount(), static_cast<unsigned>(CBaseUniverseManager::c_max_universes));
}

// A count of another kind than its row's is counted and changes nothing:
// the list keeps its universes and nobody is asked or told.
TEST_F(PrxUniverseManager, ACountOfAnotherKindIsCountedAndNotStored) {
    Fill({"a", "b"});
    // Text that looks like a number, a float, a bool and an empty argument: none is converted to a
    // count of 3 or 1 or 0. Reading the empty one as 0 would delete both universes.
    const CArg replies[] = {CArg("3"), CArg(3.0f), CArg(true), CArg()};
    unsigned counted = 0;
    for (const CArg& reply : replies) {
        SCOPED_TRACE(static_cast<int>(reply.GetType()));
        EXPECT_TRUE(KitFeed(m_manager, m_observer, {PrxUniverseListItem(C::GetCount, reply)}).empty());
        // The counter keeps adding up over the loop, so it must stand at 1, 2, 3 and 4 after the
        // four replies.
        EXPECT_EQ(m_manager.GetCounters().wrong_kind, ++counted);
        EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b"}));
        EXPECT_TRUE(m_engine.TakeMacros().empty());
    }
}

TEST_F(PrxUniverseManager, RoutesUniverseItemsByIndexOnly) {
    Fill({"a", "b"});
    // The first two miss the range of 0 to 1 on either side. The third has a valid index but
    // another recipient, the fourth is a label sent to the list instead of a universe, and the
    // last is a digest.
    const std::vector<CCmdItem> ignored = {
        PrxUniverseListEntry(C::GetLabel, 2, CArg("x")),   PrxUniverseListEntry(C::GetLabel, -1, CArg("x")),
        KitItem(R::Fixture, C::GetLabel, {0}, CArg("x")),  PrxUniverseListItem(C::GetLabel, CArg("x"), 0),
        PrxUniverseListItem(C::ccDigest, CArg(CDigest())),
    };
    for (const CCmdItem& item : ignored) {
        m_manager.Receive(item);
    }
    EXPECT_EQ(Labels(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(m_engine.TakeMacros().empty());
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

TEST_F(PrxUniverseManager, SubjectListBuildObservesTheUniversesInOrder) {
    Fill({"a", "b", "c"});
    CRecordingObserver screen;
    CSubjectList<CPrxUniverse> list;
    m_manager.SubjectListBuild(&screen, &list);
    // Building the same list twice must not attach the screen twice; otherwise the count would be
    // 6 or the level notice below would come in double.
    m_manager.SubjectListBuild(&screen, &list);
    EXPECT_EQ(list.GetCount(), 3u);
    m_manager.GetItem(1u)->SetChannel(4, 9);
    // The notice names the universe as its subject and the channel in its code, so channel 4 gives
    // ncLevel + 4.
    EXPECT_EQ(screen.notices, (std::vector<CRecordingObserver::SNotice>{{m_manager.GetItem(1u), ncLevel + 4}}));
    // A list limited to two takes the universes at 0 and 1 and leaves out the third, which shows
    // that it is filled from the front.
    CSubjectList<CPrxUniverse> limited(2);
    CRecordingObserver other;
    m_manager.SubjectListBuild(&other, &limited);
    EXPECT_TRUE(limited.IsListed(m_manager.GetItem(0u)));
    EXPECT_TRUE(limited.IsListed(m_manager.GetItem(1u)));
    EXPECT_FALSE(limited.IsListed(m_manager.GetItem(2u)));
    // Building for a null observer empties the list, while a null list on the next call is simply
    // passed over.
    m_manager.SubjectListBuild(nullptr, &list);
    EXPECT_EQ(list.GetCount(), 0u);
    m_manager.SubjectListBuild(&screen, nullptr);
    m_manager.SubjectListBuild(&other, &limited);
    limited.Restart(&other);
    list.Restart(&screen);
}

TEST_F(PrxUniverseManager, MoveAndItsUndo) {
    Fill({"a", "b", "c", "d"});
    // The position goes in the index and the distance in the argument, as a float. Moving c from 2
    // by 1 lands it at 3, so the undo starts at 3 and goes by -1.
    m_manager.Move(m_manager.GetItem(2u), 1);
    const CCmdMacro macro = TakeOneMacro();
    EXPECT_EQ(ItemTexts(ItemsOf(macro)),
              std::vector<std::string>{ItemText(PrxUniverseListItem(C::Move, CArg(1.0f), 2))});
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)),
              std::vector<std::string>{ItemText(PrxUniverseListItem(C::Move, CArg(-1.0f), 3))});
    // Null and a universe that is not in the list have no position to send, so no macro results.
    m_manager.Move(nullptr, 1);
    CPrxUniverse stranger;
    m_manager.Move(&stranger, 1);
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxUniverseManager, ClearUndoesByAddingEveryUniverseBack) {
    Fill({"a", "b", "c"});
    m_manager.Clear();
    const CCmdMacro macro = TakeOneMacro();
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), std::vector<std::string>{ItemText(PrxUniverseListItem(C::Clear))});
    std::vector<std::string> undo;
    // Each universe contributes an Add at its position and then eight settings, 27 undo items for
    // three universes. This Add carries no label; the SetLabel after it brings the name back.
    for (int i = 0; i < 3; ++i) {
        undo.push_back(ItemText(PrxUniverseListItem(C::Add, CArg(), i)));
        const std::vector<std::string> restores =
            PrxUniverseListRestores(std::string(1, static_cast<char>('a' + i)), i);
        undo.insert(undo.end(), restores.begin(), restores.end());
    }
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), undo);
}

// Labels may repeat: the engine removes by position and puts what it
// re-adds back at the position given, so the restoring items address it there.
TEST_F(PrxUniverseManager, RemoveByPositionAndRestoreInPlace) {
    Fill({"a", "b", "c", "d"});
    m_manager.Remove(m_manager.GetItem(1u));
    CCmdMacro macro = TakeOneMacro();
    // The position travels as the argument here, not as the index, and the undo's Add carries the
    // label along with its index.
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), std::vector<std::string>{ItemText(PrxUniverseListItem(C::Remove, CArg(1u)))});
    std::vector<std::string> undo = {ItemText(PrxUniverseListItem(C::Add, CArg("b"), 1))};
    std::vector<std::string> restores = PrxUniverseListRestores("b", 1);
    undo.insert(undo.end(), restores.begin(), restores.end());
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), undo);

    // Several in one macro, highest first, each once; strangers are skipped;
    // the undo goes lowest first.
    CPrxUniverse stranger;
    // The mirror still holds all four, since no reply followed the first removal. Position 3 goes
    // before 0 because removing 0 first would shift d down to 2. The undo runs the other way: a
    // back at 0 makes three universes again, and then d fits at 3.
    m_manager.Remove({m_manager.GetItem(0u), &stranger, m_manager.GetItem(3u), m_manager.GetItem(0u)});
    macro = TakeOneMacro();
    EXPECT_EQ(ItemTexts(ItemsOf(macro)),
              (std::vector<std::string>{ItemText(PrxUniverseListItem(C::Remove, CArg(3u))),
                                        ItemText(PrxUniverseListItem(C::Remove, CArg(0u)))}));
    undo = {ItemText(PrxUniverseListItem(C::Add, CArg("a"), 0))};
    restores = PrxUniverseListRestores("a", 0);
    undo.insert(undo.end(), restores.begin(), restores.end());
    undo.push_back(ItemText(PrxUniverseListItem(C::Add, CArg("d"), 3)));
    restores = PrxUniverseListRestores("d", 3);
    undo.insert(undo.end(), restores.begin(), restores.end());
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), undo);

    m_manager.Remove(nullptr);
    m_manager.Remove(&stranger);
    m_manager.Remove(std::vector<CPrxUniverse*>{});
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// The engine appends what is added: the undo removes the first new position
// once for each universe.
TEST_F(PrxUniverseManager, AddAndPasteAreUndoneByPosition) {
    Fill({"a", "b"});
    // Two universes exist, so the first new one takes position 2.
    const std::string removal = ItemText(PrxUniverseListItem(C::Remove, CArg(2u)));
    m_manager.Add();
    CCmdMacro macro = TakeOneMacro();
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), std::vector<std::string>{ItemText(PrxUniverseListItem(C::Add))});
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), std::vector<std::string>{removal});

    // The snapshots' labels and settings, each at the position it takes.
    m_manager.Receive(PrxUniverseListEntry(C::ccGetsAcnUniverse, 1, CArg(40u)));
    const std::vector<CPrxClipUniverse> clips = {CPrxClipUniverse(*m_manager.GetItem(0u)),
                                                 CPrxClipUniverse(*m_manager.GetItem(1u))};
    m_manager.Add(clips);
    macro = TakeOneMacro();
    std::vector<std::string> items = {ItemText(PrxUniverseListItem(C::Add, CArg("a")))};
    // The pasted universes will stand at 2 and 3, and their settings are addressed there before
    // the mirror knows of them.
    std::vector<std::string> settings = PrxUniverseListRestores("a", 2);
    items.insert(items.end(), settings.begin(), settings.end());
    items.push_back(ItemText(PrxUniverseListItem(C::Add, CArg("b"))));
    settings = PrxUniverseListRestores("b", 3);
    // Only the second snapshot was taken with another sACN universe, so just this entry differs
    // from the defaults.
    settings[6] = ItemText(PrxUniverseListEntry(C::ccSetsAcnUniverse, 3, CArg(40u)));
    items.insert(items.end(), settings.begin(), settings.end());
    EXPECT_EQ(ItemTexts(ItemsOf(macro)), items);
    // Both removals name position 2: once the first pasted universe is gone, the second has moved
    // down from 3 to 2.
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)), (std::vector<std::string>{removal, removal}));
    EXPECT_TRUE(m_root.CanUndo());
    m_manager.Add(std::vector<CPrxClipUniverse>{});
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

TEST_F(PrxUniverseManager, ARootlessManagerSendsNothing) {
    // Without a root there is nowhere to send to, yet replies are still stored and commands return
    // quietly. The same holds for a universe created by such a manager.
    CPrxUniverseManager alone(nullptr);
    alone.Receive(PrxUniverseListItem(C::GetCount, CArg(2u)));
    EXPECT_EQ(alone.GetCount(), 2u);
    alone.Add();
    alone.Clear();
    alone.GetItem(0u)->SetLabel("x");
    EXPECT_TRUE(m_engine.TakeMacros().empty());
}

// The manager tells its release once, before its universes tell theirs,
// last first.
TEST_F(PrxUniverseManager, ReleaseIsToldOnceTheManagerFirst) {
    // Held by pointer so that the test decides when it is destroyed, while the screen is still
    // alive to record the notices.
    auto manager = std::make_unique<CPrxUniverseManager>(&m_root);
    manager->Receive(PrxUniverseListItem(C::GetCount, CArg(2u)));
    CRecordingObserver screen;
    // The addresses are noted before the reset, since the list cannot be asked for them
    // afterwards. Later they are compared as plain pointers and not followed.
    const CSubject* subjects[] = {manager.get(), manager->GetItem(0u), manager->GetItem(1u)};
    for (const CSubject* subject : subjects) {
        const_cast<CSubject*>(subject)->Attach(&screen);
    }
    manager.reset();
    EXPECT_EQ(screen.notices, (std::vector<CRecordingObserver::SNotice>{
                                  {subjects[0], ncRelease}, {subjects[2], ncRelease}, {subjects[1], ncRelease}}));
}

} // namespace prx_universe_manager_test
