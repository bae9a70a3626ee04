#pragma once

#include "engine/dashboard/BaseDashboardProgrammer.h"
#include "gui/toolkit/Area2.h"

#include <array>
#include <vector>

class CAreaButtonLed;
class CProxyLantara;
class CPrxDashboardProgrammer;
class CPrxOptions;

// The ten programmer function keys of the mid-section. They carry no logic:
// every press and release goes to the programmer dashboard as the key's
// held-down state, and lamps and pressed looks follow what the engine
// reports. GUI thread only.
class CAreaProgrammerButtons : public CArea2 {
public:
    static constexpr unsigned c_count = 10;
    // The one width at which the keys stack in one column: the width the
    // compact mid-section gives.
    static constexpr unsigned c_one_column_width = 84;
    static constexpr unsigned c_one_column_gap = 2;
    // Each key's own size: two columns of five fill the programmer block
    // of the mid-section (162 x 204).
    static constexpr unsigned c_key_width = 81;
    static constexpr unsigned c_key_height = 40;

    CAreaProgrammerButtons(CArea2* parent, CProxyLantara* root);
    ~CAreaProgrammerButtons() override;

    // From the dashboard: 700 + n the pressed look of key n, 600 + n its
    // lamp (0 both for every key); from the settings: 0 and 120 translate
    // the labels again. Everything else is ignored.
    void UpdateObserver(CSubject* subject, unsigned code) override;
    // Delete holds Knockout: pressed on each key-down, let go on key-up.
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // 84 wide: one column over the whole area; else the two-column block
    // Dump | Release, Blind | Record, Highlight | Load, Rename | Edit,
    // Shift | Knockout from the top-left, every key at its own size.
    void OnResize() override;

    // Null beyond key 9.
    CAreaButtonLed* GetButton(TDashProgButton button) const;
    // In the order they were created.
    CAreaButtonLed* GetItemButton(unsigned index) const { return index < c_count ? m_created[index] : nullptr; }
    const std::vector<CArea2*>& GetColumnOrder() const { return m_column; }

private:
    static void WrapperDown(void* user, CArea2* sender, int button);
    static void WrapperUp(void* user, CArea2* sender);
    void OnChange(CArea2* sender);
    void SetLabels();
    void ShowButton(unsigned button);
    void LayOutTwoColumns();

    // Neither owned; the root proxy outlives the console.
    CPrxDashboardProgrammer* m_programmer;
    CPrxOptions* m_options;
    std::array<CAreaButtonLed*, c_count> m_created{};
    // By the dashboard's key number.
    std::array<CAreaButtonLed*, c_count> m_by_key{};
    std::vector<CArea2*> m_column;
};
