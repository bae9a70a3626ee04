#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <cstdint>
#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;

// Asks for two whole numbers written with a point between them ("12.3"),
// each within its own limits, typed or stepped with an up and a down button
// per number. Malformed or out-of-range text turns red and disables "Ok",
// but the numbers that could be read are kept; the value is built from the
// kept numbers. Holding a step button for more than 3 s after its long click
// steps by 11. "Ok" 1, "Cancel" 2. GUI thread only.
class CDialogNumberDotSeparated : public CDialog {
public:
    static constexpr unsigned c_width = 300;
    static constexpr unsigned c_height = 250;
    static constexpr unsigned c_font_size = 22;
    static constexpr unsigned c_row_height = 50;
    static constexpr unsigned c_icon_size = 32;
    // Seconds a step button is held past its long click before steps of 11.
    static constexpr float c_fast_time = 3.0f;
    static constexpr uint32_t c_fast_step = 11;
    static constexpr CColour8 c_colour_error = CColour8(255, 0, 0, 255);

    explicit CDialogNumberDotSeparated(CArea2* parent);
    ~CDialogNumberDotSeparated() override;

    // Into the field (selected so that typing replaces it), then parsed.
    void SetValue(const std::string& text);
    // The kept numbers as "%ld.%ld", not the field's text.
    std::string GetValue() const;
    // Checked at the next change only.
    void SetMajorMin(unsigned minimum) { m_major_min = minimum; }
    void SetMajorMax(unsigned maximum) { m_major_max = maximum; }
    void SetMinorMin(unsigned minimum) { m_minor_min = minimum; }
    void SetMinorMax(unsigned maximum) { m_minor_max = maximum; }
    // Translated, upper-cased and shrunk to fit.
    void SetLabel(const std::string& text);
    // Limits both numbers to their ranges.
    void ValidateValues();
    // Parses the field's text (kept as the last read) and checks it.
    void UpdateControls();

    // Step buttons step and write the value back; "Ok" 1, "Cancel" 2.
    void OnChange(CArea2* source);
    void OnLongClick(CArea2* source);
    static void WrapperOnMouseUp(void* self, CArea2* source);
    // A step button's release: back to steps of 1. The area's own release
    // hook keeps its name beside it.
    using CDialog::OnMouseUp;
    void OnMouseUp(CArea2* source);

    int64_t GetMajor() const { return m_major; }
    int64_t GetMinor() const { return m_minor; }
    uint32_t GetStep() const { return m_step; }
    bool GetValid() const { return m_valid; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetMajorUpButton() const { return m_major_up; }
    CAreaButtonSoft* GetMinorUpButton() const { return m_minor_up; }
    CAreaButtonSoft* GetMajorDownButton() const { return m_major_down; }
    CAreaButtonSoft* GetMinorDownButton() const { return m_minor_down; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaEditField* GetEditField() const { return m_edit; }

    // Return and Escape reach the buttons even while the field shows a
    // selection, which would otherwise only end the selection.
    void KeyDown(int key, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    // The hold time of a long press, and the field's text checked once it
    // changed while no step button is held.
    void OnTimer(float delta) override;
    void OnResize() override;

private:
    CAreaButtonSoft* MakeStepButton(const char* icon);

    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_major_up = nullptr;
    CAreaButtonSoft* m_minor_up = nullptr;
    CAreaButtonSoft* m_major_down = nullptr;
    CAreaButtonSoft* m_minor_down = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaEditField* m_edit = nullptr;
    // The field's text as last parsed.
    std::string m_text;
    uint32_t m_major_max = 32;
    uint32_t m_major_min = 0;
    uint32_t m_minor_max = 32;
    uint32_t m_minor_min = 0;
    int64_t m_major = 0;
    int64_t m_minor = 0;
    uint32_t m_step = 1;
    bool m_long_press = false;
    float m_long_press_time = 0.0f;
    bool m_valid = false;
};
