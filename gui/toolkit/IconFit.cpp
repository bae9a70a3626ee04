/*
 * Scales an icon on a temporary image of the icon's proportion and draws that centred into the
 * cell.
 */
#include "gui/toolkit/IconFit.h"

#include "base/OrvelImage.h"

void CIconFit::Draw(COrvelImage& cell, const CBaseImage& icon) {
    if (cell.GetWidth() == 0 || cell.GetHeight() == 0 || icon.GetWidth() == 0 || icon.GetHeight() == 0) {
        return;
    }
    COrvelImage fitted(cell.GetWidth(), cell.GetHeight(), CColour8(0u));
    // An icon 32 wide and 16 high gives 0.5, so a 40 x 40 cell takes it as 40 x 20, drawn at (0,
    // 10).
    fitted.ShrinkToProportion(static_cast<float>(icon.GetHeight()) / static_cast<float>(icon.GetWidth()));
    fitted.StretchDraw(icon, true);
    cell.Draw(CPoint((static_cast<int>(cell.GetWidth()) - static_cast<int>(fitted.GetWidth())) / 2,
                     (static_cast<int>(cell.GetHeight()) - static_cast<int>(fitted.GetHeight())) / 2),
              fitted, false);
}
