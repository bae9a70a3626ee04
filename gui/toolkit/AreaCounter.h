#pragma once

#include "gui/toolkit/Area2.h"

#include <string>

// A framed display of an unsigned value in two or three digits, between a
// minimum and a maximum, optionally wrapping around at the bounds. It has no
// input of its own; a step button's owner changes it. GUI thread only.
class CAreaCounter : public CArea2 {
public:
    // 100 x 40 (200 x 80 on a high-density display), value 0 in 0 .. 100,
    // two digits.
    CAreaCounter(CArea2* parent, bool loop);
    ~CAreaCounter() override;

    // The value raised to the minimum.
    unsigned GetValue() const { return m_value > m_minimum ? m_value : m_minimum; }
    // The value as stored, which may lie below the minimum.
    unsigned GetValueForced() const { return m_value; }
    // Lowered to the maximum, not raised to the minimum; repaints on a change.
    void SetValue(unsigned value);
    // Adds the delta; with loop one wrap at most, then clamped to the range.
    void ChangeValue(int delta);

    unsigned GetMin() const { return m_minimum; }
    // A value below it becomes it, lowered to the maximum.
    void SetMin(unsigned minimum);
    unsigned GetMax() const { return m_maximum; }
    // A value above it becomes it.
    void SetMax(unsigned maximum);
    // 2 shows two digits, any other value three.
    void SetDigits(unsigned digits);
    unsigned GetDigits() const { return m_digits; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool GetLoop() const { return m_loop; }

    // The text the counter shows.
    std::string GetText() const;

    // The frame follows the colour.
    void SetColourPen(const CColour8& colour) override;
    // The digits are drawn after the disabled look and stay clear.
    void OnPaint(CTexture& target) override;
    void OnResize() override;

private:
    COrvelImage m_frame;
    unsigned m_value = 0;
    unsigned m_minimum = 0;
    unsigned m_maximum = 100;
    unsigned m_digits = 2;
    bool m_loop;
};
