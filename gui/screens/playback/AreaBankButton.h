#pragma once

#include "gui/toolkit/Area2.h"

#include <vector>

class CAreaButton;
class CAreaDisplayPlayback;
class CAreaPlaybackButton;
class CProxyLantara;
class CPrxDashboardBank;

// The row of playback keys of the current button bank, under the bank's
// display strip, with the bank-down and bank-up keys at its right end. It
// works through the button bank dashboard and its eight fixed strip
// mirrors, like the fader bank; it handles no keys of the keyboard. It sets
// its own height, which the mid-section keeps while giving it its width.
// GUI thread only.
class CAreaBankButton : public CArea2 {
public:
    // Display strip + bank key + 3 with the shipped skin's 64-pixel keys.
    static constexpr unsigned c_height = 117;
    static constexpr unsigned c_buttons = 8;
    // From this width a third empty cell keeps the right end free.
    static constexpr unsigned c_wide = 430;

    CAreaBankButton(CArea2* parent, CProxyLantara* root);
    ~CAreaBankButton() override;

    CProxyLantara* GetRoot() const { return m_root; }

    // Key i to strip i.
    void UpdateControls();

    // 700 and above: the bank keys; 0 and 171: the strips; others ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnResize() override;

    CAreaDisplayPlayback* GetDisplay() const { return m_display; }
    CAreaButton* GetBankUp() const { return m_bank_up; }
    CAreaButton* GetBankDown() const { return m_bank_down; }
    CAreaPlaybackButton* GetButton(unsigned index) const {
        return index < m_buttons.size() ? m_buttons[index] : nullptr;
    }

private:
    static void WrapperDown(void* user, CArea2* sender);
    static void WrapperUp(void* user, CArea2* sender);
    void OnButton(CArea2* sender, bool down);

    // Not owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardBank* m_bank;
    std::vector<CAreaPlaybackButton*> m_buttons;
    CAreaDisplayPlayback* m_display;
    CAreaButton* m_bank_up;
    CAreaButton* m_bank_down;
    // The skin's key, the largest the bank keys get.
    unsigned m_key_size = 0;
};
