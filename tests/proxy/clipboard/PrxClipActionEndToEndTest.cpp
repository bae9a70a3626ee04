// Action and task snapshots: what a new one holds, the items their pastes
// append, and round trips through a real engine root drained by the mirror
// pump (once with the engine thread running): copied from the mirrors,
// pasted through the actionlist and action mirrors, compared in the show
// file's form and undone.

#include "base/IpAddress.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"
#include "engine/common/ActionTrigger.h"
#include "engine/core/Engine.h"
#include "proxy/MirrorTestSupport.h"
#include "proxy/ProxyEndToEnd.h"
#include "proxy/ProxyLantara.h"
#include "proxy/action/PrxActionManager.h"
#include "proxy/clipboard/PrxClip.h"
#include "proxy/clipboard/PrxClipboard.h"
#include "proxy/device/PrxFileManager.h"

#include <gtest/gtest.h>

#include <tinyxml.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace prx_clip_action_end_to_end_test {

namespace fs = std::filesystem;
using R = TCmdRecepient;
using C = TCmdCommand;

std::string Printed(const TiXmlElement& element) {
    TiXmlPrinter printer;
    element.Accept(&printer);
    return printer.CStr();
}

// How the engine's show file writes an action or a task.
std::string Xml(CAction& action) {
    TiXmlElement element("action");
    action.Save(&element);
    return Printed(element);
}

std::string Xml(CActionTask& task) {
    TiXmlElement element("task");
    task.Save(&element);
    return Printed(element);
}

std::string Typed(const CArg& value) {
    return value.SaveToString() + "/" + std::to_string(value.GetType());
}

std::string TaskText(const CBaseActionTask& task) {
    return std::to_string(task.GetType()) + " f" + std::to_string(task.GetFeature()) + " u" +
           std::to_string(task.GetFunction()) + " 1=" + Typed(task.GetParameter1()) +
           " 2=" + Typed(task.GetParameter2()) + " id=" + Typed(task.GetIdentifier());
}

const CBaseActionTask& TaskOf(const CPrxAction& action, unsigned t) {
    return *action.GetItem(t);
}

CPrxClipActionTask TaskOf(const CPrxClipAction& action, unsigned t) {
    return action.GetItem(t);
}

// What a snapshot carries of an action, a line per task after its own.
template <class TAction> std::vector<std::string> ActionText(const TAction& action) {
    const CBaseActionTrigger& trigger = action.GetTrigger();
    std::vector<std::string> lines{std::to_string(action.GetType()) + " " + action.GetLabel() + " " +
                                   CArg(action.GetColour()).SaveToString() + " trigger " +
                                   std::to_string(trigger.GetType()) + "/" + std::to_string(trigger.GetFlank()) + "=" +
                                   Typed(trigger.ReadValue()) + " id=" + Typed(trigger.GetIdentifier())};
    for (unsigned t = 0; t < action.GetCount(); ++t) {
        lines.push_back(TaskText(TaskOf(action, t)));
    }
    return lines;
}

std::string Flags(const CBaseAction& action) {
    return std::to_string(action.GetLearn()) + std::to_string(action.GetActivity()) +
           std::to_string(action.GetConfirm());
}

// A task with every field away from its default, of any argument types.
struct STask : CBaseActionTask {
    STask(TActionTaskType type, const CArg& identifier, const CArg& parameter1, const CArg& parameter2)
        : CBaseActionTask(type) {
        m_feature = atfeToggle;
        m_function = static_cast<TActionTaskFunction>(3);
        m_identifier = identifier;
        m_parameter1 = parameter1;
        m_parameter2 = parameter2;
    }
};

struct STrigger : CBaseActionTrigger {};

