#pragma once

#include "engine/dashboard/DashboardGrid.h"

class CEngine;

// Grid dashboard.
class CDashboardFixture : public CDashboardGrid {
public:
    explicit CDashboardFixture(CEngine* engine);
    ~CDashboardFixture() override;
    CDashboardFixture(const CDashboardFixture&) = delete;
    CDashboardFixture& operator=(const CDashboardFixture&) = delete;
};
