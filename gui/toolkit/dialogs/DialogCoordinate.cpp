/*
 * Lets the user pick a two-axis position on a pad and shows it as text beside it. The pad keeps
 * the one copy of the position; UpdateControls makes the text anew from it, so code that sets the
 * pad directly has to call it too. The pad and the three buttons all report to OnChange, which
 * tells them apart by pointer. A Return or Escape click is split over OnKeyDown, which presses the
 * button, and OnKeyUp, which completes it.
 */
#include "gui/toolkit/dialogs/DialogCoordinate.h"

#include "gui/toolkit/AreaAxis.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <SDL_keycode.h>

#include <cstdio>

namespace {

// (290 - 16) / 5 gives 54, the fraction being dropped. It follows the design height, not the
// current one.
constexpr unsigned c_coordinate_button_height = (CDialogCoordinate::c_height - 16) / 5;

CAreaButtonSoft* DialogCoordinateButton(CDialogCoordinate* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogCoordinate::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogCoordinate::CDialogCoordinate(CArea2* parent) : CArea2(parent, false, c_width, c_height) {
    m_class_name = "CDialogCoordinate";
    m_colour_brush = CDialog::c_colour_dialog;
    m_colour_pen = CDialog::c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("set position", true, true, true);
    m_pad = new CAreaAxis(this, true);
    AddArea(m_pad, false);
    // One value to step from.
    m_pad->SetValue(CCoordinate());
    // Attached only after the first SetValue: a change reported by the pad leads to
    // UpdateControls, which uses m_read_out, and that is still null here.
    m_pad->SetOnChange(this, AreaCallback<&CDialogCoordinate::OnChange>);
    m_ok = DialogCoordinateButton(this, "Ok");
    m_cancel = DialogCoordinateButton(this, "Cancel");
    m_center = DialogCoordinateButton(this, "Center");
    m_read_out = new CAreaLabel(this, false, false);
    AddArea(m_read_out, false);
    UpdateControls();
}

CDialogCoordinate::~CDialogCoordinate() = default;

void CDialogCoordinate::SetValue(const CCoordinate& value) {
    m_pad->SetValue(value);
    UpdateControls();
}

CCoordinate CDialogCoordinate::GetValue() const {
    return m_pad->GetValue();
}

void CDialogCoordinate::SetLabel(const std::string& text) {
    m_pad->SetLabel(text, true);
}

std::string CDialogCoordinate::ReadOut(const CCoordinate& value) {
    char text[128];
    std::snprintf(text, sizeof text, "%.0f%% : %.0f%%", static_cast<double>(value.GetX() * 100.0f),
                  static_cast<double>(value.GetY() * 100.0f));
    return text;
}

void CDialogCoordinate::UpdateControls() {
    m_read_out->SetLabel(ReadOut(m_pad->GetValue()), false, false, false);
}

// EndOn deals with "Ok" and "Cancel" first, and true from it ends the handling. "Center" refreshes
// the read-out itself and does not count on the pad reporting a value set by code.
void CDialogCoordinate::OnChange(CArea2* source) {
    if (source == nullptr || EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_center) {
        m_pad->SetValue(CCoordinate());
        UpdateControls();
    } else if (source == m_pad) {
        UpdateControls();
    }
}

// An arrow only steps the pad; the read-out follows when the pad reports the step to OnChange.
// Other keys leave through the early return with the flag as it came.
void CDialogCoordinate::OnKeyDown(int key, bool& handled) {
    if (key == CDialog::c_key_return) {
        m_ok->ClickDown();
    } else if (key == CDialog::c_key_escape) {
        m_cancel->ClickDown();
    } else if (key == SDLK_RIGHT) {
        m_pad->GoRight();
    } else if (key == SDLK_LEFT) {
        m_pad->GoLeft();
    } else if (key == SDLK_DOWN) {
        m_pad->GoDown();
    } else if (key == SDLK_UP) {
        m_pad->GoUp();
    } else {
        return;
    }
    handled = true;
}

void CDialogCoordinate::OnKeyUp(int key, bool& handled) {
    // ClickForKey stands first because || skips its right side: with the operands swapped, a flag
    // already true would suppress the click.
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogCoordinate::OnResize() {
    // The read-out is created last, so once it exists all the other controls do too.
    if (m_read_out == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int b = static_cast<int>(c_coordinate_button_height);
    m_caption->SetHeight(m_height);
    for (CArea2* area : {static_cast<CArea2*>(m_center), static_cast<CArea2*>(m_read_out), static_cast<CArea2*>(m_ok),
                         static_cast<CArea2*>(m_cancel)}) {
        area->SetWidthAndHeight(100, c_coordinate_button_height, false);
    }
    CDialog::Place(m_center, w - 100, 0);
    CDialog::Place(m_read_out, w - 100, b + 4);
    CDialog::Place(m_cancel, w - 100, h - b);
    // Measured from "Cancel", which must be placed first. At 500 x 290 "Cancel" goes to y = 290 -
    // 54 = 236 and "Ok" to 236 - 54 - 4 = 178.
    CDialog::Place(m_ok, w - 100, m_cancel->GetTop() - b - 4);
    m_pad->SetWidthAndHeight(m_height, m_height, false);
    CDialog::Place(m_pad, m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4, 0);
}