// New snapshots hold the defaults, also past the end of the task list, and
// no snapshot takes learn, activity or confirm.
TEST(PrxClipAction, NewSnapshotsHoldTheDefaultsAndNoFlags) {
    const CPrxClipActionTask task;
    EXPECT_EQ(TaskText(task), TaskText(CBaseActionTask(attUnknown)));
    const std::string empty = Typed(CArg());
    EXPECT_EQ(CArg().GetType(), arUnknown);
    EXPECT_EQ(TaskText(task), "42 f0 u0 1=" + empty + " 2=" + empty + " id=" + Typed(CArg(0u)));

    const CPrxClipAction action;
    EXPECT_EQ(ActionText(action), std::vector<std::string>{"16  " + CArg(CBaseAction::c_default_colour).SaveToString() +
                                                           " trigger 0/1=" + empty + " id=" + Typed(CArg(0u))});
    EXPECT_EQ(Flags(action), "000");
    EXPECT_EQ(TaskText(action.GetItem(0)), TaskText(task));

    CBaseAction armed;
    armed.SetLearn(true);
    armed.SetActivity(true);
    armed.SetConfirm(true);
    const CPrxClipAction built(armed, STrigger(), {CPrxClipActionTask()});
    EXPECT_EQ(Flags(built), "000");
    EXPECT_EQ(TaskText(built.GetItem(1)), TaskText(task));
    EXPECT_EQ(TaskText(built.GetItem(~0u)), TaskText(task));
}

// Each paste appends exactly its items, in order and without undo items;
// the task settings travel with their argument types unchanged, and the
// trigger's identifier, learn and confirm never travel.
TEST(PrxClipAction, PastesAppendTheirItemsInOrder) {
    const STask osc(attOsc, CArg(CIpAddress("10.0.0.99")), CArg("/go"), CArg(0.5f));
    const STask dmx(attDmx, CArg(7u), CArg(200u), CArg());
    CBaseAction look;
    look.SetType(tstButtonM);
    look.SetLabel("Go");
    look.SetColour(CColour8(10, 20, 30, 255));
    look.SetLearn(true);
    look.SetConfirm(true);
    STrigger trigger;
    trigger.SetType(attString);
    trigger.SetFlank(afUp);
    trigger.SetValue(CArg("/cue/go"));
    trigger.SetIdentifier(CArg(CIpAddress("10.0.0.5")));
    const CPrxClipAction two(look, trigger, {CPrxClipActionTask(osc), CPrxClipActionTask(dmx)});

    const auto task_items = [](R recipient, std::initializer_list<int> path, const CBaseActionTask& task) {
        return std::vector<CCmdItem>{
            KitItem(recipient, C::ccSetIdentifier, path, task.GetIdentifier()),
            KitItem(recipient, C::ccSetFeature, path, CArg(static_cast<unsigned>(task.GetFeature()))),
            KitItem(recipient, C::SetFunction, path, CArg(static_cast<unsigned>(task.GetFunction()))),
            KitItem(recipient, C::ccSetParameter1, path, task.GetParameter1()),
            KitItem(recipient, C::ccSetParameter2, path, task.GetParameter2()),
        };
    };
    const auto join = [](std::vector<std::vector<CCmdItem>> parts) {
        std::vector<CCmdItem> items;
        for (const auto& part : parts) {
            items.insert(items.end(), part.begin(), part.end());
        }
        return items;
    };
    const auto look_items = [](std::initializer_list<int> path, unsigned type, const std::string& label,
                               const CColour8& colour, unsigned trigger_type, unsigned flank, const CArg& value) {
        return std::vector<CCmdItem>{
            KitItem(R::Action, C::ccSetType, path, CArg(type)),
            KitItem(R::Action, C::SetLabel, path, CArg(label)),
            KitItem(R::Action, C::SetColour, path, CArg(colour)),
            KitItem(R::Action, C::ccSetTriggerType, path, CArg(trigger_type)),
            KitItem(R::Action, C::ccSetFlank, path, CArg(flank)),
            KitItem(R::Action, C::SetValue, path, value),
        };
    };

    const struct {
        const char* what;
        std::function<void(CCmdMacro&)> paste;
        std::vector<CCmdItem> items;
    } cases[] = {
        {"a task of a show action",
         [&](CCmdMacro& m) { CPrxClipActionTask(osc).SetCommands(m, R::ActionTask, 1, 2, 3); },
         task_items(R::ActionTask, {1, 2, 3}, osc)},
        {"a task of a cue's action",
         [&](CCmdMacro& m) { CPrxClipActionTask(dmx).SetCommands(m, R::CueActionTask, 0, 4, 0); },
         task_items(R::CueActionTask, {0, 4, 0}, dmx)},
        {"a new action", [](CCmdMacro& m) { CPrxClipAction().SetCommands(m, 2, 5); },
         look_items({2, 5}, 16, "", CBaseAction::c_default_colour, 0, 1, CArg())},
        {"an action of two tasks", [&](CCmdMacro& m) { two.SetCommands(m, 2, 5); },
         join({look_items({2, 5}, tstButtonM, "Go", CColour8(10, 20, 30, 255), attString, afUp, CArg("/cue/go")),
               {KitItem(R::Action, C::Add, {2, 5}, CArg(static_cast<unsigned>(attOsc)))},
               task_items(R::ActionTask, {2, 5, 0}, osc),
               {KitItem(R::Action, C::Add, {2, 5}, CArg(static_cast<unsigned>(attDmx)))},
               task_items(R::ActionTask, {2, 5, 1}, dmx)})},
        {"a cue's action without tasks", [](CCmdMacro& m) { CPrxClipAction().SetCommandsCue(m, 3, 1); }, {}},
        {"a cue's action of two tasks", [&](CCmdMacro& m) { two.SetCommandsCue(m, 3, 1); },
         join({{KitItem(R::CueAction, C::Add, {3, 1}, CArg(static_cast<unsigned>(attOsc)))},
               task_items(R::CueActionTask, {3, 1, 0}, osc),
               {KitItem(R::CueAction, C::Add, {3, 1}, CArg(static_cast<unsigned>(attDmx)))},
               task_items(R::CueActionTask, {3, 1, 1}, dmx)})},
    };
    for (const auto& row : cases) {
        CCmdMacro macro;
        row.paste(macro);
        EXPECT_EQ(ItemTexts(ItemsOf(macro)), ItemTexts(row.items)) << row.what;
        EXPECT_EQ(macro.GetUndoCount(), 0u) << row.what;
    }
}

