#pragma once

#include "base/MonitorItem.h"
#include "gui/toolkit/AreaGroup.h"

#include <array>
#include <vector>

class CControlMonitor;
class CProxyLantara;
class CPrxOptions;
class CPrxUniverse;
class CPrxUniverseManager;

// The output monitor's 512 channel cells (32 x 16) of the universe at the
// chosen index, as its mirror holds them. Every level report lights its
// cell at once; the light fades by 3 a timer tick. Holds and observes the
// universe only while shown, so hidden cells show 0. GUI thread only.
class CGroupMonitorChannels : public CAreaGroup {
public:
    static constexpr unsigned c_channels = 512;
    static constexpr unsigned c_columns = 32;
    static constexpr unsigned c_rows = 16;
    static constexpr uint8_t c_lit = 255;
    static constexpr uint8_t c_fade_step = 3;

    CGroupMonitorChannels(CArea2* parent, CProxyLantara* proxy);
    ~CGroupMonitorChannels() override;

    // Stores the index and binds the universe now at it (null when none).
    void SetUniverseIndex(unsigned index);
    unsigned GetUniverseIndex() const { return m_index; }
    // Binds that universe when it differs from the current one.
    void SetUniverse(CPrxUniverse* universe);
    CPrxUniverse* GetUniverse() const { return m_universe; }
    // One record to its cell; nothing for 512 or beyond.
    void UpdateControlMonitor(unsigned index, const CMonitorItem& item);
    // The first 16 records to their cells.
    void SetControlMonitors();
    // The caption "Universe N" of the stored index.
    void UpdateControls();

    // One tick of a record's light: down by 3, to 0 from 3 or less. The
    // Art-Net grid shares it.
    static void Fade(CMonitorItem& record);
    // 32 x 16 cells in the client rectangle, sizes floored at 0.
    static void PlaceCells(const std::vector<CControlMonitor*>& cells, const CRect& client);

    const CMonitorItem& GetRecord(unsigned channel) const { return m_records.at(channel); }
    CControlMonitor* GetCell(unsigned channel) const { return m_cells.at(channel); }

    // 1200 + channel of the current universe lights that cell; 6 lets it go.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Fades every record and passes it on; unchanged cells do not repaint.
    void OnTimer(float delta) override;
    void OnResize() override;
    void OnVisible() override;

private:
    // Every record from the current universe (0 without one), unlit.
    void SetItems();
    void Bind(CPrxUniverse* universe);
    // The universe at the stored index; null without one or a manager.
    CPrxUniverse* Lookup() const;

    CPrxOptions* m_options;
    CPrxUniverseManager* m_manager;
    CPrxUniverse* m_universe = nullptr;
    unsigned m_index = 0;
    std::array<CMonitorItem, c_channels> m_records;
    // Children, owned through the area tree.
    std::vector<CControlMonitor*> m_cells;
};
