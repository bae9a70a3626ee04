// The Misc and Frame pages of the programmer panel: prism and macro belts,
// prism, barrel, fog and fan faders, the lamp and device switches, and the
// nine faders of the one Frame attribute.

#include "gui/screens/programmer/AreaViewProgrammer.h"

#include "base/Frame.h"
#include "gui/screens/programmer/AreaBelt.h"
#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaFaderSoft.h"
#include "proxy/dashboard/PrxDashboardProgWheel.h"
#include "proxy/dashboard/PrxDashboardProgrammer.h"
#include "proxy/personality/PrxPersSlot.h"
#include "proxy/personality/PrxPersWheel.h"
#include "proxy/personality/PrxPersonality.h"

namespace {

// Strict limit as on the Gobo page: 330 gives no gap, 331 the full one.
constexpr unsigned c_prog_misc_wide = 330;
constexpr unsigned c_prog_misc_gap = 4;
// The switches and fog/fan keep their gaps however narrow the page is.
constexpr unsigned c_prog_misc_stack_gap = 4;
constexpr TOrientation c_prog_misc_vertical = 0;
constexpr TOrientation c_prog_misc_horizontal = 1;

// The Misc page's wheels by their position in the dashboard's list.
constexpr TAttribute c_prog_misc_wheels[] = {atPrism,  atPrismScroll, atPrismRotation, atPrismIndex, atMacro,
                                             atBarrel, atFog,         atFan,           atLampOn,     atLampOff,
                                             atReset,  atStandAlone,  atDisplay,       atLad};
// Taken from the table, 14 at present, so the observer's range check follows when a wheel is
// added.
constexpr int c_prog_misc_wheel_count = static_cast<int>(sizeof(c_prog_misc_wheels) / sizeof(c_prog_misc_wheels[0]));
// Frame wheels 0 to 7 are the blades, 8 the rotation; so are the faders.
constexpr int c_prog_frame_count = 9;

unsigned ProgMiscGap(const CRect& page) {
    return page.GetWidth() > static_cast<int>(c_prog_misc_wide) ? c_prog_misc_gap : 0;
}

} // namespace

unsigned CAreaViewProgrammer::GetPrismSlot(unsigned facets, const CPrxPersonality& personality) {
    const CPrxPersWheel* wheel = personality.GetItemWheelAttribute(atPrism);
    // Without a prism wheel the count is 0, so the loop never runs and the null wheel is not
    // touched.
    const unsigned count = wheel != nullptr ? wheel->GetCountSlot() : 0;
    for (unsigned i = 0; i < count; ++i) {
        // The scan stops at the first match: with facet counts 0, 3, 5, 3 a search for 3 returns
        // 1. A result of 0 may also mean that slot 0 itself matched.
        if (wheel->GetItemSlot(i)->GetFacet() == facets) {
            return i;
        }
    }
    return 0;
}

// --- Misc ---

void CAreaViewProgrammer::UpdateControlsMisc() {
    ShowPage(ppMisc);
    if (m_dashboard == nullptr) {
        return;
    }
    // The page is driven by the control table, so a new Misc row is picked up here without a list
    // to extend. Its kind decides how the active state is shown: bar, belt mark or pen.
    for (const SControl& control : m_controls) {
        const SControlRow& row = *control.row;
        if (row.page != ppMisc) {
            continue;
        }
        const bool active = m_dashboard->GetActiveWheel(static_cast<TAttribute>(row.attribute));
        if (row.kind == ckFader) {
            static_cast<CAreaFaderSoft*>(control.area)->SetColourBar(ActiveColour(active));
        } else if (row.kind == ckBelt) {
            static_cast<CAreaBelt*>(control.area)->SetActive(active);
        } else {
            SetPenOf(control.area, ActiveColour(active));
        }
    }
}

void CAreaViewProgrammer::UpdateValuesMisc() {
    if (m_dashboard == nullptr) {
        return;
    }
    for (const SControl& control : m_controls) {
        const SControlRow& row = *control.row;
        // The attribute is read as a TAttribute for Misc rows alone, because a frame button's row
        // keeps a programmer button in that field. Rows of other pages and wheels the dashboard
        // lacks both end as null and are skipped.
        const CPrxDashboardProgWheel* wheel =
            row.page == ppMisc ? m_dashboard->GetItem(static_cast<TAttribute>(row.attribute)) : nullptr;
        if (wheel == nullptr) {
            continue;
        }
        if (row.kind == ckFader) {
            control.area->SetEnabled(wheel->GetEnabled());
            SetFaderLevel(static_cast<CAreaFaderSoft*>(control.area), wheel->GetValues());
        } else if (row.kind == ckBelt) {
            static_cast<CAreaBelt*>(control.area)->SetValue(wheel->GetItem(0), true);
            control.area->SetEnabled(wheel->GetEnabled());
        } else {
            control.area->SetEnabled(wheel->GetEnabled());
            // A switch mirrors the wheel's first value as a bool, so it shows what the dashboard
            // reports and not what was last pressed.
            static_cast<CAreaButton*>(control.area)->SetOn(static_cast<bool>(wheel->GetItem(0)));
        }
    }
}

