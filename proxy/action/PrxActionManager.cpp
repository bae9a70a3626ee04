#include "proxy/action/PrxActionManager.h"

#include "app/CmdMacro.h"
#include "base/Prefetch.h"
#include "proxy/Proxy.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionRows.h"
#include "proxy/action/PrxActionTask.h"

#include <cstdio>
#include <memory>
#include <utility>

CPrxActionManager::CPrxActionManager(CProxy* root) : m_root(root) {}

CPrxActionManager::~CPrxActionManager() {
    Notify(ncRelease);
    m_actionlists.ClearReverse();
}

void CPrxActionManager::Receive(const CCmdItem& item) {
    switch (item.GetRecepient()) {
    case TCmdRecepient::ActionManager:
        Process(item);
        return;
    case TCmdRecepient::Actionlist:
    case TCmdRecepient::Action:
    case TCmdRecepient::ActionTask:
        if (item.GetIndex() >= 0) {
            if (CPrxActionlist* actionlist = GetItem(static_cast<unsigned>(item.GetIndex()))) {
                actionlist->Receive(item);
            }
        }
        return;
    default:
        return;
    }
}

unsigned CPrxActionManager::Receive(const CCmdMacro& macro, unsigned first) {
    const unsigned count = macro.GetCount();
    // The action the run's last item reached and its path; forgotten at an
    // item for a list or the manager, which may remove actions.
    CPrxAction* action = nullptr;
    int list_at = -1;
    int action_at = -1;
    unsigned reshapes = m_reshapes;
    // The task the last item reached, if it was one of that action's; an
    // item for the action itself may remove tasks.
    CPrxActionTask* task = nullptr;
    int task_at = -1;
    unsigned i = first;
    for (; i < count; ++i) {
        const CCmdItem& item = macro.GetItem(i);
        const TCmdRecepient recipient = item.GetRecepient();
        if (recipient == TCmdRecepient::Action || recipient == TCmdRecepient::ActionTask) {
            if (action == nullptr || item.GetIndex() != list_at || item.GetIndexSub() != action_at ||
                reshapes != m_reshapes) {
                list_at = item.GetIndex();
                action_at = item.GetIndexSub();
                reshapes = m_reshapes;
                action = FindAction(list_at, action_at);
                task = nullptr;
            }
            if (action == nullptr) {
                continue;
            }
            if (recipient == TCmdRecepient::Action) {
                task = nullptr;
                action->Receive(item);
                continue;
            }
            if (task == nullptr || item.GetIndexSubSub() != task_at) {
                task_at = item.GetIndexSubSub();
                task = FindTask(*action, task_at);
            }
            if (task != nullptr) {
                task->Receive(item);
            }
        } else if (recipient == TCmdRecepient::ActionManager || recipient == TCmdRecepient::Actionlist) {
            action = nullptr;
            Receive(item);
        } else {
            break;
        }
    }
    return i;
}

CPrxAction* CPrxActionManager::FindAction(int list, int action) const {
    const CPrxActionlist* actionlist = list >= 0 ? GetItem(static_cast<unsigned>(list)) : nullptr;
    if (actionlist == nullptr || action < 0) {
        return nullptr;
    }
    const auto index = static_cast<unsigned>(action);
    CPrxAction* found = actionlist->GetItem(index);
    // A run moves on to the next action: it is fetched while this one
    // takes its items.
    if (const CPrxAction* next = found != nullptr ? actionlist->GetItem(index + 1) : nullptr) {
        PrefetchRange(next, sizeof(CPrxAction));
    }
    return found;
}

CPrxActionTask* CPrxActionManager::FindTask(const CPrxAction& action, int task) {
    if (task < 0) {
        return nullptr;
    }
    const auto index = static_cast<unsigned>(task);
    CPrxActionTask* found = action.GetItem(index);
    // As with actions: the next task is fetched while this one takes its
    // items.
    if (const CPrxActionTask* next = found != nullptr ? action.GetItem(index + 1) : nullptr) {
        PrefetchRange(next, sizeof(CPrxActionTask));
    }
    return found;
}

void CPrxActionManager::Process(const CCmdItem& item) {
    switch (item.GetCommand()) {
    case TCmdCommand::Notify: {
        const unsigned code = PrxActionCode(item);
        if (code == ncRelease) {
            Notify(ncRelease);
        } else if (code == ncRemoved) {
            if (item.GetIndex() >= 0) {
                RemoveDirect(GetItem(static_cast<unsigned>(item.GetIndex())));
            }
        } else if (code != ncModified) {
            CCmdItem request(item);
            request.ClearArguments();
            request.SetCommand(TCmdCommand::GetCount);
            CCmdMacro requests;
            requests.Add(request);
            Send(std::move(requests));
        }
        return;
    }
    case TCmdCommand::GetCount:
        Resize(item);
        return;
    default:
        return;
    }
}

