#pragma once

#include "base/Attribute.h"
#include "gui/toolkit/Area2.h"
#include "proxy/personality/PrxPersonality.h"

#include <string>
#include <vector>

class CArg;
class CProxyLantara;
class CPrxGoboManager;
class CPrxPatternManager;
class CPrxPersSlot;
class CPrxPersWheel;

// The slot picker of one wheel attribute (Colour 1-3, Gobo 1-3, Prism,
// Macro): the wheel's slots as a vertical strip of square pictures, slot 0
// at the bottom, a knob framing the selected slot, smooth scrolling under
// the wheel or a drag, a click picking the slot under the pointer. The
// panel gives the personality, the value, the active flag and the caption;
// the change callback tells it of the user's picks only (the panel sets
// values silently).
//
// Sizes are signed: a belt narrower than 17 or lower than 51 pixels has
// no room for a slot, allocates no graph and ignores input. GUI thread only.
class CAreaBelt : public CArea2 {
public:
    static constexpr int c_margin_left = 8;
    static constexpr int c_margin_right = 8;
    static constexpr int c_top_margin = 25;
    static constexpr int c_bottom_margin = 25;
    static constexpr int c_slot_gap = 5;
    // The tallest picture the image class holds.
    static constexpr int c_graph_limit = 5120;
    static constexpr unsigned c_font_size = 12;

    using TOnChange = void (*)(void*, CArea2*);

    // Nothing is loaded until a resize or a personality arrives.
    CAreaBelt(CArea2* parent, CProxyLantara* root, TAttribute attribute);
    ~CAreaBelt() override;

    // Rebuilds the frame and knob pictures in a new pen colour.
    void SetColourPen(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnMouseWheel(const CPoint& point, int delta, bool& handled) override;
    // Moves the offset half the way to the target, rounded up.
    void OnTimer(float delta) override;
    void OnResize() override;

    void SetOnChange(void* user, TOnChange function);

    // An equal personality reloads nothing.
    void SetPersonality(const CPrxPersonality& personality);
    CPrxPersonality GetPersonality() const { return m_personality; }
    // Marks the slot the programmer value stands for; see the mapping in
    // the source. -1 and past the end select the last slot.
    void SetValue(const CArg& value, bool silent);
    // Clamped to the last slot; brings it into view. Unless silent the
    // change callback runs, also when the index did not change.
    void SetIndex(unsigned index, bool silent);
    unsigned GetIndex() const { return m_index; }
    // The first slot of the colour wheel with exactly the value's colours
    // (8-bit); -1 (all bits) when none or not a colour attribute.
    unsigned GetIndexOnWheel(const CArg& value) const;
    // The first slot with that facet count; -1 when none or no wheel.
    unsigned GetIndexWithFacet(unsigned facets) const;
    // Slots of the personality's wheel for the attribute; 0 without one.
    unsigned GetNumberOfSlots() const;
    void SetActive(bool active);
    bool GetActive() const { return m_active; }
    // An equal text changes nothing.
    void SetLabel(const std::string& label);
    const std::string& GetLabel() const { return m_label; }
    // The label's font size: the belt's own, lowered while the label is wider
    // than the belt, to c_label_smallest_size at the least. The toolkit's
    // fitting stops at 9, where four capitals still overrun the belts of the
    // smallest console.
    unsigned GetLabelSize() const;
    static constexpr unsigned c_label_smallest_size = 6;
    // Matrix layers: each reloads only on a new value.
    void SetPatternPageIndex(unsigned index);
    void SetPatternCount(unsigned count);
    // Clamped to the allowed range; true when the target moved.
    bool SetScrollTarget(int target);

    // The steps, public for the panel and the tests.
    void Load();
    void LoadMacro(CPrxPersWheel* wheel);
    void LoadLayer(CPrxPersWheel* wheel);
    void PaintGraph();
    void PaintKnob();
    void PaintFrame();
    void SetKnobRect();
    // Moves the scroll target so that the selected slot shows.
    void ScrollIndexIntoView();

    // What the belt holds, for the tests and the gallery.
    TAttribute GetAttribute() const { return m_attribute; }
    unsigned GetCountPicture() const { return static_cast<unsigned>(m_pictures.size()); }
    const COrvelImage& GetPicture(unsigned index) const { return m_pictures[index]; }
    const COrvelImage& GetGraph() const { return m_graph; }
    const CRect& GetGraphWindow() const { return m_graph_window; }
    const CRect& GetKnobRect() const { return m_knob_rect; }
    // Width - 16; 0 or less means no room for slots.
    int GetSlotSize() const { return static_cast<int>(m_width) - c_margin_left - c_margin_right; }
    int GetPitch() const { return m_pitch; }
    // The graph's height as the geometry gives it; 0 without slots.
    int GetGraphHeight() const;
    int GetScrollOffset() const { return m_offset; }
    int GetScrollTarget() const { return m_target; }
    // The upper end of the scroll range.
    int GetScrollMax() const;
    bool GetPressed() const { return m_pressed; }
    bool GetDragging() const { return m_dragging; }
    // How often Load ran, to see that equal values reload nothing.
    unsigned GetCountLoad() const { return m_loads; }

private:
    // A rendered text kept until its text, colour or font changes: the
    // number and the label are painted every frame of a scroll.
    struct SText {
        std::string text;
        CColour8 colour;
        TTF_Font* font = nullptr;
        unsigned size = 0;
        COrvelImage image;
    };
    // The label's fitted size for the label and width it was worked out for.
    struct SLabelFit {
        std::string text;
        unsigned width = 0;
        unsigned size = c_font_size;
    };
    // Blends the text centred on the anchor, rendering it only when stale;
    // at the belt's own size in its own font, else at `size`.
    void PaintText(CBaseImage& target, SText& cache, const std::string& text, const CPoint& anchor,
                   unsigned size = c_font_size);
    // One slot of a colour, gobo or prism wheel into the black square; other
    // attributes leave it black.
    void DrawSlot(const CPrxPersSlot& slot, COrvelImage& square) const;
    CPrxPersWheel* FindWheel() const;
    // Whether the size leaves room for a slot and a window.
    bool HasRoom() const;
    // The bottom edge of the graph window in the belt.
    int GetWindowBottom() const { return c_top_margin + m_graph_window.GetHeight(); }
    // The picture of the glyph or gobo, or "missing" when it is empty.
    const COrvelImage& OrMissing(const COrvelImage& picture) const;
    // A working square of the graph's width, opaque black.
    COrvelImage WorkingSquare() const;
    void ChangeCallback();

    CPrxPersonality m_personality;
    CPrxGoboManager* m_gobos;
    CPrxPatternManager* m_patterns;
    void* m_user = nullptr;
    TOnChange m_on_change = nullptr;
    std::vector<COrvelImage> m_pictures;
    std::string m_label;
    COrvelImage m_frame;
    COrvelImage m_graph;
    COrvelImage m_knob;
    COrvelImage m_knob_pressed;
    COrvelImage m_missing;
    SText m_number_text;
    SText m_label_text;
    mutable SLabelFit m_label_fit;
    CRect m_knob_rect;
    CRect m_graph_window;
    CPoint m_last;
    TAttribute m_attribute;
    int m_pitch = 0;
    unsigned m_index = 0;
    int m_offset = 0;
    int m_target = 0;
    unsigned m_page_index = 0;
    unsigned m_pattern_count = 0;
    unsigned m_loads = 0;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_active = false;
};
