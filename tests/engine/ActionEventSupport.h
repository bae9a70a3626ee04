#pragma once

#include "engine/action/ActionManager.h"

#include "base/ActionTypes.h"

#include <vector>

// The action manager's record without the events of the fixture, group and
// palette grids, which the engine's start and every change of the patch or
// the fixture selection raise as well.
inline std::vector<CActionManager::SEvent> NonGridEvents(const CActionManager& actions) {
    std::vector<CActionManager::SEvent> events;
    for (const CActionManager::SEvent& event : actions.GetEvents()) {
        if (event.source != asDashboardFixture && event.source != asDashboardGroup &&
            event.source != asDashboardPalette) {
            events.push_back(event);
        }
    }
    return events;
}
