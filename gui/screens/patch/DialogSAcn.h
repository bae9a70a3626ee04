#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaCheckbox;
class CAreaUpDownTriple;

// Switches the sACN output of universes and sets their sACN universe
// number (1 .. 63999) on a counter, by typed digits (six to a number) or
// with the Up and Down keys, which step faster the longer they are held.
// The counter is enabled exactly while "Enabled" is on; typed digits and
// taps change the number only then, a held arrow always. "Ok" 1, "Cancel"
// 2. GUI thread only.
class CDialogSAcn : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 230;
    static constexpr unsigned c_min_universe = 1;
    static constexpr unsigned c_max_universe = 63999;
    // A held arrow waits half a second, steps by 1 for two seconds, then
    // by 10: its hold time counts down from c_hold_start.
    static constexpr float c_hold_start = 3.5f;
    static constexpr float c_hold_fast = 1.0f;
    static constexpr float c_hold_slow = 3.0f;
    // A digit typed later than this after the last one starts a new number.
    static constexpr float c_digit_time = 2.0f;
    static constexpr unsigned c_max_digits = 6;

    // "Enabled" off, the counter disabled.
    explicit CDialogSAcn(CArea2* parent);
    ~CDialogSAcn() override;

    void SetSAcnEnabled(bool enabled);
    bool GetSAcnEnabled() const;
    // Kept at most at 63999.
    void SetUniverse(unsigned universe);
    // Never below 1: a lone typed 0 reads as 1.
    unsigned GetUniverse() const;
    // The counter follows "Enabled".
    void UpdateControls();

    void OnChange(CArea2* sender);

    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaCheckbox* GetEnabledBox() const { return m_enabled; }
    CAreaUpDownTriple* GetCounter() const { return m_counter; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Steps a held arrow and ends the digit entry after its pause.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    void TypeDigit(unsigned digit);
    // One frame of a held arrow: the step its hold time gives, towards the
    // sign, kept within the counter's range; the hold time counts down.
    void StepHeld(float& hold, int sign, float delta);

    CAreaCaptionBar* m_caption = nullptr;
    CAreaCheckbox* m_enabled = nullptr;
    CAreaUpDownTriple* m_counter = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    // Below 0 while the key is up.
    float m_hold_up = -1.0f;
    float m_hold_down = -1.0f;
    float m_digit_time_left = 0.0f;
    unsigned m_digits = 0;
};
