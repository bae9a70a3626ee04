// The group manager, group and member mirrors against the mirror kit's
// recording engine: the engine's messages are fed by hand and what the
// mirrors send is read back from the real GUI-to-engine queue.

#include "proxy/MirrorTestSupport.h"
#include "proxy/programmer/PrxGroupManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace prx_group_mirror_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// Takes a braced list so that expected items can be written in place, and turns them into the same
// texts that Sent() gives. Comparing texts makes a failed check print the items readably.
std::vector<std::string> Texts(std::initializer_list<CCmdItem> items) {
    return ItemTexts(std::vector<CCmdItem>(items));
}

// Each test drives the manager by hand. Feed plays one engine message into it, the manager finds
// the group or member, and whatever the mirrors ask or send in return waits in the recording
// engine until Sent() or a Take call collects it. The members are declared in order of dependence:
// the root needs the engine and the manager needs the root. The observer comes last, so it is
// destroyed before the manager whose groups it watches.
class PrxGroupMirror : public testing::Test {
protected:
    PrxGroupMirror() : m_root(&m_engine), m_manager(&m_root) {}

    void Feed(const CCmdItem& item) { m_manager.Receive(item); }
    // Reading empties the queue, so each call returns only what was sent since the previous one.
    std::vector<std::string> Sent() { return ItemTexts(m_engine.TakeItems()); }
    CPrxGroup* Group(unsigned slot) const { return m_manager.GetItem(slot); }

    // Slot 5 labelled "Front" with the members named, as the engine's replies
    // would leave it.
    CPrxGroup* Fill(const std::vector<std::string>& members) {
        Feed(KitItem(R::Group, C::GetLabel, {5}, CArg("Front")));
        // The count has to come before the member labels, because a label for a position outside
        // the list is dropped.
        Feed(KitItem(R::Group, C::GetCount, {5}, CArg(static_cast<unsigned>(members.size()))));
        for (size_t i = 0; i < members.size(); ++i) {
            Feed(KitItem(R::GroupMember, C::GetLabel, {5, static_cast<int>(i)}, CArg(members[i])));
        }
        // The count reply made every new member ask for its label. Those requests are discarded
        // here so that a test starts with an empty queue.
        m_engine.TakeItems();
        return Group(5);
    }

    CRecordingEngine m_engine;
    CProxy m_root;
    CPrxGroupManager m_manager;
    CRecordingObserver m_observer;
};

// ---------------------------------------------------------------------------
// The manager

TEST_F(PrxGroupMirror, TheSlotsExistFromConstruction) {
    ASSERT_EQ(m_manager.GetCount(), 256u);
    EXPECT_NE(m_manager.GetItem(255u), nullptr);
    EXPECT_EQ(m_manager.IndexOf(m_manager.GetItem(255u)), 255);
    EXPECT_EQ(m_manager.GetItem(256u), nullptr);
    // This is what -1, the result of IndexOf for an unknown group, becomes when converted to
    // unsigned. Looking it up must give null and not wrap to a slot.
    EXPECT_EQ(m_manager.GetItem(4294967295u), nullptr);
    EXPECT_EQ(m_manager.IndexOf(nullptr), -1);
    EXPECT_EQ(Group(17)->GetIndex(), 17);
    // Nothing was asked of the engine.
    EXPECT_TRUE(Sent().empty());
    // A new slot has no label at all, which differs from carrying the default name: a group with
    // that name does not count as empty.
    for (unsigned slot = 0; slot < 256; ++slot) {
        EXPECT_TRUE(Group(slot)->Empty());
    }
}

TEST_F(PrxGroupMirror, LabelsAreFoundAtTheLowestSlotWithoutRegardToCase) {
    // Every slot is still unlabelled, so all 256 match and the lowest wins. The explicit string
    // picks the lookup by label over the lookup by slot.
    EXPECT_EQ(m_manager.GetItem(std::string()), Group(0));
    EXPECT_EQ(m_manager.GetItem("Group"), nullptr);
    // Slot 7 is labelled before slot 3, so finding slot 3 shows that the slot order decides and
    // not the order of arrival.
    Feed(KitItem(R::Group, C::GetLabel, {7}, CArg("Group")));
    Feed(KitItem(R::Group, C::GetLabel, {3}, CArg("GROUP")));
    EXPECT_EQ(m_manager.GetItem("group"), Group(3));
    // Labels must match over their whole length: one letter more or one letter fewer finds
    // nothing.
    EXPECT_EQ(m_manager.GetItem("Groups"), nullptr);
    EXPECT_EQ(m_manager.GetItem("Grou"), nullptr);
}

