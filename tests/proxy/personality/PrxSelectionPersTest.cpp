// The personality selections stepping through the mirrored library: models
// and manufacturers wrap, the builder applications keep the manufacturers
// within their part, and modes take no mode as a step of their cycle.

#include "app/App.h"
#include "app/AppTestSupport.h"
#include "base/NotifyCode.h"
#include "proxy/MirrorPump.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/personality/PersPickerLibrary.h"
#include "proxy/personality/PrxPersManager.h"
#include "proxy/personality/PrxPersManufacturer.h"
#include "proxy/personality/PrxPersMode.h"
#include "proxy/personality/PrxPersModel.h"
#include "proxy/personality/PrxSelectionPersManufacturer.h"
#include "proxy/personality/PrxSelectionPersMode.h"
#include "proxy/personality/PrxSelectionPersModel.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace prx_selection_pers_test {

// Runs personality selections against a mirror of a small library written to disk, and checks
// where each step lands and which codes it tells. SetUp builds the engine, the mirror root and the
// pump between them, loads two manufacturers, and only then attaches the observer to the three
// selections. The first test walks a table of steps, putting the selection in a known state before
// each one, so rows don't depend on one another. The second covers steps that have nowhere to go.
// Shared statics are put back in TearDown.
class PrxSelectionPers : public CAppEnvironment {
protected:
    void SetUp() override {
        CAppEnvironment::SetUp();
        // The table test overwrites this static for each row, so the value found here is kept for
        // TearDown to restore.
        m_application = CApp::i_application;
        CPrxPersManufacturer::i_poll_time = 0.0f;
        m_engine = std::make_unique<CTestEngine>();
        // The library has to be on disk before StartUp, since the counts asserted below come from
        // these files.
        WritePersPickerLibrary(m_engine->GetPersonalityManager()->GetPath());
        m_root = std::make_unique<CProxyLantara>(m_engine.get());
        m_engine->SetProxy(m_root.get());
        m_pump = std::make_unique<CMirrorPump>(*m_engine, *m_root);
        m_engine->StartUp();
        m_pump->Run();
        ASSERT_EQ(Library()->GetCount(), 3u);
        // Loading goes through the pump: the models can be counted in the mirror only after Run
        // has carried the request and its answer.
        Maker(2)->Load();
        m_pump->Run();
        ASSERT_EQ(Maker(2)->GetCount(), 5u);
        Maker(1)->Load();
        m_pump->Run();
        ASSERT_EQ(Maker(1)->GetCount(), 1u);
        // Attached last, so nothing told while loading is recorded. The list type is spelled out
        // because the three pointers have different types and no common one could be deduced.
        for (CSubject* subject : std::initializer_list<CSubject*>{Makers(), Models(), Modes()}) {
            m_observer.AddSubject(subject);
        }
    }
    void TearDown() override {
        // Comes first, while the selections still exist; they go with the root below.
        m_observer.RemoveAllSubjects();
        CApp::i_application = m_application;
        // The pump was built on both the engine and the root, so it goes before them. The engine
        // is then detached from the root before the root is destroyed, and goes last itself.
        m_pump.reset();
        m_engine->SetProxy(nullptr);
        m_root.reset();
        m_engine.reset();
        CPrxPersManufacturer::i_poll_time = 0.0f;
        CAppEnvironment::TearDown();
    }

    CPrxPersManager* Library() const { return m_root->GetPersonalityManager(); }
    CPrxPersManufacturer* Maker(unsigned i) const { return Library()->GetItem(i); }
    CPrxSelectionPersManufacturer* Makers() const { return m_root->GetSelectionManufacturer(); }
    CPrxSelectionPersModel* Models() const { return m_root->GetSelectionModel(); }
    CPrxSelectionPersMode* Modes() const { return m_root->GetSelectionMode(); }

    TApplication m_application = apLantaraPro;
    std::unique_ptr<CTestEngine> m_engine;
    std::unique_ptr<CProxyLantara> m_root;
    std::unique_ptr<CMirrorPump> m_pump;
    CRecordingObserver m_observer;
};

// -1 selects nothing before the step, 9 the first model of another
// manufacturer; the expected -1 is an empty selection.
struct SStepCase {
    // Also decides which list the indexes in selected and expected count in.
    int level; // 0 manufacturers, 1 models of Rondo, 2 modes of "Fan Ünï"
    TApplication application;
    int selected;
    bool forward;
    int expected;
};

