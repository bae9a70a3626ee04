#pragma once

#include "gui/toolkit/AreaUpDownSingle.h"

// The up-down counter with buttons that step by 100, 10 and 1; no button is
// ever disabled by the widget. GUI thread only.
class CAreaUpDownTriple : public CAreaUpDownSingle {
public:
    // Three digits, font size 50, 236 x 240.
    explicit CAreaUpDownTriple(CArea2* parent);
    ~CAreaUpDownTriple() override;

    CAreaButtonSoft* GetUpHundredButton() const { return m_up_hundred; }
    CAreaButtonSoft* GetUpTenButton() const { return m_up_ten; }
    CAreaButtonSoft* GetDownHundredButton() const { return m_down_hundred; }
    CAreaButtonSoft* GetDownTenButton() const { return m_down_ten; }

    void OnResize() override;
    void OnButtonChange(CArea2* button) override;
    // Does nothing.
    void UpdateControls() override;

private:
    CAreaButtonSoft* m_up_hundred = nullptr;
    CAreaButtonSoft* m_up_ten = nullptr;
    CAreaButtonSoft* m_down_hundred = nullptr;
    CAreaButtonSoft* m_down_ten = nullptr;
};
