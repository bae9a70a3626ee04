#pragma once

#include "engine/action/ActionManager.h"

#include "base/ActionTypes.h"

#include <vector>

// The action manager's record without the events of the fixture, group and
// palette grids and of the programmer dashboard, which the engine's start,
// every change of the patch or the fixture selection and the clock after it
// raise as well.
inline std::vector<CActionManager::SEvent> NonGridEvents(const CActionManager& actions) {
    std::vector<CActionManager::SEvent> events;
    for (const CActionManager::SEvent& event : actions.GetEvents()) {
        if (event.source != asDashboardFixture && event.source != asDashboardGroup &&
            event.source != asDashboardPalette && event.source != asDashboardProgrammer) {
            events.push_back(event);
        }
    }
    return events;
}
