/*
 * Checks an edit field holding an IPv4 address, with a port if asked for, and lets the operator
 * change it by typing, arrow steps or presets. Button presses arrive in OnChange, which rewrites
 * the field's text or sets the modal result and then calls UpdateControls. Typing is noticed by
 * OnTimer, which compares the field with m_last_text. The address has no copy of its own: the text
 * is the state, and Get and the steps parse it afresh. A long click on a port arrow sets
 * m_long_click, OnTimer then raises m_port_step with the hold time, and the release resets all
 * three.
 */
#include "gui/toolkit/dialogs/DialogIp.h"

#include "app/App.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaEditField.h"
#include "gui/toolkit/GlyphManager.h"
#include "gui/toolkit/ToolkitPages.h"

#include <boost/regex.hpp>

#include <algorithm>
#include <cctype>
#include <vector>

namespace {

constexpr int c_dialog_ip_gap = 4;
constexpr unsigned c_dialog_ip_field_height = 50;
constexpr int c_dialog_ip_field_top = 90;
constexpr unsigned c_dialog_ip_font_size = 22;
constexpr unsigned c_dialog_ip_icon_size = 32;
constexpr unsigned c_dialog_ip_button_width = 100;
constexpr const char* c_dialog_ip_zero = "0.0.0.0:0";

// Both patterns are compiled once, on the first call, as UpdateControls runs on every text change
// and compiling a regex is costly.
const boost::regex& DialogIpPattern(bool withPort) {
    static const boost::regex plain(CIpAddress::c_regex_pattern, boost::regex::perl);
    static const boost::regex port(CIpAddress::c_regex_pattern_with_port, boost::regex::perl);
    return withPort ? port : plain;
}

// The caller still has to pass the button to AddArea. Labels that are addresses go in with
// translate false, so they stay as written.
CAreaButtonSoft* DialogIpButton(CDialogIp* dialog, const char* label, bool translate) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, translate, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogIp::OnChange>);
    return button;
}

// Repetition lets a held arrow go on stepping through OnChange; the size of a port step is read
// anew from m_port_step at each call.
CAreaButtonSoft* DialogIpArrow(CDialogIp* dialog, const char* glyph) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetIcon(CToolkitPages::i_glyph_man.Get("display", glyph, c_dialog_ip_icon_size));
    button->SetRepetition(true);
    button->SetOnClick(dialog, AreaCallback<&CDialogIp::OnChange>);
    return button;
}

// The parameter is unsigned char because std::toupper is undefined for negative values, which a
// plain char can hold.
std::string DialogIpUpper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

CDialogIp::CDialogIp(CArea2* parent, bool withPort) : CDialog(parent, c_width, c_height), m_with_port(withPort) {
    m_class_name = "CDialogIp";
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Ip Address", true, true, true);
    AddArea(m_caption, false);
    m_field = new CAreaEditField(this, false, true);
    m_field->SetFontSize(c_dialog_ip_font_size);
    m_field->SetQuickErase(true);
    m_field->SetLabelWidth(0);
    AddArea(m_field, false);
    // Typing can start at once, without a click into the field.
    m_field->SetFocus();
    m_ok = DialogIpButton(this, "Ok", true);
    AddArea(m_ok, false);
    m_cancel = DialogIpButton(this, "Cancel", true);
    AddArea(m_cancel, false);
    // Created fourth octet first, as the rows are filled from the right.
    const unsigned buttons = withPort ? 5 : 4;
    for (const char* glyph : {"up", "down"}) {
        CAreaButtonSoft** row = glyph[0] == 'u' ? m_up : m_down;
        for (int octet = 3; octet >= 0; --octet) {
            row[octet] = DialogIpArrow(this, glyph);
            AddArea(row[octet], false);
        }
        // The port arrows alone get long click and release handlers, so an octet arrow steps by 1
        // however long it is held. Without a port, row[4] stays null.
        if (buttons == 5) {
            row[4] = DialogIpArrow(this, glyph);
            row[4]->SetOnClickLong(this, AreaCallback<&CDialogIp::OnLongClick>);
            row[4]->SetOnUp(this, WrapperOnMouseUp);
            AddArea(row[4], false);
        }
    }
    // Brings "Ok", the field's colour and m_last_text into step before the first timer tick. It
    // needs m_field and m_ok, so it comes after both are created.
    UpdateControls();
}

CDialogIp::~CDialogIp() = default;

void CDialogIp::Set(const CIpAddress& address) {
    m_field->SetText(m_with_port ? address.GetString() : address.GetV4(), false, true);
    m_field->SelectAll();
    UpdateControls();
}

CIpAddress CDialogIp::ParsedField() const {
    CIpAddress address;
    if (!address.Parse(m_field->GetText())) {
        address = CIpAddress();
    }
    return address;
}

