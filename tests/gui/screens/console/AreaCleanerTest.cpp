// The selection cleaner over the real root proxy: what each notification of
// the reaction table does to the selections the root hands out, and which
// items reach the engine's queue. The personality library is fed to its
// mirror as the engine would report it; the action shells are built by the
// tests themselves, since their managers list nothing yet.

#include "gui/screens/common/RenameTestSupport.h"

#include "gui/screens/console/AreaCleanerLantaraPro.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/action/PrxActionTask.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/action/PrxSelectionAction.h"
#include "proxy/action/PrxSelectionActionTask.h"
#include "proxy/action/PrxSelectionActionlist.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/matrix/PrxMatrix.h"
#include "proxy/matrix/PrxPattern.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/matrix/PrxSelectionPattern.h"
#include "proxy/matrix/PrxSelectionPatternPage.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"
#include "proxy/programmer/PrxGroup.h"
#include "proxy/programmer/PrxGroupManager.h"
#include "proxy/programmer/PrxGroupMember.h"
#include "proxy/programmer/PrxSelectionGroup.h"
#include "proxy/programmer/PrxSelectionGroupMember.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace area_cleaner_test {

using C = TCmdCommand;
using R = TCmdRecepient;

class AreaCleaner : public CRenameShowTest {
protected:
    void SetUp() override {
        CRenameShowTest::SetUp();
        MakeShow();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        // Two manufacturers of two models each; every model has two modes.
        Library()->Receive(KitItem(R::PersManager, C::GetCount, {}, CArg(2u)));
        for (int m = 0; m < 2; ++m) {
            Library()->Receive(KitItem(R::PersManufacturer, C::GetLabel, {m}, CArg("Maker " + std::to_string(m))));
            Library()->Receive(KitItem(R::PersManufacturer, C::GetState, {m}, CArg(1u)));
            Library()->Receive(KitItem(R::PersManufacturer, C::GetCount, {m}, CArg(2u)));
            for (unsigned i = 0; i < 2; ++i) {
                CCmdMacro requests;
                Maker(m)->GetItem(i)->SetCountMode(2, requests);
            }
        }
        // Maker 0 is the user manufacturer "Acme" whose model "Bar" has the
        // four-cell mode "Quad".
        Library()->Receive(KitItem(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        Library()->Receive(KitItem(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        CPrxPersModel* bar = Maker(0)->GetItem(0u);
        bar->Receive(KitItem(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        bar->GetItemMode(0)->Receive(KitItem(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Quad")));
        CCmdMacro requests;
        bar->GetItemMode(0)->SetCountSub(4, requests);
        // "Grid" has 25 cells, for the large patch.
        bar->GetItemMode(1)->Receive(KitItem(R::PersMode, C::GetLabel, {0, 0, 1}, CArg("Grid")));
        bar->GetItemMode(1)->SetCountSub(25, requests);
        m_engine->TakeMacros();
        for (CSubject* subject : std::initializer_list<CSubject*>{
                 SelManufacturer(), SelModel(), SelMode(), SelPage(), SelPattern(), m_proxy->GetSelectionActionlist(),
                 m_proxy->GetSelectionAction(), m_proxy->GetSelectionActionTask()}) {
            m_screen.AddSubject(subject);
        }
    }
    void TearDown() override {
        m_cleaner.reset();
        m_screen.RemoveAllSubjects();
        CRenameShowTest::TearDown();
    }

    CPrxPersManager* Library() const { return m_proxy->GetPersonalityManager(); }
    CPrxPersManufacturer* Maker(int i) const { return Library()->GetItem(static_cast<unsigned>(i)); }
    CPrxSelectionPersManufacturer* SelManufacturer() const { return m_proxy->GetSelectionManufacturer(); }
    CPrxSelectionPersModel* SelModel() const { return m_proxy->GetSelectionModel(); }
    CPrxSelectionPersMode* SelMode() const { return m_proxy->GetSelectionMode(); }
    CPrxSelectionPatternPage* SelPage() const { return m_proxy->GetSelectionPatternPage(); }
    CPrxSelectionPattern* SelPattern() const { return m_proxy->GetSelectionPattern(); }

    // The cleaner; what its construction sent is taken from the queue.
    void MakeCleaner() {
        m_cleaner = std::make_unique<CAreaCleanerLantaraPro>(m_root.get(), m_proxy.get());
        m_engine->TakeMacros();
    }

    // The patch as the engine would report it: `labels.size()` entries,
    // each of them "Acme Bar Quad" (four cells) or, with `unresolved`,
    // naming a manufacturer the library does not hold. Requests dropped.
    void Patch(const std::vector<std::string>& labels, const std::string& unresolved = "",
               const std::string& mode = "Quad") {
        CPrxFixtureManager* manager = m_proxy->GetFixtureManager();
        manager->Receive(KitItem(R::FixtureManager, C::GetCount, {}, CArg(static_cast<unsigned>(labels.size()))));
        for (unsigned i = 0; i < labels.size(); ++i) {
            const int at = static_cast<int>(i);
            const std::string maker = unresolved.empty() ? "Acme" : unresolved;
            manager->Receive(KitItem(R::Fixture, C::GetLabel, {at}, CArg(labels[i])));
            CCmdItem personality = KitItem(R::Fixture, C::ccGetPersonality, {at},
                                           CArg("\"" + maker + "\" \"Bar\" \"" + mode + "\" \"-1\""));
            personality.SetArgument2(CArg(true));
            manager->Receive(personality);
        }
        m_engine->TakeMacros();
    }
    CPrxFixture* Fixture(unsigned i) const { return m_proxy->GetFixtureManager()->GetItem(i, true); }
    // Matrix members of those labels, as the engine reports them; requests
    // dropped.
    void Members(const std::vector<std::string>& labels) {
        CPrxMatrix* matrix = m_proxy->GetMatrix();
        matrix->Receive(KitItem(R::Matrix, C::ccGetCountMember, {}, CArg(static_cast<unsigned>(labels.size()))));
        for (unsigned i = 0; i < labels.size(); ++i) {
            matrix->Receive(KitItem(R::MatrixMember, C::GetLabel, {static_cast<int>(i)}, CArg(labels[i])));
        }
        m_engine->TakeMacros();
    }
    CPrxFixtureSub* Link(unsigned member) const { return m_proxy->GetMatrix()->GetItemMember(member)->GetFixtureSub(); }

    // Selects a manufacturer, its first model and that model's first mode.
    void SelectChain(int maker) {
        SelManufacturer()->Set(Maker(maker), false);
        SelModel()->Set(Maker(maker)->GetItem(0), false);
        SelMode()->Set(Maker(maker)->GetItem(0)->GetItemMode(0), false);
    }
    std::vector<unsigned> Counts() const {
        return {SelManufacturer()->GetCount(), SelModel()->GetCount(), SelMode()->GetCount()};
    }

    // The items queued for the engine since the last take, as texts.
    std::vector<std::string> Sent() { return ItemTexts(m_engine->TakeItems()); }
    static std::string Item(R recipient, C command, int index = -1) {
        CCmdItem item(recipient, command);
        if (index != -1) {
            item.SetIndex(index);
        }
        return ItemText(item);
    }

    CRecordingObserver m_screen;
    std::unique_ptr<CAreaCleanerLantaraPro> m_cleaner;
};

TEST_F(AreaCleaner, ConstructionAttachesThenEmptiesThePersonalitySelectionsAndFillsTheLists) {
    SelectChain(0);
    SelPage()->Set(m_proxy->GetPatternManager()->GetItem(0), false);
    // A member named before its fixture was patched is linked by the start.
    Members({"A"});
    Patch({"A"});
    ASSERT_EQ(Link(0), nullptr);
    m_screen.notices.clear();
    m_cleaner = std::make_unique<CAreaCleanerLantaraPro>(m_root.get(), m_proxy.get());
    // Both engine-backed selections are cleared in the engine, empty or not.
    EXPECT_EQ(Sent(),
              (std::vector<std::string>{Item(R::SelectionFixture, C::Clear), Item(R::SelectionGroup, C::Clear)}));
    EXPECT_EQ(Link(0), Fixture(0));
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0, 0, 0}));
    // Each selection was told once: the cascade found the children empty.
    EXPECT_EQ(m_screen.Codes(), (std::vector<unsigned>{ncAll, ncAll, ncAll}));
    EXPECT_EQ(m_cleaner->GetListManufacturer().GetCount(), 2u);
    EXPECT_EQ(m_cleaner->GetListModel().GetCount(), 4u);
    EXPECT_EQ(m_cleaner->GetListMode().GetCount(), 8u);
    EXPECT_EQ(m_cleaner->GetListPatternPage().GetCount(), 2u);
    EXPECT_EQ(m_cleaner->GetListPattern().GetCount(), 3u);
    // Pattern selections are left as they were; the action lists are empty.
    EXPECT_EQ(SelPage()->GetCount(), 1u);
    EXPECT_EQ(m_cleaner->GetListActionlist().GetCount(), 0u);
    EXPECT_FALSE(m_cleaner->GetVisible());
}

TEST_F(AreaCleaner, ManufacturerModelAndModeClearsCascade) {
    MakeCleaner();
    SelectChain(1);
    m_screen.notices.clear();
    SelManufacturer()->Clear(false);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0, 0, 0}));
    EXPECT_EQ(m_screen.Codes(), (std::vector<unsigned>{ncAll, ncAll, ncAll}));

    // A model change clears the mode only; an empty clear tells nobody.
    SelectChain(1);
    m_screen.notices.clear();
    SelModel()->Clear(false);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{1, 0, 0}));
    m_screen.notices.clear();
    SelModel()->Clear(false);
    SelMode()->Clear(false);
    EXPECT_TRUE(m_screen.notices.empty());
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AreaCleaner, ReleasedLibraryObjectsLeaveTheirSelectionsAtOnce) {
    MakeCleaner();
    // A mode, then a model, then a manufacturer go while selected.
    SelectChain(1);
    CCmdMacro requests;
    Maker(1)->GetItem(0)->SetCountMode(0, requests);
    EXPECT_EQ(SelMode()->GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListMode().GetCount(), 6u);

    SelectChain(0);
    Library()->Receive(KitItem(R::PersManufacturer, C::GetCount, {0}, CArg(1u)));
    EXPECT_EQ(SelModel()->GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListModel().GetCount(), 3u);

    SelManufacturer()->Set(Maker(1), false);
    Library()->Receive(KitItem(R::PersManager, C::GetCount, {}, CArg(1u)));
    EXPECT_EQ(SelManufacturer()->GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListManufacturer().GetCount(), 1u);
    EXPECT_EQ(m_cleaner->GetListModel().GetCount(), 1u);
    EXPECT_EQ(m_cleaner->GetListMode().GetCount(), 2u);
}

