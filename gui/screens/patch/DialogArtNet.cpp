#include "gui/screens/patch/DialogArtNet.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaLabel.h"
#include "gui/toolkit/AreaUpDownTriple.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int c_artnet_gap = 4;
constexpr unsigned c_artnet_field_height = 50;
constexpr unsigned c_artnet_font_size = 16;
constexpr unsigned c_artnet_max_sub_uni = 255;

CAreaButtonSoft* ArtNetButton(CDialogArtNet* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogArtNet::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogArtNet::CDialogArtNet(CArea2* parent) : CDialog(parent, c_width, c_height) {
    m_class_name = "CDialogArtNet";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Art-Net Settings", true, true, true);
    AddArea(m_caption, false);
    m_enabled = new CAreaCheckbox(this, true);
    m_enabled->SetLabel("Enabled", true, false, false);
    AddArea(m_enabled, false);
    m_field = new CAreaEditField(this, false, false);
    m_field->SetFontSize(c_artnet_font_size);
    m_field->SetQuickErase(true);
    m_field->SetLabelWidth(0);
    AddArea(m_field, false);
    m_field->SetFocus();
    m_counter = new CAreaUpDownTriple(this);
    m_counter->SetLoop(false);
    m_counter->SetMin(0);
    m_counter->SetMax(c_artnet_max_sub_uni);
    m_counter->SetValue(0);
    m_counter->SetOnChange(this, AreaCallback<&CDialogArtNet::OnChange>);
    AddArea(m_counter, false);
    m_sub_uni = new CAreaLabel(this, false, false);
    AddArea(m_sub_uni, false);
    m_ok = ArtNetButton(this, "Ok");
    m_cancel = ArtNetButton(this, "Cancel");
    UpdateControls();
}

CDialogArtNet::~CDialogArtNet() = default;

void CDialogArtNet::SetArtNetEnabled(bool enabled) {
    m_enabled->SetOn(enabled);
}

bool CDialogArtNet::GetArtNetEnabled() const {
    return m_enabled->GetOn();
}

void CDialogArtNet::SetIp(const CIpAddress& address) {
    m_field->SetText(address.GetV4(), false, true);
    m_field->SelectAll();
}

CIpAddress CDialogArtNet::GetIp() const {
    CIpAddress address;
    if (!address.Parse(m_field->GetText())) {
        return CIpAddress();
    }
    return address;
}

void CDialogArtNet::SetSubUni(unsigned char subUni) {
    m_counter->SetValue(subUni);
    UpdateControls();
}

unsigned char CDialogArtNet::GetSubUni() const {
    return static_cast<unsigned char>(std::min(m_counter->GetValue(), c_artnet_max_sub_uni));
}

void CDialogArtNet::UpdateControls() {
    const unsigned value = GetSubUni();
    char text[24];
    std::snprintf(text, sizeof text, "Sub.Uni %u.%u", value >> 4, value & 0x0Fu);
    m_sub_uni->SetLabel(text, false, false, false);
}

void CDialogArtNet::OnChange(CArea2* sender) {
    if (sender == m_ok) {
        m_modal_result = mrOk;
    } else if (sender == m_cancel) {
        m_modal_result = mrCancel;
    } else if (sender == m_counter) {
        UpdateControls();
    }
}

void CDialogArtNet::OnKeyDown(int key, bool& handled) {
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogArtNet::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogArtNet::OnResize() {
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_artnet_gap;
    m_caption->SetHeight(m_height);
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    const int bw = std::max(0, (w - 16 - left) / 3);
    const int bh = std::max(0, (h - 20) / 4);
    m_cancel->SetWidthAndHeight(static_cast<unsigned>(bw), static_cast<unsigned>(bh), false);
    Place(m_cancel, w - gap - bw, h - gap - bh);
    m_ok->SetWidthAndHeight(static_cast<unsigned>(bw), static_cast<unsigned>(bh), false);
    Place(m_ok, m_cancel->GetLeft() - gap - bw, m_cancel->GetTop());
    m_enabled->SetWidthAndHeight(static_cast<unsigned>(bw), static_cast<unsigned>(bh), false);
    Place(m_enabled, left, gap);
    const int fieldWidth = std::max(0, m_ok->GetLeft() - gap - left);
    m_field->SetWidthAndHeight(static_cast<unsigned>(fieldWidth), c_artnet_field_height, false);
    Place(m_field, left, m_enabled->GetTop() + bh + gap);
    m_sub_uni->SetWidthAndHeight(static_cast<unsigned>(fieldWidth), static_cast<unsigned>(bh), false);
    Place(m_sub_uni, left, m_field->GetTop() + static_cast<int>(c_artnet_field_height) + gap);
    m_counter->SetWidthAndHeight(static_cast<unsigned>(2 * bw + gap), static_cast<unsigned>(3 * bh + 2 * gap), false);
    Place(m_counter, m_ok->GetLeft(), gap);
    CDialog::OnResize();
}
