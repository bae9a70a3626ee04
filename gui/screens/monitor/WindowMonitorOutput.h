#pragma once

#include "gui/toolkit/Area2.h"

class CGroupMonitorChannels;
class CGroupMonitorUniverses;
class CProxyLantara;
class CPrxOptions;
class CPrxUniverseManager;

// The DMX output monitor (a display window): the 512 levels of the
// universe chosen in the list of all 70 beside it, lit as they change. The
// console display creates it once and only shows, hides and places it.
// GUI thread only.
class CWindowMonitorOutput : public CArea2 {
public:
    static constexpr unsigned c_window = 29;
    static constexpr unsigned c_list_width = 200;
    static constexpr unsigned c_list_gap = 10;

    CWindowMonitorOutput(CArea2* parent, CProxyLantara* root);
    ~CWindowMonitorOutput() override;

    CProxyLantara* GetRoot() const { return m_root; }
    CGroupMonitorChannels* GetChannels() const { return m_channels; }
    CGroupMonitorUniverses* GetUniverses() const { return m_universes; }

    // The list's choice becomes the channels' universe index.
    void OnChange(CArea2* source);
    static void WrapperChange(void* user, CArea2* source);

    void OnResize() override;

private:
    CProxyLantara* m_root;
    // Held, not used: the groups take their own.
    CPrxUniverseManager* m_manager;
    CPrxOptions* m_options;
    // Children, owned through the area tree.
    CGroupMonitorChannels* m_channels;
    CGroupMonitorUniverses* m_universes;
};