TEST_F(AreaCleaner, ListChangesClearTheChildSelectionsAndObserveNewObjects) {
    MakeCleaner();
    // A manufacturer's list change: model and mode cleared, models rebuilt.
    SelectChain(0);
    Library()->Receive(KitItem(R::PersManufacturer, C::GetCount, {0}, CArg(3u)));
    EXPECT_EQ(Counts(), (std::vector<unsigned>{1, 0, 0}));
    EXPECT_EQ(m_cleaner->GetListModel().GetCount(), 5u);

    // A model's mode list (33): the mode selection cleared, modes rebuilt.
    SelModel()->Set(Maker(0)->GetItem(2), false);
    SelMode()->Set(Maker(0)->GetItem(0)->GetItemMode(0), false);
    CCmdMacro requests;
    Maker(0)->GetItem(2)->SetCountMode(3, requests);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{1, 1, 0}));
    EXPECT_EQ(m_cleaner->GetListMode().GetCount(), 11u);

    // The library's list: all three selections empty.
    SelectChain(1);
    Library()->Receive(KitItem(R::PersManager, C::GetCount, {}, CArg(3u)));
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0, 0, 0}));
    EXPECT_EQ(m_cleaner->GetListManufacturer().GetCount(), 3u);
}

TEST_F(AreaCleaner, ActionSelectionsAreClearedAndRemovedInTheEngine) {
    MakeCleaner();
    auto actionlist = std::make_unique<CPrxActionlist>(m_proxy->GetActionManager());
    auto action = std::make_unique<CPrxAction>(nullptr);
    auto task = std::make_unique<CPrxActionTask>(action.get());
    m_cleaner->Observe(actionlist.get());
    m_cleaner->Observe(action.get());
    m_cleaner->Observe(task.get());
    Sent();

    struct SRow {
        const char* what;
        std::function<void()> cause;
        std::vector<std::string> sent;
    };
    const std::vector<SRow> rows = {
        {"actionlist selection changed",
         [this] { m_proxy->GetSelectionActionlist()->Notify(ncList); },
         {Item(R::SelectionAction, C::Clear)}},
        {"action selection changed",
         [this] { m_proxy->GetSelectionAction()->Notify(ncAll); },
         {Item(R::SelectionActionTask, C::Clear)}},
        {"task selection changed", [this] { m_proxy->GetSelectionActionTask()->Notify(ncList); }, {}},
        // A released mirror is outside every list, so its Remove names
        // nothing the engine knows and sends nothing: the engine lets go of
        // its own objects, and the selection mirrors null their entries.
        {"task released", [&task] { task.reset(); }, {}},
        {"action released", [&action] { action.reset(); }, {}},
        {"actionlist released", [&actionlist] { actionlist.reset(); }, {}},
    };
    for (const SRow& row : rows) {
        row.cause();
        EXPECT_EQ(Sent(), row.sent) << row.what;
    }
    EXPECT_EQ(m_cleaner->GetListActionlist().GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListAction().GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListActionTask().GetCount(), 0u);

    // A change of the manager or of an actionlist only rebuilds: the shells'
    // manager lists nothing, so the lists empty and nothing is sent.
    CPrxActionlist kept(m_proxy->GetActionManager());
    CPrxAction kept_action(nullptr);
    m_cleaner->Observe(&kept);
    m_cleaner->Observe(&kept_action);
    kept.Notify(ncList);
    EXPECT_EQ(m_cleaner->GetListAction().GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListActionlist().GetCount(), 1u);
    m_proxy->GetActionManager()->Notify(ncAll);
    EXPECT_EQ(m_cleaner->GetListActionlist().GetCount(), 0u);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AreaCleaner, PatternPagesAndPatternsFollowTheirSelectionsAndReleases) {
    MakeCleaner();
    CPrxPatternManager* patterns = m_proxy->GetPatternManager();
    SelPage()->Set(patterns->GetItem(1), false);
    SelPattern()->Set(patterns->GetItem(0)->GetItem(0u), false);
    // The page selection changed: the pattern selection empties.
    SelPage()->Set(patterns->GetItem(0), false);
    EXPECT_EQ(SelPattern()->GetCount(), 0u);

    // The manager's list changes: lists rebuilt, no selection cleared.
    SelPattern()->Set(patterns->GetItem(0)->GetItem(1u), false);
    m_engine->GetPatternManager()->Add(-1, false, false)->SetLabel("Snow");
    Settle();
    EXPECT_EQ(m_cleaner->GetListPatternPage().GetCount(), 3u);
    EXPECT_EQ(SelPage()->GetCount(), 1u);
    EXPECT_EQ(SelPattern()->GetCount(), 1u);

    // A page that gains a pattern has it observed; a released pattern and
    // page leave their selections.
    m_engine->GetPatternManager()->GetItem(2)->Add(patFire, false);
    Settle();
    EXPECT_EQ(m_cleaner->GetListPattern().GetCount(), 4u);
    // Both patterns of the first page selected; one goes.
    SelPattern()->Set(std::vector<CPrxPattern*>{patterns->GetItem(0)->GetItem(0u), patterns->GetItem(0)->GetItem(1u)});
    CPatternPage* first = m_engine->GetPatternManager()->GetItem(0);
    first->Remove(first->GetItem(1));
    Settle();
    ASSERT_EQ(patterns->GetItem(0)->GetCount(), 1u);
    EXPECT_EQ(SelPattern()->GetList(), std::vector<CPrxPattern*>{patterns->GetItem(0)->GetItem(0u)});
    EXPECT_EQ(m_cleaner->GetListPattern().GetCount(), 3u);
    m_engine->GetPatternManager()->Remove(m_engine->GetPatternManager()->GetItem(0));
    Settle();
    EXPECT_EQ(SelPage()->GetCount(), 0u);
    EXPECT_EQ(m_cleaner->GetListPatternPage().GetCount(), 2u);
    EXPECT_EQ(m_cleaner->GetListPattern().GetCount(), 2u);
}

