/*
 * Checks how an action's target turns its mode and its links into a list of sub-fixtures. A link
 * keeps a label and, once bound, a pointer to the fixture; Refresh binds by label and Release
 * drops the pointer but keeps the label. The other modes ignore links and read the selection or
 * the patch instead. One fixture class builds a small patch and a target watched by an observer,
 * whose recorded codes show which calls notify. The last test leaves that target aside and goes
 * through the engine's action manager.
 */
#include "engine/action/ActionTarget.h"

#include "app/Observer.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actionlist.h"
#include "engine/core/PatchTestSupport.h"
#include "engine/programmer/SelectionFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace action_target_test {

// Keeps the codes a subject sends.
class CCodes : public CObserver {
public:
    void UpdateObserver(CSubject* /*subject*/, unsigned code) override { codes.push_back(code); }
    std::vector<unsigned> codes;
};

// A patch of a matrix layer, a lamp and a bar of three cells, and one
// selected cell.
class ActionTarget : public PatchTest {
protected:
    void SetUp() override {
        PatchTest::SetUp();
        m_layer = AddLayer("Wall");
        m_lamp = AddAt("Dim1", 0, 1);
        m_bar = Add("Bar", "Three");
        m_bar->SetAddress(Address(0, 10), true);
        ASSERT_EQ(m_bar->GetCount(), 3u);
        Selection().Add(m_bar->GetItem(1));
        // The target works on the engine's own fixtures and selection, so later changes to either
        // show up in its lists without setting it again.
        m_target = std::make_unique<CActionTarget>(&Fixtures(), &Selection());
        m_target->Attach(&m_seen);
    }
    void TearDown() override {
        // The target goes first because it was built on pointers to the patch and the selection,
        // which the base class takes down.
        m_target.reset();
        PatchTest::TearDown();
    }

public:
    // The cases of the table reach these.
    CSelectionFixture& Selection() { return *m_engine->GetSelectionFixture(); }
    CFixtureSub* Cell(unsigned index) const { return m_bar->GetItem(index); }
    std::vector<std::string> Labels() const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < m_target->GetCount(); ++i) {
            labels.push_back(m_target->GetItem(i).GetLabel());
        }
        return labels;
    }

    CMatrixLayer* m_layer = nullptr;
    CFixture* m_lamp = nullptr;
    CFixture* m_bar = nullptr;
    CCodes m_seen;
    std::unique_ptr<CActionTarget> m_target;
};

struct SCase {
    const char* what;
    // Gets the test object as well, so that a case can reach the cells and the lamp of the patch,
    // not only the target.
    std::function<void(ActionTarget& t, CActionTarget& target)> run;
    // The links' labels and the codes the target sent, afterwards.
    std::function<std::vector<std::string>(ActionTarget& t)> labels;
    std::vector<unsigned> codes;
};

