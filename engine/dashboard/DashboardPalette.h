#pragma once

#include "engine/dashboard/DashboardGrid.h"

class CEngine;

// Grid dashboard.
class CDashboardPalette : public CDashboardGrid {
public:
    explicit CDashboardPalette(CEngine* engine);
    ~CDashboardPalette() override;
    CDashboardPalette(const CDashboardPalette&) = delete;
    CDashboardPalette& operator=(const CDashboardPalette&) = delete;
};
