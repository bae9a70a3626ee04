#pragma once

#include "gui/screens/monitor/ViewMonitorItem.h"

class CGroupMonitorArtNetChannels;
class CGroupMonitorArtNetUniverses;
class CPrxArtNetManager;

// The Art-Net input monitor: the last levels received for the sub-uni that
// its universe and sub-net lists choose. It shows no standard grid: the
// sides of the monitor base never appear on it. GUI thread only.
class CViewMonitorArtNet : public CViewMonitorItem {
public:
    static constexpr unsigned c_list_width = 100;
    static constexpr unsigned c_subnet_step = 16;

    CViewMonitorArtNet(CArea2* parent, CProxyLantara* proxy);
    ~CViewMonitorArtNet() override;

    CGroupMonitorArtNetChannels* GetChannels() const { return m_channels; }
    CGroupMonitorArtNetUniverses* GetUniverses() const { return m_universes; }
    CGroupMonitorArtNetUniverses* GetSubnets() const { return m_subnets; }

    // Either list's choice becomes the monitored sub-uni.
    void OnChange(CArea2* source);
    static void WrapperChange(void* user, CArea2* source);

    void OnResize() override;
    void OnVisible() override;
    // Nothing: no standard grid ever shows here.
    void ShowInput(bool show) override;
    void ShowOutput(bool show) override;

private:
    CPrxArtNetManager* m_manager;
    // Children, owned through the area tree.
    CGroupMonitorArtNetChannels* m_channels;
    CGroupMonitorArtNetUniverses* m_universes;
    CGroupMonitorArtNetUniverses* m_subnets;
};
