#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "engine/dashboard/BaseDashboardMaster.h"
#include "engine/dashboard/DashboardReplies.h"
#include "engine/fixture/MasterLevels.h"

class CEventSink;
class CFixtureManager;
class CFixtureSub;
struct SDashboardContext;

// The grand master and blackout. They reach the output only through Apply,
// which the units call when they refresh; every change therefore makes every
// fixture refresh the attributes concerned. Engine thread only.
class CDashboardMaster : public CEnginePart, public CBaseDashboardMaster, public CMasterLevels {
public:
    explicit CDashboardMaster(const SDashboardContext& context);
    ~CDashboardMaster() override;
    CDashboardMaster(const CDashboardMaster&) = delete;
    CDashboardMaster& operator=(const CDashboardMaster&) = delete;

    // Levels, on and down states and presses from the mirror; the answers
    // to one item go up in one macro. Other commands are dropped.
    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // Refreshes the attribute of every fixture and each of its sub-fixtures.
    void Invalidate(TAttribute attribute);

    // Stored without clamping; a change refreshes every dimmer and raises the
    // level event. Not a number is ignored: it would differ on every call.
    void SetLevel(TDashMasterLevel level, float value);
    // A press toggles blackout, refreshes shutters and dimmers and raises the
    // button event; a release only reports itself.
    void SetDown(TDashMasterButton button, bool down) override;
    // Action events of source "Dashboard Master", carrying the blackout state
    // or the level.
    void TriggerActions(TDashMasterButton button);
    void TriggerActions(TDashMasterLevel level);
    void Notify(unsigned code);

private:
    const SDashboardContext* m_context;
    CEventSink* m_events = nullptr;
    CFixtureManager* m_fixtures = nullptr;
    // Set by every press and release; the master has no long press.
    float m_hold_timer = 0.0f;
};
