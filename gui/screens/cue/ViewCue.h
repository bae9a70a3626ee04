#pragma once

#include "gui/toolkit/Area2.h"

class CProxyLantara;
class CPrxDashboardDisplay;
class CWindowCue;
class CWindowCuelist;
class CWindowCuelistManager;

// Hosts the cuelist manager, cuelist and cue windows and shows the one the
// dashboard display asks for; hidden, it hides all three. Placed on no
// screen: the main frame's display area hosts those windows itself. GUI
// thread only.
class CViewCue : public CArea2 {
public:
    CViewCue(CArea2* parent, CProxyLantara* root);
    ~CViewCue() override;

    // Any subject and code: the windows follow the display's window.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Unlike the base, the windows follow the display, not the value.
    void SetVisible(bool visible) override;
    void OnResize() override;

    CWindowCuelistManager* GetCuelistManager() const { return m_manager; }
    CWindowCuelist* GetCuelist() const { return m_cuelist; }
    CWindowCue* GetCue() const { return m_cue; }

private:
    CWindowCuelistManager* m_manager;
    CWindowCuelist* m_cuelist;
    CWindowCue* m_cue;
    CPrxDashboardDisplay* m_display;
};
