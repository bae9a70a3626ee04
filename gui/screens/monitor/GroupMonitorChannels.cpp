/*
 * Shows the levels of one output universe in 512 cells. Lookup turns the stored index into a
 * universe, and Bind swaps the observed one and refills every record and cell. From then on a
 * level report touches one record and its cell, and the timer fades the lights until all are out.
 */
#include "gui/screens/monitor/GroupMonitorChannels.h"

#include "base/NotifyCode.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxUniverseManager.h"

#include <algorithm>
#include <string>

CGroupMonitorChannels::CGroupMonitorChannels(CArea2* parent, CProxyLantara* proxy)
    : CAreaGroup(parent), m_options(proxy != nullptr ? proxy->GetOptions() : nullptr),
      m_manager(proxy != nullptr ? proxy->GetUniverseManager() : nullptr) {
    (void)m_options;
    m_cells.reserve(c_channels);
    for (unsigned c = 0; c < c_channels; ++c) {
        m_records[c].channel = c;
        auto* cell = new CControlMonitor(this);
        AddArea(cell, false);
        cell->SetValue(m_records[c]);
        m_cells.push_back(cell);
    }
    UpdateControls();
}

CGroupMonitorChannels::~CGroupMonitorChannels() = default;

void CGroupMonitorChannels::SetUniverseIndex(unsigned index) {
    if (index != m_index) {
        m_index = index;
        UpdateControls();
    }
    // Runs even for an unchanged index, because the manager may now give another universe for it;
    // SetUniverse ignores the one already bound.
    SetUniverse(Lookup());
}

void CGroupMonitorChannels::SetUniverse(CPrxUniverse* universe) {
    if (universe != m_universe) {
        Bind(universe);
    }
}

void CGroupMonitorChannels::UpdateControlMonitor(unsigned index, const CMonitorItem& item) {
    if (index < c_channels) {
        m_cells[index]->SetValue(item);
    }
}

void CGroupMonitorChannels::SetControlMonitors() {
    for (unsigned c = 0; c < 16; ++c) {
        m_cells[c]->SetValue(m_records[c]);
    }
}

void CGroupMonitorChannels::UpdateControls() {
    SetLabel("Universe " + std::to_string(m_index + 1), false, false, false);
}

void CGroupMonitorChannels::UpdateObserver(CSubject* subject, unsigned code) {
    // Before anything is bound m_universe is null, so a null subject would match it without the
    // first test.
    if (subject == nullptr || subject != m_universe) {
        return;
    }
    if (code == ncRelease) {
        // Stops observing, drops the pointer and sets all the cells to 0.
        Bind(nullptr);
        return;
    }
    // The range test keeps the subtraction below from wrapping and the array index under 512. With
    // ncLevel at 1200, code 1205 is channel 5 and 1711 is the last one accepted.
    if (code < ncLevel || code >= ncLevel + c_channels) {
        return;
    }
    const unsigned channel = code - ncLevel;
    m_records[channel].value = m_universe->GetChannel(channel);
    m_records[channel].highlight = c_lit;
    // Passed on at full light, before any tick has faded it.
    m_cells[channel]->SetValue(m_records[channel]);
    WakeTimers();
}

void CGroupMonitorChannels::OnTimer(float delta) {
    (void)delta;
    bool lit = false;
    for (unsigned c = 0; c < c_channels; ++c) {
        Fade(m_records[c]);
        m_cells[c]->SetValue(m_records[c]);
        lit = lit || m_records[c].highlight != 0;
    }
    // A changed channel lights up and wakes the timers again.
    if (!lit) {
        // Reached on the tick that put out the last light, after the cells have received their
        // zero highlight.
        TimerIdle();
    }
}

void CGroupMonitorChannels::Fade(CMonitorItem& record) {
    // Compares before subtracting, since an unsigned byte would wrap: 4 becomes 1, but 2 becomes 0
    // instead of 255. From 255 a light takes 85 ticks to go out.
    record.highlight = record.highlight > c_fade_step ? static_cast<uint8_t>(record.highlight - c_fade_step) : 0;
}

void CGroupMonitorChannels::OnResize() {
    CAreaGroup::OnResize();
    PlaceCells(m_cells, GetClientRect());
}

void CGroupMonitorChannels::PlaceCells(const std::vector<CControlMonitor*>& cells, const CRect& client) {
    // Whole pixels only: a client width of 650 gives 20 a column and leaves 10 unused at the
    // right.
    const int width = client.GetWidth() / static_cast<int>(c_columns);
    const int height = client.GetHeight() / static_cast<int>(c_rows);
    for (unsigned c = 0; c < cells.size(); ++c) {
        CRect rect;
        // Channels run left to right, then down, so channel 33 is column 1, row 1. The 2 pixels
        // taken off each size leave a gap between cells.
        rect.Init(client.GetLeft() + static_cast<int>(c % c_columns) * width,
                  client.GetTop() + static_cast<int>(c / c_columns) * height, std::max(width - 2, 0),
                  std::max(height - 2, 0));
        cells[c]->SetRect(rect);
    }
}

void CGroupMonitorChannels::OnVisible() {
    CAreaGroup::OnVisible();
    if (GetVisible()) {
        // Looked up afresh, as nothing was held while hidden.
        SetUniverse(Lookup());
    } else {
        Bind(nullptr);
    }
    UpdateControls();
}

CPrxUniverse* CGroupMonitorChannels::Lookup() const {
    return m_manager != nullptr ? m_manager->GetItem(m_index) : nullptr;
}

void CGroupMonitorChannels::SetItems() {
    for (unsigned c = 0; c < c_channels; ++c) {
        m_records[c].value = m_universe != nullptr ? m_universe->GetChannel(c) : 0;
        m_records[c].highlight = 0;
        m_cells[c]->SetValue(m_records[c]);
    }
}

void CGroupMonitorChannels::Bind(CPrxUniverse* universe) {
    if (m_universe != nullptr) {
        // Must come before the pointer is replaced, or the old universe would go on being
        // observed.
        RemoveSubject(m_universe);
    }
    m_universe = universe;
    if (m_universe != nullptr) {
        AddSubject(m_universe);
    }
    UpdateControls();
    // Reads through m_universe, so it has to follow the assignment.
    SetItems();
}
