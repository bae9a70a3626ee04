#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardPlaybackButtonGrid;
struct SActionContext;

// Dashboard Playback Button Grid: presses and releases the button of the
// playback button grid that the identifier numbers, read as unsigned (the
// grid ignores one past its last), as the event turns true and false.
// Engine thread.
class CActionTaskDashboardPlaybackButtonGrid : public CActionTask {
public:
    CActionTaskDashboardPlaybackButtonGrid(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardPlaybackButtonGrid* m_grid;
};
