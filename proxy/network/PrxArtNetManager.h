#pragma once

#include "app/CmdItem.h"
#include "app/Subject.h"
#include "engine/network/BaseArtNetManager.h"

#include <cstdint>

class CCmdMacro;
class CProxy;

// The GUI-side mirror of the Art-Net manager: its input table is the copy
// the Art-Net input monitor shows, filled by the engine's monitor items.
class CPrxArtNetManager : public CSubject, public CBaseArtNetManager {
public:
    explicit CPrxArtNetManager(CProxy* root);
    // Tells its observers that it goes (ncRelease).
    ~CPrxArtNetManager() override;

    // Notify with ncRelease is passed on; a monitor item (ccMonitorIn)
    // fills its record and, for the monitored universe, raises ncMonitorIn.
    // Everything else is ignored, a monitor item without its 512 bytes of
    // channels too.
    void Receive(const CCmdItem& item);
    // Hands the macro to the root proxy.
    void Send(const CCmdMacro& macro);

    // A different universe is stored and announced (ncMonitorUniverse).
    void SetMonitorUniverse(unsigned short universe);
    unsigned short GetMonitorUniverse() const { return m_monitor_universe; }
    // Channel 0..511 of the monitored universe; 0 outside.
    unsigned char GetMonitorChannel(unsigned short channel) const;

private:
    void TakeMonitorItem(const CCmdItem& item);

    CProxy* m_root;
    unsigned short m_monitor_universe = 0;
};
