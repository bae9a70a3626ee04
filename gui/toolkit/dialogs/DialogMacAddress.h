#pragma once

#include "base/MacAddress.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaEditField;
class CAreaLabel;

// A hardware address typed as text: forbidden characters or more than 17
// characters show a red message and disable "Ok"; the prefix button writes
// the maker's first four bytes. GetMac reads six hexadecimal numbers out of
// the text. GUI thread only.
class CDialogMacAddress : public CDialog {
public:
    static constexpr unsigned c_width = 400;
    static constexpr unsigned c_height = 250;
    static constexpr unsigned c_longest_text = 17;
    static constexpr const char* c_prefix = "0A:5C:E1:40:";
    static constexpr const char* c_forbidden = "\\\"?*/<>|";

    // The empty text is accepted: "Ok" enabled, no message.
    explicit CDialogMacAddress(CArea2* parent);
    ~CDialogMacAddress() override;

    // Forced into the field, then checked.
    void Set(const std::string& text);
    // The text as typed.
    std::string Get() const;
    // Six zero bytes unless six numbers are read.
    CMacAddress GetMac() const;
    // The reader behind GetMac: the first 18 characters, every one that is no
    // hexadecimal digit read as ":", then six numbers joined by ":"; a number
    // too large for 32 bits counts as not read.
    static CMacAddress ReadMac(const std::string& text);
    void SetLabel(const std::string& text);

    void UpdateControls();
    void OnButtonChange(CArea2* source);

    CAreaEditField* GetField() const { return m_field; }
    CAreaLabel* GetMessage() const { return m_message; }
    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaButtonSoft* GetPrefixButton() const { return m_prefix; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    // The message stays hidden while the text is valid.
    void OnVisible() override;
    bool GetMessageShown() const { return m_message_shown; }

private:
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_prefix = nullptr;
    CAreaEditField* m_field = nullptr;
    CAreaLabel* m_message = nullptr;
    CAreaCaptionBar* m_caption = nullptr;
    bool m_message_shown = false;
};
