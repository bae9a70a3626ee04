// The Gobo and Custom pages of the programmer panel: three gobo belts with
// their scroll, rotation, index and shake faders, and the eight custom
// faders. On a matrix layer the first two gobo wheels pick a pattern page
// and a pattern of it, so their belts follow the pattern manager.

#include "gui/screens/programmer/AreaViewProgrammer.h"

#include "gui/screens/programmer/AreaBelt.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/fixture/PrxFixtureSub.h"
#include "proxy/fixture/PrxGobo.h"
#include "proxy/fixture/PrxSelectionFixture.h"
#include "proxy/matrix/PrxPatternManager.h"
#include "proxy/matrix/PrxPatternPage.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"

#include <iterator>

namespace {

// Page width above which the controls get a gap. The test is strict, so a page exactly 330 wide is
// laid out without one.
constexpr int c_prog_gobo_wide = 330;
constexpr unsigned c_prog_gobo_gap = 4;
constexpr TOrientation c_prog_gobo_vertical = 0;
constexpr TOrientation c_prog_gobo_horizontal = 1;

// The Gobo page's wheels by their position in the dashboard's list.
constexpr TAttribute c_prog_gobo_wheels[] = {atGobo1, atGoboScroll,    atGoboShake, atGobo1Rotation, atGoboIndex,
                                             atGobo2, atGobo2Rotation, atGobo3,     atGobo3Rotation};
// Positions in c_prog_gobo_wheels: 0 is atGobo1 and 5 is atGobo2. Reordering that table means
// changing these two as well, or ShowLayerWheel reacts to the wrong wheel.
constexpr int c_prog_gobo_wheel_page = 0;
constexpr int c_prog_gobo_wheel_pattern = 5;
// The belts and the faders below split the nine wheels between them. A wheel added to the page
// belongs in one of the two lists, or the control and value refreshes pass it by.
constexpr TAttribute c_prog_gobo_belts[] = {atGobo1, atGobo2, atGobo3};
constexpr TAttribute c_prog_gobo_faders[] = {atGoboScroll,    atGobo1Rotation, atGobo2Rotation,
                                             atGobo3Rotation, atGoboIndex,     atGoboShake};

// Decides which cast a wheel's control gets in UpdateObserverWheelGobo. It has to name the same
// attributes as c_prog_gobo_belts.
bool ProgGoboIsBelt(TAttribute attribute) {
    return attribute == atGobo1 || attribute == atGobo2 || attribute == atGobo3;
}

constexpr unsigned c_prog_custom_count = 8;

TAttribute ProgCustomAttribute(unsigned n) {
    // Relies on the eight custom attributes being consecutive in TAttribute: n = 0 gives atCustom1
    // and n = 7 the value seven above it.
    return static_cast<TAttribute>(atCustom1 + static_cast<int>(n));
}

unsigned ProgGoboGap(const CRect& page) {
    // A width of 330 gives 0, and 331 gives 4.
    return page.GetWidth() > c_prog_gobo_wide ? c_prog_gobo_gap : 0;
}

} // namespace

// --- Gobo ---

CAreaBelt* CAreaViewProgrammer::GoboBelt(TAttribute attribute) const {
    // The cast is unchecked, so the attribute must be one whose first row on the Gobo page is a
    // belt: atGobo1, atGobo2 or atGobo3. A fader's attribute would yield a wrongly typed pointer.
    return static_cast<CAreaBelt*>(GetControl(ppGobo, attribute));
}

void CAreaViewProgrammer::UpdateControlsGobo() {
    // Visibility is settled before the dashboard test, so the page's controls are shown or hidden
    // even when there is no dashboard to read active states from.
    ShowPage(ppGobo);
    if (m_dashboard == nullptr) {
        return;
    }
    for (const TAttribute attribute : c_prog_gobo_belts) {
        GoboBelt(attribute)->SetActive(m_dashboard->GetActiveWheel(attribute));
    }
    for (const TAttribute attribute : c_prog_gobo_faders) {
        GetFader(attribute)->SetColourBar(ActiveColour(m_dashboard->GetActiveWheel(attribute)));
    }
}

