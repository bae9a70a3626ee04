#pragma once

#include "base/Time.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;

// A duration typed as text ("1h30m", "2m5s", "90"): the text is the value,
// read by the time parser when the owner asks; any text may be confirmed.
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
    // "Ok" stays enabled; the clear button only while there is text.
    void UpdateControls();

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
