#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaLabel;
class CConnection;

// "Are you sure?" with two lines of text and "Ok" and "Cancel", or "Don't
// Save", "Save" and "Cancel" (results 7, 1 and 2). Return presses the
// confirming button, Escape "Cancel". GUI thread only.
class CDialogConfirmation : public CDialog {
public:
    // 400 x 200 (800 x 400 on a high-density display).
    CDialogConfirmation(CArea2* owner, bool withDontSave);
    ~CDialogConfirmation() override;

    // The lines, translated when asked; neither upper-cased nor shrunk.
    void Set(const std::string& text, bool translate);
    void SetSecondLine(const std::string& text, bool translate);

    // The click callback of the three buttons.
    // 1, 2 or 7 for the confirming, "Cancel" and "Don't Save" buttons.
    void OnButtonChange(CArea2* button);

    CAreaButtonSoft* GetConfirmButton() const { return m_confirm; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    // Null without "Don't Save".
    CAreaButtonSoft* GetDontSaveButton() const { return m_dont_save; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaLabel* GetFirstLine() const { return m_first; }
    CAreaLabel* GetSecondLine() const { return m_second; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    bool m_with_dont_save;
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_confirm = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaButtonSoft* m_dont_save = nullptr;
    CAreaLabel* m_first = nullptr;
    CAreaLabel* m_second = nullptr;
};

// Orders device outputs for the connection picker: CConnection's own order.
bool SortLT(const CConnection& a, const CConnection& b);
