#pragma once

#include "gui/toolkit/Area2.h"

// One choice in a monitor's universe list: its number (index + first, two
// digits) centred, in the pen colour while selected, else dark grey. GUI
// thread only.
class CGroupMonitorUniverseItem : public CArea2 {
public:
    static constexpr CColour8 c_colour_plain = CColour8(64, 64, 64, 255);
    // What the numbers are drawn on.
    static constexpr CColour8 c_colour_display = CColour8(48, 48, 48, 255);

    // Not selected; keeps its background, since it paints none.
    // The output list counts from 1, the Art-Net lists from 0.
    CGroupMonitorUniverseItem(CArea2* parent, unsigned index, unsigned first = 1);
    ~CGroupMonitorUniverseItem() override;

    unsigned GetIndex() const { return m_index; }
    // Repaints only on a change.
    void SetSelected(bool selected);
    bool GetSelected() const { return m_selected; }
    // "01" to "70" on the output list.
    std::string GetText() const;
    // Worked out at paint time, so that painting invalidates nothing.
    CColour8 GetTextColour() const;

    void UpdateObserver(CSubject* subject, unsigned code) override;
    void OnPaint(CTexture& target) override;
    void OnResize() override;

private:
    unsigned m_index;
    unsigned m_first;
    bool m_selected = false;
};