void CAreaViewProgrammer::UpdateObserverWheelMisc(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    const int position = wheel->GetIndex();
    // Checked before the table is indexed: positions 0 to 13 name a wheel, any other is ignored.
    if (position < 0 || position >= c_prog_misc_wheel_count) {
        return;
    }
    const TAttribute attribute = c_prog_misc_wheels[position];
    CArea2* area = GetControl(ppMisc, attribute);
    // The row supplies the kind, which decides the casts below. The at() call throws for an area
    // that is not in the index, a null one included, so every attribute in c_prog_misc_wheels
    // needs a control on this page.
    const SControlRow& row = *m_controls[m_index.at(area)].row;
    if (row.kind == ckFader) {
        auto* fader = static_cast<CAreaFaderSoft*>(area);
        ShowFaderWheel(fader, wheel, true);
        // The engine's own label, as it stands ("BRRL" reads "BARR").
        fader->SetLabel(wheel->GetLabel(), false, false);
    } else if (row.kind == ckBelt) {
        auto* belt = static_cast<CAreaBelt*>(area);
        belt->SetEnabled(wheel->GetEnabled());
        // SendBeltMisc reads the personality back from the belt to find the prism slot, so it has
        // to follow the wheel's fixture type.
        belt->SetPersonality(wheel->GetPersonality());
        belt->SetValue(wheel->GetItem(0), true);
        belt->SetActive(wheel->GetActive());
        SetPenOf(belt, wheel->GetWheelReady() ? i_colour_wheel : GetColourPen());
    } else {
        // The switches take no encoder colour and keep their captions.
        SetPenOf(area, ActiveColour(wheel->GetActive()));
        area->SetEnabled(wheel->GetEnabled());
        static_cast<CAreaButton*>(area)->SetOn(static_cast<bool>(wheel->GetItem(0)));
    }
}

void CAreaViewProgrammer::ResizeMisc(const CRect& page) {
    // The fog fader and the lamp-on switch each hold a cell for a whole stack in the first pass.
    // The later passes divide that space among the stack's members.
    CArea2* fog = GetFader(atFog);
    CArea2* lampOn = GetControl(ppMisc, atLampOn);
    // The ninth cell stays empty: the switch column takes it with the eighth.
    ArrangeControls({GetControl(ppMisc, atPrism), GetFader(atPrismScroll), GetFader(atPrismRotation),
                     GetFader(atPrismIndex), GetControl(ppMisc, atMacro), GetFader(atBarrel), fog, lampOn, nullptr},
                    page, ProgMiscGap(page), c_prog_misc_horizontal);
    CRect column;
    // The column runs from the switch's left edge to the page's right edge, which takes in the
    // empty ninth cell. With the switch at 210 and the page ending at 270 it is 60 wide.
    column.Init(lampOn->GetLeft(), lampOn->GetTop(), page.GetRight() - lampOn->GetLeft(),
                static_cast<int>(lampOn->GetHeight()));
    // The lamp-on switch is placed a second time, now as the top one of six. The column had to be
    // copied from it first, since this call changes its size.
    ArrangeControls({lampOn, GetControl(ppMisc, atLampOff), GetControl(ppMisc, atReset),
                     GetControl(ppMisc, atStandAlone), GetControl(ppMisc, atDisplay), GetControl(ppMisc, atLad)},
                    column, c_prog_misc_stack_gap, c_prog_misc_vertical);
    CRect cell;
    // Read from the first pass, before the fog fader shrinks to share the cell with the fan.
    cell.Init(fog->GetLeft(), fog->GetTop(), static_cast<int>(fog->GetWidth()), static_cast<int>(fog->GetHeight()));
    ArrangeControls({fog, GetFader(atFan)}, cell, c_prog_misc_stack_gap, c_prog_misc_vertical);
}

