#pragma once

#include "base/Time.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;

// A duration typed as text ("1h30m", "2m5s", "90"): the text is the value,
// read by the time parser when the owner asks. A text the parser would not
// read as written turns the field red and "Ok" off; the empty text is zero.
// The "X" button empties the field. GUI thread only.
class CDialogDuration : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 250;

    explicit CDialogDuration(CArea2* parent);
    ~CDialogDuration() override;

    // The compact text, forced into the field and selected.
    void Set(const CTime& time);
    // The field read by the general time parser.
    CTime Get() const;
    void SetLabel(const std::string& text);
    // "Ok" and the field's pen follow Readable; the clear button is on
    // only while there is text.
    void UpdateControls();
    // The forms the parser reads whole, without a sign and with numbers of
    // at most c_max_digits: seconds ("90", "1.5", "1.5s"), colons ("1:30",
    // "1:02:03", either with ".hh" hundredths) and units in the order h, m,
    // s, each number with its letter ("1h30m", "2m5s"); the empty text too.
    static bool Readable(const std::string& text);
    static constexpr std::size_t c_max_digits = 9;
    static constexpr CColour8 c_colour_error = CColour8(255, 0, 0, 255);

    void OnButtonChange(CArea2* source);

    CAreaEditField* GetField() const { return m_field; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetClearButton() const { return m_clear; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaEditField* m_field = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
};
