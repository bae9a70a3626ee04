/*
 * Keeps the selected cuelists on top of the shared selection base, with the cue manager as the
 * container for All and stepping. Receive tries its own Clear, then the steps, then the commands
 * common to selections.
 */
#include "engine/cue/SelectionCuelist.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/BaseCuelistManager.h"
#include "engine/cue/CueContext.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"

CSelectionCuelist::CSelectionCuelist(const SCueContext& context)
    : CBaseSelection<CCuelist>(context.root, TCmdRecepient::SelectionCuelist, CBaseCuelistManager::c_max_cuelist),
      m_context(&context) {}

CSelectionCuelist::~CSelectionCuelist() = default;

void CSelectionCuelist::SetManagers() {
    m_manager = m_context->cues;
}

void CSelectionCuelist::ClearManagers() {
    m_manager = nullptr;
}

// Hides the base's handling by sending ncList, and sends nothing when the selection was already
// empty.
void CSelectionCuelist::Clear() {
    if (m_items.empty()) {
        return;
    }
    m_items.clear();
    Notify(ncList);
}

void CSelectionCuelist::All() {
    AllIn(m_manager);
}

void CSelectionCuelist::Next() {
    StepIn(m_manager, true);
}

void CSelectionCuelist::Previous() {
    StepIn(m_manager, false);
}

// Null while no manager is set, so a command then names no cuelist.
CCuelist* CSelectionCuelist::Named(const CCmdItem& item) const {
    return m_manager != nullptr
               ? selection::AtLevel(item.GetIndex(), [this](unsigned i) { return m_manager->GetItem(i); })
               : nullptr;
}

void CSelectionCuelist::Receive(const CCmdItem& item) {
    // Must be tested before the shared handlers, or a Clear command could be answered there
    // without this class's notification.
    if (item.GetCommand() == TCmdCommand::Clear) {
        // Its own Clear, which tells code 3.
        Clear();
        return;
    }
    if (ReceiveSteps(item, m_manager)) {
        return;
    }
    ReceiveCommon(
        item, [&](TCmdCommand) { return Named(item); },
        [](CCmdItem& reply, const CCuelist* cuelist) {
            reply.SetIndexSub(cuelist->GetIndex());
            return true;
        });
}
