#pragma once

#include "base/PossetFx.h"
#include "gui/toolkit/Area2.h"

#include <string>
#include <utility>
#include <vector>

// The drawn fader of dialogs and editors: vertical or horizontal, over a
// range that is bipolar when its minimum is negative, showing several levels
// at once as a segmented bar, a square knob at the largest, a label and the
// value text (percent, or the owner's text). The operator's levels (internal)
// are kept apart from the shown ones (paint levels); with auto-update the
// shown ones follow the operator at once, otherwise only the owner sets them.
// GUI thread only.
class CAreaFaderSoft : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // 70 x 180, or 180 x 70 for any orientation but 0; font size 8 (12 on a
    // high-density display); range 0..1 and no levels. The attribute is
    // only kept for the owner.
    CAreaFaderSoft(CArea2* parent, TPossetAttribute attribute, bool autoUpdate, TOrientation orientation);
    ~CAreaFaderSoft() override;

    // --- virtual slots, in their fixed order ---

    // Limits the level to the range (not a number counts as the minimum);
    // nothing when it alone is shown already, else it becomes both the
    // operator's and the shown level and the fader repaints. Never fires.
    virtual void SetLevel(float level);
    // The label at the top (left when horizontal); also while disabled.
    virtual void PaintLabel(CTexture& target);
    // The graph at the origin and the value text; only while enabled.
    virtual void PaintValue(CTexture& target, const CPoint& origin);
    // The pixel range of the travel along the fader's axis.
    virtual std::pair<int, int> GetActiveArea() const;

    // Limits the caller's levels in place and keeps the distinct ones in
    // their first order; when they differ from the shown ones they become
    // the operator's and the shown levels and the fader repaints.
    void SetLevels(std::vector<float>& levels);
    // The largest operator's level, 0 without levels.
    float GetLevel() const { return GetInternalLevelMax(); }
    float GetInternalLevelMax() const;
    // The smallest and largest shown level, 0 without levels.
    float GetPaintLevelMin() const;
    float GetPaintLevelMax() const;
    const std::vector<float>& GetPaintLevels() const { return m_paint_levels; }
    const std::vector<float>& GetInternalLevels() const { return m_internal_levels; }

    // A changed bound rebuilds the graph and repaints; the levels are not
    // limited again. A bound that is not a finite number is ignored.
    void SetMin(float minimum);
    void SetMax(float maximum);
    float GetMin() const { return m_min; }
    float GetMax() const { return m_max; }
    // Limited to 0..1, not to the range.
    void SetDefaultLevel(float level);
    float GetDefaultLevel() const { return m_default_level; }
    void SetAutoUpdate(bool autoUpdate) { m_auto_update = autoUpdate; }
    bool GetAutoUpdate() const { return m_auto_update; }
    TPossetAttribute GetAttribute() const { return m_attribute; }

    // Translated and upper-cased as asked; a change repaints. The short
    // label shows while the label is wider than its box.
    void SetLabel(const std::string& text, bool translate, bool upperCase);
    void SetLabelShort(const std::string& text, bool translate, bool upperCase);
    const std::string& GetLabel() const { return m_label; }
    const std::string& GetLabelShort() const { return m_label_short; }
    // The label, or the short one when the label does not fit the fader.
    const std::string& GetLabelShown() const;
    // The owner's text replaces the percentage while overruling and not
    // empty. Each repaints when changed.
    void SetValueText(const std::string& text);
    void SetOverruleValueText(bool overrule);
    // A new tint rebuilds every image; no repaint is asked for.
    void SetColourBar(const CColour8& colour);
    CColour8 GetColourBar() const { return m_colour_bar; }
    // The pen, then the current frame takes it keeping each pixel's alpha.
    void SetColourPen(const CColour8& colour) override;

    void SetOnChange(void* user, TCallback callback);
    // The level a wheel notch moves, in level units.
    float GetScrollingType() const;

    // The text the value box shows now.
    std::string GetValueText() const;
    // Where the knob was painted last, with the pressed knob's size.
    CRect GetKnobRect() const { return m_knob_rect; }
    bool IsVertical() const { return m_orientation == 0; }
    bool IsBipolar() const { return m_min < 0.0f; }
    const COrvelImage& GetGraph() const { return m_graph; }
    const COrvelImage& GetBar() const { return m_bar; }

    void CreateKnob();
    void CreateGraph();
    void CreateGraphUniVertical();
    void CreateGraphUniHorizontal();
    void CreateGraphBi();
    // The level under the pointer becomes the operator's, shown at once
    // with auto-update; then the callback.
    void ApplyMouse(const CPoint& point);

    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    void OnResize() override;

private:
    // The three looks of a segment: as it is, and dimmed to 0.6 and 0.3.
    enum TShade { shFull, shHalf, shDark };
    using TShadeRule = TShade (*)(float value, float lo, float hi);

    // Segments along the height (vertical) or the width, from the minimum
    // end; each gets its value (its share of the travel, or its place in
    // the range with `inRange`) and takes its look from the rule. A fader
    // too short for one segment keeps the graph it had.
    void LayGraph(bool alongHeight, bool inRange, TShadeRule rule);
    // Limited to maximum, then minimum; not a number is the minimum.
    float LimitToRange(float level) const;
    // The level's share of the range; 0 for an empty range or one too wide
    // for a float.
    float Share(float level) const;
    void Fire();
    // The text centred in a box of the target, its background kept.
    void PaintBoxText(CTexture& target, const CRect& box, const std::string& text);

    TOrientation m_orientation;
    COrvelImage m_frame;
    COrvelImage m_graph;
    COrvelImage m_knob_up;
    COrvelImage m_knob_down;
    COrvelImage m_bar;
    COrvelImage m_bar_half;
    COrvelImage m_bar_dark;
    void* m_user = nullptr;
    TCallback m_callback = nullptr;
    std::string m_label;
    std::string m_label_short;
    CRect m_knob_rect;
    CColour8 m_colour_bar;
    std::vector<float> m_internal_levels;
    float m_default_level = 0.0f;
    float m_min = 0.0f;
    float m_max = 1.0f;
    TPossetAttribute m_attribute;
    bool m_dragging = false;
    bool m_knob_grabbed = false;
    bool m_auto_update;
    int m_graph_inset;
    std::vector<float> m_paint_levels;
    std::string m_value_text;
    bool m_overrule_value_text = false;
};
