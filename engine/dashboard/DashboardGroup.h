#pragma once

#include "engine/dashboard/DashboardGrid.h"

class CEngine;

// Grid dashboard.
class CDashboardGroup : public CDashboardGrid {
public:
    explicit CDashboardGroup(CEngine* engine);
    ~CDashboardGroup() override;
    CDashboardGroup(const CDashboardGroup&) = delete;
    CDashboardGroup& operator=(const CDashboardGroup&) = delete;
};
