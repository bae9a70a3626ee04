/*
 * Supplies the two observers that the action tests plug into the engine: a root at the top of the
 * part tree and a task at the bottom. What an action sends upwards ends in the root's vectors, and
 * what it runs ends in the task's. The task can also call a hook on each run or clock, which lets
 * a test start further actions from inside a run.
 */
#pragma once

#include "app/CmdMacro.h"
#include "app/EnginePart.h"
#include "engine/action/Action.h"
#include "engine/action/ActionManager.h"
#include "engine/action/ActionTask.h"
#include "engine/action/Actionlist.h"

#include <functional>
#include <vector>

// Stands in for the engine root: keeps every report and reply that reaches it.
class CRecordingRoot : public CEnginePart {
public:
    CRecordingRoot() : CEnginePart(nullptr, TCmdRecepient::Engine) {}
    void Receive(const CCmdItem& /*item*/) override {}
    void Send(const CCmdMacro& macro) override { m_macros.push_back(macro); }
    void SendSingle(const CCmdItem& item) override { m_items.push_back(item); }
    // Shares one vector with SendSingle, so the order between pushed values and notifications is
    // kept.
    void NotifyUpwards(const CCmdItem& item) override { m_items.push_back(item); }

    // The codes of the Notify items, in order; of one kind unless Unset.
    std::vector<unsigned> Codes(TCmdRecepient recipient = TCmdRecepient::Unset) const {
        std::vector<unsigned> codes;
        for (const CCmdItem& item : m_items) {
            if (item.GetCommand() == TCmdCommand::Notify &&
                (recipient == TCmdRecepient::Unset || item.GetRecepient() == recipient)) {
                // The first argument of a Notify item is its change code.
                codes.push_back(item.GetArgument1().GetUnsigned());
            }
        }
        return codes;
    }
    void Clear() {
        m_items.clear();
        m_macros.clear();
    }

    std::vector<CCmdItem> m_items;
    std::vector<CCmdMacro> m_macros;
};

// A task that records each run and may do more.
class CTestTask : public CActionTask {
public:
    explicit CTestTask(CAction* action) : CActionTask(action, nullptr, TCmdRecepient::ActionTask, attDmx) {}
    void InitializeParameters(CArg& /*parameter1*/, CArg& /*parameter2*/) const override {}
    void OnEvent(const CArg& value, unsigned depth) override {
        // Recorded before the hook is called, so when the hook causes nested runs, the outer run
        // still comes first in the vectors.
        m_values.push_back(value);
        m_depths.push_back(depth);
        if (m_on_event) {
            m_on_event(value, depth);
        }
    }
    void OnClock(float delta) override {
        ++m_clocks;
        if (m_on_clock) {
            m_on_clock(delta);
        }
    }

    std::vector<CArg> m_values;
    std::vector<unsigned> m_depths;
    unsigned m_clocks = 0;
    std::function<void(const CArg&, unsigned)> m_on_event;
    std::function<void(float)> m_on_clock;
};

// The action takes ownership. The cast relies on Add returning the very task it was given.
inline CTestTask* AddTestTask(CAction* action) {
    return static_cast<CTestTask*>(action->Add(std::make_unique<CTestTask>(action)));
}