void CPrxActionManager::Resize(const CCmdItem& item) {
    const unsigned count = PrxActionCount(item);
    const bool changed = count != m_actionlists.GetCount();
    if (m_actionlists.GetCount() > count) {
        CountReshape();
    }
    while (m_actionlists.GetCount() > count) {
        m_actionlists.RemoveAt(0);
    }
    m_actionlists.reserve(count);
    while (m_actionlists.GetCount() < count) {
        m_actionlists.Add(std::make_unique<CPrxActionlist>(this));
    }
    CCmdItem report(TCmdRecepient::Actionlist, TCmdCommand::Notify);
    for (unsigned i = 0; i < count; ++i) {
        report.SetIndex(static_cast<int>(i));
        m_actionlists[i]->Receive(report);
    }
    if (changed) {
        Notify(ncList);
    }
}

CPrxActionlist* CPrxActionManager::GetItem(const std::string& label) const {
    for (CPrxActionlist* actionlist : m_actionlists) {
        if (PrxActionSameLabel(actionlist->GetLabel(), label)) {
            return actionlist;
        }
    }
    return nullptr;
}

std::string CPrxActionManager::CreateUniqueLabel() const {
    for (unsigned counter = 1;; ++counter) {
        char text[32];
        std::snprintf(text, sizeof(text), "ActionList%02u", counter);
        if (GetItem(std::string(text)) == nullptr) {
            return text;
        }
    }
}

void CPrxActionManager::RemoveDirect(const CPrxActionlist* actionlist) {
    const int index = actionlist != nullptr ? IndexOf(actionlist) : -1;
    if (index < 0) {
        return;
    }
    CountReshape();
    m_actionlists.RemoveAt(static_cast<size_t>(index));
    Notify(ncList);
}

void CPrxActionManager::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxActionManager::Send(CCmdMacro&& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(std::move(macro));
    }
}

void CPrxActionManager::Add(TActionSource source, int position) {
    if (GetCount() >= c_max_actionlists) {
        return;
    }
    CCmdItem item(TCmdRecepient::ActionManager, TCmdCommand::Add);
    item.SetIndex(position);
    CCmdItem undo(item);
    item.SetArgument1(CArg(static_cast<unsigned>(source)));
    undo.SetCommand(TCmdCommand::Remove);
    undo.SetArgument1(CArg(PrxActionLanding(position, GetCount())));
    CCmdMacro macro;
    macro.Add(item);
    macro.AddUndo(std::move(undo));
    Send(std::move(macro));
}

void CPrxActionManager::Add(TActionTemplate tmpl, int position) {
    CCmdItem item(TCmdRecepient::ActionManager, TCmdCommand::ccAddTemplate);
    item.SetIndex(position);
    item.SetArgument1(CArg(static_cast<unsigned>(tmpl)));
    CCmdMacro macro;
    macro.Add(item);
    Send(std::move(macro));
}

void CPrxActionManager::AddRestore(CCmdMacro& macro, unsigned position) const {
    const CPrxActionlist* actionlist = m_actionlists[position];
    CCmdItem add(TCmdRecepient::ActionManager, TCmdCommand::Add);
    add.SetIndex(static_cast<int>(position));
    add.SetArgument1(CArg(static_cast<unsigned>(actionlist->GetSource())));
    macro.AddUndo(std::move(add));
    actionlist->AddUndos(macro);
}

void CPrxActionManager::Remove(const std::vector<CPrxActionlist*>& actionlists) {
    const std::vector<unsigned> positions = PrxActionPositions(*this, actionlists);
    if (positions.empty()) {
        return;
    }
    CCmdMacro macro;
    for (auto it = positions.rbegin(); it != positions.rend(); ++it) {
        CCmdItem item(TCmdRecepient::ActionManager, TCmdCommand::Remove);
        item.SetArgument1(CArg(m_actionlists[*it]->GetLabel()));
        macro.Add(item);
    }
    for (const unsigned position : positions) {
        AddRestore(macro, position);
    }
    Send(std::move(macro));
}

void CPrxActionManager::Clear() {
    CCmdMacro macro;
    macro.Add(CCmdItem(TCmdRecepient::ActionManager, TCmdCommand::Clear));
    for (unsigned i = 0; i < GetCount(); ++i) {
        AddRestore(macro, i);
    }
    Send(std::move(macro));
}

void CPrxActionManager::Move(const CPrxActionlist* actionlist, int offset) {
    const int position = actionlist != nullptr ? IndexOf(actionlist) : -1;
    if (position < 0) {
        return;
    }
    CCmdItem item(TCmdRecepient::ActionManager, TCmdCommand::Move);
    item.SetIndex(position);
    CCmdItem undo(item);
    undo.SetIndex(position + offset);
    Send(PrxActionMove(item, undo, offset));
}

void CPrxActionManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionlist>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (CPrxActionlist* actionlist : m_actionlists) {
        list->Visit(observer, actionlist);
    }
}

void CPrxActionManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxAction>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (const CPrxActionlist* actionlist : m_actionlists) {
        for (unsigned a = 0; a < actionlist->GetCount(); ++a) {
            list->Visit(observer, actionlist->GetItem(a));
        }
    }
}

void CPrxActionManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionTask>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (const CPrxActionlist* actionlist : m_actionlists) {
        for (unsigned a = 0; a < actionlist->GetCount(); ++a) {
            const CPrxAction* action = actionlist->GetItem(a);
            for (unsigned t = 0; t < action->GetCount(); ++t) {
                list->Visit(observer, action->GetItem(t));
            }
        }
    }
}
