#pragma once

#include "base/Arg2.h"
#include "base/Coordinate.h"
#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

// The pan and tilt pad: a square field with a grid and one cross hair per
// value, a pan knob sliding along the bottom and a tilt knob along the right
// edge, each showing its axis in percent. It edits a list of values at once
// (one per fixture); each holds a coordinate, x pan and y tilt in -1..1 with
// y growing upwards, or nothing. The pointer sets every value to the pointed
// place, or in the old behaviour moves them all by half its travel; a knob
// changes only its axis; the arrow steps move every value. GUI thread only.
class CAreaAxis : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static constexpr float c_delta = 0.025f;
    static constexpr unsigned c_unit = 50;

    // 200 x 200 with a saved background; font size 10 (12 on a
    // high-density display). `repaintOnStep`: steps repaint the knobs.
    CAreaAxis(CArea2* parent, bool repaintOnStep);
    ~CAreaAxis() override;

    // --- virtual slots, in their fixed order ---

    // The pad coordinate of a point in the area, limited to -1..1.
    virtual CCoordinate SimpleConvert(const CPoint& point) const;
    // Both looks of a knob with its axis value written in.
    virtual void PaintKnobPan();
    virtual void PaintKnobTilt();
    // The knobs' places for the current values.
    virtual void SetKnobRects();

    // Nothing when equal to the current list; otherwise the knobs follow
    // and the pad repaints. Never fires.
    void SetList(const std::vector<CArg2>& values);
    std::vector<CArg2> GetList() const { return m_values; }
    void SetValue(const CCoordinate& value);
    // The centre of the values' bounding box; (0, 0) without coordinates.
    CCoordinate GetValue() const;

    // Every value becomes the coordinate; repaints and fires.
    void ApplyDirect(const CCoordinate& value);
    // Value i becomes the coordinate of base[i modulo its length] moved by
    // (dx, dy); values whose base holds nothing stay. A step that is not a
    // number counts as 0. Fires also for an empty base.
    void ApplyDelta(const std::vector<CArg2>& base, float dx, float dy);
    void GoLeft() { ApplyDelta(m_values, -c_delta, 0.0f); }
    void GoRight() { ApplyDelta(m_values, c_delta, 0.0f); }
    void GoUp() { ApplyDelta(m_values, 0.0f, c_delta); }
    void GoDown() { ApplyDelta(m_values, 0.0f, -c_delta); }

    // Steps are divided by 5.
    void SetFine(bool fine) { m_fine = fine; }
    bool GetFine() const { return m_fine; }
    // The old behaviour: a left press drags relatively, a right one directly.
    void SetUsingLeftRight(bool usingLeftRight) { m_using_left_right = usingLeftRight; }
    bool GetUsingLeftRight() const { return m_using_left_right; }
    void SetOnChange(void* user, TCallback callback);
    // The pad shows no label.
    void SetLabel(const std::string& text, bool translate);
    // Red when active, else the default pen at half.
    void SetActive(bool active);

    CRect GetPanKnobRect() const { return m_rect_pan; }
    CRect GetTiltKnobRect() const { return m_rect_tilt; }
    bool GetPanHeld() const { return m_pan_held; }
    bool GetTiltHeld() const { return m_tilt_held; }
    const COrvelImage& GetFrame() const { return m_frame; }
    const COrvelImage& GetGrid() const { return m_grid; }
    const COrvelImage& GetCrossHair() const { return m_cross_hair; }
    // The text a knob shows for an axis value.
    static std::string KnobText(float value);
    // Where the cross hair of a value is centred.
    CPoint CrossHairCentre(const CCoordinate& value) const;

    // The pen, then the frame takes it keeping each pixel's alpha.
    void SetColourPen(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseDblClick(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;
    // Inside the 3-pixel border, less the knobs' 15-pixel strips.
    CRect GetClientRect() const override;

protected:
    // The frame of the field in the pen colour, and the grid.
    void PaintFrame();
    void PaintCrossHair();
    // One knob's two looks with the text.
    void PaintKnob(COrvelImage& up, COrvelImage& down, float value);
    // The knobs' texts and places after the values changed, then a repaint.
    void Refresh();
    // The knob under the point keeps its other axis; direct drag follows.
    void PressDirect(const CPoint& point);
    void Fire();

    std::vector<CArg2> m_values;
    std::vector<CArg2> m_values_at_press;
    CCoordinate m_press_point;
    bool m_relative_drag = false;
    bool m_direct_drag = false;
    bool m_pan_held = false;
    bool m_tilt_held = false;
    bool m_repaint_on_step;
    bool m_fine = false;
    bool m_using_left_right = false;
    COrvelImage m_frame;
    COrvelImage m_grid;
    COrvelImage m_knob_pan;
    COrvelImage m_knob_pan_pressed;
    COrvelImage m_knob_tilt;
    COrvelImage m_knob_tilt_pressed;
    COrvelImage m_cross_hair;
    CRect m_rect_pan;
    CRect m_rect_tilt;
    void* m_user = nullptr;
    TCallback m_callback = nullptr;
};
