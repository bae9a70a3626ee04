#pragma once

#include "gui/toolkit/Area2.h"

class CAreaButtonLed;
class CDisplayBeat;
class CProxyLantara;
class CPrxDashboardTempo;

// The tempo area of the fader bank: the beat display over the "Tempo" (tap)
// and "Break" keys. Presses and the operator's tempo go to the tempo
// dashboard; what it shows follows the dashboard's mirror. Tab and Pause
// work the two keys. GUI thread only.
class CAreaTempo : public CArea2 {
public:
    static constexpr int c_key_pause = 0x40000048;
    // The keys share the fader bank's left column with the bank keys; the
    // skin's LED keys are wider than its half.
    static constexpr unsigned c_key_size = 40;

    CAreaTempo(CArea2* parent, CProxyLantara* root);
    ~CAreaTempo() override;

    // Keys, lamps, indicator, tempo and (while the beat pulse is on) the
    // beat lamp from the mirror.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    CAreaButtonLed* GetTempo() const { return m_tempo_button; }
    CAreaButtonLed* GetBreak() const { return m_break_button; }
    CDisplayBeat* GetDisplay() const { return m_display; }

private:
    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    static void WrapperChange(void* user, CArea2* sender);
    void OnButton(CArea2* sender, bool down);
    void OnChange(CArea2* sender);
    void UpdateDot();
    bool Key(int key, bool down);

    // Not owned; the root proxy outlives the console.
    CPrxDashboardTempo* m_tempo;
    CAreaButtonLed* m_tempo_button;
    CAreaButtonLed* m_break_button;
    CDisplayBeat* m_display;
};
