#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaUpDownDual;

// Asks for an unsigned number within a range on a dual up-down counter
// (default 1 .. 32). Up and Down step it; digits are typed into it, three
// to a number, the fourth starting a new one. "Ok" 1, "Cancel" 2.
// GUI thread only.
class CDialogUnsigned : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 250;

    explicit CDialogUnsigned(CArea2* parent);
    ~CDialogUnsigned() override;

    // Translated, upper-cased and shrunk to fit.
    void SetLabel(const std::string& text);
    // Passed to the counter, which limits its value to them.
    void SetMin(unsigned minimum);
    void SetMax(unsigned maximum);
    void SetValue(unsigned value);
    // Wraps around at the ends.
    void SetLoop(bool loop);
    // Never below the minimum.
    unsigned GetValue() const;

    // "Ok" 1, "Cancel" 2.
    void OnButtonChange(CArea2* source);
    // The counter's changes need no reaction.
    void OnUpDownChange(CArea2* source);
    void UpdateControls() {}

    CAreaUpDownDual* GetCounter() const { return m_counter; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    unsigned GetDigitCount() const { return m_digits; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaUpDownDual* m_counter = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    // Digits typed into the current number: 0, 1 or 2.
    unsigned m_digits = 0;
};
