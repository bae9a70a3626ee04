/*
 * Shows four flags of the selected fixtures as check boxes, driven by the table c_boxes. A click
 * runs through WrapperChange to OnChange, which writes the flag to the selected fixtures. Their
 * notifications come back through UpdateObserver and end in UpdateControls, which reads the first
 * selected fixture again. Between the two, m_pending keeps a fresh click from being overwritten by
 * a report that still carries the old flag.
 */
#include "gui/screens/patch/DialogFixtureProperties.h"

#include "base/Attribute.h"
#include "base/NotifyCode.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaCheckbox.h"
#include "gui/toolkit/dialogs/Dialog.h"
#include "proxy/ProxyLantara.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/fixture/PrxFixtureManager.h"
#include "proxy/fixture/PrxSelectionFixture.h"

#include <algorithm>

namespace {

constexpr int c_properties_gap = 4;
constexpr int c_properties_button_width = 100;
constexpr int c_properties_button_height = 50;
// TCheckBoxState values as used here: 0 off, 1 on, 2 mixed.
constexpr TCheckBoxState c_properties_off = 0;
constexpr TCheckBoxState c_properties_mixed = 2;

} // namespace

// The rows must stand in TBox order, because m_boxes and m_pending are read with the same index.
const CDialogFixtureProperties::SBox CDialogFixtureProperties::c_boxes[bxCount] = {
    {"Invert Pan", 'P', [](const CPrxFixture& f) { return f.GetInvertPan(); }, &CPrxFixture::SetInvertPan, true},
    {"Invert Tilt", 'T', [](const CPrxFixture& f) { return f.GetInvertTilt(); }, &CPrxFixture::SetInvertTilt, true},
    {"Swap Pan Tilt", 'S', [](const CPrxFixture& f) { return f.GetSwapPanTilt(); }, &CPrxFixture::SetSwapPanTilt, true},
    {"Virtual Dimmer", 'D', [](const CPrxFixture& f) { return f.GetVirtualDimmer(); }, &CPrxFixture::SetVirtualDimmer,
     false},
};

CDialogFixtureProperties::CDialogFixtureProperties(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, c_width, c_height), m_fixtures(root == nullptr ? nullptr : root->GetFixtureManager()),
      m_selection(root == nullptr ? nullptr : root->GetSelectionFixture()) {
    m_class_name = "CDialogFixtureProperties";
    SetColourBrush(CDialog::c_colour_dialog);
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel("Fixture Properties", true, true, true);
    AddArea(m_caption, false);
    for (int i = 0; i < bxCount; ++i) {
        m_boxes[i] = new CAreaCheckbox(this, true);
        m_boxes[i]->SetLabel(c_boxes[i].label, true, false, false);
        m_boxes[i]->SetOnChange(this, WrapperChange);
        AddArea(m_boxes[i], false);
    }
    for (CAreaButtonSoft** button : {&m_ok, &m_cancel}) {
        *button = new CAreaButtonSoft(this, false);
        (*button)->SetLabel(button == &m_ok ? "Ok" : "Cancel", true, false, false);
        (*button)->SetOnClick(this, WrapperChange);
        AddArea(*button, false);
    }
    // Both pointers are null when there is no root, hence the test before subscribing.
    for (CSubject* subject : {static_cast<CSubject*>(m_fixtures), static_cast<CSubject*>(m_selection)}) {
        if (subject != nullptr) {
            AddSubject(subject);
        }
    }
    BuildFixtures();
    UpdateControls();
    OnResize();
}

CDialogFixtureProperties::~CDialogFixtureProperties() = default;

// The fixture must not be null; both Set functions test it before asking.
bool CDialogFixtureProperties::Supports(const CPrxFixture* fixture, const SBox& box) {
    return box.position ? fixture->SupportsAttribute(atPosition) : fixture->SupportsVirtualDimmer();
}

