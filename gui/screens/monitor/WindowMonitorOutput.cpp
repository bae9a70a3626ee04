/*
 * Places a channel view beside a universe list and links the two. A change in the list comes back
 * through WrapperChange to OnChange, which passes the selected index to the channels; the window
 * itself keeps no selection.
 */
#include "gui/screens/monitor/WindowMonitorOutput.h"

#include "gui/screens/monitor/GroupMonitorChannels.h"
#include "gui/screens/monitor/GroupMonitorUniverses.h"
#include "proxy/ProxyLantara.h"

#include <algorithm>

CWindowMonitorOutput::CWindowMonitorOutput(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_root(root), m_manager(root != nullptr ? root->GetUniverseManager() : nullptr),
      m_options(root != nullptr ? root->GetOptions() : nullptr), m_channels(new CGroupMonitorChannels(this, root)),
      m_universes(new CGroupMonitorUniverses(this, root)) {
    m_class_name = "CWindowMonitorOutput";
    (void)m_manager;
    (void)m_options;
    AddArea(m_channels, false);
    AddArea(m_universes, false);
    m_universes->SetOnChange(this, &CWindowMonitorOutput::WrapperChange);
}

CWindowMonitorOutput::~CWindowMonitorOutput() = default;

void CWindowMonitorOutput::OnChange(CArea2* source) {
    // Reads the selection from the list at this moment, so the callback needs to carry only its
    // source.
    if (source == m_universes) {
        m_channels->SetUniverseIndex(m_universes->GetSelected());
    }
}

void CWindowMonitorOutput::WrapperChange(void* user, CArea2* source) {
    static_cast<CWindowMonitorOutput*>(user)->OnChange(source);
}

void CWindowMonitorOutput::OnResize() {
    const int width = static_cast<int>(m_width);
    // The list's 200 pixels include the gap: a width of 1000 gives channels of 800 and a list of
    // 190 at 810. Below 200 the channels shrink to 0 first.
    const int grid = std::max(width - static_cast<int>(c_list_width), 0);
    const int list_left = grid + static_cast<int>(c_list_gap);
    CRect rect;
    rect.Init(0, 0, grid, static_cast<int>(m_height));
    m_channels->SetRect(rect);
    rect.Init(list_left, 0, std::max(width - list_left, 0), static_cast<int>(m_height));
    m_universes->SetRect(rect);
}
