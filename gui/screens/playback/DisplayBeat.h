#pragma once

#include "app/App.h"
#include "base/OrvelImage.h"
#include "gui/toolkit/Area2.h"

#include <array>

class CAreaImage;
class CDigit;
class CDot;

// The tempo's picture: three digits with the beats per minute, four beat
// lamps and the MIDI or manual indicator on a skinned background. The
// operator changes the tempo here with the wheel, by dragging (5 pixels a
// beat per minute, up counts positive) or with a right click to 120; the
// display keeps its own changes within 1 to 512 and tells them through the
// change callback. Values set from outside are shown as they are and never
// call back. GUI thread only.
class CDisplayBeat : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static constexpr unsigned c_bpm_min = 1;
    static constexpr unsigned c_bpm_max = 512;
    static constexpr unsigned c_bpm_reset = 120;

    explicit CDisplayBeat(CArea2* parent);
    ~CDisplayBeat() override;

    unsigned GetBpm() const { return m_bpm; }
    unsigned GetDot() const { return m_dot; }
    bool GetMidi() const { return m_midi; }
    // Each refreshes only on a change and never calls back.
    void SetBpm(unsigned bpm);
    void SetDot(unsigned dot);
    void SetMidi(bool midi);
    void SetOnChange(void* user, TCallback callback) { m_on_change = {user, callback}; }
    // Loads the pictures and sizes everything on a new value only.
    void SetScreenSize(TScreenSize size);
    // Digits, lamps and indicators from the stored values.
    void UpdateControls();
    // The width of the background picture: narrower, the display shrinks its
    // digits and lamps to keep them inside.
    unsigned GetPictureWidth() const { return m_background.GetWidth(); }

    CDigit* GetDigit(unsigned index) const { return index < m_digits.size() ? m_digits[index] : nullptr; }
    CDot* GetDotArea(unsigned index) const { return index < m_dots.size() ? m_dots[index] : nullptr; }
    CAreaImage* GetIndicatorManual() const { return m_manual; }
    CAreaImage* GetIndicatorMidi() const { return m_midi_image; }

    // The angle in degrees between the drag and straight up, 0 to 180, 0 for
    // no drag; below 45 the drag counts positive.
    static double DragAngle(double dx, double dy);
    // The tempo a drag from the start gives, clamped to 1 ... 512.
    static unsigned DragBpm(unsigned start, double dx, double dy);

    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    void OnTimer(float delta) override;
    void OnResize() override;
    // Showing the display sets every child visible: the indicator of the
    // other mode is hidden again.
    void OnVisible() override;

private:
    struct SCallback {
        void* user = nullptr;
        TCallback function = nullptr;
    };
    // Stores, refreshes and calls back when the value differs.
    void ChangeByOperator(unsigned bpm);
    // Digit and lamp sizes at the display's width.
    void SizeParts();

    unsigned m_bpm = 0;
    unsigned m_dot = 0;
    bool m_midi = false;
    TScreenSize m_screen_size = ssUnknown;
    bool m_dragging = false;
    CPoint m_press;
    unsigned m_press_bpm = 0;
    CPoint m_origin = CPoint(2, 4);
    int m_dot_gap = 1;
    COrvelImage m_background;
    // The background stretched to a narrower display.
    COrvelImage m_background_narrow;
    SCallback m_on_change;
    std::array<CDigit*, 3> m_digits{};
    std::array<CDot*, 4> m_dots{};
    CAreaImage* m_manual = nullptr;
    CAreaImage* m_midi_image = nullptr;
};
