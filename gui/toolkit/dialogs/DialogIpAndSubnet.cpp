/*
 * Lets the operator choose between DHCP and a static address with its mask, and keeps "Ok" in line
 * with that choice. Buttons, radio and fields all report to OnButtonChange, which ends the dialog,
 * applies the choice or checks the fields again. UpdateControls combines the lock, the radio and
 * the text of both fields into the state of "Ok", so whatever changes one of these must call it
 * afterwards. The addresses are not stored: the getters parse the fields' text when asked.
 */
#include "gui/toolkit/dialogs/DialogIpAndSubnet.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/AreaRadio.h"

#include <boost/regex.hpp>

#include <algorithm>

namespace {

constexpr int c_ip_subnet_gap = 4;

// The button is not yet part of the dialog; the constructor passes it to AddArea.
CAreaButtonSoft* IpSubnetButton(CDialogIpAndSubnet* dialog, const char* label) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, true, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogIpAndSubnet::OnButtonChange>);
    return button;
}

CAreaEditField* IpSubnetField(CDialogIpAndSubnet* dialog, const char* label) {
    auto* field = new CAreaEditField(dialog, false, true);
    field->SetLabel(label, true, false, false);
    field->SetOnClick(dialog, AreaCallback<&CDialogIpAndSubnet::OnButtonChange>);
    // A typed address that does not parse would reach the device as 0.0.0.0.
    field->SetOnChange(dialog, AreaCallback<&CDialogIpAndSubnet::OnButtonChange>);
    return field;
}

// Text that does not parse gives a fresh default address rather than whatever a failed parse may
// have left.
CIpAddress IpSubnetParse(const std::string& text) {
    CIpAddress address;
    if (!address.Parse(text)) {
        address = CIpAddress();
    }
    return address;
}

} // namespace

CDialogIpAndSubnet::CDialogIpAndSubnet(CArea2* parent, bool dhcpOffered, bool focusOnMask)
    : CDialog(parent, CApp::GetRetina() ? 2 * c_width : c_width, CApp::GetRetina() ? 2 * c_height : c_height),
      m_dhcp_offered(dhcpOffered), m_focus_on_mask(focusOnMask) {
    m_class_name = "CDialogIpAndSubnet";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Set IP Address", true, true, true);
    AddArea(m_caption, false);
    m_ok = IpSubnetButton(this, "Ok");
    AddArea(m_ok, false);
    m_cancel = IpSubnetButton(this, "Cancel");
    AddArea(m_cancel, false);
    m_radio = new CAreaRadio(this, 2);
    m_radio->SetString(c_option_dhcp, CApp::Translate("DHCP", false));
    m_radio->SetString(c_option_static, CApp::Translate("Static", false));
    // The index is set before the callback is registered, so it cannot lead to OnButtonChange
    // while m_ip and m_subnet are still null.
    m_radio->SetIndex(c_option_static);
    m_radio->SetCallback(this, AreaCallback<&CDialogIpAndSubnet::OnButtonChange>);
    AddArea(m_radio, false);
    m_ip = IpSubnetField(this, "IP Address");
    AddArea(m_ip, false);
    m_subnet = IpSubnetField(this, "Subnet mask");
    AddArea(m_subnet, false);
    UpdateControls();
}

CDialogIpAndSubnet::~CDialogIpAndSubnet() = default;

void CDialogIpAndSubnet::SetIp(const CIpAddress& address) {
    m_ip->SetText(address.GetV4(), false, false);
    UpdateControls();
}

void CDialogIpAndSubnet::SetSubnet(const CIpAddress& mask) {
    m_subnet->SetText(mask.GetV4(), false, false);
    UpdateControls();
}

CIpAddress CDialogIpAndSubnet::GetIp() const {
    return IpSubnetParse(m_ip->GetText());
}

CIpAddress CDialogIpAndSubnet::GetSubnet() const {
    return IpSubnetParse(m_subnet->GetText());
}

bool CDialogIpAndSubnet::GetDhcp() const {
    // Without the offer the hidden radio's index does not count.
    return m_dhcp_offered && m_radio->GetIndex() == c_option_dhcp;
}

bool CDialogIpAndSubnet::StaticChosen() const {
    return !GetDhcp();
}

void CDialogIpAndSubnet::SetDhcp(bool dhcp) {
    m_radio->SetIndex(dhcp ? c_option_dhcp : c_option_static);
    ApplyChoice(dhcp);
}

// Shared by SetDhcp and a press on the radio. The radio's index must be set before, because
// UpdateControls reads the choice from it and not from `dhcp`.
void CDialogIpAndSubnet::ApplyChoice(bool dhcp) {
    m_ip->SetReadOnly(dhcp);
    m_subnet->SetReadOnly(dhcp);
    UpdateControls();
}

void CDialogIpAndSubnet::SetLock(bool locked) {
    m_unlocked = !locked;
    UpdateControls();
    Invalidate();
}