// Recipient 41 has no meaning; slots outside 0-255 and member positions
// outside the list do not exist.
TEST_F(PrxGroupMirror, ItemsForNoSlotAreDropped) {
    Fill({"Spot 1"});
    // Slot 0 is watched because a missing or negative index mistaken for 0 would land there. Group
    // 5 and its only member are watched for the items that carry a valid slot but a bad position.
    m_observer.AddSubject(Group(0));
    m_observer.AddSubject(Group(5));
    m_observer.AddSubject(Group(5)->GetItem(0));
    // The reports would show up as requests if they reached a mirror, and the replies as notices
    // or changed values. Group 5 has one member, so position 1 is the first one past its end.
    const CCmdItem dropped[] = {
        KitReport(R::GroupManager, {}, ncAll),
        KitItem(R::GroupManager, C::GetCount, {}, CArg(3u)),
        KitReport(R::GroupManager, {0}, ncList),
        KitReport(R::Group, {-1}, ncAll),
        KitReport(R::Group, {300}, ncAll),
        KitItem(R::Group, C::GetLabel, {300}, CArg("Far")),
        KitReport(R::GroupMember, {5, 1}, ncAll),
        KitReport(R::GroupMember, {5, -1}, ncAll),
        KitItem(R::GroupMember, C::GetLabel, {300, 0}, CArg("Far")),
    };
    for (const CCmdItem& item : dropped) {
        Feed(item);
        EXPECT_TRUE(Sent().empty()) << ItemText(item);
    }
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Group(5)->GetLabel(), "Front");
    EXPECT_EQ(Group(5)->GetCount(), 1u);
}

// ---------------------------------------------------------------------------
// Change reports and replies

TEST_F(PrxGroupMirror, AGroupsChangeCodesAskForWhatTheyName) {
    const std::vector<CCmdItem> label = {KitItem(R::Group, C::GetLabel, {9})};
    const std::vector<CCmdItem> count = {KitItem(R::Group, C::GetCount, {9})};
    const std::vector<CCmdItem> flag = {KitItem(R::Group, C::ccGetSelection, {9})};
    // The order matters, since the texts are compared in sequence: label, count, selection.
    const std::vector<CCmdItem> all = {label[0], count[0], flag[0]};
    const struct {
        unsigned code;
        std::vector<CCmdItem> asked;
    } cases[] = {
        {ncSelection, flag}, {ncLabel, label}, {ncList, count}, {ncModified, {}},
        {ncRelease, {}},     {ncAll, all},     {77, all},
    };
    // Code 77 stands for a code the group does not know, which is treated like ncAll and refreshes
    // everything. ncModified and ncRelease ask for nothing.
    for (const auto& row : cases) {
        Feed(KitReport(R::Group, {9}, row.code));
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // Several requests travel in one macro, and when there is nothing to ask no empty macro is
        // sent.
        EXPECT_EQ(macros.size(), row.asked.empty() ? 0u : 1u) << "code " << row.code;
        std::vector<CCmdItem> sent;
        for (const CCmdMacro& macro : macros) {
            // Requests only read from the engine, so they must stay out of the undo list. The
            // CanUndo check after the loop confirms it at the root.
            EXPECT_FALSE(macro.GetUndoable());
            const std::vector<CCmdItem> items = ItemsOf(macro);
            sent.insert(sent.end(), items.begin(), items.end());
        }
        EXPECT_EQ(ItemTexts(sent), ItemTexts(row.asked)) << "code " << row.code;
    }
    EXPECT_FALSE(m_root.CanUndo());
}

