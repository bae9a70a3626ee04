#include "gui/screens/monitor/ViewMonitorArtNet.h"

#include "gui/screens/monitor/GroupMonitorArtNetChannels.h"
#include "gui/screens/monitor/GroupMonitorArtNetUniverses.h"
#include "proxy/ProxyLantara.h"
#include "proxy/network/PrxArtNetManager.h"

#include <algorithm>

CViewMonitorArtNet::CViewMonitorArtNet(CArea2* parent, CProxyLantara* proxy)
    : CViewMonitorItem(parent, proxy), m_manager(proxy != nullptr ? proxy->GetArtNetManager() : nullptr),
      m_channels(new CGroupMonitorArtNetChannels(this, proxy)),
      m_universes(new CGroupMonitorArtNetUniverses(this, proxy)),
      m_subnets(new CGroupMonitorArtNetUniverses(this, proxy)) {
    m_class_name = "CViewMonitorArtNet";
    AddArea(m_channels, false);
    AddArea(m_universes, false);
    AddArea(m_subnets, false);
    m_subnets->SetLabel("Subnets", false, false, false);
    m_universes->SetOnChange(this, &CViewMonitorArtNet::WrapperChange);
    m_subnets->SetOnChange(this, &CViewMonitorArtNet::WrapperChange);
}

CViewMonitorArtNet::~CViewMonitorArtNet() = default;

void CViewMonitorArtNet::OnChange(CArea2* source) {
    if (m_manager == nullptr || (source != m_universes && source != m_subnets)) {
        return;
    }
    m_manager->SetMonitorUniverse(
        static_cast<unsigned short>(m_universes->GetSelected() + c_subnet_step * m_subnets->GetSelected()));
}

void CViewMonitorArtNet::WrapperChange(void* user, CArea2* source) {
    static_cast<CViewMonitorArtNet*>(user)->OnChange(source);
}

void CViewMonitorArtNet::OnResize() {
    CViewMonitorItem::OnResize();
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int grid = std::max(w - static_cast<int>(c_list_width), 0);
    const int list = w - grid;
    CRect rect;
    rect.Init(0, 0, grid, h);
    m_channels->SetRect(rect);
    rect.Init(grid, 0, list, h / 2);
    m_universes->SetRect(rect);
    rect.Init(grid, h / 2, list, h / 2);
    m_subnets->SetRect(rect);
}

void CViewMonitorArtNet::OnVisible() {
    CViewMonitorItem::OnVisible();
    if (GetVisible()) {
        UpdateControls();
    }
}

void CViewMonitorArtNet::ShowInput(bool show) {
    (void)show;
}

void CViewMonitorArtNet::ShowOutput(bool show) {
    (void)show;
}
