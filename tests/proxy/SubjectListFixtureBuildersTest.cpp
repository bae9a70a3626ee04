// The subject-list builders over the patch mirrors and the fixture
// selection: fixtures of the complete list, fixtures with their cells,
// cells alone, the selected fixtures and cells, and the programmer changes
// of the selection. The library holds "Acme" "Bar" with the modes "Quad"
// (four cells) and "Single" (one), filled by hand as the patch mirror tests
// do.

#include "proxy/SubjectListBuilders.h"
#include "proxy/fixture/PrxFixture.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/personality/PrxPersWheelTestSupport.h"
#include "proxy/programmer/PrxProgrammer.h"
#include "proxy/programmer/PrxProgrammerChange.h"
#include "proxy/programmer/PrxProgrammerStream.h"

#include <set>

namespace subject_list_fixture_builders_test {

using namespace prx_pers_wheel_kit;

class SubjectListFixtureBuilders : public PrxPersTree {
protected:
    void SetUp() override {
        PrxPersTree::SetUp();
        CPrxPersManager* library = m_root->GetPersonalityManager();
        library->Receive(It(R::PersManufacturer, C::GetLabel, {0}, CArg("Acme")));
        library->Receive(It(R::PersManufacturer, C::GetUser, {0}, CArg(true)));
        m_model->Receive(It(R::PersModel, C::GetLabel, {0, 0}, CArg("Bar")));
        CCmdMacro requests;
        m_model->SetCountMode(2, requests);
        m_model->GetItemMode(0)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 0}, CArg("Quad")));
        m_model->GetItemMode(0)->SetCountSub(4, requests);
        m_model->GetItemMode(1)->Receive(It(R::PersMode, C::GetLabel, {0, 0, 1}, CArg("Single")));
        m_model->GetItemMode(1)->SetCountSub(1, requests);
        m_manager = m_root->GetFixtureManager();
        // One matrix-layer entry, then "A" (four cells) and "B" (one).
        m_manager->Receive(It(R::FixtureManager, C::GetCount, {}, CArg(3u), CArg(1u)));
        m_a = Patch(1, "A", "\"Acme\" \"Bar\" \"Quad\" \"-1\"");
        m_b = Patch(2, "B", "\"Acme\" \"Bar\" \"Single\" \"-1\"");
        // The engine's selection: cell 2 of A, then B, then A itself.
        m_selection = m_root->GetSelectionFixture();
        const std::vector<std::string> labels = {"A - [03]", "B", "A"};
        m_selection->Receive(It(R::SelectionFixture, C::GetCount, {-1}, CArg(3u)));
        for (size_t i = 0; i < labels.size(); ++i) {
            m_selection->Receive(It(R::SelectionFixtureItem, C::GetLabel, {static_cast<int>(i)}, CArg(labels[i])));
        }
        m_engine.TakeMacros();
    }

    CPrxFixture* Patch(int index, const std::string& label, const char* personality) {
        m_manager->Receive(It(R::Fixture, C::GetLabel, {index}, CArg(label)));
        m_manager->Receive(It(R::Fixture, C::ccGetPersonality, {index}, CArg(personality), CArg(true)));
        m_engine.TakeMacros();
        return m_manager->GetItem(static_cast<unsigned>(index), true);
    }

    template <class T> static std::set<const CSubject*> Listed(const CSubjectList<T>& list) {
        return std::set<const CSubject*>(list.GetSubjects().begin(), list.GetSubjects().end());
    }
    template <class T> static std::set<const CSubject*> Set(std::initializer_list<T*> items) {
        return std::set<const CSubject*>(items.begin(), items.end());
    }

    CPrxFixtureManager* m_manager = nullptr;
    CPrxFixture* m_a = nullptr;
    CPrxFixture* m_b = nullptr;
    CPrxSelectionFixture* m_selection = nullptr;
};

