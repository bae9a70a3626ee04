#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// Shows one picture (a skin image, a glyph or a given image), optionally
// stretched over the area and dimmed, reports press, release, click and
// double click, and hands children that keep a copy of their background the
// piece of the picture behind them. GUI thread only.
class CAreaImage : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // The parent's size; the skin image of that name nearest to size 32.
    CAreaImage(CArea2* parent, const std::string& name, bool fit);
    // 100 x 100; the glyph of that page and name at size 32.
    CAreaImage(CArea2* parent, const std::string& page, const std::string& name, bool fit);
    // 100 x 100; a copy of the image.
    CAreaImage(CArea2* parent, const COrvelImage& image, bool fit);
    ~CAreaImage() override;

    // A different image is copied, repainted and gives the area its size
    // whatever the fit flag; an equal one changes nothing.
    void SetImage(const COrvelImage& image);
    const COrvelImage& GetPicture() const { return m_picture; }
    // Repaints on a change; below 1 the picture is painted stretched and dimmed.
    void SetDim(float factor);
    float GetDim() const { return m_dim; }
    bool GetFit() const { return m_fit; }

    // Without a bound user pointer the event stays unhandled and travels on.
    void SetOnClick(void* user, TCallback callback) { m_click = {user, callback}; }
    void SetOnDown(void* user, TCallback callback) { m_down = {user, callback}; }
    void SetOnUp(void* user, TCallback callback) { m_up = {user, callback}; }
    void SetOnDblClick(void* user, TCallback callback) { m_double_click = {user, callback}; }

    // The picture unscaled into the child's saved background, at minus the
    // child's top-left.
    void CopyBackground(CArea2* child) const override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseClick(const CPoint& point, TMouseButton button, bool& handled) override;

private:
    struct SImageCallback {
        void* user = nullptr;
        TCallback function = nullptr;
        // Whether it was called.
        bool Call(CArea2* sender) const {
            if (user == nullptr || function == nullptr) {
                return false;
            }
            function(user, sender);
            return true;
        }
    };
    void Initialise(bool fit);

    COrvelImage m_picture;
    SImageCallback m_click;
    SImageCallback m_down;
    SImageCallback m_up;
    SImageCallback m_double_click;
    bool m_fit = false;
    float m_dim = 1.0f;
};