void CAreaViewProgrammer::UpdateValuesGobo() {
    if (m_dashboard == nullptr) {
        return;
    }
    for (const TAttribute attribute : c_prog_gobo_belts) {
        // Wheels are looked up by attribute here, while the observer goes by position. A wheel the
        // dashboard does not have leaves its control with the value and enabled state it had.
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(attribute); wheel != nullptr) {
            CAreaBelt* belt = GoboBelt(attribute);
            // A belt shows one pick, so it takes the wheel's first value. The faders below take
            // the whole value list and can mark several levels.
            belt->SetValue(wheel->GetItem(0), true);
            belt->SetEnabled(wheel->GetEnabled());
        }
    }
    for (const TAttribute attribute : c_prog_gobo_faders) {
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(attribute); wheel != nullptr) {
            CAreaFaderSoft* fader = GetFader(attribute);
            fader->SetEnabled(wheel->GetEnabled());
            SetFaderLevel(fader, wheel->GetValues());
        }
    }
}

void CAreaViewProgrammer::UpdateObserverWheelGobo(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    const int position = wheel->GetIndex();
    // The position indexes the table, so it is checked first at both ends; a wheel beyond the nine
    // is ignored. Position 1 leads to the scroll fader, position 5 to the second belt.
    if (position < 0 || position >= static_cast<int>(std::size(c_prog_gobo_wheels))) {
        return;
    }
    const TAttribute attribute = c_prog_gobo_wheels[position];
    if (!ProgGoboIsBelt(attribute)) {
        ShowFaderWheel(GetFader(attribute), wheel, true);
        return;
    }
    CAreaBelt* belt = GoboBelt(attribute);
    belt->SetEnabled(wheel->GetEnabled());
    // SendBeltGobo later reads this personality back from the belt to turn the picked index into a
    // slot, so it has to follow the wheel whenever the fixture type changes.
    belt->SetPersonality(wheel->GetPersonality());
    belt->SetValue(wheel->GetItem(0), true);
    belt->SetActive(wheel->GetActive());
    // Two separate marks: SetActive tells that the attribute holds a programmer value, the pen
    // that the encoders currently serve this wheel.
    SetPenOf(belt, wheel->GetWheelReady() ? i_colour_wheel : GetColourPen());
    if (wheel->GetPersonality().IsMatrixLayer()) {
        ShowLayerWheel(wheel);
    }
}

void CAreaViewProgrammer::ShowLayerWheel(const CPrxDashboardProgWheel* wheel) {
    if (m_patterns == nullptr) {
        return;
    }
    CAreaBelt* patterns = GoboBelt(atGobo2);
    // The page wheel feeds both belts: the first learns how many pages there are, the second which
    // page its patterns come from. The number of patterns is set by the pattern wheel's own notice
    // further down.
    if (wheel->GetIndex() == c_prog_gobo_wheel_page) {
        GoboBelt(atGobo1)->SetPatternCount(m_patterns->GetCount());
        patterns->SetPatternPageIndex(wheel->GetItem(0).GetUnsigned());
        return;
    }
    // The third gobo wheel, at position 7, also gets here on a matrix layer and has nothing to
    // follow.
    if (wheel->GetIndex() != c_prog_gobo_wheel_pattern) {
        return;
    }
    // A page index beyond the pages leaves the pattern belt as it is.
    const CPrxDashboardProgWheel* pages = m_dashboard->GetItem(atGobo1);
    // This notice comes from the pattern wheel, so the picked page has to be fetched from the page
    // wheel. Without that wheel the belt keeps its pattern count.
    const CPrxPatternPage* page = pages != nullptr ? m_patterns->GetItem(pages->GetItem(0).GetUnsigned()) : nullptr;
    if (page != nullptr) {
        patterns->SetPatternCount(page->GetCount());
    }
}

