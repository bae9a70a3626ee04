#include "engine/action/SelectionActionlist.h"
#include "engine/action/ActionManager.h"
#include "engine/core/Engine.h"

CSelectionActionlist::CSelectionActionlist(CEngine* engine)
    : CBaseSelection<CActionlist>(engine, TCmdRecepient::SelectionActionlist, c_max_items), m_engine(engine) {}

CSelectionActionlist::~CSelectionActionlist() = default;

void CSelectionActionlist::SetManagers() {
    m_manager = m_engine != nullptr ? m_engine->GetActionManager() : nullptr;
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
            reply.SetIndexSub(actionlist->GetIndex());
            return true;
        });
}