TEST_F(ActionTarget, LinksBindByLabelAndModesEmptyThem) {
    const std::string first = Cell(0)->GetLabel();
    const SCase cases[] = {
        {"a sub-fixture added twice keeps one link",
         [](ActionTarget& t, CActionTarget& target) {
             // The second Add finds the cell already linked and the null pointer is ignored, so
             // one link remains. No code is expected: Add does not notify.
             target.Add(t.Cell(0));
             target.Add(t.Cell(0));
             target.Add(static_cast<CFixtureSub*>(nullptr));
         },
         [first](ActionTarget&) { return std::vector<std::string>{first}; },
         {}},
        {"a label differing only in case adds nothing",
         [](ActionTarget&, CActionTarget& target) {
             // Both labels hold the same bytes for the accented letter and differ only in ASCII
             // case. The first spelling is the one kept.
             target.Add(std::string("Spot \xC3\xA9"));
             target.Add(std::string("SPOT \xC3\xA9"));
             target.Add(std::string());
         },
         [](ActionTarget&) { return std::vector<std::string>{"Spot \xC3\xA9"}; },
         {}},
        {"a label binds on refresh and falls back to it on release",
         [](ActionTarget& t, CActionTarget& target) {
             target.Add(std::string("Later"));
             target.Refresh();
             EXPECT_EQ(target.GetItemFixture(0), nullptr);
             // The patch is shared by all cases and only the target is renewed, so the lamp keeps
             // this label for the cases that follow.
             t.m_lamp->SetLabel("Later", true);
             target.Refresh();
             EXPECT_EQ(target.GetItemFixture(0), t.m_lamp);
             EXPECT_EQ(target.GetList(), std::vector<CFixtureSub*>{t.m_lamp});
             target.Release(t.m_lamp);
             EXPECT_EQ(target.GetItemFixture(0), nullptr);
         },
         [](ActionTarget&) { return std::vector<std::string>{"Later"}; },
         {}},
        {"mode 1 empties the links and mode 0 leaves them empty",
         [](ActionTarget& t, CActionTarget& target) {
             target.Add(t.Cell(0));
             // Leaving the links mode drops the links for good. Three calls give two ncAll, as
             // setting the same mode again is no change, and ncModified comes just once.
             target.SetMode(atmSelection);
             target.SetMode(atmSelection);
             target.SetMode(atmLinks);
         },
         [](ActionTarget&) { return std::vector<std::string>{}; },
         {ncAll, ncModified, ncAll}},
        {"a toggle adds and removes by label, equal links going together",
         [](ActionTarget& t, CActionTarget& target) {
             // Cell 0 is added and taken out again, which leaves cell 2 for the first Clear. The
             // second Clear finds nothing to remove and sends nothing.
             target.Toggle(t.Cell(0));
             target.Add(t.Cell(2));
             target.Toggle(t.Cell(0));
             target.Clear();
             target.Clear();
         },
         [](ActionTarget&) { return std::vector<std::string>{}; },
         {ncAll, ncModified}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        m_target = std::make_unique<CActionTarget>(&Fixtures(), &Selection());
        // Replacing the old target destroys it, and a target sends ncRelease when it goes; the
        // codes are cleared afterwards so that this one does not count for the case.
        m_seen.codes.clear();
        m_target->Attach(&m_seen);
        c.run(*this, *m_target);
        EXPECT_EQ(Labels(), c.labels(*this));
        EXPECT_EQ(m_seen.codes, c.codes);
        m_target->Detach(&m_seen);
    }
    // Past the end: an unbound link without a label.
    EXPECT_EQ(m_target->GetItem(5).GetHandle(), nullptr);
    EXPECT_EQ(m_target->GetItem(5).GetLabel(), "");
    EXPECT_EQ(m_target->GetItemFixture(5), nullptr);
}

TEST_F(ActionTarget, EachModeListsItsSubFixtures) {
    m_target->Add(Cell(2));
    // No fixture has this label, so the link stays unbound and GetList leaves it out; the others
    // keep the order in which they were added.
    m_target->Add(std::string("nobody"));
    m_target->Add(m_lamp);
    EXPECT_EQ(m_target->GetList(), (std::vector<CFixtureSub*>{Cell(2), m_lamp}));
    const CActionTarget copy(*m_target);
    EXPECT_TRUE(copy == *m_target);

    m_target->SetMode(atmSelection);
    EXPECT_EQ(m_target->GetList(), std::vector<CFixtureSub*>{Cell(1)});
    m_target->SetMode(atmUnselected);
    // This mode looks at whole fixtures: the bar is listed although its cell 1 is selected,
    // because the bar itself is not. Once the lamp is selected, it drops out.
    EXPECT_EQ(m_target->GetList(), (std::vector<CFixtureSub*>{m_layer, m_lamp, m_bar}));
    Selection().Add(m_lamp);
    EXPECT_EQ(m_target->GetList(), (std::vector<CFixtureSub*>{m_layer, m_bar}));
    m_target->SetMode(atmPatchAndSubs);
    // Whole fixtures come first, then the bar's cells; the selection plays no part.
    EXPECT_EQ(m_target->GetList(), (std::vector<CFixtureSub*>{m_layer, m_lamp, m_bar, Cell(0), Cell(1), Cell(2)}));
    EXPECT_FALSE(copy == *m_target);
    // 4 is none of the modes used above, and the list is empty rather than falling back to another
    // mode.
    m_target->SetMode(static_cast<TActionTargetMode>(4));
    EXPECT_TRUE(m_target->GetList().empty());

    // A target made without a patch or a selection must give an empty list in the modes that would
    // read them.
    const CActionTarget alone;
    for (TActionTargetMode mode : {atmSelection, atmUnselected, atmPatchAndSubs}) {
        CActionTarget empty(alone);
        empty.SetMode(mode);
        EXPECT_TRUE(empty.GetList().empty()) << mode;
    }
}

// A link and a target tell their observers that they go.
TEST_F(ActionTarget, DestructionReleasesTheObservers) {
    m_target->Add(Cell(0));
    CCodes link;
    {
        CActionTargetLink held(Cell(0));
        held.Attach(&link);
        held.SetLabel("Other");
        // The same label again is no change, so a single ncAll is expected. Detaching before the
        // link goes keeps its release out of the codes.
        held.SetLabel("Other");
        held.Detach(&link);
    }
    EXPECT_EQ(link.codes, std::vector<unsigned>{ncAll});
    m_seen.codes.clear();
    m_target.reset();
    EXPECT_EQ(m_seen.codes, std::vector<unsigned>{ncRelease});
}

// An action's target is told of the patch through the engine's action
// manager: it binds when the patch changes and lets go of a fixture that
// goes; a copy of the action takes it, and saving clears its mark.
TEST_F(ActionTarget, AnActionsTargetFollowsThePatchAndItsCopies) {
    CActionlist* list = m_engine->GetActionManager()->Add(asUdp, -1, true);
    CAction* action = list->Add();
    CActionTarget target = action->GetTarget();
    target.Add(m_lamp->GetLabel());
    // The target is marked and the action unmarked, so the mark found on the action afterwards
    // comes from SetTarget. Setting it does not bind the label either.
    target.SetModified(true);
    action->SetModified(false);
    action->SetTarget(target);
    EXPECT_TRUE(action->GetModified());
    EXPECT_EQ(action->GetTarget().GetItemFixture(0), nullptr);

    // Plays the notice of a changed patch list, on which the action manager has the targets look
    // up their labels; here the lamp is found.
    m_engine->OnNotifyFixtureManager(ncList);
    EXPECT_EQ(action->GetTarget().GetItemFixture(0), m_lamp);
    CAction* copy = list->Add();
    *copy = *action;
    EXPECT_EQ(copy->GetTarget(), action->GetTarget());
    EXPECT_EQ(copy->GetTarget().GetItemFixture(0), m_lamp);
    // Clearing the action's mark has to reach down to its target, which was copied along with the
    // action.
    copy->SetModified(false);
    EXPECT_FALSE(copy->GetModified());
    EXPECT_FALSE(copy->GetTarget().GetModified());

    // The label is copied first, since the lamp must not be used after Remove. Both actions then
    // lose the pointer but keep the label.
    const std::string label = m_lamp->GetLabel();
    Fixtures().Remove(m_lamp);
    m_lamp = nullptr;
    for (const CAction* each : {action, copy}) {
        EXPECT_EQ(each->GetTarget().GetItemFixture(0), nullptr);
        EXPECT_EQ(each->GetTarget().GetItem(0).GetLabel(), label);
    }
}

} // namespace action_target_test