CIpAddress CDialogIp::Get() const {
    return ParsedField();
}

void CDialogIp::SetLabel(const std::string& text) {
    m_caption->SetLabel(text, true, true, true);
}

// The check is repeated at once because the text already in the field may pass under the new rule.
void CDialogIp::AllowZeroAddress() {
    m_zero_allowed = true;
    UpdateControls();
}

// Takes the member pointer by reference so that it can fill or clear it. Asking for the state the
// button is already in creates and removes nothing, but still runs the layout.
void CDialogIp::EnablePreset(CAreaButtonSoft*& button, const char* label, bool translate, bool on) {
    if (on && button == nullptr) {
        button = DialogIpButton(this, label, translate);
        AddArea(button, false);
    } else if (!on && button != nullptr) {
        CAreaButtonSoft* gone = button;
        // The member is cleared before the removal, so a layout or click handled meanwhile cannot
        // reach the button that is going away.
        button = nullptr;
        RemoveArea(gone);
    }
    OnResize();
}

void CDialogIp::EnableBroadcast(bool on) {
    EnablePreset(m_broadcast, "Broadcast", true, on);
}

void CDialogIp::EnableLocalhost(bool on) {
    EnablePreset(m_localhost, "Localhost", true, on);
}

void CDialogIp::EnableArtnet(bool on) {
    EnablePreset(m_artnet, "2.255.255.255", false, on);
}

bool CDialogIp::IsValidText(const std::string& text) const {
    // The zero text must be accepted ahead of the pattern and the first octet test, since its
    // leading 0 fails the latter.
    if (m_zero_allowed && text.size() == std::char_traits<char>::length(c_dialog_ip_zero) &&
        DialogIpUpper(text) == c_dialog_ip_zero) {
        return true;
    }
    if (!boost::regex_match(text, DialogIpPattern(m_with_port))) {
        return false;
    }
    // The parse refuses ports above 65535, which the pattern lets through.
    CIpAddress address;
    return address.Parse(text) && (address.GetIp() >> 24) != 0;
}

void CDialogIp::UpdateControls() {
    // The text checked last, whoever wrote it: a step followed by typing
    // back the text before it must be checked again.
    m_last_text = m_field->GetText();
    const bool valid = IsValidText(m_last_text);
    m_ok->SetEnabled(valid);
    const CColour8 pen = valid ? GetColourPen() : c_colour_invalid;
    // The pen is set just when it differs, so repeated checks of the same state do not touch the
    // field's colour.
    if (!(m_field->GetColourPen() == pen)) {
        m_field->SetColourPen(pen);
    }
}

void CDialogIp::OnChange(CArea2* source) {
    // This test must stay first: presets that are off and the port arrows of a dialog without port
    // are null, so a null source would match one of them.
    if (source == nullptr) {
        return;
    }
    if (source == m_broadcast) {
        m_field->SetText("255.255.255.255", false, false);
    } else if (source == m_artnet) {
        m_field->SetText("2.255.255.255", false, false);
    } else if (source == m_localhost) {
        m_field->SetText("127.0.0.1", false, false);
    } else if (source == m_ok) {
        m_modal_result = mrOk;
    } else if (source == m_cancel) {
        m_modal_result = mrCancel;
    } else if (source == m_up[4]) {
        StepPort(1);
    } else if (source == m_down[4]) {
        StepPort(-1);
    } else {
        for (unsigned octet = 0; octet < 4; ++octet) {
            if (source == m_up[octet]) {
                StepOctet(octet, 1);
            } else if (source == m_down[octet]) {
                StepOctet(octet, -1);
            }
        }
    }
    // Runs after every source, so text written above is checked now and OnTimer finds no
    // difference at its next tick.
    UpdateControls();
}

void CDialogIp::WriteAddress(const CIpAddress& address) {
    m_field->SetText(m_with_port ? address.GetString() : address.GetV4(), false, false);
}

// Within the octet's byte only: 255 + 1 gives 0 without carrying.
void CDialogIp::StepOctet(unsigned octet, int delta) {
    CIpAddress address = ParsedField();
    // Octet 0 sits in the top byte, so its shift is 24; octet 3 has shift 0. A delta of -1 becomes
    // 0xFFFFFFFF, and the mask turns 0 - 1 into 255. The other three bytes are kept by the
    // inverted mask.
    const unsigned shift = 8 * (3 - octet);
    const uint32_t ip = address.GetIp();
    const uint32_t byte = (((ip >> shift) & 0xFFu) + static_cast<uint32_t>(delta)) & 0xFFu;
    address.SetIp((ip & ~(0xFFu << shift)) | (byte << shift));
    WriteAddress(address);
}

