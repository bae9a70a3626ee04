#include "proxy/action/PrxActionManager.h"

#include "app/CmdMacro.h"
#include "proxy/Proxy.h"
#include "proxy/SubjectList.h"
#include "proxy/action/PrxAction.h"
#include "proxy/action/PrxActionTask.h"
#include "proxy/action/PrxActionlist.h"

CPrxActionManager::CPrxActionManager(CProxy* root) : m_root(root) {}

void CPrxActionManager::Receive(const CCmdItem& /*item*/) {}

void CPrxActionManager::Send(const CCmdMacro& macro) const {
    if (m_root != nullptr && macro.GetCount() != 0) {
        m_root->SendToEngine(macro);
    }
}

void CPrxActionManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionlist>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < GetCount(); ++i) {
        list->Visit(observer, GetItem(i));
    }
}

void CPrxActionManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxAction>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < GetCount(); ++i) {
        if (const CPrxActionlist* actionlist = GetItem(i)) {
            for (unsigned a = 0; a < actionlist->GetCount(); ++a) {
                list->Visit(observer, actionlist->GetItem(a));
            }
        }
    }
}

void CPrxActionManager::SubjectListBuild(CObserver* observer, CSubjectList<CPrxActionTask>* list) const {
    if (list == nullptr) {
        return;
    }
    list->Restart(observer);
    for (unsigned i = 0; i < GetCount(); ++i) {
        const CPrxActionlist* actionlist = GetItem(i);
        for (unsigned a = 0; actionlist != nullptr && a < actionlist->GetCount(); ++a) {
            if (const CPrxAction* action = actionlist->GetItem(a)) {
                for (unsigned t = 0; t < action->GetCount(); ++t) {
                    list->Visit(observer, action->GetItem(t));
                }
            }
        }
    }
}
