#include "engine/action/RunScope.h"

#include "app/App.h"
#include "app/Logger.h"
#include "engine/action/ActionTestSupport.h"
#include "engine/action/MidiMapActionlists.h"
#include "engine/core/FakeTime.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace run_scope_test {

// Names its runs and its deletion in the show's record.
struct SRecord {
    std::vector<std::string> runs;
    std::set<std::string> deleted;
};

class CNamedTask : public CTestTask {
public:
    CNamedTask(CAction* action, std::string name, SRecord& record)
        : CTestTask(action), m_name(std::move(name)), m_record(record) {}
    ~CNamedTask() override { m_record.deleted.insert(m_name); }
    void OnEvent(const CArg& value, unsigned depth) override {
        m_record.runs.push_back(m_name);
        CTestTask::OnEvent(value, depth);
    }
    void OnClock(float delta) override {
        if (m_on_clock) {
            m_record.runs.push_back(m_name);
        }
        CTestTask::OnClock(delta);
    }

private:
    std::string m_name;
    SRecord& m_record;
};

// Two UDP lists: A holds a1 (tasks a1.1, the deleting one, and a1.2) and a2
// (a2.1), B holds b1 (b1.1). Open to the cases' deletions.
class RunScope : public testing::Test {
public:
    void SetUp() override {
        m_manager.SetEnginePartParent(&m_root);
        m_a = m_manager.Add(asUdp);
        m_b = m_manager.Add(asUdp);
        m_a1 = m_a->Add();
        m_a2 = m_a->Add();
        m_b1 = m_b->Add();
        m_deleting = Task(m_a1, "a1.1");
        Task(m_a1, "a1.2");
        Task(m_a2, "a2.1");
        Task(m_b1, "b1.1");
    }
    void TearDown() override { CApp::i_logger.reset(); }

    CNamedTask* Task(CAction* action, const std::string& name) {
        auto task = std::make_unique<CNamedTask>(action, name, m_record);
        return static_cast<CNamedTask*>(action->Add(std::move(task)));
    }
    void Raise() {
        CActionTrigger event(m_a1->GetTrigger());
        m_manager.OnEvent(asUdp, event, CArg(std::string("go")), 0);
    }
    std::vector<std::string> Labels(const CActionlist* list) const {
        std::vector<std::string> labels;
        for (unsigned i = 0; i < list->GetCount(); ++i) {
            labels.push_back(list->GetItem(i)->GetLabel());
        }
        return labels;
    }

    CFakeTime m_clock;
    CRecordingRoot m_root;
    // Outlives the tasks, which write to it as they go.
    SRecord m_record;
    CActionManager m_manager;
    CActionlist* m_a = nullptr;
    CActionlist* m_b = nullptr;
    CAction* m_a1 = nullptr;
    CAction* m_a2 = nullptr;
    CAction* m_b1 = nullptr;
    CNamedTask* m_deleting = nullptr;
};

struct SDeleteCase {
    const char* name;
    // What the first task deletes while it runs.
    std::function<void(RunScope&)> remove;
    std::vector<std::string> runs;
    std::set<std::string> deleted;
    // The lists left and the actions of the first left, if it is.
    unsigned lists;
    std::vector<std::string> first_actions;
};

// The tasks that run after a deletion are those still in the show, each
// once; what went is deleted by the end of the event, and nothing else.
TEST_F(RunScope, ATaskDeletingWhatRunsItLeavesTheRestOfTheShowToRun) {
    const std::vector<SDeleteCase> cases = {
        {"itself",
         [](RunScope& t) { t.m_a1->Remove(t.m_deleting); },
         {"a1.1", "a1.2", "a2.1", "b1.1"},
         {"a1.1"},
         2,
         {"Action01", "Action02"}},
        {"its action's tasks",
         [](RunScope& t) { t.m_a1->Clear(); },
         {"a1.1", "a2.1", "b1.1"},
         {"a1.1", "a1.2"},
         2,
         {"Action01", "Action02"}},
        {"its action",
         [](RunScope& t) { t.m_a->Remove(t.m_a1); },
         {"a1.1", "a2.1", "b1.1"},
         {"a1.1", "a1.2"},
         2,
         {"Action02"}},
        {"its list's actions", [](RunScope& t) { t.m_a->Clear(); }, {"a1.1", "b1.1"}, {"a1.1", "a1.2", "a2.1"}, 2, {}},
        {"its list", [](RunScope& t) { t.m_manager.Remove(t.m_a); }, {"a1.1", "b1.1"}, {"a1.1", "a1.2", "a2.1"}, 1, {}},
        {"every list", [](RunScope& t) { t.m_manager.Clear(); }, {"a1.1"}, {"a1.1", "a1.2", "a2.1", "b1.1"}, 0, {}},
        {"the next list",
         [](RunScope& t) { t.m_manager.Remove(t.m_b); },
         {"a1.1", "a1.2", "a2.1"},
         {"b1.1"},
         1,
         {"Action01", "Action02"}},
        // Taken out of a list already let go, the action stays with it.
        {"its list, then its action",
         [](RunScope& t) {
             t.m_manager.Remove(t.m_a);
             t.m_a->Remove(t.m_a1);
             t.m_a1->Clear();
         },
         {"a1.1", "b1.1"},
         {"a1.1", "a1.2", "a2.1"},
         1,
         {}},
    };
    for (const SDeleteCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        m_manager.Clear();
        m_record = SRecord();
        SetUp();
        m_deleting->m_on_event = [this, &c](const CArg&, unsigned) {
            c.remove(*this);
            // Nothing goes while the task runs.
            EXPECT_TRUE(m_record.deleted.empty());
        };
        Raise();
        EXPECT_EQ(m_record.runs, c.runs);
        EXPECT_EQ(m_record.deleted, c.deleted);
        EXPECT_EQ(CRunScope::GetCountRetired(), 0u);
        ASSERT_EQ(m_manager.GetCount(), c.lists);
        if (c.lists == 2) {
            EXPECT_EQ(Labels(m_manager.GetItem(0u)), c.first_actions);
        }
    }
}

