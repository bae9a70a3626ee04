/*
 * Common base for tests of the fixture, group and palette grids of the dashboard. Tests act on
 * engine objects through short accessors, then check what came out in two ways: action events
 * through EventsOf, and GUI reports through static filters that keep no state of their own. The
 * accessors dereference what the engine returns, so m_engine must exist before they are called.
 */
#pragma once

#include "engine/action/ActionManager.h"
#include "engine/core/DashboardTestSupport.h"
#include "engine/core/ProgrammerTestSupport.h"
#include "engine/cue/Playback.h"
#include "engine/cue/PlaybackManager.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardFixture.h"
#include "engine/dashboard/DashboardGroup.h"
#include "engine/dashboard/DashboardPalette.h"
#include "engine/programmer/Group.h"
#include "engine/programmer/GroupManager.h"
#include "engine/programmer/SelectionGroup.h"
#include "engine/programmer/SelectionPalette.h"

#include <string>
#include <vector>

// The programmer test patch (washes and movers, programmer, palettes) with
// the three grids of the engine, their reports and their action events.
class DashboardGridTest : public ProgrammerTest {
protected:
    CDashboardFixture& FixtureGrid() { return *m_engine->GetDashboardFixture(); }
    CDashboardGroup& GroupGrid() { return *m_engine->GetDashboardGroup(); }
    CDashboardPalette& PaletteGrid() { return *m_engine->GetDashboardPalette(); }
    CGroupManager& Groups() { return *m_engine->GetGroupManager(); }
    CSelectionGroup& GroupSelection() { return *m_engine->GetSelectionGroup(); }
    CSelectionPalette& PaletteSelection() { return *m_engine->GetSelectionPalette(); }
    CDashboardDisplay& Display() { return *m_engine->GetDashboardDisplay(); }
    CActionManager& Actions() { return *m_engine->GetActionManager(); }

    // The events raised by `act`, oldest first.
    template <class TAct> std::vector<CActionManager::SEvent> EventsOf(TAct&& act) {
        // The running total is compared instead of the record's size, because the record is
        // bounded and its size may stop growing. If the total goes from 10 to 13, the last 3
        // entries of the record are the new ones.
        const size_t before = Actions().GetEventTotal();
        act();
        const size_t raised = Actions().GetEventTotal() - before;
        const std::vector<CActionManager::SEvent>& kept = Actions().GetEvents();
        EXPECT_LE(raised, kept.size()) << "more events than the record keeps";
        // The result is a copy, so events raised later do not change it.
        return std::vector<CActionManager::SEvent>(kept.end() - static_cast<std::ptrdiff_t>(raised), kept.end());
    }
    // Sends both flanks, as a full push and release of one button.
    static void Press(CDashboardGrid& grid, unsigned button) {
        grid.SetDown(TDashGridButton(button), true);
        grid.SetDown(TDashGridButton(button), false);
    }
    // How often the success beep went out in these reports.
    static unsigned SuccessBeeps(const std::vector<CCmdItem>& reports) {
        unsigned beeps = 0;
        for (const CCmdItem& item : reports) {
            beeps += item.GetCommand() == TCmdCommand::ccBeepSuccess ? 1 : 0;
        }
        return beeps;
    }
    // The values reported with that recipient and command, as bools.
    static std::vector<bool> Flags(const std::vector<CCmdItem>& reports, TCmdRecepient recipient, TCmdCommand command) {
        std::vector<bool> flags;
        for (const CCmdItem& item : reports) {
            // Both recipient and command must match. The order of the reports is kept, so a test
            // can compare the whole sequence, such as one true for a query that opens.
            if (item.GetRecepient() == recipient && item.GetCommand() == command) {
                flags.push_back(static_cast<bool>(item.GetArgument1()));
            }
        }
        return flags;
    }
    // The selected fixture subs.
    std::vector<CFixtureSub*> Selected() { return Selection().GetList(); }
};
