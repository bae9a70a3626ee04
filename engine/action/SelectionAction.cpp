#include "engine/action/SelectionAction.h"
#include "engine/action/ActionContext.h"
#include "engine/action/ActionManager.h"
#include "engine/action/SelectionActionlist.h"
#include "engine/common/EngineRoot.h"
#include "engine/cue/Cue.h"
#include "engine/cue/CueManager.h"
#include "engine/cue/Cuelist.h"

CSelectionAction::CSelectionAction(const SActionContext& context)
    : CBaseSelection<CAction>(context.root, TCmdRecepient::SelectionAction, c_max_items), m_context(&context) {}

CSelectionAction::~CSelectionAction() = default;

void CSelectionAction::SetManagers() {
    m_manager = m_context->action_manager;
    m_cues = m_context->cue_manager;
    m_actionlists = m_context->selection_actionlist;
}

void CSelectionAction::ClearManagers() {
    m_manager = nullptr;
    m_cues = nullptr;
    m_actionlists = nullptr;
}

CActionlist* CSelectionAction::Container() const {
    return m_actionlists != nullptr ? m_actionlists->GetItem(0) : nullptr;
}

void CSelectionAction::All(const CActionlist* actionlist) {
    AllIn(actionlist);
}

void CSelectionAction::Next(const CActionlist* actionlist) {
    StepIn(actionlist, true);
}

void CSelectionAction::Previous(const CActionlist* actionlist) {
    StepIn(actionlist, false);
}

bool CSelectionAction::Name(const CAction* action, int& kind, int& container, int& position) {
    if (action == nullptr) {
        return false;
    }
    if (const CCue* cue = action->GetCue()) {
        const CCuelist* cuelist = cue->GetCuelist();
        kind = 1;
        container = cuelist != nullptr ? cuelist->GetIndex() : -1;
        position = cue->GetIndex();
        return true;
    }
    if (const CActionlist* actionlist = action->GetActionlist()) {
        kind = 0;
        container = actionlist->GetIndex();
        position = action->GetIndex();
        return true;
    }
    return false;
}

CAction* CSelectionAction::Addressed(const CCmdItem& item) const {
    if (item.GetIndex() == 0) {
        const CActionlist* actionlist =
            m_manager != nullptr
                ? selection::AtLevel(item.GetIndexSub(), [this](unsigned i) { return m_manager->GetItem(i); })
                : nullptr;
        return actionlist != nullptr ? selection::AtLevel(item.GetIndexSubSub(),
                                                          [actionlist](unsigned i) { return actionlist->GetItem(i); })
                                     : nullptr;
    }
    if (item.GetIndex() == 1) {
        const CCuelist* cuelist =
            m_cues != nullptr
                ? selection::AtLevel(item.GetIndexSub(), [this](unsigned i) { return m_cues->GetItem(i); })
                : nullptr;
        const CCue* cue =
            cuelist != nullptr
                ? selection::AtLevel(item.GetIndexSubSub(), [cuelist](unsigned i) { return cuelist->GetItemCue(i); })
                : nullptr;
        return cue != nullptr ? cue->GetAction() : nullptr;
    }
    return nullptr;
}

void CSelectionAction::Receive(const CCmdItem& item) {
    const CActionlist* container = Container();
    const auto at = [container](int index) -> CAction* {
        return container != nullptr
                   ? selection::AtLevel(index, [container](unsigned i) { return container->GetItem(i); })
                   : nullptr;
    };
    if (ReceiveSteps(item, container)) {
        return;
    }
    // Each command names its action at other levels.
    ReceiveCommon(
        item,
        [&](TCmdCommand command) {
            if (command == TCmdCommand::Set) {
                return Addressed(item);
            }
            return at(command == TCmdCommand::Toggle ? item.GetIndex() : item.GetIndexSubSub());
        },
        [](CCmdItem& reply, const CAction* action) {
            int kind = 0;
            int owner = -1;
            int position = -1;
            if (!Name(action, kind, owner, position)) {
                return false;
            }
            reply.SetIndexSub(kind);
            reply.SetIndexSubSub(owner);
            reply.SetIndexSubSubSub(position);
            return true;
        });
}