// The other roads into the tasks: an action run by itself, by the GUI, by
// its clock and by a list offered the event without a manager.
TEST_F(RunScope, EveryRoadIntoTheTasksDefersTheDeletion) {
    struct SRoad {
        const char* name;
        std::function<void(RunScope&)> run;
    };
    const std::vector<SRoad> roads = {
        {"execute", [](RunScope& t) { t.m_a1->Execute(CArg(1.0f), 0); }},
        {"the list's event",
         [](RunScope& t) {
             CActionTrigger event(t.m_a1->GetTrigger());
             t.m_a->OnEvent(event, CArg(std::string("go")), 0);
         }},
        {"the GUI's run",
         [](RunScope& t) {
             CCmdItem item(TCmdRecepient::Action, TCmdCommand::ccExecute);
             item.SetArgument1(CArg(1.0f));
             t.m_a1->Receive(item);
         }},
        {"the list's clock", [](RunScope& t) { t.m_a->OnClock(0.025f); }},
        {"the manager's clock", [](RunScope& t) { t.m_manager.OnClock(0.025f); }},
    };
    for (const SRoad& road : roads) {
        SCOPED_TRACE(road.name);
        m_manager.Clear();
        m_record = SRecord();
        SetUp();
        const auto remove = [this] { m_manager.Remove(m_a); };
        m_deleting->m_on_event = [remove](const CArg&, unsigned) { remove(); };
        m_deleting->m_on_clock = [remove](float) { remove(); };
        road.run(*this);
        EXPECT_EQ(m_record.runs.front(), "a1.1");
        EXPECT_EQ(m_record.deleted, (std::set<std::string>{"a1.1", "a1.2", "a2.1"}));
        EXPECT_EQ(m_manager.GetCount(), 1u);
    }
}

// A map list's task choosing another map for its slot deletes the slot's
// lists while they take the event; the other slots' lists still take it.
TEST_F(RunScope, AMapListClearingItsSlotLeavesTheOtherSlotsToRun) {
    CMidiMapActionlists maps(nullptr);
    CActionlist* first = maps.Add(0, asUdp);
    CActionlist* second = maps.Add(0, asUdp);
    CActionlist* other = maps.Add(1, asUdp);
    CNamedTask* clearing = Task(first->Add(), "first");
    Task(second->Add(), "second");
    Task(other->Add(), "other");
    clearing->m_on_event = [&maps](const CArg&, unsigned) { maps.Clear(0); };
    CActionTrigger event(first->GetItem(0u)->GetTrigger());
    maps.OnEvent(asUdp, event, CArg(std::string("go")));
    EXPECT_EQ(m_record.runs, (std::vector<std::string>{"first", "other"}));
    EXPECT_EQ(m_record.deleted, (std::set<std::string>{"first", "second"}));
    EXPECT_EQ(maps.GetCount(0), 0u);
    EXPECT_EQ(maps.GetCount(1), 1u);
}

TEST_F(RunScope, AnActionStoppedByItsDeletionLogsTheTasksLeftUnrun) {
    CApp::i_logger = std::make_unique<CLogger>(3);
    m_a1->SetLabel("Go");
    m_deleting->m_on_event = [this](const CArg&, unsigned) { m_manager.Remove(m_a); };
    Raise();
    CApp::i_logger->Save();
    std::ifstream in(CApp::GetPathApplicationData() / "Logs" / CApp::i_logger->GetFileName());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
        if (line.find("stopped") != std::string::npos) {
            lines.push_back(line.substr(line.find("[Action] ") + 9));
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Action \"Go\" stopped after its task 1, which deleted the action or "
                                               "its list: 1 later tasks did not run"}));
}

} // namespace run_scope_test
