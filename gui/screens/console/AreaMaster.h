#pragma once

#include "gui/toolkit/Area2.h"

class CAreaButtonLed;
class CAreaFader;
class CProxyLantara;
class CPrxDashboardMaster;

// The grand-master strip at the console's left: the blackout button over the
// grand-master fader. It keeps no state of its own: moves and presses go to
// the master dashboard, and what it shows follows the master's mirror.
// GUI thread only.
class CAreaMaster : public CArea2 {
public:
    static constexpr int c_button_top = 4;
    // The blackout key fits the 60-pixel strip of the console, which the
    // skin's key is wider than.
    static constexpr unsigned c_button_size = 52;
    static constexpr int c_fader_top = 90;
    // Left free below the fader.
    static constexpr unsigned c_fader_margin = 4;

    // 90 x 700, showing the mirror's state at once.
    CAreaMaster(CArea2* parent, CProxyLantara* root);
    ~CAreaMaster() override;

    // Any notice: the fader shows the mirror's level without calling back,
    // the button its held-down state and its lamp.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // The button keeps its size, centred at the top; the fader fills the
    // rest from top 90 to 4 pixels above the bottom.
    void OnResize() override;

    CAreaFader* GetFader() const { return m_fader; }
    CAreaButtonLed* GetBlackout() const { return m_blackout; }

private:
    static void WrapperChange(void* user, CArea2* sender);
    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    void OnChange();
    void OnBlackout(bool down);
    void Show();

    // Not owned; the root proxy outlives the console.
    CPrxDashboardMaster* m_master;
    CAreaFader* m_fader;
    CAreaButtonLed* m_blackout;
};