void CAreaViewProgrammer::SendBeltMisc(const CAreaBelt* belt, TAttribute attribute) {
    // The macro belt needs no fixture type, since its index is the value itself. Any other
    // attribute is handled as the prism.
    if (attribute == atMacro) {
        // Slot 0 is no macro.
        m_dashboard->SetAttribute(atMacro, CArg(belt->GetIndex()));
        return;
    }
    // A prism slot selects by its facet count.
    const CPrxPersonality personality = belt->GetPersonality();
    // The index refers to the wheel of the belt's own type, so the slot is resolved there. Unlike
    // a gobo pick, the result is a single argument and not a list with one value per selection
    // entry.
    const CPrxPersWheel* wheel = personality.GetItemWheelAttribute(atPrism);
    const CPrxPersSlot* slot = wheel != nullptr ? wheel->GetItemSlot(belt->GetIndex()) : nullptr;
    m_dashboard->SetAttribute(atPrism, slot != nullptr ? slot->GetArgument() : CArg());
}

// --- Frame ---

std::vector<CAreaFaderSoft*> CAreaViewProgrammer::FrameFaders() const {
    std::vector<CAreaFaderSoft*> faders;
    faders.reserve(c_prog_frame_count);
    // The table order is the contract: the observer, UpdateValuesFrame and SendFrame index the
    // result by wheel position. The table must hold nine Frame faders, blades first and the
    // rotation last; a swapped row would send one blade's level as another's.
    for (const SControl& control : m_controls) {
        if (control.row->page == ppFrame && control.row->kind == ckFader) {
            faders.push_back(static_cast<CAreaFaderSoft*>(control.area));
        }
    }
    return faders;
}

void CAreaViewProgrammer::UpdateControlsFrame() {
    ShowPage(ppFrame);
    if (m_dashboard == nullptr) {
        return;
    }
    // One attribute: all nine bars together.
    const CColour8 bar = ActiveColour(m_dashboard->GetActiveWheel(atFrame));
    // The nine faders share atFrame, so they cannot be told apart by attribute and are walked as a
    // list.
    for (CAreaFaderSoft* fader : FrameFaders()) {
        fader->SetColourBar(bar);
    }
}

void CAreaViewProgrammer::UpdateValuesFrame() {
    if (m_dashboard == nullptr) {
        return;
    }
    const std::vector<CAreaFaderSoft*> faders = FrameFaders();
    for (int position = 0; position < c_prog_frame_count; ++position) {
        // Found by position because all nine wheels carry the same attribute. Position 0 is the
        // prism wheel on the Misc page and the first blade here, so this fits while the dashboard
        // lists the Frame page's wheels.
        if (const CPrxDashboardProgWheel* wheel = m_dashboard->GetItem(static_cast<unsigned>(position));
            wheel != nullptr) {
            faders[position]->SetEnabled(wheel->GetEnabled());
            // SendFrame reads these levels back, so a fader left stale would send an earlier
            // selection's blade along with the next move.
            SetFaderLevel(faders[position], wheel->GetValues());
        }
    }
}

void CAreaViewProgrammer::UpdateObserverWheelFrame(CPrxDashboardProgWheel* wheel, unsigned /*code*/) {
    const int position = wheel->GetIndex();
    // The position picks a fader from the list, so anything outside 0 to 8 is turned away first.
    if (position < 0 || position >= c_prog_frame_count) {
        return;
    }
    CAreaFaderSoft* fader = FrameFaders()[position];
    ShowFaderWheel(fader, wheel, true);
    // "ROT" reads the engine's "Rota".
    fader->SetLabel(wheel->GetLabel(), false, false);
}

void CAreaViewProgrammer::ResizeFrame(const CRect& page) {
    const std::vector<CAreaFaderSoft*> faders = FrameFaders();
    // A vector of fader pointers does not convert to one of CArea2 pointers, so a new one is built
    // element by element.
    ArrangeControls(std::vector<CArea2*>(faders.begin(), faders.end()), page, ProgMiscGap(page),
                    c_prog_misc_horizontal);
}

void CAreaViewProgrammer::SendFrame() {
    // Every blade goes with the moved one: each fader's highest mark, 0
    // where it has none.
    const std::vector<CAreaFaderSoft*> faders = FrameFaders();
    CFrame frame;
    // Setter i belongs to fader i of FrameFaders and to wheel position i, with the rotation at 8.
    // The three orders have to change together.
    void (CFrame::*const setters[c_prog_frame_count])(float) = {&CFrame::Set0, &CFrame::Set1, &CFrame::Set2,
                                                                &CFrame::Set3, &CFrame::Set4, &CFrame::Set5,
                                                                &CFrame::Set6, &CFrame::Set7, &CFrame::SetRota};
    // If the third blade moves to 0.4, i = 2 calls Set2(0.4) and the other eight setters repeat
    // what their faders show.
    for (int i = 0; i < c_prog_frame_count; ++i) {
        (frame.*setters[i])(faders[i]->GetLevel());
    }
    // The frame is one value of one attribute, so the nine parts leave in a single call and no
    // blade can be sent by itself.
    m_dashboard->SetAttribute(atFrame, CArg(frame));
}
