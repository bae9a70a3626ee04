#pragma once

#include "engine/programmer/SelectionSlots.h"

class CEngine;
class CGroup;
class CGroupManager;

// The groups the operator works on.
class CSelectionGroup : public CSelectionSlots<CGroup, CGroupManager> {
public:
    explicit CSelectionGroup(CEngine* engine);
    ~CSelectionGroup() override;

    void SetManagers();

private:
    CEngine* m_engine;
};