TEST_F(AreaCleaner, ASecondCleanerSynchronisesAgainAndADestroyedOneDetaches) {
    MakeCleaner();
    auto second = std::make_unique<CAreaCleanerLantaraPro>(m_root.get(), m_proxy.get());
    SelectChain(0);
    m_cleaner.reset();
    // The remaining cleaner still cascades.
    SelManufacturer()->Clear(false);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0, 0, 0}));
    SelectChain(0);
    second.reset();
    SelManufacturer()->Clear(false);
    EXPECT_EQ(Counts(), (std::vector<unsigned>{0, 1, 1}));
    SelModel()->Clear(false);
    SelMode()->Clear(false);
    // Releases after both are gone reach no freed cleaner.
    Library()->Receive(KitItem(R::PersManager, C::GetCount, {}, CArg(0u)));
    MakeCleaner();
    EXPECT_EQ(m_cleaner->GetListManufacturer().GetCount(), 0u);
}

} // namespace area_cleaner_test

namespace area_cleaner_test {

TEST_F(AreaCleaner, FixturesAndCellsLeaveTheSelectionProgrammerAndMatrixWhenReleased) {
    MakeCleaner();
    Members({"B", "A - [02]", "B - [03]", "Rear"});
    Patch({"A", "B"});
    // Any change of the fixture list clears the engine's fixture selection.
    EXPECT_EQ(m_cleaner->GetListFixture().GetCount(), 2u);
    EXPECT_EQ(m_cleaner->GetListFixtureSub().GetCount(), 8u);
    // The patch links the members that name a fixture or a cell.
    EXPECT_EQ(Link(0), Fixture(1));
    EXPECT_EQ(Link(1), Fixture(0)->GetItem(1));
    EXPECT_EQ(Link(2), Fixture(1)->GetItem(2));
    EXPECT_EQ(Link(3), nullptr);
    CPrxSelectionFixture* selection = m_proxy->GetSelectionFixture();
    const auto select = [selection, this](const std::vector<std::string>& labels) {
        selection->Receive(KitItem(R::SelectionFixture, C::GetCount, {}, CArg(static_cast<unsigned>(labels.size()))));
        for (unsigned i = 0; i < labels.size(); ++i) {
            selection->Receive(KitItem(R::SelectionFixtureItem, C::GetLabel, {static_cast<int>(i)}, CArg(labels[i])));
        }
        m_engine->TakeMacros();
    };
    select({"B", "A - [02]", "B - [03]"});
    ASSERT_EQ(selection->GetCount(), 3u);
    ASSERT_NE(selection->GetItem(0), nullptr);

    // B goes: it and its cells leave the selection at once, without a
    // message to the engine for them; the list change sends "Clear".
    m_proxy->GetFixtureManager()->Receive(KitItem(R::FixtureManager, C::GetCount, {}, CArg(1u)));
    EXPECT_EQ(selection->GetList(), std::vector<CPrxFixtureSub*>{Fixture(0)->GetItem(1)});
    // The members of B and of its cell are unlinked; A's cell stays.
    EXPECT_EQ(Link(0), nullptr);
    EXPECT_EQ(Link(1), Fixture(0)->GetItem(1));
    EXPECT_EQ(Link(2), nullptr);
    EXPECT_EQ(m_cleaner->GetListFixture().GetCount(), 1u);
    EXPECT_EQ(m_cleaner->GetListFixtureSub().GetCount(), 4u);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), Item(R::SelectionFixture, C::Clear)), 1);

    // A label change refreshes the selection's entries and links the
    // member of the new label; the member of the renamed cell looks its old
    // label up until the engine reports the new one.
    m_proxy->GetFixtureManager()->Receive(KitItem(R::Fixture, C::GetLabel, {0}, CArg("Rear")));
    EXPECT_EQ(Link(3), Fixture(0));
    EXPECT_EQ(Link(1), nullptr);
    m_proxy->GetMatrix()->Receive(KitItem(R::MatrixMember, C::GetLabel, {1}, CArg("Rear - [02]")));
    EXPECT_EQ(Link(1), Fixture(0)->GetItem(1));
}

