#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaFaderSoft;

// Asks for a level on a horizontal fader (default range 0 .. 1) with three
// presets (minimum, middle, maximum). Digits are typed as a percentage, up
// to three to an entry, after "-" negative; an entry ends after one second
// without a digit. The arrows step by 0.01. "Ok" 1, "Cancel" 2. A plain
// rectangle, not a rounded dialog. GUI thread only.
class CDialogFloat : public CArea2 {
public:
    static constexpr unsigned c_width = 500;
    static constexpr unsigned c_height = 250;
    static constexpr float c_step = 0.01f;
    static constexpr float c_entry_timeout = 1.0f;
    static constexpr int c_key_minus = 45;

    explicit CDialogFloat(CArea2* parent);
    ~CDialogFloat() override;

    // Translated, upper-cased and shrunk to fit.
    void SetLabel(const std::string& text);
    // The fader's range; the presets' labels follow.
    void SetMin(float minimum);
    void SetMax(float maximum);
    // Only a level that differs is taken (limited by the fader).
    void SetValue(float value);
    float GetValue() const;
    float GetMin() const;
    float GetMax() const;
    // Kept for the caller; 0 until set.
    void SetUserData(unsigned data) { m_user_data = data; }
    unsigned GetUserData() const { return m_user_data; }
    // The presets' labels.
    void UpdateControls();

    // Buttons and the operator's fader moves.
    void OnChange(CArea2* source);

    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetMinButton() const { return m_preset_min; }
    CAreaButtonSoft* GetMiddleButton() const { return m_preset_middle; }
    CAreaButtonSoft* GetMaxButton() const { return m_preset_max; }
    CAreaFaderSoft* GetFader() const { return m_fader; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    const std::string& GetTypedText() const { return m_typed; }
    unsigned GetDigitCount() const { return m_digits; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Counts the entry timeout down; at its end the next digit starts anew.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    // One typed digit of the percentage.
    void TypeDigit(int digit);
    // The middle of the range.
    float Middle() const;

    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_preset_min = nullptr;
    CAreaButtonSoft* m_preset_middle = nullptr;
    CAreaButtonSoft* m_preset_max = nullptr;
    CAreaFaderSoft* m_fader = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    // The current entry's digits, "-" first when negative.
    std::string m_typed;
    unsigned m_user_data = 0;
    // Digits of the current entry: 0, 1 or 2.
    unsigned m_digits = 0;
    float m_timeout = 0.0f;
    // "-" came before the entry's first digit.
    bool m_negative = false;
};
