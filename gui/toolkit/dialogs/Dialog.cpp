/*
 * Caches the rounded background: OnResize rebuilds it from the current size and brush colour, and
 * OnPaint just draws it. A new brush colour therefore shows only after another OnResize. The
 * placing helpers serve the layouts of derived dialogs.
 */
#include "gui/toolkit/dialogs/Dialog.h"

#include "app/App.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/Texture.h"
#include "gui/toolkit/ToolkitPages.h"

CDialog::CDialog(CArea2* owner) : CArea2(owner, true) {
    m_class_name = "CDialog";
}

CDialog::CDialog(CArea2* owner, unsigned width, unsigned height) : CArea2(owner, true, width, height) {
    m_class_name = "CDialog";
}

// Negative sides become 0 before the cast, which would otherwise wrap them to huge sizes.
CDialog::CDialog(CArea2* owner, const CRect& rect)
    : CArea2(owner, true, static_cast<unsigned>(rect.GetWidth() > 0 ? rect.GetWidth() : 0),
             static_cast<unsigned>(rect.GetHeight() > 0 ? rect.GetHeight() : 0)) {
    m_class_name = "CDialog";
}

CDialog::~CDialog() = default;

void CDialog::OnResize() {
    CToolkitPages::i_glyph_man.GetRoundedRectangle(m_background, m_width, m_height, m_colour_brush);
}

void CDialog::OnPaint(CTexture& target) {
    target.Draw(m_background);
}

void CDialog::OnTextInput(std::string text, bool& handled) {
    (void)text;
    handled = true;
}

void CDialog::Place(CArea2* area, int left, int top) {
    CRect rect;
    rect.Init(left, top, static_cast<int>(area->GetWidth()), static_cast<int>(area->GetHeight()));
    area->SetRect(rect);
}

void CDialog::ArrangeCaptionAndColumn(CArea2* caption, const CRect& column, unsigned cells,
                                      std::initializer_list<CArea2*> last, unsigned gap, TOrientation orientation) {
    // The height comes first because Place builds the rectangle from the area's current size.
    caption->SetHeight(m_height);
    Place(caption, 0, 0);
    // `cells` must be at least the size of `last`, as the subtraction is unsigned. Five cells with
    // two areas give three null slots, then the two.
    std::vector<CArea2*> slots(cells - last.size(), nullptr);
    slots.insert(slots.end(), last);
    ArrangeControls(slots, column, gap, orientation);
}
