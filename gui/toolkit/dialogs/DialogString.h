#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <functional>
#include <string>
#include <utility>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CAreaLabel;

// Asks for a line of text such as a label: forbidden characters, more than
// 64 bytes and, when asked, a text that is no IPv4 address or that the
// caller's value check refuses are refused with a red message and a
// disabled "Ok". "X" empties the field. "Ok" 1,
// "Cancel" 2. GUI thread only.
class CDialogString : public CDialog {
public:
    static constexpr std::size_t c_max_length = 64;
    static constexpr const char* c_default_invalid_chars = "\\\"?*/:<>|";
    static constexpr CColour8 c_colour_error = CColour8(255, 0, 0, 255);

    // Sized from the parent (CalculateSize); checks the empty text.
    explicit CDialogString(CArea2* parent);
    ~CDialogString() override;

    // Into the field, selected so that typing replaces it, then checked.
    void Set(const std::string& text);
    std::string Get() const;
    // Replaces the forbidden characters (bytes), then checks.
    void SetInvalidChars(const std::string& chars);
    const std::string& GetInvalidChars() const { return m_invalid_chars; }
    // The text must also be a dotted IPv4 address, with or without a port.
    void SetIpValidation(bool validate);
    // The text must also be a value the caller can take; else "Invalid
    // value". Runs on every change, so it must be quick. Empty: none.
    void SetValueCheck(std::function<bool(const std::string&)> check);
    // Translated, upper-cased and shrunk to fit.
    void SetLabel(const std::string& text);
    // The size for a parent of that size on the current display kind.
    static std::pair<unsigned, unsigned> CalculateSize(unsigned width, unsigned height);
    // The same for a given display kind (its numbers, 10 the desktop).
    static std::pair<unsigned, unsigned> CalculateSize(int device, bool retina, unsigned width, unsigned height);
    // The check.
    void UpdateControls();

    // "Ok" 1, "Cancel" 2, "X" empties the field; the field's own
    // notifications focus it; all but the first two check again.
    void OnButtonChange(CArea2* source);

    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetClearButton() const { return m_clear; }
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
    void OnResize() override;
    // Showing the dialog showed every child; the message only while due.
    void OnVisible() override;

private:
    // CalculateSize for the parent's size, at (0, 0).
    static CRect RectFor(const CArea2* parent);

    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_clear = nullptr;
    CAreaEditField* m_edit = nullptr;
    CAreaLabel* m_error = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    std::string m_invalid_chars = c_default_invalid_chars;
    bool m_ip_validation = false;
    std::function<bool(const std::string&)> m_value_check;
    bool m_error_shown = false;
};