// The console starts before the engine has reported its patch: the patch
// mirror's first report is the mirror learning the list, and the fixture
// selection the show's start left in the engine must stay. Later changes of
// the list, and a console rebuilt over a known patch, still clear it.
TEST_F(AreaCleaner, TheConsolesStartLeavesTheEnginesFixtureSelectionAlone) {
    const std::string clear = Item(R::SelectionFixture, C::Clear);
    const auto clears = [this, &clear] {
        const std::vector<std::string> sent = Sent();
        return std::count(sent.begin(), sent.end(), clear);
    };
    // Fixtures, no matrix layers before them.
    const auto patch = [](unsigned count) {
        CCmdItem item = KitItem(R::FixtureManager, C::GetCount, {}, CArg(count));
        item.SetArgument2(CArg(0u));
        return item;
    };
    CPrxFixtureManager* manager = m_proxy->GetFixtureManager();
    manager->Receive(patch(0));
    m_engine->TakeMacros();
    ASSERT_EQ(manager->GetCount(true), 0u);
    m_cleaner = std::make_unique<CAreaCleanerLantaraPro>(m_root.get(), m_proxy.get());
    EXPECT_EQ(clears(), 0);

    manager->Receive(patch(2));
    EXPECT_EQ(clears(), 0);
    EXPECT_EQ(m_cleaner->GetListFixture().GetCount(), 2u);
    manager->Receive(patch(3));
    EXPECT_EQ(clears(), 1);

    auto rebuilt = std::make_unique<CAreaCleanerLantaraPro>(m_root.get(), m_proxy.get());
    EXPECT_EQ(clears(), 1);
}

