/*
 * Draws fixtures into the grid's blocks and carries out presses and dialog answers on them.
 * SetDown lets the base class store the change and calls Press just for a newly pressed block;
 * Press then changes the fixture selection or asks the display to rename. UpdateBlock works the
 * other way, reading the manager and the selection into the base class setters, which report what
 * changed. Without managers, blocks show as empty and presses do nothing.
 */
#include "engine/dashboard/DashboardFixture.h"

#include "engine/cue/Cuelist.h"
#include "engine/cue/Playback.h"
#include "engine/cue/SelectionPlayback.h"
#include "engine/dashboard/DashboardContext.h"
#include "engine/dashboard/DashboardDisplay.h"
#include "engine/dashboard/DashboardProgrammer.h"
#include "engine/fixture/Fixture.h"
#include "engine/fixture/FixtureManager.h"
#include "engine/programmer/Programmer.h"
#include "engine/programmer/SelectionFixture.h"

#include "base/ActionTypes.h"

CDashboardFixture::CDashboardFixture(const SDashboardContext& context)
    : CDashboardGrid(context, TCmdRecepient::DashboardFixture, c_pages) {}

CDashboardFixture::~CDashboardFixture() = default;

void CDashboardFixture::SetManagers() {
    m_fixtures = m_context->fixtures;
    m_programmer = m_context->programmer;
    m_selection = m_context->selection;
    m_playbacks = m_context->selection_playback;
    // Has to come last: the base class redraws the blocks at once, and UpdateBlock reads the
    // fixtures and the selection cached above.
    CDashboardGrid::SetManagers();
}

void CDashboardFixture::ClearManagers() {
    m_fixtures = nullptr;
    m_programmer = nullptr;
    m_selection = nullptr;
    m_playbacks = nullptr;
    CDashboardGrid::ClearManagers();
}

CFixture* CDashboardFixture::GetObject(uint64_t index) const {
    // The comparison is made in 64 bits before the cast; cast first, an index of 4294967296 would
    // become 0 and show the first fixture.
    return m_fixtures != nullptr && index < m_fixtures->GetCount() ? m_fixtures->GetItem(static_cast<unsigned>(index))
                                                                   : nullptr;
}

void CDashboardFixture::UpdateBlock(unsigned int block) {
    if (block >= c_blocks) {
        return;
    }
    const TDashGridButton button = static_cast<TDashGridButton>(block);
    // With 100 items, block 36 of page 1 maps to index 100, finds no fixture and is drawn
    // inactive, unlit and labelled "Fixture".
    const CFixture* fixture = GetObject(GetGridIndex(button));
    SetActive(button, fixture != nullptr);
    SetLabel(button, fixture != nullptr ? fixture->GetLabel() : std::string("Fixture"));
    SetOn(button, fixture != nullptr && m_selection != nullptr && m_selection->IsSelected(fixture));
}

void CDashboardFixture::SetDown(TDashGridButton button, bool down) {
    if (ChangeDown(button, down)) {
        Press(button);
    }
}

// Handles one mode per press, Edit before Rename, and switches that mode off even when there is no
// display to take the rename. A block without a fixture clears the selection and leaves the modes
// on.
void CDashboardFixture::Press(TDashGridButton block) {
    if (m_selection == nullptr) {
        return;
    }
    CFixture* fixture = GetObject(GetGridIndex(block));
    if (fixture == nullptr) {
        m_selection->Clear();
    } else if (IsOn(dpbEdit)) {
        m_selection->Set(static_cast<CFixtureSub*>(fixture));
        SwitchOff(dpbEdit);
    } else if (IsOn(dpbRename)) {
        if (m_display != nullptr) {
            m_display->Rename("fixture", fixture->GetIndex(), -1);
        }
        SwitchOff(dpbRename);
    } else {
        m_selection->Toggle(fixture);
    }
}

void CDashboardFixture::ReplyQueryRecord(TQueryReply reply, int index) {
    const CPlayback* playback = m_playbacks != nullptr ? m_playbacks->GetItem(0) : nullptr;
    CCuelist* cuelist = playback != nullptr ? playback->GetCuelist() : nullptr;
    // The open question is checked here because the base call below closes it; that call runs even
    // without a cuelist, so the dialog can't stay open.
    if (GetQueryRecord() && cuelist != nullptr) {
        switch (reply) {
        case qrAppend:
            cuelist->Append();
            BeepSuccess();
            break;
        case qrInsert:
            cuelist->Insert();
            BeepSuccess();
            break;
        case qrReplace:
            cuelist->Replace(index);
            BeepSuccess();
            break;
        case qrMerge:
            cuelist->Merge(index);
            BeepSuccess();
            break;
        case qrKnockout:
            cuelist->Knockout();
            break;
        default:
            // Load, cancel and unknown answers only close the question.
            break;
        }
    }
    CDashboardGrid::ReplyQueryRecord(reply, index);
}

void CDashboardFixture::ReplyQueryLoad(TQueryReply reply, int index) {
    const CPlayback* playback = m_playbacks != nullptr ? m_playbacks->GetItem(0) : nullptr;
    const CCuelist* cuelist = playback != nullptr ? playback->GetCuelist() : nullptr;
    if (GetQueryLoad() && reply == qrLoad && cuelist != nullptr && m_programmer != nullptr) {
        // An index of 3 loads cue 3; -1 with current cue 5 loads cue 5; if both are negative, cue
        // 0 is loaded.
        int cue = index >= 0 ? index : cuelist->GetCueIndex();
        m_programmer->Load(cuelist, static_cast<unsigned>(cue >= 0 ? cue : 0));
        BeepSuccess();
    }
    CDashboardGrid::ReplyQueryLoad(reply, index);
}

// Page buttons also arrive here, since UpdatePageButtons lights them through SetOn.
void CDashboardFixture::TriggerActionOn(TDashGridButton button) {
    RaiseOn(asDashboardFixture, button);
}

void CDashboardFixture::TriggerActionLabel(TDashGridButton button) {
    RaiseLabel(asDashboardFixture, button);
}
