#pragma once

#include "gui/toolkit/Area2.h"

#include <array>

class CAreaButtonLed;
class CProxyLantara;
class CPrxDashboardSelection;

// The four selection keys of the fader bank, "None" and "All" over "Prev"
// and "Next", which step through, fill or clear the fixture selection
// through the selection dashboard; the arrow keys work them too. Their
// looks follow the dashboard's mirror. GUI thread only.
class CAreaSelection : public CArea2 {
public:
    static constexpr unsigned c_side = 40;
    // Below this width the keys take half of it.
    static constexpr unsigned c_narrow = 82;

    CAreaSelection(CArea2* parent, CProxyLantara* root);
    ~CAreaSelection() override;

    // The keys' held-down states from the mirror.
    void UpdateControls();

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

    // In creation order: "Prev", "Next", "None", "All".
    CAreaButtonLed* GetButton(unsigned index) const { return index < m_buttons.size() ? m_buttons[index] : nullptr; }

private:
    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    void OnButton(CArea2* sender, bool down);
    bool Key(int key, bool down);

    // Not owned.
    CPrxDashboardSelection* m_selection;
    std::array<CAreaButtonLed*, 4> m_buttons{};
};