TEST_F(AreaCleaner, ARelabelledManufacturerReResolvesExactlyTheFixturesNamingIt) {
    MakeCleaner();
    Patch({"Lost", "Found"}, "Nobody");
    CCmdItem found = KitItem(R::Fixture, C::ccGetPersonality, {1}, CArg("\"Acme\" \"Bar\" \"Quad\" \"-1\""));
    found.SetArgument2(CArg(true));
    m_proxy->GetFixtureManager()->Receive(found);
    m_engine->TakeMacros();
    EXPECT_EQ(Fixture(0)->GetCount(), 0u);
    EXPECT_EQ(Fixture(1)->GetCount(), 4u);

    Library()->Receive(KitItem(R::PersManufacturer, C::GetLabel, {1}, CArg("Nobody")));
    const std::vector<CCmdItem> asked = m_engine->TakeItems();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].GetRecepient(), R::Fixture);
    EXPECT_EQ(asked[0].GetCommand(), C::ccGetPersonality);
    EXPECT_EQ(asked[0].GetIndex(), 0);

    // The engine answers with the resolved reference: the fixture gains
    // cells after its code 3, and they are observed from then on.
    CCmdItem resolved = KitItem(R::Fixture, C::ccGetPersonality, {0}, CArg("\"Acme\" \"Bar\" \"Quad\" \"-1\""));
    resolved.SetArgument2(CArg(true));
    m_proxy->GetFixtureManager()->Receive(resolved);
    m_engine->TakeMacros();
    EXPECT_EQ(Fixture(0)->GetCount(), 4u);
    EXPECT_EQ(m_cleaner->GetListFixtureSub().GetCount(), 8u);
    EXPECT_TRUE(m_cleaner->GetListFixtureSub().IsListed(Fixture(0)->GetItem(3)));
}

