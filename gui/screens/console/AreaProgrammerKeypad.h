#pragma once

#include "engine/dashboard/BaseDashboardCommand.h"
#include "gui/toolkit/Area2.h"

#include <vector>

class CAreaButtonLed;
class CProxyLantara;
class CPrxDashboardCommand;

// The command keypad of the mid-section: digits, Bkspc, All, "-", "+", Thru,
// Full, "@", "." and Enter. Every press and release goes to the engine's
// keypad dashboard, which types into the command line; the pressed looks
// follow its mirror, which the keypad listens to only while it is shown.
// GUI thread only.
class CAreaProgrammerKeypad : public CArea2 {
public:
    static constexpr unsigned c_key_count = 19;
    // Each plain key's own size, Enter twice as wide: four by five keys fit
    // the mid-section's bottom band beside the programmer block.
    static constexpr unsigned c_key_width = 48;
    static constexpr unsigned c_key_height = 40;

    // Four Bkspc widths by five Bkspc heights once built.
    CAreaProgrammerKeypad(CArea2* parent, CProxyLantara* root);
    ~CAreaProgrammerKeypad() override;

    // Any notice: every key's pressed look follows the mirror.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // The keys cover everything; nothing of its own to paint.
    void OnPaint(CTexture& target) override;
    // Keys go to the command line through the root area, not here.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // The grid of the keypad, column by column from Bkspc at the top-left,
    // every key at its own size.
    void OnResize() override;
    // Shown: listens to the mirror and shows its state; hidden: stops.
    void OnVisible() override;

    // Null beyond the 19 keys.
    CAreaButtonLed* GetKey(TDashCommandButton key) const;
    bool IsListening() const;
    CProxyLantara* GetRoot() const { return m_root; }

private:
    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    void OnChange(CArea2* sender);
    void ShowKeys();

    // Neither owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardCommand* m_keypad;
    // Digit i at index i.
    std::vector<CAreaButtonLed*> m_digits;
    CAreaButtonLed* m_back = nullptr;
    CAreaButtonLed* m_all = nullptr;
    CAreaButtonLed* m_minus = nullptr;
    CAreaButtonLed* m_plus = nullptr;
    CAreaButtonLed* m_thru = nullptr;
    CAreaButtonLed* m_full = nullptr;
    CAreaButtonLed* m_at = nullptr;
    CAreaButtonLed* m_point = nullptr;
    CAreaButtonLed* m_enter = nullptr;
    // Every key by its dashboard number.
    std::vector<CAreaButtonLed*> m_by_key;
};
