#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaLabel;

// A plain dark rectangle with a caption, two left-aligned lines (the second
// may be a link opened in the system browser), "Ok" (mrOk) and an optional
// "Cancel" (mrCancel). Return presses "Ok", Escape "Cancel", hidden or not.
// GUI thread only.
class CDialogMessage : public CArea2 {
public:
    // 650 x 200 on every display.
    explicit CDialogMessage(CArea2* owner);
    ~CDialogMessage() override;

    // Translated when asked, upper-cased and shrunk to fit.
    void SetLabel(const std::string& text, bool translate);
    // Translated when asked; neither upper-cased nor shrunk.
    void SetMessage1(const std::string& text, bool translate);
    void SetMessage2(const std::string& text, bool translate);
    // Shown with the dialog only while enabled; placed by the next layout.
    void SetEnableCancel(bool enable);
    // An empty link leaves the second line a plain label.
    void SetLink2(const std::string& link);
    const std::string& GetLink2() const { return m_link; }

    // "Ok" 1, "Cancel" 2.
    void OnButtonChange(CArea2* button);
    // Does nothing.
    void UpdateControls() {}

    CAreaButtonSoft* GetOkButton() const { return m_ok; }
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    CAreaLabel* GetFirstLine() const { return m_first; }
    CAreaLabel* GetSecondLine() const { return m_second; }

    // A press on the second line opens the link; never consumed.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;
    // Keeps "Cancel" hidden unless enabled once the children were shown.
    void OnVisible() override;

private:
    CAreaCaptionBar* m_caption = nullptr;
    CAreaButtonSoft* m_ok = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
    CAreaLabel* m_first = nullptr;
    CAreaLabel* m_second = nullptr;
    std::string m_link;
    bool m_cancel_enabled = false;
};
