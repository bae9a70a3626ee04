#pragma once

#include "app/EnginePart.h"

class CEngine;

// Dashboard part of the engine.
class CDashboardProgrammer : public CEnginePart {
public:
    explicit CDashboardProgrammer(CEngine* engine);
    ~CDashboardProgrammer() override;
    CDashboardProgrammer(const CDashboardProgrammer&) = delete;
    CDashboardProgrammer& operator=(const CDashboardProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);

    // The wheels are built again at the next clock tick.
    void InvalidateProgrammer();
    // How often the wheels were invalidated; the rebuild belongs to the
    // dashboard pages.
    unsigned GetCountInvalidateProgrammer() const { return m_count_invalidate; }

private:
    unsigned m_count_invalidate = 0;
};
