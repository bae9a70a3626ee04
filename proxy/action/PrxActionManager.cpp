#include "proxy/action/PrxActionManager.h"

#include "app/CmdMacro.h"
#include "base/Prefetch.h"
#include "proxy/Proxy.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionShared.h"
#include "proxy/action/PrxActionTask.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <utility>

namespace {

// Each kind of child a count reply makes: the level of the path its
// position takes, and how it asks for all it holds.
struct SPrxActionChild {
    TCmdRecepient recipient;
    unsigned level;
    unsigned (*asked)();
    void (*ask)(const CCmdItem& where, CCmdMacro& requests);
};

constexpr SPrxActionChild c_prx_action_children[] = {
    {TCmdRecepient::Actionlist, 0, &CPrxActionlist::AskedForAll, &CPrxActionlist::AskForAll},
    {TCmdRecepient::Action, 1, &CPrxAction::AskedForAll, &CPrxAction::AskForAll},
    {TCmdRecepient::ActionTask, 2, &CPrxActionTask::AskedForAll, &CPrxActionTask::AskForAll},
};

// Only those kinds are deferred.
const SPrxActionChild& PrxActionChildOf(TCmdRecepient recipient) {
    for (const SPrxActionChild& child : c_prx_action_children) {
        if (child.recipient == recipient) {
            return child;
        }
    }
    return c_prx_action_children[0];
}

} // namespace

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
    const bool outermost = !m_running;
    m_running = true;
    const unsigned count = macro.GetCount();
    unsigned i = first;
    while (i < count) {
        const CCmdItem& item = macro.GetItem(i);
        const TCmdRecepient recipient = item.GetRecepient();
        if (recipient == TCmdRecepient::Action || recipient == TCmdRecepient::ActionTask) {
            CPrxAction* action = FindAction(item.GetIndex(), item.GetIndexSub());
            i = action != nullptr ? ReceiveAction(*action, macro, i) : i + 1;
        } else if (recipient == TCmdRecepient::ActionManager || recipient == TCmdRecepient::Actionlist) {
            Receive(item);
            ++i;
        } else {
            break;
        }
    }
    if (outermost) {
        m_running = false;
        SendDeferred();
    }
    return i;
}

unsigned CPrxActionManager::ReceiveAction(CPrxAction& action, const CCmdMacro& macro, unsigned first) {
    const CCmdItem& head = macro.GetItem(first);
    const int list_at = head.GetIndex();
    const int action_at = head.GetIndexSub();
    // The run stops should the lists or actions change under it.
    const unsigned reshapes = m_reshapes;
    // The task the last item reached; an item for the action itself may
    // remove tasks.
    CPrxActionTask* task = nullptr;
    int task_at = -1;
    const unsigned count = macro.GetCount();
    unsigned i = first;
    for (; i < count && reshapes == m_reshapes; ++i) {
        const CCmdItem& item = macro.GetItem(i);
        if (item.GetIndex() != list_at || item.GetIndexSub() != action_at) {
            break;
        }
        const TCmdRecepient recipient = item.GetRecepient();
        if (recipient == TCmdRecepient::Action) {
            task = nullptr;
            action.Receive(item);
            continue;
        }
        if (recipient != TCmdRecepient::ActionTask) {
            break;
        }
        if (task == nullptr || item.GetIndexSubSub() != task_at) {
            task_at = item.GetIndexSubSub();
            task = FindTask(action, task_at);
        }
        if (task != nullptr) {
            task->Receive(item);
        }
    }
    return i;
}

bool CPrxActionManager::Defer(TCmdRecepient recipient, int list, int action, unsigned count) {
    if (!m_running || m_root == nullptr) {
        return false;
    }
    if (count != 0) {
        m_deferred.push_back({recipient, list, action, count});
    }
    return true;
}

void CPrxActionManager::SendDeferred() const {
    if (m_deferred.empty()) {
        return;
    }
    size_t left = 0;
    for (const SDeferred& deferred : m_deferred) {
        left += size_t{deferred.count} * PrxActionChildOf(deferred.recipient).asked();
    }
    // In macros of at most the root's gathered size, as a queue slot keeps
    // the storage of the largest macro it carried and the values' text
    // blocks of one macro's replies serve the next one's.
    CCmdMacro wave;
    CCmdItem where(TCmdRecepient::Unset, TCmdCommand::Notify);
    for (const SDeferred& deferred : m_deferred) {
        const SPrxActionChild& child = PrxActionChildOf(deferred.recipient);
        const unsigned asked = child.asked();
        where.SetRecepient(deferred.recipient);
        where.SetIndex(deferred.list);
        where.SetIndexSub(deferred.action);
        where.SetIndexSubSub(-1);
        for (unsigned position = 0; position < deferred.count; ++position) {
            if (wave.GetCount() != 0 && wave.GetCount() + asked > CProxy::c_gathered_limit) {
                m_root->SendToEngine(std::move(wave));
                wave = CCmdMacro();
            }
            if (wave.GetCount() == 0) {
                wave.Reserve(std::min<size_t>(left, CProxy::c_gathered_limit));
            }
            where.SetIndex(child.level, static_cast<int>(position));
            child.ask(where, wave);
            left -= asked;
        }
    }
    m_deferred.clear();
    m_root->SendToEngine(std::move(wave));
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
            Tell(ncRelease);
        } else if (code == ncRemoved) {
            if (item.GetIndex() >= 0) {
                RemoveDirect(GetItem(static_cast<unsigned>(item.GetIndex())));
            }
        } else {
            CCmdMacro requests;
            PrxActionAsk(MirrorTable(), item, requests);
            Send(std::move(requests));
        }
        return;
    }
    case TCmdCommand::GetCount:
        if (MirrorFitsRow(MirrorTable(), item, m_counters)) {
            Resize(item);
        }
        return;
    default:
        ++m_counters.unknown;
        return;
    }
}

void CPrxActionManager::Resize(const CCmdItem& item) {
    const unsigned count = PrxActionCount(item);
    const bool changed = count != m_actionlists.GetCount();
    if (m_actionlists.GetCount() > count) {
        CountReshape();
        // What was asked before goes before the lists' goodbyes.
        SendDeferred();
    }
    while (m_actionlists.GetCount() > count) {
        m_actionlists.RemoveAt(0);
    }
    m_actionlists.reserve(count);
    while (m_actionlists.GetCount() < count) {
        m_actionlists.Add(std::make_unique<CPrxActionlist>(this));
    }
    if (!Defer(TCmdRecepient::Actionlist, -1, -1, count)) {
        CCmdItem report(TCmdRecepient::Actionlist, TCmdCommand::Notify);
        for (unsigned i = 0; i < count; ++i) {
            report.SetIndex(static_cast<int>(i));
            m_actionlists[i]->Receive(report);
        }
    }
    if (changed) {
        Tell(ncList);
    }
}

void CPrxActionManager::Tell(unsigned code) {
    if (m_observers.empty()) {
        InvalidateDigest();
        return;
    }
    SendDeferred();
    Notify(code);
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
    SendDeferred();
    m_actionlists.RemoveAt(static_cast<size_t>(index));
    Tell(ncList);
}

void CPrxActionManager::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        SendDeferred();
        m_root->SendToEngine(macro);
    }
}

void CPrxActionManager::Send(CCmdMacro&& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        SendDeferred();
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
