#pragma once

#include "gui/toolkit/Area2.h"

#include <initializer_list>

// The base of the rounded modal dialogs: an area keeping a copy of its
// background, painted as a rounded rectangle in its brush colour with
// transparent corners, that swallows all typed text nobody inside took.
// An owner shows it as its popup; it ends itself by writing its modal
// result, and the owner reads its values in OnClose before deleting it.
// GUI thread only.
class CDialog : public CArea2 {
public:
    // The standard dialogs' background and pen; the keys they answer are the
    // area's c_key_return and c_key_escape.
    static constexpr CColour8 c_colour_dialog = CColour8(48, 48, 48, 255);
    static constexpr CColour8 c_colour_dialog_pen = CColour8(255, 255, 0, 255);

    // 100 x 100.
    explicit CDialog(CArea2* owner);
    CDialog(CArea2* owner, unsigned width, unsigned height);
    // Only the rectangle's size is used: the owner places the dialog.
    CDialog(CArea2* owner, const CRect& rect);
    ~CDialog() override;

    // Moves a child without the monitor clamp of SetTopLeft, as the layouts
    // of the standard dialogs need.
    static void Place(CArea2* area, int left, int top);
    // The layout of the dialogs over a list: `caption` down the left side at
    // the dialog's height, and a column of `cells` cells in `column`, `gap`
    // apart, whose last cells hold `last`.
    void ArrangeCaptionAndColumn(CArea2* caption, const CRect& column, unsigned cells,
                                 std::initializer_list<CArea2*> last, unsigned gap, TOrientation orientation);

    const COrvelImage& GetBackground() const { return m_background; }

    // Replaces the surface's pixels, alpha included, so the corners stay clear.
    void OnPaint(CTexture& target) override;
    // Sets handled: typed text never passes a dialog.
    void OnTextInput(std::string text, bool& handled) override;
    // Rebuilds the background; derived dialogs lay out first, then call it.
    void OnResize() override;

private:
    COrvelImage m_background;
};