TEST_F(SubjectListFixtureBuilders, FixturesCellsAndTheSelection) {
    ASSERT_NE(m_a, nullptr);
    ASSERT_EQ(m_a->GetCount(), 4u);
    ASSERT_EQ(m_selection->GetList(), (std::vector<CPrxFixtureSub*>{m_a->GetItem(2), m_b, m_a}));
    CPrxFixture* layer = m_manager->GetItem(0, true);
    CRecordingObserver screen;

    CSubjectList<CPrxFixture> fixtures;
    SubjectListBuildFixture(&screen, &fixtures, m_manager);
    EXPECT_EQ(Listed(fixtures), Set<CPrxFixture>({layer, m_a, m_b}));

    // Fixtures each followed by their cells; at a limit of 3 the layer, A
    // and A's first cell win.
    CSubjectList<CPrxFixtureSub> all;
    SubjectListBuildFixtureAll(&screen, &all, m_manager);
    std::set<const CSubject*> expected = {layer, m_a, m_b};
    for (unsigned i = 0; i < 4; ++i) {
        expected.insert(m_a->GetItem(i));
    }
    for (unsigned i = 0; i < m_b->GetCount(); ++i) {
        expected.insert(m_b->GetItem(i));
    }
    EXPECT_EQ(Listed(all), expected);
    CSubjectList<CPrxFixtureSub> first(3);
    SubjectListBuildFixtureAll(&screen, &first, m_manager);
    EXPECT_EQ(Listed(first), Set<CPrxFixtureSub>({layer, m_a, m_a->GetItem(0)}));

    CSubjectList<CPrxFixtureSub> cells(2);
    SubjectListBuildFixtureSub(&screen, &cells, m_manager);
    EXPECT_EQ(Listed(cells), Set<CPrxFixtureSub>({m_a->GetItem(0), m_a->GetItem(1)}));

    CSubjectList<CPrxFixtureSub> selected(2);
    SubjectListBuildFixtureAll(&screen, &selected, m_selection);
    EXPECT_EQ(Listed(selected), Set<CPrxFixtureSub>({m_a->GetItem(2), m_b}));

    // Null containers leave each list as it was; a null observer empties.
    SubjectListBuildFixture(&screen, &fixtures, static_cast<CPrxFixtureManager*>(nullptr));
    SubjectListBuildFixtureAll(&screen, &selected, static_cast<CPrxSelectionFixture*>(nullptr));
    EXPECT_EQ(fixtures.GetCount(), 3u);
    EXPECT_EQ(selected.GetCount(), 2u);
    SubjectListBuildFixtureSub(nullptr, &cells, m_manager);
    EXPECT_EQ(cells.GetCount(), 0u);

    // Rebuilt, a screen of its own hears each listed mirror once.
    CRecordingObserver alone;
    CSubjectList<CPrxFixtureSub> again;
    SubjectListBuildFixtureAll(&alone, &again, m_manager);
    SubjectListBuildFixtureAll(&alone, &again, m_manager);
    m_a->Notify(ncModified);
    m_a->GetItem(0)->Notify(ncModified);
    EXPECT_EQ(alone.TakeCodes(), (std::vector<unsigned>{ncModified, ncModified}));
    again.Restart(&alone);
    for (auto* list : {&all, &first, &selected}) {
        list->Restart(&screen);
    }
    fixtures.Restart(&screen);
}

// Streams that name no fixture contribute nothing; null arguments leave
// the list as it was.
TEST_F(SubjectListFixtureBuilders, ProgrammerChangesOfTheSelection) {
    CPrxProgrammer* programmer = m_root->GetProgrammer();
    programmer->Receive(It(R::Programmer, C::GetCount, {}, CArg(1u)));
    programmer->Receive(It(R::ProgrammerStream, C::GetCount, {0}, CArg(2u)));
    m_engine.TakeMacros();
    CRecordingObserver screen;
    CSubjectList<CPrxProgrammerChange> changes;
    SubjectListBuildProgrammerChange(&screen, &changes, programmer);
    EXPECT_EQ(changes.GetCount(), 2u);
    SubjectListBuildProgrammerChange(&screen, &changes, programmer, static_cast<CPrxSelectionFixture*>(nullptr));
    SubjectListBuildProgrammerChange(&screen, &changes, nullptr, m_selection);
    EXPECT_EQ(changes.GetCount(), 2u);
    ASSERT_EQ(programmer->GetItem(0u)->GetFixtureSub(), nullptr);
    SubjectListBuildProgrammerChange(&screen, &changes, programmer, m_selection);
    EXPECT_EQ(changes.GetCount(), 0u);
}

} // namespace subject_list_fixture_builders_test
