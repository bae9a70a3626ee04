#pragma once

#include "gui/toolkit/Area2.h"

#include <cstdint>
#include <string>

// 0: the console's fader with a track and the travel that follows from the
// height; any other value: no track and the fixed travel of the constructor.
enum TFaderType : int32_t {
    ftTrack = 0,
    ftPlain = 7,
};

// The skin fader of the console's playback and master faders: the skin's
// cap travelling over the skin's track. The operator's level (pointer and
// wheel) is kept apart from the painted level that the owner sets from the
// show, so the cap follows the show, never the pointer. GUI thread only.
class CAreaFader : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static constexpr float c_wheel_step = 0.01f;
    static constexpr float c_wheel_step_fine = 1.0f / 3000.0f;

    // Without `bare` the area copies its background, takes the skin's cap
    // and is as wide as the cap (94 without one) and 200 high, 188 x 400 on
    // a high-density display. With `bare` it has no cap, keeps the default
    // size, paints nothing and takes no input.
    CAreaFader(CArea2* parent, bool bare);
    ~CAreaFader() override;

    // Type 0 gives up the saved background and sets the travel from 15 to
    // the height less the cap's, and the track is made at once.
    virtual void SetType(TFaderType type);
    TFaderType GetType() const { return m_type; }

    // Fires on every pointer move while dragging and every wheel notch,
    // also when the level stayed; the owner reads GetLevel in it.
    void SetOnChange(void* user, TCallback callback);

    float GetLevel() const { return m_level; }
    float GetLevelPaint() const { return m_level_paint; }
    // Both limit to 0..1; not a number counts as 0. Neither fires.
    void SetLevelInternal(float level);
    // Repaints when the painted level changed.
    void SetLevelPaint(float level);

    // The point's y lies strictly inside the cap where the level puts it.
    bool DidGrabCap(const CPoint& point) const;
    // The level a wheel notch moves: fine while Shift or Ctrl is held.
    float GetScrollingType() const { return WheelStep(); }
    static float WheelStep();

    int GetTravelTop() const { return m_top; }
    int GetTravelBottom() const { return m_bottom; }
    // Null without a cap.
    const COrvelImage* GetCap() const { return m_cap; }
    const COrvelImage& GetTrack() const { return m_track; }
    // The cap's top edge for a level, in float arithmetic as painted.
    int CapTop(float level) const;

    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    void OnResize() override;

private:
    // The level under the pointer less the grab offset, stored, then the
    // callback; nothing is repainted.
    void ApplyPointer(const CPoint& point);
    void Fire();
    // Type 0: the skin's track stretched to the height less 0.8 caps, and
    // the travel's bottom.
    void MakeTrack();
    unsigned CapHeight() const;

    COrvelImage m_track;
    // Owned by the skin's page, which outlives the widgets.
    const COrvelImage* m_cap = nullptr;
    int m_top;
    int m_bottom;
    TFaderType m_type = ftPlain;
    void* m_user = nullptr;
    TCallback m_callback = nullptr;
    float m_level = 0.0f;
    float m_level_paint = 0.0f;
    bool m_dragging = false;
    int m_grab_offset = 0;
};
