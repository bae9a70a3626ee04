// The group selections: the engine-mirrored group selection against a real
// engine root run by hand, the label-named group entry, and the GUI-only
// member selection.

#include "proxy/programmer/PrxSelectionGroup.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionGroup.h"
#include "proxy/PrxSelectionTestSupport.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"

namespace prx_selection_group_test {

using R = TCmdRecepient;
using C = TCmdCommand;

class PrxSelectionGroupTest : public PrxSelectionShowTest {
protected:
    PrxSelectionGroupTest() {
        m_observer.AddSubject(&Sel());
        m_observer.AddSubject(&Members());
    }

    CPrxSelectionGroup& Sel() const { return *m_root.GetSelectionGroup(); }
    CPrxSelectionGroupMember& Members() const { return *m_root.GetSelectionMember(); }
    CPrxGroupManager& Groups() const { return *m_root.GetGroupManager(); }
    CPrxGroup* Group(unsigned slot) const { return Groups().GetItem(slot); }
    // The mirror's list as the engine's answers leave it.
    void Mirror(const std::vector<int>& slots) {
        Sel().Receive(KitItem(R::SelectionGroup, C::GetCount, {}, CArg(static_cast<unsigned>(slots.size()))));
        int position = 0;
        for (int slot : slots) {
            Sel().Receive(KitItem(R::SelectionGroup, C::ccGetIndex, {position++, slot}));
        }
        Sent();
    }
    // Group 5 with three members, as the group's replies leave it.
    CPrxGroup* Filled() {
        Groups().Receive(KitItem(R::Group, C::GetCount, {5}, CArg(3u)));
        Sent();
        return Group(5);
    }

    CRecordingObserver m_observer;
};

// Each request names the group by its slot, and the engine, handed it,
// selects that very group; its report brings the mirror to the same list.
TEST_F(PrxSelectionGroupTest, AddressesSelectTheNamedGroup) {
    Sel().Set(Group(7));
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionGroup, C::Set, {7})});
    Sel().Set(Group(7));
    Sel().Add(Group(200));
    Sel().Toggle(Group(3));
    Sel().Remove(Group(200));
    Sel().Set(static_cast<const CPrxGroup*>(nullptr));
    Settle();
    CGroupManager& engine_groups = *m_engine.GetGroupManager();
    const std::vector<CGroup*> expected = {engine_groups.GetItem(7u), engine_groups.GetItem(3u)};
    EXPECT_EQ(m_engine.GetSelectionGroup()->GetList(), expected);
    EXPECT_EQ(Sel().GetList(), (std::vector<CPrxGroup*>{Group(7), Group(3)}));
    EXPECT_FALSE(m_root.CanUndo());
}

// Next and Previous wrap over the 256 slots; with nothing selected they
// start at group 0 and the last group. All sets every group.
TEST_F(PrxSelectionGroupTest, StepsWrapAndAllSetsEveryGroup) {
    struct SCase {
        std::vector<int> selected;
        bool forward;
        int expected;
    };
    const std::vector<SCase> cases = {{{}, true, 0},     {{}, false, 255},  {{255}, true, 0},
                                      {{0}, false, 255}, {{4, 9}, true, 5}, {{4, 9}, false, 3}};
    for (const SCase& c : cases) {
        Mirror(c.selected);
        c.forward ? Sel().Next() : Sel().Previous();
        EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionGroup, C::Set, {c.expected})});
    }
    // An entry not resolved yet counts as nothing selected.
    Mirror({});
    Sel().Receive(KitItem(R::SelectionGroup, C::GetCount, {}, CArg(2u)));
    Sent();
    Sel().Receive(KitItem(R::SelectionGroup, C::ccGetIndex, {1, 9}));
    Sel().Next();
    EXPECT_EQ(Sent(), std::vector<std::string>{Text(R::SelectionGroup, C::Set, {0})});

    Sel().All();
    const std::vector<std::string> sent = Sent();
    ASSERT_EQ(sent.size(), 257u);
    EXPECT_EQ(sent.front(), Text(R::SelectionGroup, C::Clear));
    EXPECT_EQ(sent[1], Text(R::SelectionGroup, C::Add, {0}));
    EXPECT_EQ(sent.back(), Text(R::SelectionGroup, C::Add, {255}));
}

TEST_F(PrxSelectionGroupTest, MemberStepsAndAll) {
    CPrxGroup* group = Filled();
    const auto member = [group](unsigned i) { return group->GetItem(i); };
    struct SCase {
        std::vector<unsigned> selected;
        bool forward;
        unsigned expected;
    };
    const std::vector<SCase> cases = {{{2}, true, 0}, {{0}, false, 2},      {{}, true, 0},
                                      {{}, false, 2}, {{1, 2, 0}, true, 2}, {{2, 0, 1}, false, 1}};
    for (const SCase& c : cases) {
        std::vector<CPrxGroupMember*> selected;
        for (unsigned i : c.selected) {
            selected.push_back(member(i));
        }
        Members().Set(selected);
        m_observer.TakeCodes();
        c.forward ? Members().Next(group) : Members().Previous(group);
        EXPECT_EQ(Members().GetList(), std::vector<CPrxGroupMember*>{member(c.expected)});
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});
    }
    Members().Next(nullptr);
    Members().Previous(nullptr);
    Members().All(nullptr);
    Members().Next(Group(6));
    EXPECT_TRUE(m_observer.TakeCodes().empty());

    Members().All(group);
    EXPECT_EQ(Members().GetCount(), 3u);
    m_observer.TakeCodes();
    Members().All(group);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_TRUE(Sent().empty());
}

// The group's count reply deletes a selected member: it leaves the
// selection quietly and then the observers hear 0.
TEST_F(PrxSelectionGroupTest, DeletedMemberLeavesTheSelection) {
    CPrxGroup* group = Filled();
    Members().All(group);
    m_observer.TakeCodes();
    Groups().Receive(KitItem(R::Group, C::GetCount, {5}, CArg(1u)));
    Sent();
    ASSERT_EQ(group->GetCount(), 1u);
    EXPECT_EQ(Members().GetList(), std::vector<CPrxGroupMember*>{group->GetItem(0u)});
    const std::vector<unsigned> codes = m_observer.TakeCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), ncAll);
}

} // namespace prx_selection_group_test