TEST_F(AreaCleaner, ModelAndModeNotificationsRefreshTheFixtures) {
    MakeCleaner();
    Patch({"A", "B"});
    CPrxPersModel* bar = Maker(0)->GetItem(0u);
    // 69 and 1100 of a model, 1100 of a mode: no request is lost, and the
    // fixtures that name them stay in step.
    bar->Notify(ncModelComplete);
    bar->Notify(ncLabel);
    bar->GetItemMode(0)->Notify(ncLabel);
    EXPECT_EQ(Fixture(0)->GetCount(), 4u);
    EXPECT_EQ(m_cleaner->GetListFixtureSub().GetCount(), 8u);
}

TEST_F(AreaCleaner, GroupSelectionClearsCascadeToTheMemberSelection) {
    MakeCleaner();
    CPrxGroupManager* groups = m_proxy->GetGroupManager();
    CPrxGroup* front = groups->GetItem(5);
    front->Receive(KitItem(R::Group, C::GetLabel, {5}, CArg("Front")));
    front->Receive(KitItem(R::Group, C::GetCount, {5}, CArg(2u)));
    for (int i = 0; i < 2; ++i) {
        front->Receive(KitItem(R::GroupMember, C::GetLabel, {5, i}, CArg("Spot " + std::to_string(i))));
    }
    m_engine->TakeMacros();
    // The group gained members: they are observed.
    EXPECT_EQ(m_cleaner->GetListMember().GetCount(), 2u);
    m_proxy->GetSelectionMember()->Set(std::vector<CPrxGroupMember*>{front->GetItem(0), front->GetItem(1)});

    // A member's release leaves the member selection at once.
    front->Receive(KitItem(R::Group, C::GetCount, {5}, CArg(1u)));
    m_engine->TakeMacros();
    EXPECT_EQ(m_proxy->GetSelectionMember()->GetList(), std::vector<CPrxGroupMember*>{front->GetItem(0)});
    EXPECT_EQ(m_cleaner->GetListMember().GetCount(), 1u);

    // A group selection change clears the members locally; the group
    // manager's list change sends "Clear" for the groups.
    m_proxy->GetSelectionGroup()->Notify(ncList);
    EXPECT_EQ(m_proxy->GetSelectionMember()->GetCount(), 0u);
    m_proxy->GetSelectionMember()->Set(front->GetItem(0), false);
    groups->Notify(ncList);
    EXPECT_EQ(Sent(), std::vector<std::string>{Item(R::SelectionGroup, C::Clear)});
    EXPECT_EQ(m_proxy->GetSelectionMember()->GetCount(), 1u) << "an empty group selection tells nobody";
}

