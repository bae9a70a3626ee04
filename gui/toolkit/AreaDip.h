#pragma once

#include "gui/toolkit/Area2.h"

#include <cstdint>

// A row of ten DIP switches showing a 10-bit value (bit i is switch i + 1);
// a click flips the switch under the pointer. The DMX address dialog shows
// an address with it. GUI thread only.
class CAreaDip : public CArea2 {
public:
    using TCallback = void (*)(void* user, CArea2* sender);

    static constexpr uint32_t c_nr_of_dips = 10;
    // The bits the switches show.
    static constexpr uint32_t c_dip_mask = (1u << c_nr_of_dips) - 1u;

    // 200 x 40 (80 high on a high-density display), value 0.
    explicit CAreaDip(CArea2* parent);
    ~CAreaDip() override;

    uint32_t Get() const { return m_value; }
    // Stored as it is (the picture shows the low ten bits); repaints, never
    // calls back.
    void Set(uint32_t value);
    // Called after a click flipped a switch, when the user pointer is set.
    void SetCallback(void* user, TCallback callback);

    void OnPaint(CTexture& target) override;
    // Every press is handled; an enabled area at least 10 pixels wide flips
    // the switch under the point.
    void OnMouseDown(const CPoint& point, TMouseButton button, bool& handled) override;
    // Builds the frame and the two lever pieces for the size.
    void OnResize() override;

    const COrvelImage& GetFrameImage() const { return m_frame; }
    const COrvelImage& GetEndLever() const { return m_end_lever; }
    const COrvelImage& GetLever() const { return m_lever; }

private:
    // The lever of switch 1 or 10 cut to its half for the state; `y` moves
    // down by half the lever for a switch that is off.
    static COrvelImage EndPiece(const COrvelImage& lever, bool on, int& y);
    // The "on" caption and the switch number of one switch.
    void PaintCaptions(CTexture& target, unsigned number, int x, bool on) const;

    void* m_user = nullptr;
    TCallback m_callback = nullptr;
    COrvelImage m_frame;
    COrvelImage m_end_lever;
    COrvelImage m_lever;
    uint32_t m_value = 0;
};
