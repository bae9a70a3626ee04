/*
 * Turns presses on a grid of blocks into actions on palettes, with the programmer's mode buttons
 * deciding which action. A press is resolved from block to grid index to palette, and the first
 * mode found on takes it; with none on, the palette is applied. Recording over a palette with
 * values takes two steps: the palette is put in the palette selection and a question is opened,
 * and the reply later picks its target from that selection. The manager pointers are null outside
 * SetManagers and ClearManagers, so each use checks them.
 */
#include "engine/dashboard/DashboardPalette.h"

#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/programmer/Palette.h"
#include "engine/programmer/PaletteManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"
#include "engine/programmer/SelectionPalette.h"

#include "base/ActionTypes.h"

#include <algorithm>

CDashboardPalette::CDashboardPalette(const SDashboardContext& context)
    : CDashboardGrid(context, TCmdRecepient::DashboardPalette, c_palette_pages) {}

CDashboardPalette::~CDashboardPalette() = default;

void CDashboardPalette::SetManagers() {
    m_palettes = m_context->palettes;
    m_programmer = m_context->programmer;
    m_palette_selection = m_context->selection_palette;
    m_selection = m_context->selection;
    CDashboardGrid::SetManagers();
}

void CDashboardPalette::ClearManagers() {
    m_palettes = nullptr;
    m_programmer = nullptr;
    m_palette_selection = nullptr;
    m_selection = nullptr;
    CDashboardGrid::ClearManagers();
}

CPalette* CDashboardPalette::GetObject(uint64_t index) const {
    // The index is compared in 64 bits before it is narrowed, so a huge index cannot wrap round to
    // a valid slot. Without a manager, or past the last palette, the result is null and callers
    // treat the block as empty.
    return m_palettes != nullptr && index < m_palettes->GetCount() ? m_palettes->GetItem(static_cast<unsigned>(index))
                                                                   : nullptr;
}

void CDashboardPalette::UpdateBlock(unsigned int block) {
    if (block >= c_blocks) {
        return;
    }
    const TDashGridButton button = static_cast<TDashGridButton>(block);
    const CPalette* palette = GetObject(GetGridIndex(button));
    SetActive(button, palette != nullptr && palette->GetCount() != 0);
    // A block without a palette object still gets a label, so text from a page shown earlier does
    // not linger.
    SetLabel(button, palette != nullptr ? palette->GetLabel() : std::string("Palette"));
    SetOn(button, false);
}

void CDashboardPalette::SetDown(TDashGridButton button, bool down) {
    if (ChangeDown(button, down)) {
        Press(button);
    }
}

void CDashboardPalette::Press(TDashGridButton block) {
    CPalette* palette = GetObject(GetGridIndex(block));
    if (palette == nullptr) {
        return;
    }
    // The order of the tests is the priority: with Record and Knockout both on, the press records
    // and Knockout stays on. Each mode that is carried out here switches itself off, so it serves
    // one press.
    if (IsOn(dpbRecord)) {
        Record(palette);
    } else if (IsOn(dpbKnockout)) {
        palette->Knockout();
        SwitchOff(dpbKnockout);
    } else if (IsOn(dpbEdit)) {
        // The palette is selected before the window opens, so the window comes up with the
        // selection already in place.
        if (m_palette_selection != nullptr) {
            m_palette_selection->Set(palette);
        }
        if (m_display != nullptr) {
            m_display->AddWindow(ddwPalette);
        }
        SwitchOff(dpbEdit);
    } else if (IsOn(dpbRename)) {
        if (m_display != nullptr) {
            m_display->Rename("palette", palette->GetIndex(), -1);
        }
        SwitchOff(dpbRename);
    } else {
        Apply(palette);
    }
}

// Over values the user is asked first; Record stays on until the answer.
void CDashboardPalette::Record(CPalette* palette) {
    if (palette->GetCount() != 0) {
        if (m_palette_selection != nullptr) {
            // The reply does not name a palette, so the selection is what carries the target over
            // to ReplyQueryRecord.
            m_palette_selection->Set(palette);
        }
        SetQueryRecord(true);
        return;
    }
    palette->Set();
    BeepSuccess();
    SwitchOff(dpbRecord);
}

// With fixtures selected the palette goes into their programmer values,
// else its own fixtures become the selection.
void CDashboardPalette::Apply(const CPalette* palette) {
    if (m_selection == nullptr) {
        return;
    }
    if (m_selection->GetCount() != 0) {
        if (m_programmer != nullptr) {
            m_programmer->Load(palette);
        }
        // Load is switched off here because applying a palette to selected fixtures is also what a
        // press with Load on comes down to; Press has no branch of its own for it.
        SwitchOff(dpbLoad);
        return;
    }
    // Unbound streams stand for fixtures that are not patched.
    std::vector<CFixtureSub*> fixtures = palette->GetListFixtures();
    // std::remove only moves the kept pointers to the front, and erase then cuts off the tail. A
    // list of A, null, B becomes A, B in the same order.
    fixtures.erase(std::remove(fixtures.begin(), fixtures.end(), nullptr), fixtures.end());
    m_selection->Set(fixtures);
}

void CDashboardPalette::ReplyQueryRecord(TQueryReply reply, int index) {
    CPalette* palette = m_palette_selection != nullptr ? m_palette_selection->GetItem(0) : nullptr;
    // A reply with no question open, or with no palette selected, changes no palette.
    if (GetQueryRecord() && palette != nullptr) {
        switch (reply) {
        case qrReplace:
            palette->Set();
            BeepSuccess();
            break;
        case qrMerge:
            palette->Add();
            BeepSuccess();
            break;
        case qrKnockout:
            palette->Knockout();
            break;
        default:
            // Append and insert have no meaning for a palette.
            break;
        }
    }
    // The base class gets every reply, including those that changed nothing above.
    CDashboardGrid::ReplyQueryRecord(reply, index);
}

void CDashboardPalette::TriggerActionOn(TDashGridButton button) {
    RaiseOn(asDashboardPalette, button);
}

void CDashboardPalette::TriggerActionLabel(TDashGridButton button) {
    RaiseLabel(asDashboardPalette, button);
}
