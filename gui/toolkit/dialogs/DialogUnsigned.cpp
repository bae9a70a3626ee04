#include "gui/toolkit/dialogs/DialogUnsigned.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaUpDownDual.h"

#include <SDL_keycode.h>

namespace {

CAreaButtonSoft* DialogUnsignedButton(CDialogUnsigned* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogUnsigned::OnButtonChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogUnsigned::CDialogUnsigned(CArea2* parent) : CDialog(parent, c_width, c_height) {
    m_class_name = "CDialogUnsigned";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Set Value", true, true, true);
    m_counter = new CAreaUpDownDual(this);
    AddArea(m_counter, false);
    m_counter->SetLoop(false);
    m_counter->SetMax(32);
    m_counter->SetMin(1);
    m_counter->SetOnChange(this, AreaCallback<&CDialogUnsigned::OnUpDownChange>);
    m_ok = DialogUnsignedButton(this, "Ok");
    m_cancel = DialogUnsignedButton(this, "Cancel");
}

CDialogUnsigned::~CDialogUnsigned() = default;

void CDialogUnsigned::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}
void CDialogUnsigned::SetMin(unsigned minimum) {
    m_counter->SetMin(minimum);
}
void CDialogUnsigned::SetMax(unsigned maximum) {
    m_counter->SetMax(maximum);
}
void CDialogUnsigned::SetValue(unsigned value) {
    m_counter->SetValue(value);
}
void CDialogUnsigned::SetLoop(bool loop) {
    m_counter->SetLoop(loop);
}
unsigned CDialogUnsigned::GetValue() const {
    return m_counter->GetValue();
}

void CDialogUnsigned::OnButtonChange(CArea2* source) {
    EndOn(source, m_ok, m_cancel);
}

void CDialogUnsigned::OnUpDownChange(CArea2* source) {
    (void)source;
}

void CDialogUnsigned::OnKeyDown(int key, bool& handled) {
    if (key == c_key_return) {
        m_ok->ClickDown();
    } else if (key == c_key_escape) {
        m_cancel->ClickDown();
    } else if (key == SDLK_UP) {
        m_counter->Increment();
    } else if (key == SDLK_DOWN) {
        m_counter->Decrement();
    } else if (key >= SDLK_0 && key <= SDLK_9) {
        m_counter->TypeDigit(static_cast<unsigned>(key - SDLK_0), m_digits);
    } else {
        return;
    }
    handled = true;
}

void CDialogUnsigned::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogUnsigned::OnResize() {
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    const unsigned button_height = m_height > 16 ? (m_height - 16) / 5 : 0;
    m_cancel->SetWidthAndHeight(100, button_height, false);
    m_ok->SetWidthAndHeight(100, button_height, false);
    Place(m_cancel, w - 101, h - 1 - static_cast<int>(button_height));
    Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - 4 - static_cast<int>(button_height));
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + 4;
    const int width = m_ok->GetLeft() - 4 - left;
    m_counter->SetWidthAndHeight(width > 0 ? static_cast<unsigned>(width) : 0, m_height > 2 ? m_height - 2 : 0, false);
    Place(m_counter, left, 1);
    CDialog::OnResize();
}
