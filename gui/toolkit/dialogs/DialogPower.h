#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

class CAreaCaptionBar;
class CAreaLabel;
class CAreaProgressBar;

// The hold-to-quit panel, shown while the power key is held: a bar fills in
// four seconds and, once full, asks the application to quit on every tick.
// Its owner deletes it when the key goes up. GUI thread only.
class CDialogPower : public CDialog {
public:
    // The bar fills by this much per second.
    static constexpr float c_fill_rate = 0.25f;

    // 650 x 250 on every display.
    explicit CDialogPower(CArea2* owner);
    ~CDialogPower() override;

    CAreaProgressBar* GetProgressBar() const { return m_bar; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaLabel* GetFirstLine() const { return m_first; }
    CAreaLabel* GetSecondLine() const { return m_second; }

    // Fills the bar; a full bar asks the application to quit.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    CAreaCaptionBar* m_caption = nullptr;
    CAreaLabel* m_first = nullptr;
    CAreaLabel* m_second = nullptr;
    CAreaProgressBar* m_bar = nullptr;
};
