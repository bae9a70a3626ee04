/*
 * Draws one number of a list, coloured by whether it is selected. SetSelected only stores the flag
 * and invalidates; text and colour are derived again at each paint.
 */
#include "gui/screens/monitor/GroupMonitorUniverseItem.h"

#include "base/Contrast.h"
#include "gui/toolkit/Texture.h"

#include <cstdio>

CGroupMonitorUniverseItem::CGroupMonitorUniverseItem(CArea2* parent, unsigned index, unsigned first)
    : CArea2(parent, true), m_index(index), m_first(first) {}

CGroupMonitorUniverseItem::~CGroupMonitorUniverseItem() = default;

void CGroupMonitorUniverseItem::SetSelected(bool selected) {
    // The lists mark all their items on each change, so this test limits repainting to the item
    // that loses the selection and the one that gains it.
    if (selected == m_selected) {
        return;
    }
    m_selected = selected;
    Invalidate();
}

std::string CGroupMonitorUniverseItem::GetText() const {
    char text[16];
    // Pads to two digits: index 0 with first 1 gives "01".
    std::snprintf(text, sizeof(text), "%02u", m_index + m_first);
    return text;
}

// The lifted grey is computed once, on the first call, as both its inputs are constants; the pen
// colour is read each time.
CColour8 CGroupMonitorUniverseItem::GetTextColour() const {
    // The plain grey reads at 1.3:1 on the display's grey: lifted the least
    // that reads.
    static const CColour8 plain = CContrast::Readable(c_colour_plain, c_colour_display);
    return m_selected ? m_colour_pen : plain;
}

void CGroupMonitorUniverseItem::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
}

void CGroupMonitorUniverseItem::OnPaint(CTexture& target) {
    RenderTextToImage(target, GetText(), GetTextColour(),
                      CPoint(static_cast<int>(m_width) / 2, static_cast<int>(m_height) / 2), 2, 2);
}

void CGroupMonitorUniverseItem::OnResize() {}
