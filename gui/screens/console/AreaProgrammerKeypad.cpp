/*
 * Builds a 19-key command keypad, sends its presses to the command dashboard and mirrors the
 * dashboard's pressed states. The constructor fills m_by_key, through which OnChange turns a
 * sending button into a key number and ShowKeys copies the states back. Listening depends on
 * visibility: OnVisible subscribes and refreshes when the area is shown and unsubscribes when it
 * is hidden, so a hidden keypad may hold old looks until it is shown again. Without a dashboard
 * the keys are still built and laid out, but presses go nowhere.
 */
#include "gui/screens/console/AreaProgrammerKeypad.h"

#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/ProxyLantara.h"
#include "proxy/dashboard/PrxDashboardCommand.h"

#include <string>

namespace {

// The pointer to member lets one loop both create a key and store it in its named field, which
// OnResize later uses to place it.
struct SKeypadKeyRow {
    CAreaButtonLed* CAreaProgrammerKeypad::*member;
    const char* label;
    bool translate;
    TDashCommandButton key;
    bool wide;
};

} // namespace

CAreaProgrammerKeypad::CAreaProgrammerKeypad(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 400, 400), m_root(root), m_keypad(root != nullptr ? root->GetDashboardCommand() : nullptr),
      m_by_key(c_key_count, nullptr) {
    m_class_name = "CAreaProgrammerKeypad";
    // Every key has to be made here, since this is where it enters m_by_key. Ten digits and nine
    // table rows fill all 19 slots, and ShowKeys uses each slot without a null check.
    const auto make = [this](const std::string& label, bool translate, TDashCommandButton key, bool wide) {
        auto* button = new CAreaButtonLed(this, wide, false);
        button->SetWidthAndHeight(wide ? 2 * c_key_width : c_key_width, c_key_height, false);
        button->SetLabel(label, translate, false);
        button->SetOnDown(this, &CAreaProgrammerKeypad::WrapperDown);
        button->SetOnUp(this, &CAreaProgrammerKeypad::WrapperUp);
        m_by_key[key] = button;
        AddArea(button, false);
        return button;
    };
    for (unsigned digit = 0; digit <= 9; ++digit) {
        // Relies on the dashboard numbering the digit keys 0 to 9 by their value.
        m_digits.push_back(make(std::to_string(digit), false, static_cast<TDashCommandButton>(digit), false));
    }
    // Symbols are never translated.
    const SKeypadKeyRow rows[] = {
        {&CAreaProgrammerKeypad::m_back, "Bkspc", true, dcbBack, false},
        {&CAreaProgrammerKeypad::m_all, "All", true, dcbAll, false},
        {&CAreaProgrammerKeypad::m_minus, "-", false, dcbMinus, false},
        {&CAreaProgrammerKeypad::m_plus, "+", false, dcbPlus, false},
        {&CAreaProgrammerKeypad::m_thru, "Thru", true, dcbThru, false},
        {&CAreaProgrammerKeypad::m_full, "Full", true, dcbFull, false},
        {&CAreaProgrammerKeypad::m_at, "@", false, dcbAt, false},
        {&CAreaProgrammerKeypad::m_point, ".", false, dcbPeriod, false},
        {&CAreaProgrammerKeypad::m_enter, "Enter", true, dcbEnter, true},
    };
    for (const SKeypadKeyRow& row : rows) {
        this->*row.member = make(row.label, row.translate, row.key, row.wide);
    }
    ShowKeys();
    // Measured from Bkspc, so it must follow the loop that sets m_back: 4 * 48 = 192 wide and 5 *
    // 40 = 200 high.
    SetWidthAndHeight(4 * m_back->GetWidth(), 5 * m_back->GetHeight(), false);
}

CAreaProgrammerKeypad::~CAreaProgrammerKeypad() = default;