TEST_F(PrxGroupMirror, RepliesAreToldOnlyWhenTheyDiffer) {
    m_observer.AddSubject(Group(9));
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::GetLabel, {9}, CArg("Wash"))}),
              std::vector<unsigned>{ncLabel});
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::GetLabel, {9}, CArg("Wash"))}),
              std::vector<unsigned>{});
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::ccGetSelection, {9}, CArg(true))}),
              std::vector<unsigned>{ncSelection});
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::ccGetSelection, {9}, CArg(true))}),
              std::vector<unsigned>{});
    EXPECT_EQ(Group(9)->GetLabel(), "Wash");
    EXPECT_TRUE(Group(9)->GetSelected());
    // Digests and unknown commands are nobody's business here.
    EXPECT_EQ(KitFeed(m_manager, m_observer,
                      {KitItem(R::Group, C::ccDigest, {9}, CArg(CDigest())), KitItem(R::Group, C::Move, {9})}),
              std::vector<unsigned>{});
    // The digest and the Move command each add one to the count of unknown items.
    EXPECT_EQ(Group(9)->GetCounters().unknown, 2u);
    // A reply of another kind stores nothing and is counted.
    EXPECT_EQ(
        KitFeed(m_manager, m_observer,
                {KitItem(R::Group, C::GetLabel, {9}, CArg(7u)), KitItem(R::Group, C::ccGetSelection, {9}, CArg(0.0f))}),
        std::vector<unsigned>{});
    EXPECT_EQ(Group(9)->GetLabel(), "Wash");
    // The rejected reply held 0.0f. Had it been converted to a bool, the selection would now be
    // off.
    EXPECT_TRUE(Group(9)->GetSelected());
    EXPECT_EQ(Group(9)->GetCounters().wrong_kind, 2u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxGroupMirror, ACountReplyResizesAndEveryMemberAsksForItsLabel) {
    m_observer.AddSubject(Group(5));
    // Three new members: one notice, one macro of three label requests.
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::GetCount, {5}, CArg(3u))}),
              std::vector<unsigned>{ncList});
    std::vector<CCmdMacro> macros = m_engine.TakeMacros();
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(ItemTexts(ItemsOf(macros[0])),
              Texts({KitItem(R::GroupMember, C::GetLabel, {5, 0}), KitItem(R::GroupMember, C::GetLabel, {5, 1}),
                     KitItem(R::GroupMember, C::GetLabel, {5, 2})}));
    // The same count again: nothing told, every label asked again.
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::GetCount, {5}, CArg(3u))}), std::vector<unsigned>{});
    // A repeated count therefore works as a refresh of the member labels, although observers hear
    // nothing.
    EXPECT_EQ(Sent().size(), 3u);

    // One left: the third mirror survives and asks under position 0.
    CPrxGroupMember* third = Group(5)->GetItem(2);
    // A second observer keeps the members' codes apart from the group's own ncList.
    CRecordingObserver members;
    members.AddSubject(Group(5)->GetItem(0));
    members.AddSubject(Group(5)->GetItem(1));
    // Going from three to one removes from the front: positions 0 and 1 are released and the
    // mirror at position 2 moves down to 0. The palette mirrors differ, as there a smaller count
    // deletes from the end.
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::GetCount, {5}, CArg(1u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(members.TakeCodes(), (std::vector<unsigned>{ncRelease, ncRelease}));
    EXPECT_EQ(Group(5)->GetItem(0), third);
    EXPECT_EQ(third->GetIndex(), 0);
    // The request is addressed after the move, so it names position 0 and not the former 2.
    EXPECT_EQ(Sent(), Texts({KitItem(R::GroupMember, C::GetLabel, {5, 0})}));

    // None: a single notice, nothing asked.
    members.AddSubject(third);
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::Group, C::GetCount, {5}, CArg(0u))}),
              std::vector<unsigned>{ncList});
    EXPECT_EQ(members.TakeCodes(), std::vector<unsigned>{ncRelease});
    EXPECT_EQ(Group(5)->GetCount(), 0u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxGroupMirror, ANegativeCountReadsAsNone) {
    Fill({"Spot 1", "Spot 2"});
    // The reply is accepted and taken as 0. If it were refused as a wrong kind the two members
    // would remain, and if it wrapped as unsigned the count would be huge.
    Feed(KitItem(R::Group, C::GetCount, {5}, CArg(-4.0f)));
    EXPECT_EQ(Group(5)->GetCount(), 0u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxGroupMirror, AMemberPassesOnItsReleaseAndAsksForItsLabelOtherwise) {
    Fill({"Spot 1", "Spot 2"});
    CPrxGroupMember* member = Group(5)->GetItem(1);
    m_observer.AddSubject(member);
    EXPECT_EQ(member->GetLabel(), "Spot 2");
    // The release report is only passed on to observers. The member stays in the list and keeps
    // answering, as the following steps show; it is the group's count that removes members.
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitReport(R::GroupMember, {5, 1}, ncRelease)}),
              std::vector<unsigned>{ncRelease});
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitReport(R::GroupMember, {5, 1}, ncModified)}), std::vector<unsigned>{});
    EXPECT_TRUE(Sent().empty());
    // A label is all a member can ask for, so a full refresh, a label change and an unknown code
    // lead to the same request. The casts give the braced list a single element type.
    for (unsigned code : {unsigned(ncAll), unsigned(ncLabel), 77u}) {
        Feed(KitReport(R::GroupMember, {5, 1}, code));
        EXPECT_EQ(Sent(), Texts({KitItem(R::GroupMember, C::GetLabel, {5, 1})})) << code;
    }
    EXPECT_EQ(KitFeed(m_manager, m_observer,
                      {KitItem(R::GroupMember, C::GetLabel, {5, 1}, CArg("Spot 2")),
                       KitItem(R::GroupMember, C::ccDigest, {5, 1}, CArg(CDigest()))}),
              std::vector<unsigned>{});
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::GroupMember, C::GetLabel, {5, 1}, CArg("Wash 1"))}),
              std::vector<unsigned>{ncLabel});
    EXPECT_EQ(member->GetLabel(), "Wash 1");
    // A label of another kind is counted and keeps the one held.
    EXPECT_EQ(KitFeed(m_manager, m_observer, {KitItem(R::GroupMember, C::GetLabel, {5, 1}, CArg(3u))}),
              std::vector<unsigned>{});
    EXPECT_EQ(member->GetLabel(), "Wash 1");
    EXPECT_EQ(member->GetCounters().wrong_kind, 1u);
    // This one is the digest fed earlier, which a member does not handle.
    EXPECT_EQ(member->GetCounters().unknown, 1u);
    EXPECT_TRUE(Sent().empty());
}