// 16-bit arithmetic: 65535 + 1 gives 0.
void CDialogIp::StepPort(int direction) {
    CIpAddress address = ParsedField();
    // Going down adds the complement to 65536, which the cast to 16 bits turns into a subtraction:
    // with step 11, port 5 becomes 5 + 65525 = 65530.
    const uint32_t step = direction > 0 ? m_port_step : 0x10000u - m_port_step;
    address.SetPort(static_cast<uint16_t>(address.GetPort() + step));
    // The port is written without asking m_with_port, as port arrows exist only in a dialog with
    // port.
    m_field->SetText(address.GetString(), false, false);
}

void CDialogIp::OnLongClick(CArea2*) {
    m_long_click = true;
}

// A plain function pointer for SetOnUp; `self` must be the dialog that was registered with it.
void CDialogIp::WrapperOnMouseUp(void* self, CArea2* source) {
    static_cast<CDialogIp*>(self)->OnMouseUp(source);
}

// Ends the growth of the step. Without the reset the next single click would still jump by 11 or
// 111, and OnTimer would go on ignoring typed text.
void CDialogIp::OnMouseUp(CArea2*) {
    m_long_click = false;
    m_hold_time = 0.0f;
    m_port_step = c_step_slow;
}

void CDialogIp::OnKeyDown(int key, bool& handled) {
    // The call stands before `|| handled` so that it runs even if the key was already handled;
    // swapped, the short circuit would skip the press.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogIp::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogIp::OnTimer(float delta) {
    if (m_long_click) {
        // The text watch waits while a port button steps the text itself.
        if (m_hold_time < c_hold_fast) {
            m_hold_time += delta;
        }
        if (m_hold_time >= c_hold_fast) {
            m_port_step = c_step_fast;
        } else if (m_hold_time >= c_hold_medium) {
            m_port_step = c_step_medium;
        }
        return;
    }
    if (m_field->GetText() != m_last_text) {
        UpdateControls();
    }
}

void CDialogIp::OnResize() {
    // m_down[0] is the last octet arrow created, so once it is set the caption, field, "Ok",
    // "Cancel" and both octet rows exist. A layout asked for earlier in the constructor stops
    // here.
    if (m_down[0] == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_dialog_ip_gap;
    // The height of the bottom buttons: 250 gives (250 - 16) / 5 = 46.
    const int b = std::max(0, (h - 16) / 5);
    const int caption = static_cast<int>(m_caption->GetWidth());
    m_caption->SetHeight(m_height);

    // The width follows the field's left edge before this pass, so the first
    // pass gives 459 and later ones narrower widths; the centre stays.
    const int fieldWidth = std::max(0, static_cast<int>((w - m_field->GetLeft() - gap) * 0.7));
    m_field->SetWidthAndHeight(static_cast<unsigned>(fieldWidth), c_dialog_ip_field_height, false);
    Place(m_field, caption + gap + (w - caption - gap) / 2 - fieldWidth / 2, c_dialog_ip_field_top);

    m_cancel->SetWidthAndHeight(c_dialog_ip_button_width, static_cast<unsigned>(b), false);
    Place(m_cancel, w - static_cast<int>(c_dialog_ip_button_width), h - b);
    m_ok->SetWidthAndHeight(m_cancel->GetWidth(), m_cancel->GetHeight(), false);
    Place(m_ok, m_cancel->GetLeft() - static_cast<int>(m_ok->GetWidth()) - gap, m_cancel->GetTop());

    const int rowHeight = static_cast<int>(c_dialog_ip_field_height);
    for (CAreaButtonSoft** row : {m_up, m_down}) {
        std::vector<CArea2*> cells(row, row + 4);
        if (row[4] != nullptr) {
            cells.push_back(row[4]);
        }
        // The rows sit directly above and below the field: with its top at 90 and a height of 50,
        // they start at 36 and 144.
        const int top = row == m_up ? m_field->GetTop() - rowHeight - gap : m_field->GetTop() + rowHeight + gap;
        CRect rect;
        rect.Init(m_field->GetLeft(), top, fieldWidth, rowHeight);
        ArrangeControls(cells, rect, gap, 1);
    }

    // Presets line up from the left beside "Cancel" and "Ok"; one that is off leaves no hole, as
    // `left` moves on only for existing buttons.
    int left = caption + gap;
    for (CAreaButtonSoft* preset : {m_broadcast, m_localhost, m_artnet}) {
        if (preset != nullptr) {
            preset->SetWidthAndHeight(m_cancel->GetWidth(), m_cancel->GetHeight(), false);
            Place(preset, left, m_cancel->GetTop());
            left += static_cast<int>(preset->GetWidth()) + gap;
        }
    }
    CDialog::OnResize();
}
