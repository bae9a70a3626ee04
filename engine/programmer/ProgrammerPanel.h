#pragma once

#include "engine/programmer/ProgrammerButton.h"
#include "engine/programmer/ProgrammerPage.h"

// The programmer section of the control surface as the programmer, the
// selection and the cues see it: the page of wheels, the modes that a press
// on a playback reads and ends, and a mark that the programmer changed. The
// dashboard lies above this area. Engine thread.
class CProgrammerPanel {
public:
    virtual TProgrammerPage GetPage() const = 0;
    virtual bool GetOn(TDashProgButton button) const = 0;
    // Ends the button's mode; no other button changes.
    virtual void Clear(TDashProgButton button) = 0;
    // After every change of the programmer or the selection: the wheels are
    // refreshed at the dashboard's next clock.
    virtual void InvalidateProgrammer() = 0;

protected:
    ~CProgrammerPanel() = default;
};
