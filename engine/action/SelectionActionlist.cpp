/*
 * Keeps a selection of actionlists and answers its commands, with the action manager as the
 * container to step through and to look up in. SetManagers fetches that manager from the context;
 * before it, and after ClearManagers, an index lookup yields null.
 */
#include "engine/action/SelectionActionlist.h"
#include "engine/action/ActionContext.h"
#include "engine/action/ActionManager.h"
#include "engine/common/EngineRoot.h"

CSelectionActionlist::CSelectionActionlist(const SActionContext& context)
    : CBaseSelection<CActionlist>(context.root, TCmdRecepient::SelectionActionlist, c_max_items), m_context(&context) {}

CSelectionActionlist::~CSelectionActionlist() = default;

void CSelectionActionlist::SetManagers() {
    m_manager = m_context->action_manager;
}

void CSelectionActionlist::ClearManagers() {
    m_manager = nullptr;
}

void CSelectionActionlist::All() {
    AllIn(m_manager);
}

void CSelectionActionlist::Next() {
    StepIn(m_manager, true);
}

void CSelectionActionlist::Previous() {
    StepIn(m_manager, false);
}

void CSelectionActionlist::Receive(const CCmdItem& item) {
    if (ReceiveSteps(item, m_manager)) {
        return;
    }
    ReceiveCommon(
        item,
        [&](TCmdCommand) -> CActionlist* {
            return m_manager != nullptr
                       ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_manager->GetItem(i); })
                       : nullptr;
        },
        [](CCmdItem& reply, const CActionlist* actionlist) {
            // The reply carries the list's index one level deeper than the request, where the
            // lookup above reads it from GetIndex.
            reply.SetIndexSub(actionlist->GetIndex());
            return true;
        });
}