void CDialogFixtureProperties::Set(const CPrxFixture* fixture) {
    if (fixture == nullptr) {
        return;
    }
    for (int i = 0; i < bxCount; ++i) {
        m_boxes[i]->SetEnabled(Supports(fixture, c_boxes[i]));
        m_boxes[i]->SetOn(c_boxes[i].get(*fixture));
    }
}

// Starts from off and not enabled, so an empty list, or one where no fixture supports the flag,
// disables the box. Flags on, unsupported, off give 1, are skipped, then differ from 1 and end as
// mixed.
void CDialogFixtureProperties::Set(const std::vector<CPrxFixture*>& fixtures) {
    for (int i = 0; i < bxCount; ++i) {
        const SBox& box = c_boxes[i];
        TCheckBoxState state = c_properties_off;
        bool any = false;
        for (const CPrxFixture* fixture : fixtures) {
            if (fixture == nullptr || !Supports(fixture, box)) {
                continue;
            }
            const TCheckBoxState own = c_boxes[i].get(*fixture) ? 1 : c_properties_off;
            // Until one supporting fixture has been seen, state is only the starting value and
            // must not count as a disagreement.
            if (any && own != state) {
                state = c_properties_mixed;
                break;
            }
            state = own;
            any = true;
        }
        m_boxes[i]->SetEnabled(any);
        m_boxes[i]->SetState(state);
    }
}

// Invert Pan and Virtual Dimmer ticked give "PD".
std::string CDialogFixtureProperties::Get() const {
    std::string properties;
    for (int i = 0; i < bxCount; ++i) {
        if (m_boxes[i]->GetOn()) {
            properties += c_boxes[i].letter;
        }
    }
    return properties;
}

// After a click on Invert Pan, a report still saying off differs from the shown on, so the tick is
// put back and stays pending. Once the fixture reports on, both agree and the mark is cleared.
void CDialogFixtureProperties::UpdateControls() {
    const CPrxFixture* first =
        m_fixtures == nullptr || m_selection == nullptr ? nullptr : m_selection->GetItemFixture(0);
    if (first != nullptr) {
        // Taken before Set(first) overwrites the boxes; afterwards the clicked state would be
        // lost.
        bool shown[bxCount];
        for (int i = 0; i < bxCount; ++i) {
            shown[i] = m_boxes[i]->GetOn();
        }
        Set(first);
        for (int i = 0; i < bxCount; ++i) {
            if (m_pending[i] && m_boxes[i]->GetOn() != shown[i]) {
                m_boxes[i]->SetOn(shown[i]);
            } else {
                m_pending[i] = false;
            }
        }
        // A box that cannot apply shows off.
        for (int i = 0; i < bxCount; ++i) {
            if (!m_boxes[i]->GetEnabled()) {
                m_boxes[i]->SetOn(false);
            }
        }
        return;
    }
    for (CAreaCheckbox* box : m_boxes) {
        box->SetEnabled(false);
        box->SetOn(false);
    }
}

void CDialogFixtureProperties::WrapperChange(void* self, CArea2* sender) {
    static_cast<CDialogFixtureProperties*>(self)->OnChange(sender);
}

// The two buttons are dealt with first; when EndOn returns true, no fixture is touched.
void CDialogFixtureProperties::OnChange(CArea2* sender) {
    if (EndOn(sender, m_ok, m_cancel)) {
        return;
    }
    const auto found = std::find(std::begin(m_boxes), std::end(m_boxes), sender);
    if (found == std::end(m_boxes) || m_selection == nullptr || m_fixtures == nullptr) {
        return;
    }
    const SBox& box = c_boxes[found - std::begin(m_boxes)];
    const bool on = (*found)->GetOn();
    // Marked before anything is sent, so a notification arriving during the loop already finds the
    // click pending.
    m_pending[found - std::begin(m_boxes)] = true;
    // The setters send only to fixtures whose flag differs.
    for (unsigned i = 0; i < m_selection->GetCountFixture(); ++i) {
        if (CPrxFixture* fixture = m_selection->GetItemFixture(i)) {
            (fixture->*box.set)(on);
        }
    }
}

