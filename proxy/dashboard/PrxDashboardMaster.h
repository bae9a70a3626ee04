#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardMaster.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the master dashboard (116): blackout and grand
// master. It changes only when the engine reports; presses and fader moves go
// out as plain items without undo. GUI thread only.
class CPrxDashboardMaster : public CSubject, public CBaseDashboardMaster, public CPrxMirrored<CPrxDashboardMaster> {
public:
    explicit CPrxDashboardMaster(CProxy* root);

    // Both send, also when the mirror shows the value already.
    void SetDown(TDashMasterButton button, bool down) override;
    void SetLevel(TDashMasterLevel level, float value);

    // Receive (CPrxMirrored): change reports ask for what they name; replies
    // that differ are stored and told; buttons and levels beyond 0, other
    // commands and other kinds' items are ignored.
    bool TakeOwn(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    CProxy* m_root;
};
