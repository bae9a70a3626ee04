/*
 * Passes presses of ten LED buttons to the programmer dashboard and shows the state the dashboard
 * reports back. A press or release runs through a static wrapper to OnChange, which finds the key
 * number and calls SetDown on the dashboard; notices return through UpdateObserver and set the
 * pressed look or the lamp. The buttons sit in two arrays, m_created in table order for the labels
 * and m_by_key in dashboard order for everything else. Both dashboard and options may be null, in
 * which case the keys are still built, labelled and laid out.
 */
#include "gui/screens/console/AreaProgrammerButtons.h"

#include "gui/toolkit/AreaButtonLed.h"
#include "proxy/ProxyLantara.h"
#include "proxy/core/PrxOptions.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"

namespace {

// Pairs a label with its dashboard key. A row's position is the creation index and not the key
// number, so a label must be looked up by position and a state by `button`.
struct SProgrammerButtonRow {
    const char* label;
    TDashProgButton button;
};

// In creation order.
const SProgrammerButtonRow c_programmer_button_rows[CAreaProgrammerButtons::c_count] = {
    {"Load", dpbLoad},   {"Record", dpbRecord},   {"Blind", dpbBlind},       {"Highlight", dpbHighlight},
    {"Shift", dpbShift}, {"Dump", dpbDump},       {"Knockout", dpbKnockout}, {"Rename", dpbRename},
    {"Edit", dpbEdit},   {"Release", dpbRelease},
};

// The two-column block read row by row, left key before right, so both layouts keep the same
// reading order. A key moved here has to be moved in the two tables below as well.
const TDashProgButton c_programmer_one_column[CAreaProgrammerButtons::c_count] = {
    dpbDump, dpbRelease, dpbBlind, dpbRecord, dpbHighlight, dpbLoad, dpbRename, dpbEdit, dpbShift, dpbKnockout,
};

// The two-column block: the left key of each row, then the right one.
const TDashProgButton c_programmer_left_column[5] = {dpbDump, dpbBlind, dpbHighlight, dpbRename, dpbShift};
const TDashProgButton c_programmer_right_column[5] = {dpbRelease, dpbRecord, dpbLoad, dpbEdit, dpbKnockout};

} // namespace

// The order matters: the buttons must fill m_by_key before the column list and ShowButton read it.
// The table has to name each key number from 0 to 9 once, because a repeated key would leave
// another slot null and ShowButton uses every slot unchecked.
CAreaProgrammerButtons::CAreaProgrammerButtons(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false), m_programmer(root != nullptr ? root->GetDashboardProgrammer() : nullptr),
      m_options(root != nullptr ? root->GetOptions() : nullptr) {
    m_class_name = "CAreaProgrammerButtons";
    for (unsigned i = 0; i < c_count; ++i) {
        auto* button = new CAreaButtonLed(this, true, false);
        button->SetWidthAndHeight(c_key_width, c_key_height, false);
        button->SetOnDown(this, &CAreaProgrammerButtons::WrapperDown);
        button->SetOnUp(this, &CAreaProgrammerButtons::WrapperUp);
        m_created[i] = button;
        m_by_key[c_programmer_button_rows[i].button] = button;
        AddArea(button, false);
    }
    if (m_programmer != nullptr) {
        AddSubject(m_programmer);
    }
    if (m_options != nullptr) {
        AddSubject(m_options);
    }
    SetLabels();
    for (TDashProgButton button : c_programmer_one_column) {
        m_column.push_back(m_by_key[button]);
    }
    // Takes over the current state at once, since notices only report later changes.
    for (unsigned key = 0; key < c_count; ++key) {
        ShowButton(key);
    }
}

CAreaProgrammerButtons::~CAreaProgrammerButtons() = default;

CAreaButtonLed* CAreaProgrammerButtons::GetButton(TDashProgButton button) const {
    return button < c_count ? m_by_key[button] : nullptr;
}

