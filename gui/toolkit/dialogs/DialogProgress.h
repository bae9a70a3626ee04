#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

class CAreaButtonSoft;
class CAreaCaptionBar;
class CAreaProgressBar;

// A plain dark panel with a caption, a progress bar and an optional
// "Cancel" (mrCancel); Close() answers mrOk. Escape acts only with "Cancel".
// GUI thread only.
class CDialogProgress : public CArea2 {
public:
    // 400 x 150 on every display; the caption translated, upper-cased and
    // shrunk to fit.
    CDialogProgress(CArea2* owner, const std::string& caption, bool withCancel);
    ~CDialogProgress() override;

    // Clamped to 0 .. 1 by the bar.
    void SetProgress(float position);
    // Sets the result 1.
    void Close();

    // "Cancel" 2.
    void OnChange(CArea2* button);

    CAreaProgressBar* GetProgressBar() const { return m_bar; }
    CAreaCaptionBar* GetCaptionBar() const { return m_caption; }
    // Null without "Cancel".
    CAreaButtonSoft* GetCancelButton() const { return m_cancel; }

    void OnKeyDown(int key, bool& handled) override;
    void OnKeyUp(int key, bool& handled) override;
    void OnResize() override;

private:
    CAreaCaptionBar* m_caption = nullptr;
    CAreaProgressBar* m_bar = nullptr;
    CAreaButtonSoft* m_cancel = nullptr;
};
