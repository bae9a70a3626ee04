#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/dashboard/BaseDashboardTempo.h"
#include "proxy/PrxMirrored.h"

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the tempo dashboard (125): tap and break, its
// level, the tempo, the beat number and the MIDI clock flag. It changes only
// when the engine reports or pushes a value; operations go out as plain items
// without undo. GUI thread only.
class CPrxDashboardTempo : public CSubject, public CBaseDashboardTempo, public CPrxMirrored<CPrxDashboardTempo> {
public:
    explicit CPrxDashboardTempo(CProxy* root);

    // Each sends, also when the mirror shows the value already.
    void SetDown(TDashTempoButton button, bool down) override;
    void SetLevel(TDashTempoLevel level, float value);
    void SetBpm(unsigned bpm);

    // Receive (CPrxMirrored): change reports ask for what they name; replies and pushed values that
    // differ are stored and told; buttons beyond 1, levels beyond 0 and other
    // commands are ignored.
    // TakeOwn drops the items of other recipients.
    bool TakeOwn(const CCmdItem& item);
    void Send(const CCmdMacro& macro);

private:
    CProxy* m_root;
};
