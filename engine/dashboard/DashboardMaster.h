#pragma once

#include "app/EnginePart.h"
#include "base/Attribute.h"
#include "engine/dashboard/BaseDashboardMaster.h"

class CEngine;
class CFixtureManager;
class CFixtureSub;

// The grand master and blackout. They reach the output only through Apply,
// which the units call when they refresh; every change therefore makes every
// fixture refresh the attributes concerned.
class CDashboardMaster : public CEnginePart, public CBaseDashboardMaster {
public:
    explicit CDashboardMaster(CEngine* engine);
    ~CDashboardMaster() override;
    CDashboardMaster(const CDashboardMaster&) = delete;
    CDashboardMaster& operator=(const CDashboardMaster&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();

    // 0 under blackout, else scaled by a level below 1.
    void Apply(const CFixtureSub* sub, float& intensity) const;
    // Closed under blackout, else unchanged.
    void Apply(const CFixtureSub* sub, bool& closed) const;
    // Refreshes the attribute of every fixture and each of its sub-fixtures.
    void Invalidate(TAttribute attribute);

    // Stored without clamping.
    void SetLevel(TDashMasterLevel level, float value);
    // A press toggles blackout.
    void SetDown(TDashMasterButton button, bool down) override;
    void Notify(unsigned code);

private:
    CEngine* m_engine;
    CFixtureManager* m_fixtures = nullptr;
};
