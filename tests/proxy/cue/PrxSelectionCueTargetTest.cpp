// The GUI-only cue-target selection: stepping through a cuelist's targets,
// All, null parents, and targets whose mirrors the cuelist's count replies
// delete.

#include "proxy/cue/PrxSelectionCueTarget.h"
#include "proxy/PrxSelectionTestSupport.h"
#include "proxy/cue/PrxCueTarget.h"

namespace prx_selection_cue_target_test {

using R = TCmdRecepient;
using C = TCmdCommand;

class PrxSelectionCueTargetTest : public PrxSelectionShowTest {
protected:
    PrxSelectionCueTargetTest() { m_observer.AddSubject(&Sel()); }

    CPrxSelectionCueTarget& Sel() const { return *m_root.GetSelectionTarget(); }
    CPrxCueTarget* Target(unsigned list, unsigned index) const { return List(list).GetItemTarget(index); }
    std::vector<CPrxCueTarget*> Targets(unsigned list, std::initializer_list<unsigned> indices) const {
        std::vector<CPrxCueTarget*> targets;
        for (unsigned index : indices) {
            targets.push_back(Target(list, index));
        }
        return targets;
    }

    CRecordingObserver m_observer;
};

TEST_F(PrxSelectionCueTargetTest, StepsWrapAndLeaveOneTarget) {
    struct SCase {
        std::vector<unsigned> selected; // positions in cuelist A
        bool foreign;                   // then B's target is selected after them
        bool forward;
        unsigned expected;
    };
    const std::vector<SCase> cases = {
        {{2}, false, true, 0}, {{0}, false, false, 2},      {{}, false, true, 0}, {{}, false, false, 2},
        {{1}, false, true, 2}, {{1, 2, 0}, false, true, 2}, {{}, true, true, 0},  {{}, true, false, 2},
    };
    for (const SCase& c : cases) {
        std::vector<CPrxCueTarget*> selected;
        for (unsigned index : c.selected) {
            selected.push_back(Target(0, index));
        }
        if (c.foreign) {
            selected.push_back(Target(1, 0));
        }
        Sel().Set(selected);
        m_observer.TakeCodes();
        c.forward ? Sel().Next(&List(0)) : Sel().Previous(&List(0));
        EXPECT_EQ(Sel().GetList(), std::vector<CPrxCueTarget*>{Target(0, c.expected)});
        EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncAll});
    }
    // Already exactly that target: nothing changes, nothing is told.
    Sel().Set(Target(1, 0), false);
    m_observer.TakeCodes();
    Sel().Next(&List(1));
    Sel().Previous(&List(1));
    Sel().Next(nullptr);
    Sel().Previous(nullptr);
    Sel().Next(&List(2));
    EXPECT_EQ(Sel().GetList(), std::vector<CPrxCueTarget*>{Target(1, 0)});
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(PrxSelectionCueTargetTest, AllTellsTheListOnce) {
    Sel().All(&List(0));
    EXPECT_EQ(Sel().GetList(), Targets(0, {0, 1, 2}));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    // Already all selected: 3 again, and no 0.
    Sel().All(&List(0));
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    Sel().All(nullptr);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
    EXPECT_EQ(Sel().GetCount(), 3u);
    Sel().All(&List(2));
    EXPECT_EQ(Sel().GetCount(), 0u);
    EXPECT_EQ(m_observer.TakeCodes(), std::vector<unsigned>{ncList});
    EXPECT_TRUE(Sent().empty());
}

// The cuelist's count reply deletes a target mirror that is selected: it
// leaves the selection, told 0, and nothing points to it.
TEST_F(PrxSelectionCueTargetTest, DeletedTargetLeavesTheSelection) {
    Sel().All(&List(0));
    m_observer.TakeCodes();
    CueMirror().Receive(KitItem(R::CueList, C::GetCountTarget, {0}, CArg(2u)));
    Sent();
    ASSERT_EQ(List(0).GetCountTarget(), 2u);
    EXPECT_EQ(Sel().GetCount(), 2u);
    for (CPrxCueTarget* target : Sel().GetList()) {
        EXPECT_GE(List(0).IndexOf(target), 0);
    }
    const std::vector<unsigned> codes = m_observer.TakeCodes();
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(codes.front(), ncAll);
}

} // namespace prx_selection_cue_target_test
