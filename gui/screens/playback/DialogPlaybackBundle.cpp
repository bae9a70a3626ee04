/*
 * Lets the user choose a bundle number, or none, and hands it to a playback on request. The
 * pending choice is the plain member m_bundle, with 0 for none: Set copies it from a playback, the
 * buttons and digit keys change it, and no playback is written before Get is called.
 * UpdateControls alone turns m_bundle and the manager's in-use state into the look of the buttons.
 * The manager and its playbacks are observed so that the in-use colours keep up while the dialog
 * is open.
 */
#include "gui/screens/playback/DialogPlaybackBundle.h"

#include "base/NotifyCode.h"
#include "gui/screens/common/ListParts.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectList.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxPlaybackManager.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr int c_bundle_gap = 4;
constexpr int c_bundle_button_width = 100;
constexpr unsigned c_bundle_slots = 6;
// OnResize steps through m_buttons by this many rows of c_row_buttons, so the product must not
// exceed the number of buttons.
constexpr unsigned c_bundle_rows = 4;
constexpr uint64_t c_bundle_list_limit = 8192;
constexpr TOrientation c_bundle_vertical = 0;
constexpr TOrientation c_bundle_horizontal = 1;
constexpr int c_bundle_key_zero = '0';
constexpr int c_bundle_key_nine = '9';

// The number buttons pass translate as false because their labels are digits, not words to look
// up.
CAreaButtonSoft* BundleButton(CDialogPlaybackBundle* dialog, const std::string& label, bool translate) {
    auto* button = new CAreaButtonSoft(dialog, false);
    button->SetLabel(label, translate, false, false);
    button->SetOnClick(dialog, AreaCallback<&CDialogPlaybackBundle::OnChange>);
    dialog->AddArea(button, false);
    return button;
}

} // namespace

CDialogPlaybackBundle::CDialogPlaybackBundle(CArea2* parent, CProxyLantara* root)
    : CDialog(parent, c_width, c_height), m_manager(root == nullptr ? nullptr : root->GetPlaybackManager()),
      m_playbacks(std::make_unique<CSubjectList<CPrxPlayback>>(c_bundle_list_limit)) {
    m_class_name = "CDialogPlaybackBundle";
    SetColourBrush(c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Playback Bundle", true, true, true);
    AddArea(m_caption, false);
    m_none = BundleButton(this, "None", true);
    m_cancel = BundleButton(this, "Cancel", true);
    m_ok = BundleButton(this, "Ok", true);
    // Index i carries bundle i + 1. The same offset of one returns in GetBundleButton,
    // UpdateControls, OnChange and ButtonOfKey, and they must change together.
    for (unsigned i = 0; i < c_bundles; ++i) {
        m_buttons[i] = BundleButton(this, std::to_string(i + 1), false);
    }
    if (m_manager != nullptr) {
        AddSubject(m_manager);
    }
    RebuildPlaybacks();
    UpdateControls();
    OnResize();
}

CDialogPlaybackBundle::~CDialogPlaybackBundle() {
    // Done in the body, while the list and the observer base are still intact.
    m_playbacks->Restart(this);
    if (m_manager != nullptr) {
        RemoveSubject(m_manager);
    }
}

const CSubjectList<CPrxPlayback>& CDialogPlaybackBundle::GetPlaybackList() const {
    return *m_playbacks;
}

CAreaButtonSoft* CDialogPlaybackBundle::GetBundleButton(unsigned bundle) const {
    // Takes a bundle number, not an index. 0 gives null and not the None button, and the lower
    // bound also keeps 0 - 1 from wrapping around to a huge index.
    return bundle >= 1 && bundle <= c_bundles ? m_buttons[bundle - 1] : nullptr;
}

void CDialogPlaybackBundle::Set(const CPrxPlayback* playback) {
    if (playback == nullptr) {
        return;
    }
    // A copy, so later changes to the playback do not move the pending choice; a null playback
    // leaves the previous choice standing.
    m_bundle = playback->GetBundle();
    UpdateControls();
}

void CDialogPlaybackBundle::Get(CPrxPlayback* playback) const {
    if (playback != nullptr) {
        playback->SetBundle(m_bundle);
    }
}

void CDialogPlaybackBundle::RebuildPlaybacks() {
    m_playbacks->Restart(this);
    if (m_manager != nullptr) {
        m_manager->SubjectListBuild(this, m_playbacks.get());
    }
}

void CDialogPlaybackBundle::UpdateControls() {
    if (m_manager == nullptr) {
        return;
    }
    for (unsigned bundle = 1; bundle <= c_bundles; ++bundle) {
        CAreaButtonSoft* button = m_buttons[bundle - 1];
        // The two signs are independent: On marks the pending choice, the pen colour marks numbers
        // in use, and a button can show both.
        button->SetOn(m_bundle == bundle);
        button->SetColourPen(m_manager->IsBundleInUse(bundle) ? c_colour_in_use : m_colour_pen);
    }
    m_none->SetOn(m_bundle == 0);
}

// --- observers ---

void CDialogPlaybackBundle::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (m_manager != nullptr && subject == static_cast<CSubject*>(m_manager)) {
        UpdateObserverPlaybackManager(code);
    } else if (const auto found = m_playbacks->GetSubjects().find(subject); found != m_playbacks->GetSubjects().end()) {
        UpdateObserverPlayback(*found, code);
    }
}

