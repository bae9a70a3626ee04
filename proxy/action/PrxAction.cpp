#include "proxy/action/PrxAction.h"

#include "app/CmdMacro.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxActionRows.h"
#include "proxy/action/PrxActionlist.h"
#include "proxy/cue/PrxCue.h"

#include <memory>

// The action's fields go through the base's setters, the trigger's through
// its own, which only store.
struct SPrxActionRows {
    static bool Label(CPrxAction& action, const CArg& value) {
        if (action.CBaseAction::GetLabel() == value.GetString()) {
            return false;
        }
        action.CBaseAction::SetLabel(value.GetString());
        return true;
    }
    static bool Colour(CPrxAction& action, const CArg& value) {
        const CColour8 colour(value.GetColour());
        if (action.GetColour() == colour) {
            return false;
        }
        action.SetColour(colour);
        return true;
    }
    static bool Type(CPrxAction& action, const CArg& value) {
        const auto type = static_cast<TActionTouchScreenType>(PrxActionUnsigned(value));
        if (action.GetType() == type) {
            return false;
        }
        action.SetType(type);
        return true;
    }
    static bool Learn(CPrxAction& action, const CArg& value) {
        const bool learn = PrxActionBool(value);
        if (action.GetLearn() == learn) {
            return false;
        }
        action.SetLearn(learn);
        return true;
    }
    static bool Activity(CPrxAction& action, const CArg& value) {
        const bool activity = PrxActionBool(value);
        if (action.GetActivity() == activity) {
            return false;
        }
        action.SetActivity(activity);
        return true;
    }
    static bool Confirm(CPrxAction& action, const CArg& value) {
        const bool confirm = PrxActionBool(value);
        if (action.GetConfirm() == confirm) {
            return false;
        }
        action.SetConfirm(confirm);
        return true;
    }
    static bool TriggerType(CPrxAction& action, const CArg& value) {
        const auto type = static_cast<TActionTriggerType>(PrxActionUnsigned(value));
        if (action.m_trigger.GetType() == type) {
            return false;
        }
        action.m_trigger.SetType(type);
        return true;
    }
    static bool Flank(CPrxAction& action, const CArg& value) {
        const auto flank = static_cast<TActionFlank>(PrxActionUnsigned(value));
        if (action.m_trigger.GetFlank() == flank) {
            return false;
        }
        action.m_trigger.SetFlank(flank);
        return true;
    }
    static bool Value(CPrxAction& action, const CArg& value) {
        if (action.m_trigger.ReadValue() == value && action.m_trigger.ReadValue().GetType() == value.GetType()) {
            return false;
        }
        action.m_trigger.SetValue(value);
        return true;
    }

    static constexpr SPrxActionRow<CPrxAction> c_rows[] = {
        {ncLabel, TCmdCommand::GetLabel, Label},
        {ncList, TCmdCommand::GetCount, nullptr},
        {ncLearn, TCmdCommand::ccGetLearn, Learn},
        {ncActivity, TCmdCommand::ccGetActivity, Activity},
        {ncTriggerType, TCmdCommand::ccGetTriggerType, TriggerType},
        {ncType, TCmdCommand::ccGetType, Type},
        {ncValue, TCmdCommand::GetValue, Value},
        {ncFlank, TCmdCommand::ccGetFlank, Flank},
        {ncColour, TCmdCommand::GetColour, Colour},
        {ncConfirm, TCmdCommand::ccGetConfirm, Confirm},
    };
};

CPrxAction::CPrxAction(CPrxActionlist* actionlist) : m_actionlist(actionlist) {}

CPrxAction::CPrxAction(CPrxCue* cue) : m_cue(cue) {}

CPrxAction::~CPrxAction() {
    m_tasks.ClearReverse();
    Notify(ncRelease);
}

int CPrxAction::GetIndex() const {
    if (m_actionlist != nullptr) {
        return m_actionlist->IndexOf(this);
    }
    return m_cue != nullptr ? 0 : -1;
}

bool CPrxAction::GetValidTrigger() const {
    if (m_actionlist == nullptr) {
        return true;
    }
    const CArg& value = m_trigger.ReadValue();
    switch (m_actionlist->GetSource()) {
    case asGpi:
        if (m_trigger.GetType() == attChannel) {
            return value.GetUnsigned() >= 1 && value.GetUnsigned() <= 8;
        }
        return m_trigger.GetType() != attBinary || value.GetUnsigned() <= 255;
    case asOsc:
        return !value.GetString().empty() && value.GetString().front() == '/';
    default:
        return true;
    }
}

