#pragma once

#include "gui/toolkit/Area2.h"

#include <array>

class CAreaButtonLed;
class CProxyLantara;
class CPrxDashboardDisplay;

// The strip at the console's right with the power, cut, copy, paste, undo
// and redo keys. Cut, copy and paste act like their Ctrl shortcuts, through
// the event queue to the visible screens; undo and redo act at once on the
// mirror tree; power is the display's button 12, whose hold the engine
// judges. GUI thread only.
class CAreaClipboard : public CArea2 {
public:
    // The keys in creation order.
    enum TClipboardKey : unsigned { ckPower, ckCut, ckCopy, ckPaste, ckUndo, ckRedo, ckCount };

    static constexpr int c_power_top = 4;
    // The tops of the keys below power, by key; power's own is unused.
    static constexpr std::array<int, ckCount> c_tops = {c_power_top, 138, 95, 181, 224, 267};
    // The keys fit the 60-pixel strip of the console, and below power they
    // are low enough for their fixed tops to keep them apart; the skin's
    // key is larger than both.
    static constexpr unsigned c_key_width = 52;
    static constexpr unsigned c_power_height = 52;
    static constexpr unsigned c_key_height = 40;

    // 90 x 700, its lamps set at once.
    CAreaClipboard(CArea2* parent, CProxyLantara* root);
    ~CAreaClipboard() override;

    // The root proxy or the clipboard, any code, and the display's 0, 119
    // and 600 to 699: the lamps again; the display's 712: power's pressed
    // look; everything else is ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Keys go to the screens, not here.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Every key keeps its size: power centred at the top, the others at its
    // left edge on their fixed tops.
    void OnResize() override;

    CAreaButtonLed* GetKey(TClipboardKey key) const { return m_keys[key]; }

private:
    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    void OnDown(CArea2* sender);
    void OnUp(CArea2* sender);
    void ShowLeds();

    // Neither owned; the root proxy outlives the console.
    CProxyLantara* m_root;
    CPrxDashboardDisplay* m_display;
    std::array<CAreaButtonLed*, ckCount> m_keys{};
};
