#include "gui/toolkit/dialogs/DialogSerial.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaUpDownDual.h"
#include "gui/toolkit/AreaUpDownSingle.h"
#include "gui/toolkit/AreaUpDownTriple.h"
#include "gui/toolkit/dialogs/Dialog.h"

#include <SDL_keycode.h>

namespace {

constexpr unsigned c_dialog_serial_counter = 150;

CAreaButtonSoft* DialogSerialButton(CDialogSerial* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogSerial::OnButtonChange>);
    dialog->AddArea(button, false);
    return button;
}

template <typename TCounter>
TCounter* DialogSerialCounter(CDialogSerial* dialog, TCounter* counter, unsigned low, unsigned high) {
    dialog->AddArea(counter, false);
    counter->SetLoop(false);
    counter->SetMax(high);
    counter->SetMin(low);
    return counter;
}

} // namespace

CDialogSerial::CDialogSerial(CArea2* parent)
    : CArea2(parent, false, CApp::GetRetina() ? 2 * c_width : c_width, CApp::GetRetina() ? 2 * c_height : c_height) {
    m_class_name = "CDialogSerial";
    m_colour_brush = CDialog::c_colour_dialog;
    m_colour_pen = CDialog::c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    AddArea(m_caption, false);
    m_caption->SetLabel("Serial Number", true, true, true);
    m_year = DialogSerialCounter(this, new CAreaUpDownSingle(this, 0), 2011, 2030);
    m_week = DialogSerialCounter(this, new CAreaUpDownDual(this), 0, 52);
    m_number = DialogSerialCounter(this, new CAreaUpDownTriple(this), 1, 300);
    m_ok = DialogSerialButton(this, "Ok");
    m_cancel = DialogSerialButton(this, "Cancel");
}

CDialogSerial::~CDialogSerial() = default;

unsigned CDialogSerial::Get() const {
    return m_year->GetValue() * 100000u + m_week->GetValue() * 1000u + m_number->GetValue();
}

void CDialogSerial::Set(unsigned serial) {
    m_year->SetValue(serial / 100000u);
    m_week->SetValue((serial % 100000u) / 1000u);
    m_number->SetValue(serial % 1000u);
}

void CDialogSerial::OnButtonChange(CArea2* source) {
    EndOn(source, m_ok, m_cancel);
}

void CDialogSerial::OnKeyDown(int key, bool& handled) {
    if (key == CDialog::c_key_return) {
        m_ok->ClickDown();
    } else if (key == CDialog::c_key_escape) {
        m_cancel->ClickDown();
    } else if (key == SDLK_UP) {
        m_number->Increment();
    } else if (key == SDLK_DOWN) {
        m_number->Decrement();
    } else if (key >= SDLK_0 && key <= SDLK_9) {
        m_number->TypeDigit(static_cast<unsigned>(key - SDLK_0), m_digits);
    } else {
        return;
    }
    handled = true;
}

void CDialogSerial::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogSerial::OnResize() {
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    m_caption->SetHeight(m_height);
    const unsigned button_height = m_height > 16 ? (m_height - 16) / 5 : 0;
    m_cancel->SetWidthAndHeight(100, button_height, false);
    m_ok->SetWidthAndHeight(100, button_height, false);
    CDialog::Place(m_cancel, w - 100, h - static_cast<int>(button_height));
    CDialog::Place(m_ok, m_cancel->GetLeft() - 104, m_cancel->GetTop());
    int left = w / 8;
    for (CAreaUpDownSingle* counter :
         {m_year, static_cast<CAreaUpDownSingle*>(m_week), static_cast<CAreaUpDownSingle*>(m_number)}) {
        counter->SetWidthAndHeight(c_dialog_serial_counter, c_dialog_serial_counter, false);
        CDialog::Place(counter, left, h / 4);
        left += static_cast<int>(c_dialog_serial_counter) + 25;
    }
}
