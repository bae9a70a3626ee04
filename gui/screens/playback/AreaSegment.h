#pragma once

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

class CDigit;

// A one-digit skinned number display showing value + 1 (0 to 8 as 1 to 9).
// Placed on no screen yet. GUI thread only.
class CAreaSegment : public CArea2 {
public:
    // Background: whether the skinned background is painted under the digit.
    CAreaSegment(CArea2* parent, bool background);
    ~CAreaSegment() override;

    // Shows the value when it changes.
    void Set(unsigned value);
    unsigned Get() const { return m_value; }
    // Loads the background and places the digit on a new value only.
    void SetScreenSize(TScreenSize size);

    CDigit* GetDigit() const { return m_digit; }

    void OnPaint(CTexture& target) override;

private:
    void Show();

    unsigned m_value = 0;
    bool m_background_shown;
    TScreenSize m_screen_size = ssWxga;
    COrvelImage m_background;
    CDigit* m_digit;
};