// ---------------------------------------------------------------------------
// Operations

struct SGroupMirrorOperation {
    const char* name;
    std::function<void(CPrxGroup&)> operation;
    // The items expected in the one macro sent. An empty list means that no macro may be sent at
    // all.
    std::vector<CCmdItem> items;
    // An empty list also means that the root must have nothing to undo afterwards.
    std::vector<CCmdItem> undo_items;
};

// Addresses slot 5, the one Fill sets up. A position of -1 stands for none; the undo items that
// put a member back carry its real place.
CCmdItem GroupItem(C command, const CArg& argument = CArg(), int position = -1) {
    return KitItem(R::Group, command, {5, position}, argument);
}

TEST_F(PrxGroupMirror, OperationsSendTheirItemsAndUndoItems) {
    // Setting an equal label is still sent, while setting an equal selection is not. Selection
    // changes and adding by class carry no undo items, and added labels are undone by removing the
    // same labels.
    const SGroupMirrorOperation cases[] = {
        {"label equal",
         [](CPrxGroup& g) { g.SetLabel("Front"); },
         {GroupItem(C::SetLabel, CArg("Front"))},
         {GroupItem(C::SetLabel, CArg("Front"))}},
        {"label new",
         [](CPrxGroup& g) { g.SetLabel("Back"); },
         {GroupItem(C::SetLabel, CArg("Back"))},
         {GroupItem(C::SetLabel, CArg("Front"))}},
        {"selected equal", [](CPrxGroup& g) { g.SetSelected(false); }, {}, {}},
        {"selected new", [](CPrxGroup& g) { g.SetSelected(true); }, {GroupItem(C::Set, CArg(true))}, {}},
        {"toggle", [](CPrxGroup& g) { g.ToggleSelected(); }, {GroupItem(C::ccToggleSelected)}, {}},
        {"class",
         [](CPrxGroup& g) { g.Add(fcYokeSpot); },
         {GroupItem(C::ccAddClass, CArg(static_cast<unsigned>(fcYokeSpot)))},
         {}},
        {"labels none", [](CPrxGroup& g) { g.Add(std::vector<std::string>{}); }, {}, {}},
        {"labels",
         [](CPrxGroup& g) {
             g.Add(std::vector<std::string>{"Wash 1", "Wash 2"});
         },
         {GroupItem(C::Add, CArg("Wash 1")), GroupItem(C::Add, CArg("Wash 2"))},
         {GroupItem(C::Remove, CArg("Wash 1")), GroupItem(C::Remove, CArg("Wash 2"))}},
        {"remove none", [](CPrxGroup& g) { g.Remove({}); }, {}, {}},
        // Given last first, they come back lowest first, each at its place.
        {"remove two",
         [](CPrxGroup& g) {
             // The null and the second mention of member 2 are skipped, and the removals go out in
             // the order given. The undo must run upwards: with only "Spot 2" left, "Spot 1" goes
             // back to place 0 first, which makes place 2 available for "Spot 3". The other way
             // round, place 2 would not exist yet.
             g.Remove({g.GetItem(2), nullptr, g.GetItem(0), g.GetItem(2)});
         },
         {GroupItem(C::Remove, CArg("Spot 3")), GroupItem(C::Remove, CArg("Spot 1"))},
         {GroupItem(C::Add, CArg("Spot 1"), 0), GroupItem(C::Add, CArg("Spot 3"), 2)}},
        {"clear",
         [](CPrxGroup& g) { g.Clear(); },
         {GroupItem(C::Clear)},
         {GroupItem(C::Add, CArg("Spot 1"), 0), GroupItem(C::Add, CArg("Spot 2"), 1),
          GroupItem(C::Add, CArg("Spot 3"), 2)}},
    };
    CPrxGroup* group = Fill({"Spot 1", "Spot 2", "Spot 3"});
    for (const SGroupMirrorOperation& row : cases) {
        // The rows share one group and one root, so an undo entry left by the previous row would
        // spoil the CanUndo check of this one.
        m_root.ClearUndoAndRedo();
        row.operation(*group);
        const std::vector<CCmdMacro> macros = m_engine.TakeMacros();
        // Stops the test on a wrong number, since the checks below read the first macro.
        ASSERT_EQ(macros.size(), row.items.empty() ? 0u : 1u) << row.name;
        if (!macros.empty()) {
            EXPECT_EQ(ItemTexts(ItemsOf(macros[0])), ItemTexts(row.items)) << row.name;
            EXPECT_EQ(ItemTexts(UndoItemsOf(macros[0])), ItemTexts(row.undo_items)) << row.name;
        }
        EXPECT_EQ(m_root.CanUndo(), !row.undo_items.empty()) << row.name;
        // The mirror waits for the engine's reply.
        EXPECT_EQ(group->GetLabel(), "Front") << row.name;
        EXPECT_EQ(group->GetCount(), 3u) << row.name;
        EXPECT_FALSE(group->GetSelected()) << row.name;
    }
}

