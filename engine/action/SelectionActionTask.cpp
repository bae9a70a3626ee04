/*
 * Keeps a selection of action tasks and answers the commands sent to it. Receive takes its
 * container from the action selection, so SetManagers has to run before an index can lead to a
 * task; until then, and again after ClearManagers, the lookup yields null. All, Next and Previous
 * work on the action their caller passes instead.
 */
#include "engine/action/SelectionActionTask.h"
#include "engine/action/Action.h"
#include "engine/action/ActionContext.h"
#include "engine/action/ActionTask.h"
#include "engine/action/SelectionAction.h"
#include "engine/common/EngineRoot.h"

CSelectionActionTask::CSelectionActionTask(const SActionContext& context)
    : CBaseSelection<CActionTask>(context.root, TCmdRecepient::SelectionActionTask, c_max_items), m_context(&context) {}

CSelectionActionTask::~CSelectionActionTask() = default;

void CSelectionActionTask::SetManagers() {
    m_manager = m_context->action_manager;
    m_cues = m_context->cue_manager;
    m_actions = m_context->selection_action;
}

void CSelectionActionTask::ClearManagers() {
    m_manager = nullptr;
    m_cues = nullptr;
    m_actions = nullptr;
}

void CSelectionActionTask::All(const CAction* action) {
    AllIn(action);
}

void CSelectionActionTask::Next(const CAction* action) {
    StepIn(action, true);
}

void CSelectionActionTask::Previous(const CAction* action) {
    StepIn(action, false);
}

void CSelectionActionTask::Receive(const CCmdItem& item) {
    const CAction* container = m_actions != nullptr ? m_actions->GetItem(0) : nullptr;
    // Step commands go first: one that ReceiveSteps has taken must not reach ReceiveCommon as
    // well.
    if (ReceiveSteps(item, container)) {
        return;
    }
    ReceiveCommon(
        item,
        [&](TCmdCommand) -> CActionTask* {
            return container != nullptr ? selection::AtLevel(item.GetIndexSubSubSub(),
                                                             [container](unsigned i) { return container->GetItem(i); })
                                        : nullptr;
        },
        [](CCmdItem& reply, const CActionTask* task) {
            int kind = 0;
            int owner = -1;
            int position = -1;
            // The task's address is built from its action's: without a task, or when Name finds no
            // place for the action, false is returned before any index is written to the reply.
            if (task == nullptr || !CSelectionAction::Name(task->GetAction(), kind, owner, position)) {
                return false;
            }
            reply.SetIndexSub(kind);
            reply.SetIndexSubSub(owner);
            reply.SetIndexSubSubSub(position);
            reply.SetIndexSubSubSubSub(task->GetIndex());
            return true;
        });
}
