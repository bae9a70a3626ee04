#pragma once

#include "gui/toolkit/AreaUpDownSingle.h"

// The up-down counter with buttons that step by 10 beside those that step
// by 1; its buttons follow the range instead of wanted states. GUI thread only.
class CAreaUpDownDual : public CAreaUpDownSingle {
public:
    // Two digits, font size 50, 156 x 160.
    explicit CAreaUpDownDual(CArea2* parent);
    ~CAreaUpDownDual() override;

    CAreaButtonSoft* GetUpTenButton() const { return m_up_ten; }
    CAreaButtonSoft* GetDownTenButton() const { return m_down_ten; }

    void OnResize() override;
    void OnButtonChange(CArea2* button) override;
    // Each button is enabled while its step stays inside the range.
    void UpdateControls() override;

private:
    CAreaButtonSoft* m_up_ten = nullptr;
    CAreaButtonSoft* m_down_ten = nullptr;
};
