#pragma once

#include "gui/toolkit/Area2.h"

#include <string>
#include <vector>

// A row of N mutually exclusive options drawn as one segmented frame; a
// press selects the option under the pointer and reports the change. The
// index N marks no option. GUI thread only.
class CAreaRadio : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    // 200 x 40 (200 x 80 on a high-density display), `count` empty options
    // (at least one), index 0.
    CAreaRadio(CArea2* parent, unsigned count);
    ~CAreaRadio() override;

    // An index of N or more is ignored; does not repaint.
    void SetString(unsigned index, const std::string& text);
    // The selected option's text; empty for the index N.
    std::string GetString() const;
    unsigned GetIndex() const { return m_index; }
    unsigned GetCount() const { return static_cast<unsigned>(m_options.size()); }
    // Stores min(index, N), repaints on a change, calls nothing.
    void SetIndex(unsigned index);
    void SetCallback(void* user, TCallback callback) {
        m_change_user = user;
        m_on_change = callback;
    }

    // Shortens a text in the middle for one pass: five bytes out, "..." in,
    // the cuts moved to character boundaries so that no UTF-8 character splits.
    static void ShortenMiddle(std::string& text);

    // The images take their colour from the pen, so they are rebuilt.
    void SetColourPen(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    // Consumed in every case; selects only while enabled.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnResize() override;

private:
    unsigned SegmentWidth() const { return m_width / GetCount(); }
    // The option's text shortened until it fits a segment, or is 6 bytes or fewer.
    std::string FittedText(unsigned index) const;
    // A segment's width less the text's distance from its dividers.
    unsigned TextRoom() const;
    // The font size, lowered (to 9 at the least) until every option fits
    // its segment; an option that still does not is cut with an ellipsis.
    unsigned SharedTextSize() const;
    void PaintHighlight(CTexture& target, unsigned index, int y) const;

    void* m_change_user = nullptr;
    TCallback m_on_change = nullptr;
    std::vector<std::string> m_options;
    COrvelImage m_frame;
    COrvelImage m_end;
    COrvelImage m_middle;
    unsigned m_index = 0;
};
