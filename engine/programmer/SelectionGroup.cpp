/*
 * Binds the generic slot selection to the groups: the bank's size is fixed at construction, the
 * manager follows through SetManagers.
 */
#include "engine/programmer/SelectionGroup.h"
#include "engine/common/EngineRoot.h"
#include "engine/fixture/BaseGroupManager.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/ProgrammerContext.h"

CSelectionGroup::CSelectionGroup(const SProgrammerContext& context)
    : CSelectionSlots(context.root, TCmdRecepient::SelectionGroup,
                      static_cast<uint32_t>(CBaseGroupManager::c_max_groups)),
      m_context(&context) {}

CSelectionGroup::~CSelectionGroup() = default;

void CSelectionGroup::SetManagers() {
    // Until this runs, All, Next and Previous do nothing.
    m_manager = m_context->groups;
}