// The pattern alone decides. Unlike CDialogIp, there is no test for a first octet of 0, and the
// same rule serves address and mask.
bool CDialogIpAndSubnet::IsValidText(const std::string& text) {
    static const boost::regex plain(CIpAddress::c_regex_pattern, boost::regex::perl);
    return boost::regex_match(text, plain);
}

void CDialogIpAndSubnet::UpdateControls() {
    bool valid = true;
    for (CAreaEditField* field : {m_ip, m_subnet}) {
        const bool ok = IsValidText(field->GetText());
        // No early exit after a bad field: the second one needs its colour as well.
        valid = valid && ok;
        const CColour8 pen = ok ? GetColourPen() : c_colour_invalid;
        if (!(field->GetColourPen() == pen)) {
            field->SetColourPen(pen);
        }
    }
    // With DHCP a malformed field turns red but does not hold "Ok" back; the lock does so in both
    // modes.
    m_ok->SetEnabled(m_unlocked && (GetDhcp() || valid));
}

void CDialogIpAndSubnet::OnButtonChange(CArea2* source) {
    // EndOn deals with "Ok" and "Cancel"; what follows is for the radio and the fields.
    if (source == nullptr || EndOn(source, m_ok, m_cancel)) {
        return;
    }
    if (source == m_radio) {
        // A press past the last segment selects no option; it counts as "Static".
        const bool dhcp = m_radio->GetIndex() == c_option_dhcp;
        // The index is written back so that the radio shows the option the fields now follow.
        m_radio->SetIndex(dhcp ? c_option_dhcp : c_option_static);
        ApplyChoice(dhcp);
    } else if (source == m_ip || source == m_subnet) {
        UpdateControls();
    }
}

// Return and Escape press their button here and let go in OnKeyUp, so both halves are needed for a
// click.
void CDialogIpAndSubnet::OnKeyDown(int key, bool& handled) {
    if (key == c_key_return) {
        m_ok->ClickDown();
    } else if (key == c_key_escape) {
        m_cancel->ClickDown();
    } else if (key == c_key_tab && StaticChosen()) {
        // Tab moves from the address to the mask, and from anywhere else to the address. With DHCP
        // it moves nothing, as the fields are read-only.
        if (m_ip->HasFocus()) {
            m_subnet->SetFocus();
        } else {
            m_ip->SetFocus();
        }
    }
    handled = true;
}

void CDialogIpAndSubnet::OnKeyUp(int key, bool& handled) {
    if (key == c_key_return) {
        m_ok->ClickUp();
    } else if (key == c_key_escape) {
        m_cancel->ClickUp();
    }
    handled = true;
}

// No watch on the text is needed here, unlike in CDialogIp: the fields report changes through
// SetOnChange.
void CDialogIpAndSubnet::OnTimer(float /*delta*/) {
    TimerIdle();
}

void CDialogIpAndSubnet::OnVisible() {
    // Set along with the dialog's own visibility, so showing the dialog does not bring up a choice
    // that was not offered.
    m_radio->SetVisible(m_visible && m_dhcp_offered);
    if (m_visible) {
        (m_focus_on_mask ? m_subnet : m_ip)->SetFocus();
    }
}

void CDialogIpAndSubnet::OnResize() {
    // The mask field is created last, so once it is set every other control exists.
    if (m_subnet == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_ip_subnet_gap;
    m_caption->SetHeight(m_height);
    Place(m_cancel, w - static_cast<int>(m_cancel->GetWidth()) - gap,
          h - static_cast<int>(m_cancel->GetHeight()) - gap);
    m_ok->SetWidthAndHeight(m_cancel->GetWidth(), m_cancel->GetHeight(), false);
    Place(m_ok, m_cancel->GetLeft() - static_cast<int>(m_ok->GetWidth()) - gap, m_cancel->GetTop());
    // As wide as "Ok" and "Cancel" with their gap, so the left edges of radio and "Ok" agree. With
    // a width of 400 and buttons of 100, the radio is 204 wide and both start at 192.
    const unsigned radioWidth = 2 * m_cancel->GetWidth() + gap;
    m_radio->SetWidthAndHeight(radioWidth, m_cancel->GetHeight(), false);
    Place(m_radio, w - static_cast<int>(radioWidth) - gap, gap);
    const int left = m_caption->GetLeft() + static_cast<int>(m_caption->GetWidth()) + gap;
    const unsigned width = static_cast<unsigned>(std::max(0, w - left - gap));
    int top = m_radio->GetBottom() + gap;
    for (CAreaEditField* field : {m_ip, m_subnet}) {
        field->SetWidthAndHeight(width, field->GetHeight(), false);
        Place(field, left, top);
        // The label takes what the radio's width leaves, so the part for typing is as wide as the
        // radio above it. A field no wider than the radio gets no label space.
        field->SetLabelWidth(width > radioWidth ? width - radioWidth : 0);
        top = field->GetBottom() + gap;
    }
    CDialog::OnResize();
}