void CAreaViewProgrammer::SendBeltGobo(const CAreaBelt* belt, TAttribute attribute) {
    if (m_selection == nullptr) {
        return;
    }
    const CPrxPersonality personality = belt->GetPersonality();
    TPart part = ptGobo;
    unsigned number = 0;
    // The number tells which of the type's gobo wheels the attribute stands for; the lookup below
    // needs it to tell the three belts apart.
    AttributeToPart(attribute, part, number);
    const CPrxPersWheel* wheel = personality.GetItemWheelPart(ptGobo, number);
    // Each lookup passes a null on: no wheel gives no slot, and no slot gives no gobo. Both
    // arguments below are then empty, and the list is still sent.
    const CPrxPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(belt->GetIndex()) : nullptr;
    const CPrxGobo* gobo = slot != nullptr ? slot->GetGobo() : nullptr;
    // Fixtures of another type pick the same gobo on their own wheel; with
    // no gobo to name they get nothing, and the list keeps their place. A
    // type without the wheel has no slot to pick.
    const CArg index = slot != nullptr ? CArg(belt->GetIndex()) : CArg();
    const CArg tag = gobo != nullptr ? CArg(gobo->GetTag()) : CArg();
    std::vector<CArg> values;
    values.reserve(m_selection->GetCount());
    // Entry i of the list belongs to entry i of the selection, so nothing may be skipped. With
    // slot 4 picked and a selection of a fixture of the belt's type, one of another type and an
    // entry without a sub-fixture, the list is 4, the gobo's tag, empty.
    for (unsigned i = 0; i < m_selection->GetCount(); ++i) {
        const CPrxFixtureSub* sub = m_selection->GetItem(i);
        if (sub == nullptr) {
            values.emplace_back();
        } else {
            // A slot index has meaning on one fixture type's wheel, so it goes to fixtures whose
            // personality equals the belt's. Slot 4 of another type may carry a different gobo,
            // hence the tag.
            values.push_back(sub->GetPersonality() == personality ? index : tag);
        }
    }
    m_dashboard->SetAttribute(attribute, values, true);
}

void CAreaViewProgrammer::ResizeGobo(const CRect& page) {
    const unsigned gap = ProgGoboGap(page);
    CArea2* scroll = GetFader(atGoboScroll);
    // Eight cells for nine controls: the shake fader is left out here because it shares the scroll
    // fader's cell.
    ArrangeControls({GoboBelt(atGobo1), scroll, GetFader(atGobo1Rotation), GetFader(atGoboIndex), GoboBelt(atGobo2),
                     GetFader(atGobo2Rotation), GoboBelt(atGobo3), GetFader(atGobo3Rotation)},
                    page, gap, c_prog_gobo_horizontal);
    CRect cell;
    // The cell is copied from the scroll fader after the row has placed it and before the split
    // moves it. Taken earlier, it would hold the previous layout's position.
    cell.Init(scroll->GetLeft(), scroll->GetTop(), static_cast<int>(scroll->GetWidth()),
              static_cast<int>(scroll->GetHeight()));
    ArrangeControls({scroll, GetFader(atGoboShake)}, cell, gap, c_prog_gobo_vertical);
}

// --- Custom ---

void CAreaViewProgrammer::UpdateControlsCustom() {
    ShowPage(ppCustom);
    if (m_dashboard == nullptr) {
        return;
    }
    for (unsigned n = 0; n < c_prog_custom_count; ++n) {
        const TAttribute attribute = ProgCustomAttribute(n);
        GetFader(attribute)->SetColourBar(ActiveColour(m_dashboard->GetActiveWheel(attribute)));
    }
}

void CAreaViewProgrammer::UpdateValuesCustom() {
    if (m_dashboard == nullptr) {
        return;
    }
    for (unsigned n = 0; n < c_prog_custom_count; ++n) {
        const TAttribute attribute = ProgCustomAttribute(n);
        // Captions are not refreshed here; a custom channel's label arrives with its wheel notice.
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(attribute); wheel != nullptr) {
            CAreaFaderSoft* fader = GetFader(attribute);
            fader->SetEnabled(wheel->GetEnabled());
            SetFaderLevel(fader, wheel->GetValues());
        }
    }
}

void CAreaViewProgrammer::UpdateObserverWheelCustom(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    const int position = wheel->GetIndex();
    // The position is itself the channel number, so no table is needed: position 3 leads to the
    // fourth custom fader. Anything outside 0 to 7 is ignored.
    if (position < 0 || position >= static_cast<int>(c_prog_custom_count)) {
        return;
    }
    CAreaFaderSoft* fader = GetFader(ProgCustomAttribute(static_cast<unsigned>(position)));
    // The fixture type names its custom channels; a label not yet known
    // keeps the caption.
    if (!wheel->GetLabel().empty()) {
        fader->SetLabel(wheel->GetLabel(), false, false);
    }
    ShowFaderWheel(fader, wheel, true);
}

void CAreaViewProgrammer::ResizeCustom(const CRect& page) {
    std::vector<CArea2*> faders;
    faders.reserve(c_prog_custom_count);
    for (unsigned n = 0; n < c_prog_custom_count; ++n) {
        faders.push_back(GetFader(ProgCustomAttribute(n)));
    }
    // One fader per cell, in channel order, with no second split as on the Gobo page.
    ArrangeControls(faders, page, ProgGoboGap(page), c_prog_gobo_horizontal);
}