// Negative numbers are refused before the cast, which would otherwise turn them into large
// indexes.
CAreaButtonLed* CAreaProgrammerKeypad::GetKey(TDashCommandButton key) const {
    return key >= 0 && static_cast<unsigned>(key) < c_key_count ? m_by_key[static_cast<unsigned>(key)] : nullptr;
}

bool CAreaProgrammerKeypad::IsListening() const {
    return m_keypad != nullptr && IsSubject(m_keypad);
}

// The dashboard is the only subject this class adds, so neither the sender nor the code needs
// telling apart.
void CAreaProgrammerKeypad::UpdateObserver(CSubject* subject, unsigned code) {
    (void)subject;
    (void)code;
    ShowKeys();
}

void CAreaProgrammerKeypad::OnPaint(CTexture& target) {
    (void)target;
}

void CAreaProgrammerKeypad::OnKeyDown(int key, bool& handled) {
    (void)key;
    (void)handled;
}

// `handled` stays as it came, so the keypad never claims a key.
void CAreaProgrammerKeypad::OnKeyUp(int key, bool& handled) {
    (void)key;
    (void)handled;
}

// Enter is the fifth key of the third column and twice as wide. The fourth column has only four
// keys, which leaves the place to its right free: Enter starts at 96, 160 and covers 96 to 191.
void CAreaProgrammerKeypad::OnResize() {
    // Column by column: each key below the one above it, at the left edge
    // of its column's top key; the top keys side by side from Bkspc.
    const std::vector<std::vector<CAreaButtonLed*>> columns = {
        {m_back, m_digits[7], m_digits[4], m_digits[1], m_digits[0]},
        {m_all, m_digits[8], m_digits[5], m_digits[2], m_point},
        {m_minus, m_digits[9], m_digits[6], m_digits[3], m_enter},
        {m_plus, m_thru, m_full, m_at},
    };
    int left = 0;
    for (const std::vector<CAreaButtonLed*>& column : columns) {
        int top = 0;
        for (CAreaButtonLed* key : column) {
            CRect rect;
            rect.Init(left, top, static_cast<int>(key->GetWidth()), static_cast<int>(key->GetHeight()));
            key->SetRect(rect);
            top += static_cast<int>(key->GetHeight());
        }
        // The step is the width of the top key, so the wide Enter does not push the next column
        // away. The columns start at 0, 48, 96 and 144.
        left += static_cast<int>(column.front()->GetWidth());
    }
}

void CAreaProgrammerKeypad::OnVisible() {
    if (m_keypad == nullptr) {
        return;
    }
    if (m_visible) {
        // The check keeps a repeated show from subscribing twice.
        if (!IsSubject(m_keypad)) {
            AddSubject(m_keypad);
        }
        // Catches up on changes that were not heard while hidden.
        ShowKeys();
    } else if (IsSubject(m_keypad)) {
        RemoveSubject(m_keypad);
    }
}

void CAreaProgrammerKeypad::WrapperDown(void* user, CArea2* sender, int button) {
    (void)button;
    static_cast<CAreaProgrammerKeypad*>(user)->OnChange(sender);
}

void CAreaProgrammerKeypad::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaProgrammerKeypad*>(user)->OnChange(sender);
}

// Sends the button's present state, so one method serves both press and release. A sender that is
// not among the keys is ignored.
void CAreaProgrammerKeypad::OnChange(CArea2* sender) {
    if (m_keypad == nullptr) {
        return;
    }
    for (unsigned key = 0; key < c_key_count; ++key) {
        if (m_by_key[key] == sender) {
            m_keypad->SetDown(static_cast<TDashCommandButton>(key), m_by_key[key]->GetDown());
            return;
        }
    }
}

void CAreaProgrammerKeypad::ShowKeys() {
    if (m_keypad == nullptr) {
        return;
    }
    for (unsigned key = 0; key < c_key_count; ++key) {
        m_by_key[key]->SetDown(m_keypad->GetDown(static_cast<TDashCommandButton>(key)));
    }
}
