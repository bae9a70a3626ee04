#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardMaster.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the master dashboard (116): blackout and grand
// master. It changes only when the engine reports; presses and fader moves go
// out as plain items without undo. GUI thread only.
class CPrxDashboardMaster : public CSubject, public CBaseDashboardMaster {
public:
    explicit CPrxDashboardMaster(CProxy* root);

    // Both send, also when the mirror shows the value already.
    void SetDown(TDashMasterButton button, bool down) override;
    void SetLevel(TDashMasterLevel level, float value);

    // Change reports ask for what they name; replies that differ are stored
    // and told; buttons and levels beyond 0 and other commands are ignored.
    void Receive(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    void Ask(const CCmdItem& report);

    CProxy* m_root;
};
