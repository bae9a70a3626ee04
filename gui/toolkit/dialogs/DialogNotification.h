#pragma once

#include "gui/toolkit/dialogs/Dialog.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaLabel;

// The program's yes/no question: a caption ("Warning" at first), a
// multi-line first line and a second line that may be a link, "OK" (mrOk) and
// an optional "Cancel" (mrCancel). Return presses "OK", Escape "Cancel", hidden or
// not. GUI thread only.
class CDialogNotification : public CDialog {
public:
    // 400 x 200 (800 x 400 on a high-density display), laid out once.
    explicit CDialogNotification(CArea2* owner);
    ~CDialogNotification() override;

    // Translated when asked, upper-cased and shrunk to fit, as every
    // caption bar is.
    void SetCaption(const std::string& text, bool translate);
    // Translated when asked, not upper-cased, shrunk to fit.
    void SetMessage1(const std::string& text, bool translate);
    void SetMessage2(const std::string& text, bool translate);
    // Shows "Cancel" with the dialog only while enabled; lays out again.
    void SetEnableCancel(bool enable);
    // A non-empty link draws the second line as a link.
    void SetLink2(const std::string& link);
    const std::string& GetLink2() const { return m_link; }

    // "OK" 1, "Cancel" 2.
    void OnButtonChange(CArea2* button);

    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaLabel* GetFirstLine() const { return m_first; }
    CAreaLabel* GetSecondLine() const { return m_second; }

    // The area's, then "Cancel" visible only when shown and enabled.
    void SetVisible(bool visible) override;
    // A press on the second line opens the link; never consumed.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaLabel* m_first = nullptr;
    CAreaLabel* m_second = nullptr;
    std::string m_link;
    bool m_cancel_enabled = false;
};
