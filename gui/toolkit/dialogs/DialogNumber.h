#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <cstdint>
#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CAreaLabel;

// Asks for an unsigned number typed into an edit field: only decimal digits
// for a value not below the minimum and not above the maximum (at most
// 4294967295) are accepted; else a red message says why and "Ok" stays
// disabled. "Ok" 1, "Cancel" 2.
// Return and Escape press those buttons but stay unhandled. GUI thread only.
class CDialogNumber : public CDialog {
public:
    static constexpr unsigned c_width = 600;
    static constexpr unsigned c_height = 250;
    static constexpr CColour8 c_colour_error = CColour8(255, 0, 0, 255);
    static constexpr std::size_t c_match_limit = 1024;

    // Validates the empty text: a new dialog says "Invalid value".
    explicit CDialogNumber(CArea2* parent);
    ~CDialogNumber() override;

    // Translated, upper-cased and shrunk to fit.
    void SetLabel(const std::string& text);
    void SetMin(unsigned minimum);
    unsigned GetMin() const { return m_min; }
    // Above it the text is an "Invalid value", as the callers cannot take it.
    void SetMax(unsigned maximum);
    unsigned GetMax() const { return m_max; }
    // The digits replace the text, selected so that typing replaces them.
    void Set(unsigned value);
    // The text as a number; 0 when it does not convert or is too large.
    unsigned Get() const;
    // The check; also run on every click into and change of the field.
    void UpdateControls();

    // "Ok" 1, "Cancel" 2, the edit field UpdateControls.
    void OnButtonChange(CArea2* source);

    // Reads the leading number as the C conversion "%u" does (blanks, an
    // optional "+", digits) into 32 bits. False when no digit follows, for
    // a "-" (which "%u" would wrap around) and when the digits exceed
    // 4294967295, where "%u" has no defined result.
    static bool ScanUnsigned(const std::string& text, uint32_t& value);
    // Whole text decimal digits ("\d*"). Texts longer than c_match_limit
    // bytes are refused before the expression, whose matcher recurses once
    // per character and would exhaust the stack on a huge paste.
    static bool AllDigits(const std::string& text);

    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaEditField* GetEditField() const { return m_edit; }
    CAreaLabel* GetErrorLabel() const { return m_error; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    // The message is due (shown while the dialog is).
    bool GetErrorShown() const { return m_error_shown; }

    // Return and Escape reach the buttons even while the field shows a
    // selection, which would otherwise only end the selection.
    void KeyDown(int key, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // Does nothing.
    void OnTimer(float delta) override;
    void OnResize() override;
    // Showing the dialog showed every child; the message only while due.
    void OnVisible() override;

private:
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaEditField* m_edit = nullptr;
    CAreaLabel* m_error = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    unsigned m_min = 0;
    unsigned m_max = UINT32_MAX;
    bool m_error_shown = false;
};
