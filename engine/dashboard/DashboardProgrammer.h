#pragma once

#include "app/EnginePart.h"
#include "engine/programmer/ProgrammerPage.h"

class CEngine;
class CProgrammer;

// The programmer dashboard's buttons, 0 to 19; the numbers are used in
// commands.
enum TDashProgButton : int {
    dpbDelete = 1,
    dpbDump = 3,
    dpbShift = 4,
    dpbLoad = 6,
    dpbRecord = 7,
    dpbBlind = 9,
    dpbSwap = 10,
};

// Dashboard part of the engine.
class CDashboardProgrammer : public CEnginePart {
public:
    static constexpr int c_max_buttons = 20;

    explicit CDashboardProgrammer(CEngine* engine);
    ~CDashboardProgrammer() override;
    CDashboardProgrammer(const CDashboardProgrammer&) = delete;
    CDashboardProgrammer& operator=(const CDashboardProgrammer&) = delete;

    void Receive(const CCmdItem& item) override;
    void SetManagers();
    void ClearManagers();
    void OnClock(float delta);

    // False outside 0 to 19.
    bool GetOn(TDashProgButton button) const;
    // Blind takes the programmer out of the pipes while on. Outside 0 to 19
    // nothing happens.
    void SetOn(TDashProgButton button, bool on);
    // Turns the button off and undoes its mode.
    void Clear(TDashProgButton button);
    TProgrammerPage GetPage() const { return m_page; }
    void SetPage(TProgrammerPage page) { m_page = page; }

    // The wheels are built again at the next clock tick.
    void InvalidateProgrammer();
    // How often the wheels were invalidated; the rebuild belongs to the
    // dashboard pages.
    unsigned GetCountInvalidateProgrammer() const { return m_count_invalidate; }

private:
    CEngine* m_engine;
    CProgrammer* m_programmer = nullptr;
    bool m_on[c_max_buttons] = {};
    TProgrammerPage m_page = ppBeam;
    unsigned m_count_invalidate = 0;
};
