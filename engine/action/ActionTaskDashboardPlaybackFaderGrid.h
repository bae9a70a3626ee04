#pragma once

#include "engine/action/ActionTask.h"

class CAction;
class CDashboardPlaybackFaderGrid;
struct SActionContext;

// Dashboard Playback Button Grid: presses and releases the button of the
// playback fader grid that the identifier numbers, read as unsigned (the
// grid ignores one past its last), as the event turns true and false.
// Engine thread.
class CActionTaskDashboardPlaybackFaderGrid : public CActionTask {
public:
    CActionTaskDashboardPlaybackFaderGrid(CAction* action, const SActionContext* context, TCmdRecepient recipient);

    void OnEvent(const CArg& value, unsigned depth) override;
    void InitializeParameters(CArg& parameter1, CArg& parameter2) const override;

private:
    CDashboardPlaybackFaderGrid* m_grid;
};