// An OSC list of a button "Go" in a colour, with a text trigger and three
// tasks of different types whose identifiers and parameters are of several
// argument types (the OSC task's identifier names no device there is), an
// empty action and an action of one task; mirrored through the pump.
class PrxClipActionEndToEnd : public CProxyEndToEnd {
protected:
    void SetUp() override {
        CProxyEndToEnd::SetUp();
        StartPumped();
        Run();

        m_at = Engine().GetCount();
        m_list = Engine().Add(asOsc);
        m_list->SetLabel("Osc in");
        m_go = m_list->Add(tstButtonM);
        m_go->SetLabel("Go");
        m_go->SetColour(CColour8(10, 20, 30, 255));
        CActionTrigger trigger(attString, afUp);
        trigger.SetValue(CArg("/cue/go"));
        m_go->SetTrigger(trigger);
        CActionTask* osc = m_go->Add(attOsc);
        osc->SetIdentifier(CArg(CIpAddress("10.0.0.99")));
        osc->SetParameter1(CArg("/go"));
        CActionTask* udp = m_go->Add(attUdp);
        udp->SetParameter1(CArg("hello"));
        CActionTask* dmx = m_go->Add(attDmx);
        std::vector<TActionTaskFeature> features;
        CBaseActionTask::GetAllowedFeatures(attDmx, features);
        dmx->SetFeature(features.back());
        std::vector<TActionTaskFunction> functions;
        CBaseActionTask::GetAllowedFunctions(attDmx, features.back(), functions);
        dmx->SetFunction(functions.back());
        dmx->SetParameter1(CArg(200u));
        m_empty = m_list->Add(tstUnknown);
        m_empty->SetLabel("Empty");
        m_other = m_list->Add(tstButton);
        m_other->SetLabel("Other");
        m_other->Add(attGpo);
        Run();
        ASSERT_EQ(Mirror().GetCount(), m_at + 1);
        ASSERT_EQ(List().GetCount(), 3u);
        ASSERT_EQ(List().GetItem(0)->GetCount(), 3u);
    }
    CActionManager& Engine() const { return *m_engine->GetActionManager(); }
    CPrxActionManager& Mirror() const { return *m_root->GetActionManager(); }
    CPrxActionlist& List() const { return *Mirror().GetItem(m_at); }
    // The mirror of the engine's action, by its place now.
    CPrxAction& MirrorOf(const CAction* action) const {
        return *List().GetItem(static_cast<unsigned>(m_list->IndexOf(action)));
    }

    unsigned m_at = 0;
    CActionlist* m_list = nullptr;
    CAction* m_go = nullptr;
    CAction* m_empty = nullptr;
    CAction* m_other = nullptr;
};