void CAreaProgrammerButtons::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == m_programmer && m_programmer != nullptr) {
        if (code == ncAll) {
            for (unsigned key = 0; key < c_count; ++key) {
                ShowButton(key);
            }
        } else if (code >= ncButtonPressedBase && code < ncButtonPressedBase + c_count) {
            // The key number is the distance from the base: notice 703 gives 703 - 700 = 3, so
            // only key 3 is read again from the dashboard.
            const auto key = static_cast<TDashProgButton>(code - ncButtonPressedBase);
            m_by_key[key]->SetDown(m_programmer->GetDown(key));
        } else if (code >= ncButtonOnBase && code < ncButtonOnBase + c_count) {
            const auto key = static_cast<TDashProgButton>(code - ncButtonOnBase);
            m_by_key[key]->SetOn(m_programmer->GetOn(key));
        }
        // Notices from the dashboard end here even when no range matched, so a code that is also
        // used by the settings cannot relabel the keys.
        return;
    }
    if (subject == m_options && m_options != nullptr && (code == ncAll || code == ncLanguage)) {
        SetLabels();
    }
}

// Delete only changes the dashboard's state; the Knockout button is not touched here and follows
// with the dashboard's notice. The key counts as handled even without a dashboard, while other
// keys leave `handled` as it came.
void CAreaProgrammerButtons::OnKeyDown(int key, bool& handled) {
    if (key != c_key_delete) {
        return;
    }
    if (m_programmer != nullptr) {
        m_programmer->SetDown(dpbKnockout, true);
    }
    handled = true;
}

void CAreaProgrammerButtons::OnKeyUp(int key, bool& handled) {
    if (key != c_key_delete) {
        return;
    }
    if (m_programmer != nullptr) {
        m_programmer->SetDown(dpbKnockout, false);
    }
    handled = true;
}

void CAreaProgrammerButtons::OnResize() {
    // The comparison is exact: at 83 or 85 the keys go into two columns.
    if (m_width == c_one_column_width) {
        CRect all;
        all.Init(0, 0, static_cast<int>(m_width), static_cast<int>(m_height));
        ArrangeControls(m_column, all, c_one_column_gap, 0);
        return;
    }
    LayOutTwoColumns();
}

// Reads nothing of the area's own size. The rows start at 0, 40, 80, 120 and 160, so the block
// always measures 162 x 200.
void CAreaProgrammerButtons::LayOutTwoColumns() {
    // The keys take their own size again, after a one-column layout may
    // have stretched them, and the block starts at the top-left.
    int top = 0;
    for (unsigned row = 0; row < 5; ++row) {
        CAreaButtonLed* left = m_by_key[c_programmer_left_column[row]];
        CAreaButtonLed* right = m_by_key[c_programmer_right_column[row]];
        CRect rect;
        rect.Init(0, top, static_cast<int>(c_key_width), static_cast<int>(c_key_height));
        left->SetRect(rect);
        rect.Init(static_cast<int>(c_key_width), top, static_cast<int>(c_key_width), static_cast<int>(c_key_height));
        right->SetRect(rect);
        top += static_cast<int>(c_key_height);
    }
}

void CAreaProgrammerButtons::WrapperDown(void* user, CArea2* sender, int button) {
    (void)button;
    static_cast<CAreaProgrammerButtons*>(user)->OnChange(sender);
}

void CAreaProgrammerButtons::WrapperUp(void* user, CArea2* sender) {
    static_cast<CAreaProgrammerButtons*>(user)->OnChange(sender);
}

// The callbacks name only the sending button, so its key number is found by comparing pointers.
// Press and release share this path because the state sent is read from the button itself.
void CAreaProgrammerButtons::OnChange(CArea2* sender) {
    if (m_programmer == nullptr) {
        return;
    }
    for (unsigned key = 0; key < c_count; ++key) {
        if (m_by_key[key] == sender) {
            m_programmer->SetDown(static_cast<TDashProgButton>(key), m_by_key[key]->GetDown());
            return;
        }
    }
}

// Row i labels m_created[i], which holds because the constructor creates the buttons in table
// order.
void CAreaProgrammerButtons::SetLabels() {
    for (unsigned i = 0; i < c_count; ++i) {
        m_created[i]->SetLabel(c_programmer_button_rows[i].label, true, false);
    }
}

void CAreaProgrammerButtons::ShowButton(unsigned key) {
    if (m_programmer == nullptr) {
        return;
    }
    const auto button = static_cast<TDashProgButton>(key);
    m_by_key[key]->SetDown(m_programmer->GetDown(button));
    m_by_key[key]->SetOn(m_programmer->GetOn(button));
}
