// The subject-list builders over the show mirrors, one table: the order in
// which each visits its container's mirrors, null lists, containers and
// observers, items reached twice, the limit, and that the screen ends
// observing each listed mirror exactly once.

#include "PrxSelectionTestSupport.h"
#include "proxy/core/PrxBootManager.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCueChange.h"
#include "proxy/cue/PrxCueStream.h"
#include "proxy/cue/PrxCueTarget.h"
// Complete, so that naming an overload of SubjectListBuild compiles.
#include "proxy/SubjectListBuilders.h"
#include "proxy/cue/PrxSelectionCue.h"
#include "proxy/device/PrxFile.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <functional>
#include <map>
#include <set>

namespace subject_list_builders_test {

using R = TCmdRecepient;
using C = TCmdCommand;

// One builder with its container, and the mirrors it must visit, in order,
// repeats included.
struct SBuilderCase {
    std::string name;
    // Builds into a fresh list of the given limit, optionally rebuilding it
    // with a null container or a null observer, and returns what it lists.
    std::function<std::set<const CSubject*>(CObserver*, uint64_t limit, bool null_container_after)> build;
    std::function<void(CObserver*)> null_list;
    std::vector<CSubject*> visits;
};

template <class T, class TContainer>
SBuilderCase SubjectListCase(std::string name, void (*builder)(CObserver*, CSubjectList<T>*, TContainer*),
                             TContainer* container, const std::vector<T*>& visits) {
    SBuilderCase c;
    c.name = std::move(name);
    c.build = [builder, container](CObserver* observer, uint64_t limit, bool null_container_after) {
        CSubjectList<T> list(limit);
        builder(observer, &list, container);
        if (null_container_after) {
            builder(observer, &list, nullptr);
        }
        std::set<const CSubject*> listed(list.GetSubjects().begin(), list.GetSubjects().end());
        // The screen leaves what it observes before the list goes.
        list.Restart(observer);
        return listed;
    };
    c.null_list = [builder, container](CObserver* observer) { builder(observer, nullptr, container); };
    c.visits.assign(visits.begin(), visits.end());
    return c;
}

class SubjectListBuilders : public PrxSelectionShowTest {
protected:
    SubjectListBuilders() {
        // Three boot messages; two streams in cue A1 with 2 and 1 changes,
        // one in A2.
        m_root.GetBootManager()->Receive(KitItem(R::BootManager, C::GetCount, {}, CArg(3u)));
        CueMirror().Receive(KitItem(R::Cue, C::GetCount, {0, 1}, CArg(2u)));
        CueMirror().Receive(KitItem(R::CueStream, C::GetCount, {0, 1, 0}, CArg(2u)));
        CueMirror().Receive(KitItem(R::CueStream, C::GetCount, {0, 1, 1}, CArg(1u)));
        // The cue selection names cue B0 twice, then A3.
        CPrxSelectionCue& selection = *m_root.GetSelectionCue();
        selection.Receive(KitItem(R::SelectionCue, C::GetCount, {}, CArg(3u)));
        selection.Receive(KitItem(R::SelectionCue, C::ccGetIndex, {0, 1, 0}));
        selection.Receive(KitItem(R::SelectionCue, C::ccGetIndex, {1, 1, 0}));
        selection.Receive(KitItem(R::SelectionCue, C::ccGetIndex, {2, 0, 3}));
        // Groups 1 and 5 with two and three members; programmer streams
        // with 2, 0 and 1 changes.
        CPrxGroupManager& groups = *m_root.GetGroupManager();
        groups.Receive(KitItem(R::Group, C::GetCount, {1}, CArg(2u)));
        groups.Receive(KitItem(R::Group, C::GetCount, {5}, CArg(3u)));
        CPrxProgrammer& programmer = *m_root.GetProgrammer();
        programmer.Receive(KitItem(R::Programmer, C::GetCount, {}, CArg(3u)));
        programmer.Receive(KitItem(R::ProgrammerStream, C::GetCount, {0}, CArg(2u)));
        programmer.Receive(KitItem(R::ProgrammerStream, C::GetCount, {2}, CArg(1u)));
        m_engine.TakeItems();
    }