void CDialogPlaybackBundle::UpdateObserverPlaybackManager(unsigned code) {
    // Other codes may mean that playbacks came or went, which affects both the observed list and
    // the numbers in use.
    if (code == ncModified || code == ncRelease) {
        return;
    }
    RebuildPlaybacks();
    UpdateControls();
}

void CDialogPlaybackBundle::UpdateObserverPlayback(CPrxPlayback* playback, unsigned code) {
    if (code == ncRelease) {
        // Told from the mirror's destructor: nothing of it is left to ask.
        m_playbacks->Remove(this, playback);
    } else if (code == ncAll || code == ncBundle) {
        // A playback moving from bundle 3 to 5 can free one number and occupy another, so all
        // buttons are refreshed. m_bundle stays as the user left it.
        UpdateControls();
    }
}

// --- handlers ---

void CDialogPlaybackBundle::OnChange(CArea2* sender) {
    // A null sender would compare equal to any control not made yet, so it is turned away first.
    if (sender == nullptr) {
        return;
    }
    // Ok and Cancel leave here, before m_bundle can be touched.
    if (EndOn(sender, m_ok, m_cancel)) {
        return;
    }
    if (sender == m_none) {
        m_bundle = 0;
    } else if (const auto found = std::find(m_buttons.begin(), m_buttons.end(), sender); found != m_buttons.end()) {
        // The distance from the start is the index: the third button is 2 away, which gives bundle
        // 3.
        m_bundle = static_cast<unsigned>(found - m_buttons.begin()) + 1;
    } else {
        return;
    }
    UpdateControls();
}

CAreaButtonSoft* CDialogPlaybackBundle::ButtonOfKey(int key) const {
    if (key == c_key_return) {
        return m_ok;
    }
    if (key == c_key_escape) {
        return m_cancel;
    }
    if (key == c_bundle_key_zero) {
        return m_none;
    }
    if (key > c_bundle_key_zero && key <= c_bundle_key_nine) {
        // Digit characters are consecutive, so key '7' gives 7 and index 6, the button of bundle
        // 7. Zero was handled above, so the index cannot wrap below 0. Digits reach no further
        // than bundle 9.
        return m_buttons[static_cast<unsigned>(key - c_bundle_key_zero) - 1];
    }
    return nullptr;
}

void CDialogPlaybackBundle::OnKeyDown(int key, bool& handled) {
    // Keys without a button pass null here, and ClickKey is given handled to settle.
    CListParts::ClickKey(ButtonOfKey(key), true, handled);
}

void CDialogPlaybackBundle::OnKeyUp(int key, bool& handled) {
    CListParts::ClickKey(ButtonOfKey(key), false, handled);
}

void CDialogPlaybackBundle::OnResize() {
    // The number buttons are made last, so the final one being set means every control exists.
    if (m_buttons.back() == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    CRect column;
    column.Init(w - c_bundle_button_width, 0, c_bundle_button_width, h);
    ArrangeCaptionAndColumn(m_caption, column, c_bundle_slots, {m_ok, m_cancel}, 1, c_bundle_vertical);
    const int left = static_cast<int>(m_caption->GetWidth()) + c_bundle_gap;
    const int width = std::max(0, column.GetLeft() - c_bundle_gap - left);
    // Five strips, None and four rows of numbers, share the height with four gaps of 4, hence the
    // 16. A height of 216 gives strips of 40 starting at 0, 44, 88, 132 and 176, the last ending
    // exactly at 216. Pixels left over by the division stay free at the bottom.
    const int height = std::max(0, (h - 16) / 5);
    m_none->SetWidth(static_cast<unsigned>(width));
    m_none->SetHeight(static_cast<unsigned>(height));
    Place(m_none, left, 0);
    for (unsigned row = 0; row < c_bundle_rows; ++row) {
        CRect strip;
        // Counted from row + 1 because None takes the first strip.
        strip.Init(left, static_cast<int>(row + 1) * (height + c_bundle_gap), width, height);
        // Each row takes the next c_row_buttons buttons in index order, so the numbers run on from
        // one row to the next.
        const auto first = m_buttons.begin() + static_cast<std::ptrdiff_t>(row * c_row_buttons);
        ArrangeControls(std::vector<CArea2*>(first, first + c_row_buttons), strip, c_bundle_gap, c_bundle_horizontal);
    }
    CDialog::OnResize();
}