// A copy takes what the mirror shows, the tasks in its order, but not its
// flags; assigning copies exactly that, and a second mirror's copy replaces
// the task list.
TEST_F(PrxClipActionEndToEnd, CopiesTakeTheMirrorsFieldsButNotTheirFlags) {
    m_go->SetLearn(true);
    m_go->SetConfirm(true);
    m_go->SetActivity(true);
    Run();
    const CPrxAction& go = MirrorOf(m_go);
    ASSERT_EQ(Flags(go), "111");

    CPrxClipAction copy;
    copy = go;
    EXPECT_EQ(ActionText(copy), ActionText(go));
    EXPECT_EQ(ActionText(copy).size(), 4u);
    EXPECT_EQ(Flags(copy), "000");
    CPrxClipAction assigned;
    assigned = copy;
    EXPECT_EQ(ActionText(assigned), ActionText(go));
    EXPECT_EQ(Flags(assigned), "000");

    copy = MirrorOf(m_other);
    EXPECT_EQ(ActionText(copy), ActionText(MirrorOf(m_other)));
    EXPECT_EQ(copy.GetCount(), 1u);
    EXPECT_EQ(ActionText(assigned), ActionText(go));

    for (unsigned t = 0; t < go.GetCount(); ++t) {
        CPrxClipActionTask task;
        task = *go.GetItem(t);
        EXPECT_EQ(TaskText(task), TaskText(*go.GetItem(t))) << t;
    }
    EXPECT_EQ(TaskText(copy.GetItem(1)), TaskText(CPrxClipActionTask()));
}

// Copied into a clipboard item and pasted in front of its list, the action
// saves as the original; one undo removes it.
TEST_F(PrxClipActionEndToEnd, APastedActionSavesAsTheOriginalAndOneUndoRemovesIt) {
    const std::string original = Xml(*m_go);
    CPrxClipboard clipboard;
    CPrxClip item;
    item = MirrorOf(m_go);
    clipboard.Add(item);
    List().Add(&clipboard, 0);
    Run();
    ASSERT_EQ(m_list->GetCount(), 4u);
    ASSERT_EQ(m_list->GetItem(1u), m_go);
    CAction* pasted = m_list->GetItem(0u);
    EXPECT_EQ(Xml(*pasted), original);
    EXPECT_EQ(pasted->GetType(), tstButtonM);
    EXPECT_EQ(pasted->GetTrigger().GetValue(), CArg("/cue/go"));

    m_root->Undo();
    Run();
    ASSERT_EQ(m_list->GetCount(), 3u);
    EXPECT_EQ(m_list->GetItem(0u), m_go);
    EXPECT_FALSE(m_root->CanUndo());
}

// Two of three tasks copied as items of their own land in another action
// as the copied ones save.
TEST_F(PrxClipActionEndToEnd, PastedTasksSaveAsTheCopiedOnes) {
    CPrxClipboard clipboard;
    CPrxClip item;
    for (unsigned t : {2u, 0u}) {
        item = *MirrorOf(m_go).GetItem(t);
        clipboard.Add(item);
    }
    MirrorOf(m_empty).Add(&clipboard, 0);
    Run();
    ASSERT_EQ(m_empty->GetCount(), 2u);
    EXPECT_EQ(Xml(*m_empty->GetItem(0)), Xml(*m_go->GetItem(2)));
    EXPECT_EQ(Xml(*m_empty->GetItem(1)), Xml(*m_go->GetItem(0)));
}

// A full action takes no pasted task, and there is no undo step that
// would remove one of its own.
TEST_F(PrxClipActionEndToEnd, TasksPastedIntoAFullActionChangeNothing) {
    while (m_other->GetCount() < CBaseAction::c_max_tasks) {
        m_other->Add(attUdp);
    }
    m_other->GetItem(CBaseAction::c_max_tasks - 1)->SetParameter1(CArg("last"));
    Run();
    ASSERT_EQ(MirrorOf(m_other).GetCount(), CBaseAction::c_max_tasks);
    const std::string before = Xml(*m_other);
    CPrxClipboard clipboard;
    CPrxClip item;
    item = *MirrorOf(m_go).GetItem(0);
    clipboard.Add(item);
    clipboard.Add(item);
    MirrorOf(m_other).Add(&clipboard, 0);
    Run();
    EXPECT_FALSE(m_root->CanUndo());
    m_root->Undo();
    Run();
    EXPECT_EQ(Xml(*m_other), before);
}