TEST_F(AreaCleaner, TheLastOfTenThousandCellsLeavesEverySelectionAndReachesTheMatrix) {
    MakeCleaner();
    std::vector<std::string> labels;
    for (unsigned i = 0; i < 400; ++i) {
        labels.push_back("F" + std::to_string(i));
    }
    Members({"F399", "F399 - [25]", "F398 - [25]"});
    Patch(labels, "", "Grid");
    ASSERT_EQ(m_cleaner->GetListFixtureSub().GetCount(), 10000u);
    CPrxSelectionFixture* selection = m_proxy->GetSelectionFixture();
    selection->Receive(KitItem(R::SelectionFixture, C::GetCount, {}, CArg(1u)));
    selection->Receive(KitItem(R::SelectionFixtureItem, C::GetLabel, {0}, CArg("F399 - [25]")));
    m_engine->TakeMacros();
    ASSERT_EQ(selection->GetItem(0), Fixture(399)->GetItem(24));
    ASSERT_EQ(Link(1), Fixture(399)->GetItem(24));
    m_proxy->GetFixtureManager()->Receive(KitItem(R::FixtureManager, C::GetCount, {}, CArg(399u)));
    m_engine->TakeMacros();
    EXPECT_EQ(selection->GetCount(), 0u);
    // The members of the fixture and of its last cell are unlinked.
    EXPECT_EQ(Link(0), nullptr);
    EXPECT_EQ(Link(1), nullptr);
    EXPECT_EQ(Link(2), Fixture(398)->GetItem(24));
    EXPECT_EQ(m_cleaner->GetListFixtureSub().GetCount(), 9975u);
}

} // namespace area_cleaner_test
