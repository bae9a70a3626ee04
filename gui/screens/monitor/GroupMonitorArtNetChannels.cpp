/*
 * Shows the levels of the monitored Art-Net sub-uni in 512 cells. A change of sub-uni refills
 * records and cells unlit, while a packet only updates the records and wakes the timers; the next
 * tick hands them to the cells. Records are kept while hidden, so a later packet is compared with
 * the levels last stored.
 */
#include "gui/screens/monitor/GroupMonitorArtNetChannels.h"

#include "base/NotifyCode.h"
#include "gui/screens/monitor/GroupMonitorChannels.h"
#include "gui/screens/tiles/ControlMonitor.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxArtNetManager.h"

CGroupMonitorArtNetChannels::CGroupMonitorArtNetChannels(CArea2* parent, CProxyLantara* proxy)
    : CAreaGroup(parent), m_manager(proxy != nullptr ? proxy->GetArtNetManager() : nullptr) {
    m_cells.reserve(c_channels);
    for (unsigned c = 0; c < c_channels; ++c) {
        // The record index and its channel stay equal from here on; later code changes only value,
        // highlight and universe.
        m_records[c].channel = c;
        auto* cell = new CControlMonitor(this);
        AddArea(cell, false);
        cell->SetValue(m_records[c]);
        m_cells.push_back(cell);
    }
}

CGroupMonitorArtNetChannels::~CGroupMonitorArtNetChannels() = default;

void CGroupMonitorArtNetChannels::UpdateControls() {
    if (m_manager != nullptr) {
        SetLabel(CBaseArtNetManager::GetArtNetSubUniString(m_manager->GetMonitorUniverse(), true), false, false, false);
    }
}

void CGroupMonitorArtNetChannels::UpdateControlMonitor(unsigned index, const CMonitorItem& item) {
    if (index < c_channels) {
        m_cells[index]->SetValue(item);
    }
}

void CGroupMonitorArtNetChannels::SetControlMonitors() {
    for (unsigned c = 0; c < 16; ++c) {
        m_cells[c]->SetValue(m_records[c]);
    }
}

void CGroupMonitorArtNetChannels::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr || subject != m_manager) {
        return;
    }
    if (code == ncMonitorUniverse) {
        UpdateControls();
        // Overwrites the old sub-uni's levels, so that the switch itself does not light cells as
        // if channels had changed.
        SetItems();
    } else if (code == ncMonitorIn) {
        TakePacket();
    } else if (code == ncRelease) {
        RemoveSubject(m_manager);
        // With the pointer cleared, OnVisible and UpdateControls skip the manager from now on.
        m_manager = nullptr;
    }
}

void CGroupMonitorArtNetChannels::OnTimer(float delta) {
    (void)delta;
    bool lit = false;
    for (unsigned c = 0; c < c_channels; ++c) {
        // Fades before the cell is told, so a channel lit at 255 by a packet first appears at 252
        // and is dark after 85 ticks.
        CGroupMonitorChannels::Fade(m_records[c]);
        m_cells[c]->SetValue(m_records[c]);
        lit = lit || m_records[c].highlight != 0;
    }
    // A changed channel lights up and wakes the timers again.
    if (!lit) {
        TimerIdle();
    }
}

void CGroupMonitorArtNetChannels::OnResize() {
    CAreaGroup::OnResize();
    CGroupMonitorChannels::PlaceCells(m_cells, GetClientRect());
}

void CGroupMonitorArtNetChannels::OnVisible() {
    CAreaGroup::OnVisible();
    if (m_manager == nullptr) {
        return;
    }
    if (GetVisible()) {
        AddSubject(m_manager);
        UpdateControls();
    } else {
        RemoveSubject(m_manager);
    }
}

void CGroupMonitorArtNetChannels::SetItems() {
    // Needs a manager; UpdateObserver is the caller and has already matched the subject against
    // m_manager.
    const auto universe = static_cast<int32_t>(m_manager->GetMonitorUniverse());
    for (unsigned c = 0; c < c_channels; ++c) {
        m_records[c].value = m_manager->GetMonitorChannel(static_cast<unsigned short>(c));
        m_records[c].highlight = 0;
        m_records[c].universe = universe;
        m_cells[c]->SetValue(m_records[c]);
    }
}

void CGroupMonitorArtNetChannels::TakePacket() {
    for (unsigned c = 0; c < c_channels; ++c) {
        const unsigned char level = m_manager->GetMonitorChannel(static_cast<unsigned short>(c));
        // Compares with the stored level, so a packet that repeats the same levels lights nothing
        // and leaves idle timers idle.
        if (level != m_records[c].value) {
            m_records[c].value = level;
            m_records[c].highlight = CGroupMonitorChannels::c_lit;
            WakeTimers();
        }
    }
}
