/*
 * Specialises the slot selection for groups, adding only where the manager comes from.
 */
#pragma once

#include "engine/programmer/SelectionSlots.h"

class CGroup;
class CGroupManager;
struct SProgrammerContext;

// The groups the operator works on.
class CSelectionGroup : public CSelectionSlots<CGroup, CGroupManager> {
public:
    explicit CSelectionGroup(const SProgrammerContext& context);
    ~CSelectionGroup() override;

    void SetManagers();

private:
    // Read again by SetManagers, so it must still exist then.
    const SProgrammerContext* m_context;
};