// The actionlist paste with the engine thread running: the list is built
// through the mirrors, and the show file the engine saves on request is
// read for the comparison, since the engine's objects are its thread's.
using PrxClipActionEngineThread = CProxyEndToEnd;

// The "action" elements of the list at `at` in the show file.
std::vector<std::string> SavedActions(const fs::path& file, unsigned at) {
    TiXmlDocument document;
    std::vector<std::string> actions;
    if (!document.LoadFile(file.string().c_str())) {
        ADD_FAILURE() << "no show file " << file;
        return actions;
    }
    const TiXmlElement* section = nullptr;
    for (const TiXmlElement* e = document.RootElement()->FirstChildElement(); e != nullptr && section == nullptr;
         e = e->NextSiblingElement()) {
        if (std::string(e->Value()) == "actions") {
            section = e;
        }
    }
    const TiXmlElement* list = section != nullptr ? section->FirstChildElement("actionlist") : nullptr;
    for (unsigned l = 0; l < at && list != nullptr; ++l) {
        list = list->NextSiblingElement("actionlist");
    }
    for (const TiXmlElement* action = list != nullptr ? list->FirstChildElement("action") : nullptr; action != nullptr;
         action = action->NextSiblingElement("action")) {
        actions.push_back(Printed(*action));
    }
    return actions;
}

TEST_F(PrxClipActionEngineThread, APastedActionSavesAsTheOriginalAndOneUndoRemovesIt) {
    CProxyLantara& root = StartEngineThread();
    {
        const auto settle = [this](const std::function<bool()>& done) { return PumpFrames(done); };
        CPrxActionManager& mirror = *root.GetActionManager();
        const unsigned at = mirror.GetCount();
        mirror.Add(asOsc, -1);
        ASSERT_TRUE(settle([&] { return mirror.GetCount() == at + 1; }));
        CPrxActionlist& list = *mirror.GetItem(at);
        list.Add(tstButtonM, -1);
        ASSERT_TRUE(settle([&] { return list.GetCount() == 1; }));
        CPrxAction& go = *list.GetItem(0);
        go.SetLabel("Go");
        go.SetColour(CColour8(10, 20, 30, 255));
        go.SetTriggerType(attString);
        go.Add(attOsc, -1);
        go.Add(attUdp, -1);
        go.Add(attDmx, -1);
        ASSERT_TRUE(settle([&] { return go.GetCount() == 3 && go.GetTriggerType() == attString; }));
        go.SetTriggerFlank(afUp);
        go.SetTriggerValue(CArg("/cue/go"));
        go.GetItem(0)->SetIdentifier(CArg(CIpAddress("10.0.0.99")));
        go.GetItem(0)->SetParameter1(CArg("/go"));
        go.GetItem(1)->SetParameter1(CArg("hello"));
        go.GetItem(2)->SetParameter1(CArg(200u));
        ASSERT_TRUE(settle([&] { return go.GetItem(2)->GetParameter1() == CArg(200u); }));
        const std::vector<std::string> original = ActionText(go);

        CPrxClipboard clipboard;
        CPrxClip item;
        item = go;
        clipboard.Add(item);
        list.Add(&clipboard, 0);
        ASSERT_TRUE(settle([&] {
            return list.GetCount() == 2 && list.GetItem(0)->GetCount() == 3 && list.GetItem(1)->GetCount() == 3;
        }));
        EXPECT_EQ(ActionText(*list.GetItem(0)), original);
        EXPECT_EQ(ActionText(*list.GetItem(1)), original);

        const fs::path file = m_home / "pasted show.xml";
        root.GetFileManager()->SaveAs(file);
        ASSERT_TRUE(settle([&] { return root.GetFileManager()->GetPath() == file.string(); }));
        const std::vector<std::string> saved = SavedActions(file, at);
        ASSERT_EQ(saved.size(), 2u);
        EXPECT_EQ(saved[0], saved[1]);

        root.Undo();
        ASSERT_TRUE(settle([&] { return list.GetCount() == 1 && list.GetItem(0)->GetCount() == 3; }));
        EXPECT_EQ(ActionText(*list.GetItem(0)), original);
        StopEngineThread();
    }
}

} // namespace prx_clip_action_end_to_end_test