// UpdateObserver accepts a fixture only while it is listed in m_subjects, so the list is rebuilt
// when the manager reports a change.
void CDialogFixtureProperties::BuildFixtures() {
    SubjectListBuildFixture(this, &m_subjects, m_fixtures);
}

// The null test matters after a release: m_fixtures is null then, and a null subject would pass
// for the manager.
void CDialogFixtureProperties::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_fixtures) {
        UpdateObserverFixtureManager(code);
    } else if (subject == m_selection) {
        UpdateObserverSelectionFixture(code);
    } else if (auto* fixture = dynamic_cast<CPrxFixture*>(subject);
               fixture != nullptr && m_subjects.IsListed(fixture)) {
        UpdateObserverFixture(fixture, code);
    }
}

void CDialogFixtureProperties::UpdateObserverFixtureManager(unsigned code) {
    if (code == ncModified) {
        return;
    }
    // The fixtures are dropped before the manager, and m_fixtures is null before UpdateControls
    // runs, which therefore disables all boxes without asking the selection.
    if (code == ncRelease) {
        m_subjects.Restart(this);
        RemoveSubject(m_fixtures);
        m_fixtures = nullptr;
        UpdateControls();
        return;
    }
    BuildFixtures();
}

void CDialogFixtureProperties::UpdateObserverSelectionFixture(unsigned code) {
    (void)code;
    // A pending click belongs to the fixture that was first until now. Kept, it would cover the
    // flag of the new first fixture.
    std::fill(std::begin(m_pending), std::end(m_pending), false);
    UpdateControls();
}

void CDialogFixtureProperties::UpdateObserverFixture(CPrxFixture* fixture, unsigned code) {
    if (code == ncRelease) {
        m_subjects.Remove(this, fixture);
        return;
    }
    UpdateControls();
}

void CDialogFixtureProperties::OnKeyDown(int key, bool& handled) {
    // The call stands left of the || so that it runs even when the key is already marked handled.
    handled = PressForKey(key, m_ok, m_cancel) || handled;
}

void CDialogFixtureProperties::OnKeyUp(int key, bool& handled) {
    handled = ClickForKey(key, m_ok, m_cancel) || handled;
}

void CDialogFixtureProperties::OnResize() {
    // m_cancel is the last child the constructor makes, so once it is set the others exist too.
    if (m_cancel == nullptr) {
        return;
    }
    const int w = static_cast<int>(m_width);
    const int h = static_cast<int>(m_height);
    const int gap = c_properties_gap;
    m_caption->SetHeight(m_height);
    CDialog::Place(m_caption, 0, 0);
    for (CAreaButtonSoft* button : {m_ok, m_cancel}) {
        button->SetWidth(static_cast<unsigned>(c_properties_button_width));
        button->SetHeight(static_cast<unsigned>(c_properties_button_height));
    }
    // At 500 by 280, Cancel goes to 400, 230 and Ok to 400, 176. Cancel must be placed first
    // because Ok takes its position from it.
    CDialog::Place(m_cancel, w - c_properties_button_width, h - c_properties_button_height);
    CDialog::Place(m_ok, m_cancel->GetLeft(), m_cancel->GetTop() - gap - c_properties_button_height);
    int top = c_box_top;
    const int left = static_cast<int>(m_caption->GetWidth()) + gap;
    // Every box takes the size of the first one, so the rows are evenly spaced.
    for (CAreaCheckbox* box : m_boxes) {
        box->SetWidth(m_boxes[0]->GetWidth());
        box->SetHeight(m_boxes[0]->GetHeight());
        CDialog::Place(box, left, top);
        top += static_cast<int>(m_boxes[0]->GetHeight()) + gap;
    }
}