TEST_F(PrxGroupMirror, ClearingAnEmptyGroupIsSentButNotKept) {
    // Clear adds one undo item per mirrored member. Slot 8 has none, so the macro goes to the
    // engine with nothing to undo and the root does not keep it.
    Group(8)->Clear();
    EXPECT_EQ(Sent(), Texts({KitItem(R::Group, C::Clear, {8})}));
    EXPECT_FALSE(m_root.CanUndo());
}

TEST_F(PrxGroupMirror, AddUndosGivesTheLabelThenEachMember) {
    CPrxGroup* group = Fill({"Spot 1", "Spot 2"});
    CCmdMacro macro;
    group->AddUndos(macro);
    // Only the undo half of the macro is filled. The caller's own items, which GetCount counts,
    // stay untouched.
    EXPECT_EQ(macro.GetCount(), 0u);
    EXPECT_EQ(ItemTexts(UndoItemsOf(macro)),
              Texts({GroupItem(C::SetLabel, CArg("Front")), GroupItem(C::Add, CArg("Spot 1"), 0),
                     GroupItem(C::Add, CArg("Spot 2"), 1)}));
}

TEST_F(PrxGroupMirror, EmptyMeansNoLabelAndNoMembers) {
    Feed(KitItem(R::Group, C::GetLabel, {1}, CArg(CBaseGroup::c_default_name)));
    EXPECT_FALSE(Group(1)->Empty());
    // One member is enough, even though its label has not arrived yet.
    Feed(KitItem(R::Group, C::GetCount, {2}, CArg(1u)));
    EXPECT_FALSE(Group(2)->Empty());
    EXPECT_TRUE(Group(3)->Empty());
}

TEST_F(PrxGroupMirror, WithoutAManagerNothingIsSent) {
    CPrxGroup loose(nullptr);
    EXPECT_EQ(loose.GetIndex(), -1);
    loose.SetLabel("Loose");
    loose.ToggleSelected();
    // Handed to the group directly, as there is no manager to route it. In a managed group ncAll
    // would send three requests.
    loose.Receive(KitReport(R::Group, {-1}, ncAll));
    EXPECT_TRUE(Sent().empty());
}

} // namespace prx_group_mirror_test
