#pragma once

#include "gui/toolkit/Area2.h"

// A scrollbar that counts in items, not pixels: a total, the items of one
// page and the first item in view. The operator drags the thumb or presses
// beside it to page; an owner may pass the wheel on through Wheel. Vertical
// while at most as wide as high. Positions always stay within 0 to
// total - page. GUI thread only.
class CAreaScrollbar : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static constexpr float c_min_thumb_height = 30.0f;
    static constexpr unsigned c_default_width = 40;
    static constexpr unsigned c_default_height = 100;
    static constexpr int c_default_size = 35;

    // 40 x 100 (80 x 100 on a high-density display), without a saved
    // background. With `headerMark` a grid's vertical bar marks the bottom
    // of the caption band.
    CAreaScrollbar(CArea2* parent, bool headerMark);
    ~CAreaScrollbar() override;

    // Stores the three values; a position past the end is pulled back to
    // total - page (0 when total is below page) and the callback told.
    void Set(unsigned total, unsigned page, unsigned position);
    unsigned GetScroll() const { return m_position; }
    unsigned GetTotal() const { return m_total; }
    unsigned GetPage() const { return m_page; }
    bool DecrementPossible() const { return m_position != 0; }
    bool IncrementPossible() const;

    // Called whenever the operator moves the position, and when Set pulls
    // it back.
    void SetOnChange(void* user, TCallback callback);
    // A grid's bar draws the grid's edge marks.
    void SetConnectToGrid(bool connected);
    bool GetConnectToGrid() const { return m_connected; }
    // The owner's caption height that the header mark sits at.
    void SetSize(int size);
    int GetSize() const { return m_size; }
    bool IsHorizontal() const { return m_width > m_height; }

    // Only while enabled: a delta of 0 or less moves one item forward, a
    // positive one one item back, each within the limits.
    void Wheel(int delta);
    // One page back or forward; the callback is not told.
    void PageUp();
    void PageDown();

    // The position for a pointer point, along the bar's direction.
    unsigned CalculatePosition(const CPoint& point) const;
    // The thumb in the bar's coordinates: the whole bar across; empty when
    // the total is 0.
    CRect CalculateThumb() const;
    const COrvelImage& GetFrameImage() const { return m_frame; }
    const COrvelImage& GetThumbImage() const { return m_thumb; }

    void SetColourPen(const CColour8& colour) override;
    void OnPaint(CTexture& target) override;
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    void OnMouseMove(const CPoint& point) override;
    void OnMouseUp(const CPoint& point, bool& handled) override;
    void OnResize() override;

private:
    // The position for a point `along` the bar of that length.
    unsigned CalculatePositionAlong(int along, int length) const;
    unsigned LastPosition() const { return m_total >= m_page ? m_total - m_page : 0; }
    void MakeFrame();
    void MakeThumb();
    // The grid's edge marks over the frame.
    void MarkGridEdges();
    void Fire();

    COrvelImage m_frame;
    COrvelImage m_thumb;
    CPoint m_grab_offset;
    unsigned m_total = 0;
    unsigned m_position = 0;
    unsigned m_page = 0;
    int m_size = c_default_size;
    bool m_pressed = false;
    bool m_grabbed = false;
    bool m_connected = false;
    bool m_header_mark;
    void* m_user = nullptr;
    TCallback m_callback = nullptr;
};
