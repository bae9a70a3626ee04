#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardGrid;
class CDashboardPalette;
struct SActionContext;

// Dashboard Palette Grid: presses the button of the palette grid that the
// identifier numbers, read as unsigned (the grid ignores one past its last),
// as a touch does, or gives the grid the universal selection.
// Engine thread.
class CActionTaskDashboardPaletteGrid : public CActionTask {
public:
    CActionTaskDashboardPaletteGrid(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardPalette* m_grid;
};