    std::vector<SBuilderCase> Cases() const {
        CPrxGroupManager* groups = m_root.GetGroupManager();
        std::vector<CPrxGroup*> all_groups;
        for (unsigned i = 0; i < groups->GetCount(); ++i) {
            all_groups.push_back(groups->GetItem(i));
        }
        CPrxGroup* g1 = groups->GetItem(1u);
        CPrxGroup* g5 = groups->GetItem(5u);
        CPrxProgrammer* programmer = m_root.GetProgrammer();
        CPrxProgrammerStream* p0 = programmer->GetItem(0u);
        CPrxProgrammerStream* p2 = programmer->GetItem(2u);
        CPrxBootManager* boot = m_root.GetBootManager();
        CPrxCue* a1 = Cue(0, 1);
        std::vector<CPrxCueTarget*> targets_a;
        for (unsigned i = 0; i < List(0).GetCountTarget(); ++i) {
            targets_a.push_back(List(0).GetItemTarget(i));
        }
        std::vector<CPrxCueTarget*> targets_all = targets_a;
        targets_all.push_back(List(1).GetItemTarget(0));
        std::vector<CPrxCue*> cues_a = {Cue(0, 0), Cue(0, 1), Cue(0, 2), Cue(0, 3)};
        std::vector<CPrxCue*> cues_all = cues_a;
        cues_all.push_back(Cue(1, 0));
        cues_all.push_back(Cue(1, 1));
        CPrxCueStream* s0 = a1->GetItem(0);
        CPrxCueStream* s1 = a1->GetItem(1);
        return {
            SubjectListCase<CPrxGroup, CPrxGroupManager>("groups", &SubjectListBuildGroup, groups, all_groups),
            SubjectListCase<CPrxGroupMember, CPrxGroup>("members of a group", &SubjectListBuildMember, g5,
                                                        {g5->GetItem(0u), g5->GetItem(1u), g5->GetItem(2u)}),
            SubjectListCase<CPrxGroupMember, CPrxGroupManager>(
                "members of every group", &SubjectListBuildMember, groups,
                {g1->GetItem(0u), g1->GetItem(1u), g5->GetItem(0u), g5->GetItem(1u), g5->GetItem(2u)}),
            SubjectListCase<CPrxProgrammerStream, CPrxProgrammer>(
                "programmer streams", &SubjectListBuildProgrammerStream, programmer, {p0, programmer->GetItem(1u), p2}),
            SubjectListCase<CPrxProgrammerChange, CPrxProgrammer>("programmer changes",
                                                                  &SubjectListBuildProgrammerChange, programmer,
                                                                  {p0->GetItem(0u), p0->GetItem(1u), p2->GetItem(0u)}),
            SubjectListCase<CPrxBootItem, CPrxBootManager>("boot items", &SubjectListBuild, boot,
                                                           {boot->GetItem(0), boot->GetItem(1), boot->GetItem(2)}),
            SubjectListCase<CPrxCuelist, CPrxCueManager>("cuelists", &SubjectListBuildCueList, &CueMirror(),
                                                         {&List(0), &List(1), &List(2)}),
            SubjectListCase<CPrxCue, CPrxCueManager>("cues of the manager", &SubjectListBuildCue, &CueMirror(),
                                                     cues_all),
            SubjectListCase<CPrxCue, CPrxCuelist>("cues of a cuelist", &SubjectListBuildCue, &List(0), cues_a),
            SubjectListCase<CPrxCue, CPrxSelectionCue>("selected cues", &SubjectListBuildCue, m_root.GetSelectionCue(),
                                                       {Cue(1, 0), Cue(1, 0), Cue(0, 3)}),
            SubjectListCase<CPrxCueTarget, CPrxCuelist>("targets of a cuelist", &SubjectListBuildCueTarget, &List(0),
                                                        targets_a),
            SubjectListCase<CPrxCueTarget, CPrxCueManager>("targets of every cuelist", &SubjectListBuildCueTarget,
                                                           &CueMirror(), targets_all),
            SubjectListCase<CPrxCueStream, CPrxCue>("streams of a cue", &SubjectListBuildCueStream, a1, {s0, s1}),
            SubjectListCase<CPrxCueChange, CPrxCue>("changes of a cue", &SubjectListBuildCueChange, a1,
                                                    {s0->GetItem(0), s0->GetItem(1), s1->GetItem(0)}),
        };
    }
};

// The first `limit` distinct mirrors of the visiting order.
std::set<const CSubject*> SubjectListFirst(const std::vector<CSubject*>& visits, size_t limit) {
    std::set<const CSubject*> first;
    for (const CSubject* subject : visits) {
        if (first.size() == limit) {
            break;
        }
        first.insert(subject);
    }
    return first;
}

TEST_F(SubjectListBuilders, EveryBuilderFollowsTheRebuildRule) {
    for (const SBuilderCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        for (CSubject* subject : c.visits) {
            ASSERT_NE(subject, nullptr);
        }
        const std::set<const CSubject*> all = SubjectListFirst(c.visits, c.visits.size());
        ASSERT_GE(all.size(), 2u);
        // Every limit from 0 up lists the first ones visited.
        for (size_t limit = 0; limit <= all.size(); ++limit) {
            CRecordingObserver screen;
            EXPECT_EQ(c.build(&screen, limit, false), SubjectListFirst(c.visits, limit)) << limit;
        }
        // A null container leaves the list as it was; a null observer
        // empties it; a null list is no fault.
        CRecordingObserver screen;
        EXPECT_EQ(c.build(&screen, CSubjectList<CSubject>::c_screen_limit, true), all);
        EXPECT_TRUE(c.build(nullptr, CSubjectList<CSubject>::c_screen_limit, false).empty());
        c.null_list(&screen);
    }
}

// Built twice, the screen still hears each listed mirror once, and nothing
// else.
TEST_F(SubjectListBuilders, TheScreenObservesEachListedMirrorOnce) {
    CRecordingObserver screen;
    CSubjectList<CPrxCue> list;
    SubjectListBuildCue(&screen, &list, &CueMirror());
    SubjectListBuildCue(&screen, &list, m_root.GetSelectionCue());
    SubjectListBuildCue(&screen, &list, m_root.GetSelectionCue());
    ASSERT_EQ(list.GetCount(), 2u);
    for (unsigned l = 0; l < 2; ++l) {
        for (unsigned q = 0; q < List(l).GetCountCue(); ++q) {
            Cue(l, q)->Notify(ncModified);
        }
    }
    std::map<const CSubject*, int> heard;
    for (const auto& notice : screen.notices) {
        ++heard[notice.subject];
    }
    EXPECT_EQ(heard, (std::map<const CSubject*, int>{{Cue(1, 0), 1}, {Cue(0, 3), 1}}));
    list.Restart(&screen);
}

} // namespace subject_list_builders_test