void CPrxAction::InitializeCommand(CCmdItem& item) const {
    if (m_cue != nullptr) {
        m_cue->InitializeCommand(item);
        item.SetRecepient(TCmdRecepient::CueAction);
        return;
    }
    item.SetRecepient(TCmdRecepient::Action);
    item.SetIndex(m_actionlist != nullptr ? m_actionlist->GetIndex() : -1);
    item.SetIndexSub(GetIndex());
}

void CPrxAction::Send(const CCmdMacro& macro) const {
    if (m_actionlist != nullptr) {
        m_actionlist->Send(macro);
    } else if (m_cue != nullptr) {
        m_cue->Send(macro);
    }
}

void CPrxAction::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::Action:
    case TCmdRecepient::CueAction:
        Process(item);
        return;
    case TCmdRecepient::ActionTask:
    case TCmdRecepient::CueActionTask:
        if (item.GetIndexSubSub() >= 0) {
            if (CPrxActionTask* task = GetItem(static_cast<unsigned>(item.GetIndexSubSub()))) {
                task->Receive(item);
            }
        }
        return;
    default:
        return;
    }
}

void CPrxAction::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = PrxActionCode(item);
        if (code != ncModified && code != ncRelease) {
            CCmdMacro requests;
            PrxActionAsk<CPrxAction>(SPrxActionRows::c_rows, code, item, requests);
            if (requests.GetCount() != 0) {
                Send(requests);
            }
        }
        return;
    }
    case TCmdCommand::GetCount:
        Resize(item);
        return;
    default:
        PrxActionTake<CPrxAction>(SPrxActionRows::c_rows, *this, item);
        return;
    }
}

TCmdRecepient CPrxAction::GetTaskRecipient() const {
    return m_cue != nullptr ? TCmdRecepient::CueActionTask : TCmdRecepient::ActionTask;
}

void CPrxAction::Resize(const CCmdItem& item) {
    const unsigned count = PrxActionCount(item);
    const bool changed = count != m_tasks.GetCount();
    while (m_tasks.GetCount() > count) {
        m_tasks.RemoveAt(0);
    }
    m_tasks.reserve(count);
    while (m_tasks.GetCount() < count) {
        m_tasks.Add(std::make_unique<CPrxActionTask>(this, GetTaskRecipient()));
    }
    CCmdItem report(GetTaskRecipient(), TCmdCommand::Notify);
    InitializeCommand(report);
    report.SetRecepient(GetTaskRecipient());
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndexSubSub(static_cast<int>(i));
        m_tasks[i]->Receive(report);
    }
    if (changed) {
        Notify(ncList);
    }
    // A cue asks its action for the count alone, so the count brings the
    // rest along.
    if (m_cue != nullptr) {
        CCmdItem own(TCmdRecepient::CueAction, TCmdCommand::Notify);
        InitializeCommand(own);
        CCmdMacro requests;
        for (const SPrxActionRow<CPrxAction>& row : SPrxActionRows::c_rows) {
            if (row.store != nullptr) {
                own.SetCommand(row.get);
                requests.Add(own);
            }
        }
        Send(requests);
    }
}

void CPrxAction::SetLabel(const std::string& label) {
    if (label == GetLabel() || (m_cue == nullptr && m_actionlist == nullptr)) {
        return;
    }
    CCmdItem item(TCmdRecepient::Action, TCmdCommand::SetLabel);
    InitializeCommand(item);
    CCmdItem undo = item;
    item.SetArgument1(CArg(label));
    undo.SetArgument1(CArg(GetLabel()));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(undo);
    Send(macro);
}

void CPrxAction::Execute(float value) const {
    CCmdItem item(TCmdRecepient::Action, TCmdCommand::ccExecute);
    InitializeCommand(item);
    item.SetArgument1(CArg(value));
    CCmdMacro macro;
    macro.Add(item);
    Send(macro);
}

void CPrxAction::SubjectListBuild(const CPrxAction* action, CObserver* observer, CSubjectList<CPrxActionTask>* list) {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; action != nullptr && i < action->GetCount(); ++i) {
        list->Visit(observer, action->GetItem(i));
    }
}
