#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// A labelled frame drawn around a set of child widgets. The client rectangle
// is the inside of the frame; a press and release on the group's own free
// surface can be reported to the owner. GUI thread only.
class CAreaGroup : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // 100 x 100, keeping a copy of its background.
    explicit CAreaGroup(CArea2* parent);
    // The given size without a copy of the background.
    CAreaGroup(CArea2* parent, unsigned width, unsigned height);
    ~CAreaGroup() override;

    // Repaints when the (translated) text changed. `fit` lowers the caption
    // font from the construction size until the text fits the width less
    // 16, also when the text did not change. The third flag has no effect.
    void SetLabel(const std::string& text, bool translate, bool unused, bool fit);
    const std::string& GetLabel() const { return m_label; }
    // Shows or hides the caption; repaints on a change.
    void SetEnableLabel(bool enable);
    bool GetEnableLabel() const { return m_label_shown; }
    // Fires on a release that follows a press on the group's free surface.
    void SetOnClick(void* user, TCallback callback) {
        m_click_user = user;
        m_click = callback;
    }
    bool GetPressed() const { return m_pressed; }
    const COrvelImage& GetFrameImage() const { return m_frame; }

    void OnPaint(CTexture& target) override;
    // Presses reach it only where no child took them: it swallows them.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnResize() override;
    // (6, 14) with the width less 12 and the height less 19.
    CRect GetClientRect() const override;

private:
    std::string m_label;
    bool m_label_shown = true;
    unsigned m_caption_font_size;
    COrvelImage m_frame;
    void* m_click_user = nullptr;
    TCallback m_click = nullptr;
    bool m_pressed = false;
};
