#include "engine/programmer/SelectionGroup.h"
#include "engine/core/Engine.h"
#include "engine/fixture/BaseGroupManager.h"
#include "engine/programmer/GroupManager.h"

CSelectionGroup::CSelectionGroup(CEngine* engine)
    : CSelectionSlots(engine, TCmdRecepient::SelectionGroup, static_cast<uint32_t>(CBaseGroupManager::c_max_groups)),
      m_engine(engine) {}

CSelectionGroup::~CSelectionGroup() = default;

void CSelectionGroup::SetManagers() {
    m_manager = m_engine != nullptr ? m_engine->GetGroupManager() : nullptr;
}
