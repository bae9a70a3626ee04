#pragma once

#include "gui/toolkit/Area2.h"

#include <vector>

class CAreaButton;
class CAreaDisplayPlayback;
class CAreaPlaybackFader;
class CAreaSelection;
class CAreaTempo;
class CProxyLantara;
class CPrxDashboardBank;

// The row of eight playback faders of the current fader bank, at the left
// of the console's bottom row, with the bank's display strip above, and in
// its left column the bank-down and bank-up keys, the selection keys and
// the tempo area. Everything goes through the fader bank dashboard and its
// eight fixed strip mirrors: a page change re-points nothing, the strips
// carry the new playbacks' values. Page Up and Page Down work the bank
// keys. GUI thread only.
class CAreaBankFader : public CArea2 {
public:
    static constexpr unsigned c_width = 700;
    static constexpr unsigned c_height = 389;
    static constexpr int c_key_page_up = 0x4000004B;
    static constexpr int c_key_page_down = 0x4000004E;
    static constexpr unsigned c_faders = 8;
    // The side of the bank keys.
    static constexpr unsigned c_bank_key = 40;

    CAreaBankFader(CArea2* parent, CProxyLantara* root);
    ~CAreaBankFader() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Each fader to its strip (unchanged when equal) and the bank keys'
    // held-down states from the mirror.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    CAreaDisplayPlayback* GetDisplay() const { return m_display; }
    CAreaButton* GetBankUp() const { return m_bank_up; }
    CAreaButton* GetBankDown() const { return m_bank_down; }
    CAreaTempo* GetTempo() const { return m_tempo; }
    CAreaSelection* GetSelection() const { return m_selection; }
    CAreaPlaybackFader* GetFader(unsigned index) const { return index < m_faders.size() ? m_faders[index] : nullptr; }

    // The default width of an LED key, which decides the third empty cell.
    static unsigned LedWidth();

private:
    static void WrapperDown(void* user, CArea2* sender);
    static void WrapperUp(void* user, CArea2* sender);
    void OnButton(CArea2* sender, bool down);
    bool Key(int key, bool down);

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardBank* m_bank;
    CAreaDisplayPlayback* m_display;
    CAreaButton* m_bank_up;
    CAreaButton* m_bank_down;
    CAreaTempo* m_tempo;
    CAreaSelection* m_selection;
    std::vector<CAreaPlaybackFader*> m_faders;
};
