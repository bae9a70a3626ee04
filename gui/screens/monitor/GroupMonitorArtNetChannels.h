#pragma once

#include "base/MonitorItem.h"
#include "gui/toolkit/AreaGroup.h"

#include <array>
#include <vector>

class CControlMonitor;
class CProxyLantara;
class CPrxArtNetManager;

// The Art-Net monitor's 512 channel cells (32 x 16): the last levels
// received for the monitored sub-uni. A packet lights only the levels it
// changed, and the cells take them at the next timer tick; the light fades
// by 3 a tick. Observes the manager mirror only while shown and keeps the
// last levels when hidden. GUI thread only.
class CGroupMonitorArtNetChannels : public CAreaGroup {
public:
    static constexpr unsigned c_channels = 512;

    CGroupMonitorArtNetChannels(CArea2* parent, CProxyLantara* proxy);
    ~CGroupMonitorArtNetChannels() override;

    // The caption "Sub.Uni s.u" of the monitored sub-uni.
    void UpdateControls();
    // One record to its cell; nothing for 512 or beyond.
    void UpdateControlMonitor(unsigned index, const CMonitorItem& item);
    // The first 16 records to their cells.
    void SetControlMonitors();

    const CMonitorItem& GetRecord(unsigned channel) const { return m_records.at(channel); }
    CControlMonitor* GetCell(unsigned channel) const { return m_cells.at(channel); }

    // 23 refills every record unlit; 273 marks the changed levels; 6 stops
    // observing.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Fades every record and passes it on; unchanged cells do not repaint.
    void OnTimer(float delta) override;
    void OnResize() override;
    void OnVisible() override;

private:
    void SetItems();
    void TakePacket();

    CPrxArtNetManager* m_manager;
    std::array<CMonitorItem, c_channels> m_records;
    // Children, owned through the area tree.
    std::vector<CControlMonitor*> m_cells;
};
