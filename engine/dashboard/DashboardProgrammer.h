#pragma once

#include "app/EnginePart.h"
#include "engine/dashboard/BaseDashboardProgrammer.h"

class CEngine;
class CProgrammer;

// Dashboard part of the engine.
class CDashboardProgrammer : public CEnginePart, public CBaseDashboardProgrammer {
public:
    explicit CDashboardProgrammer(CEngine* engine);
    ~CDashboardProgrammer() override;
    CDashboardProgrammer(const CDashboardProgrammer&) = delete;
    CDashboardProgrammer& operator=(const CDashboardProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);

    // Blind takes the programmer out of the pipes while on. Outside 0 to 19
    // nothing happens.
    void SetOn(TDashProgButton button, bool on);
    // Turns the button off and undoes its mode.
    void Clear(TDashProgButton button);
    void SetPage(TProgrammerPage page) { m_page = page; }

    // The wheels are built again at the next clock tick.
    void InvalidateProgrammer();
    // How often the wheels were invalidated; the rebuild belongs to the
    // dashboard pages.
    unsigned GetCountInvalidateProgrammer() const { return m_count_invalidate; }

private:
    CEngine* m_engine;
    CProgrammer* m_programmer = nullptr;
    unsigned m_count_invalidate = 0;
};