TEST_F(PrxSelectionPers, StepsThroughTheLibrary) {
    constexpr TApplication pro = apLantaraPro;
    const std::vector<SStepCase> cases = {
        // Models wrap at both ends; a foreign model counts as -1.
        {1, pro, 4, true, 0},
        {1, pro, 0, false, 4},
        {1, pro, 2, true, 3},
        {1, pro, 2, false, 1},
        {1, pro, -1, true, 0},
        {1, pro, -1, false, 4},
        {1, pro, 9, true, 0},
        {1, pro, 9, false, 4},
        // Manufacturers wrap and cross between user and factory.
        {0, pro, 2, true, 0},
        {0, pro, 0, false, 2},
        {0, pro, 0, true, 1},
        {0, pro, -1, true, 0},
        {0, pro, -1, false, 2},
        // The builders stop at the ends and at the border of the parts.
        {0, apMBuilder, 2, true, 2},
        {0, apMBuilder, 1, false, 1},
        {0, apMBuilder, 1, true, 2},
        {0, apMBuilder, 2, false, 1},
        {0, apMBuilder, 0, true, 0},
        {0, apMBuilder, -1, true, -1},
        {0, apKBuilder, 0, false, 0},
        {0, apKBuilder, 1, false, 1},
        {0, apKBuilder, -1, false, -1},
        // Modes run no mode, 0, 1, 2, no mode.
        {2, pro, -1, true, 0},
        {2, pro, 0, true, 1},
        {2, pro, 2, true, -1},
        {2, pro, -1, false, 2},
        {2, pro, 0, false, -1},
        {2, pro, 1, false, 0},
        {2, pro, 9, true, 0},
        {2, pro, 9, false, -1},
    };
    // Index 2 is the manufacturer whose five models SetUp asserted, so model indexes 0 to 4 are
    // valid and a forward step from 4 wraps to 0.
    CPrxPersManufacturer* rondo = Maker(2);
    CPrxPersModel* fan = rondo->GetItem(4u);
    // Three modes plus the empty selection give a cycle of four positions, which the mode rows
    // rely on: forward from 2 gives the empty selection, and forward again gives 0.
    ASSERT_EQ(fan->GetCountMode(), 3u);
    CPrxPersModel* foreign_model = Maker(1)->GetItem(0u);
    for (const SStepCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.application << " " << c.selected << " " << c.forward);
        CApp::i_application = c.application;
        std::vector<const void*> items;
        if (c.level == 0) {
            // The preparation must leave no code with the observer, because a row that moves
            // expects exactly one code in all.
            c.selected < 0 ? Makers()->Clear(true) : Makers()->Set(Maker(static_cast<unsigned>(c.selected)), true);
            c.forward ? Makers()->Next(Library()) : Makers()->Previous(Library());
            items.assign(Makers()->GetList().begin(), Makers()->GetList().end());
            EXPECT_EQ(items, c.expected < 0 ? std::vector<const void*>{}
                                            : std::vector<const void*>{Maker(static_cast<unsigned>(c.expected))});
        } else if (c.level == 1) {
            // The start is used only when selected is not negative; for -1 the selection is
            // cleared instead.
            CPrxPersModel* start = c.selected == 9 ? foreign_model : rondo->GetItem(static_cast<unsigned>(c.selected));
            c.selected < 0 ? Models()->Clear(true) : Models()->Set(start, true);
            c.forward ? Models()->Next(rondo) : Models()->Previous(rondo);
            items.assign(Models()->GetList().begin(), Models()->GetList().end());
            // There is no empty case here, as no model row expects -1.
            EXPECT_EQ(items, std::vector<const void*>{rondo->GetItem(static_cast<unsigned>(c.expected))});
        } else {
            // At this level 9 means the first mode of Rondo's first model, a mode that is not
            // among those of the model being stepped through.
            CPrxPersMode* start = c.selected == 9 ? rondo->GetItem(0u)->GetItemMode(0)
                                                  : fan->GetItemMode(static_cast<unsigned>(c.selected));
            c.selected < 0 ? Modes()->Clear(true) : Modes()->Set(start, true);
            c.forward ? Modes()->Next(fan) : Modes()->Previous(fan);
            items.assign(Modes()->GetList().begin(), Modes()->GetList().end());
            EXPECT_EQ(items, c.expected < 0
                                 ? std::vector<const void*>{}
                                 : std::vector<const void*>{fan->GetItemMode(static_cast<unsigned>(c.expected))});
        }
        // A foreign start counts as a move: 9 to 0 expects one code. A builder held at its end,
        // such as 2 to 2, expects none. The codes must also be drained here, or the next row would
        // see them too.
        const bool moved = c.expected != c.selected;
        EXPECT_EQ(m_observer.TakeCodes(), moved ? std::vector<unsigned>{ncAll} : std::vector<unsigned>{});
    }
}

// The model selection is filled while the other two stay empty, so the test shows both that a
// selection survives a null parent and that an empty one is not filled.
TEST_F(PrxSelectionPers, AStepWithNothingToGoToChangesNothing) {
    // Acme's one model selected: both steps land on it again and tell nothing.
    Models()->Set(Maker(1)->GetItem(0u), true);
    Models()->Next(Maker(1));
    Models()->Previous(Maker(1));
    // Null parents, and a model without modes from an empty mode selection.
    Makers()->Next(nullptr);
    Models()->Previous(nullptr);
    Modes()->Next(nullptr);
    // This model has no modes, so the only position in its cycle is the empty selection, in either
    // direction.
    Modes()->Next(Maker(2)->GetItem(3u));
    Modes()->Previous(Maker(2)->GetItem(3u));
    EXPECT_EQ(Models()->GetList(), std::vector<CPrxPersModel*>{Maker(1)->GetItem(0u)});
    EXPECT_EQ(Makers()->GetCount(), 0u);
    EXPECT_EQ(Modes()->GetCount(), 0u);
    EXPECT_TRUE(m_observer.TakeCodes().empty());
}

} // namespace prx_selection_pers_test
