/*
 * Keeps a grid of cues in step with the cuelist of the first selected playback. A change of the
 * selection runs through UpdateObserverSelection into SetCuelist, which swaps the watched cuelist,
 * moves m_row to its current cue and repaints. Cell texts are fetched from the cuelist by
 * OnGetCell, and a press comes back through OnSelect, so m_row is the one record of the selected
 * row. A derived question creates its buttons and the cue grid first and calls Follow after them,
 * because Follow can already reach its OnRowsChanged.
 */
#include "gui/screens/tiles/DialogQueryCues.h"

#include "app/App.h"
#include "gui/toolkit/AreaButton.h"
#include "gui/toolkit/AreaCallback.h"
#include "gui/toolkit/AreaCaptionBar.h"
#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"
#include "proxy/cue/PrxSelectionPlayback.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr unsigned c_query_cue_columns = 2;

} // namespace

CDialogQueryCues::CDialogQueryCues(CArea2* parent, CProxyLantara* root, CPrxDashboardGrid* grid, const char* class_name,
                                   const char* caption)
    : CDialog(parent, c_width, c_height), m_grid(grid),
      m_selection(root == nullptr ? nullptr : root->GetSelectionPlayback()) {
    m_class_name = class_name;
    m_colour_brush = c_colour_dialog;
    m_colour_pen = c_colour_dialog_pen;
    m_caption = new CAreaCaptionBar(this, false);
    m_caption->SetLabel(caption, true, true, true);
    AddArea(m_caption, false);
}

CDialogQueryCues::~CDialogQueryCues() = default;

void CDialogQueryCues::AddCueGrid() {
    m_cues = new CAreaGrid(this, true, false);
    m_cues->SetOnGetCaption(this, AreaCallback<&CDialogQueryCues::OnGetCaption>);
    m_cues->SetOnGetCell(this, AreaCallback<&CDialogQueryCues::OnGetCell>);
    m_cues->SetOnClick(this, AreaCallback<&CDialogQueryCues::OnSelect>);
    m_cues->SetColumns(c_query_cue_columns);
    AddArea(m_cues, false);
}

void CDialogQueryCues::Follow() {
    // Without a root proxy there is no selection to follow, and the question shows no cues unless
    // SetCuelist is called directly.
    if (m_selection != nullptr) {
        AddSubject(m_selection);
        // Subscribing reports later changes only through UpdateObserver, so the present selection
        // is read here once.
        UpdateObserverSelection();
    }
}

void CDialogQueryCues::SetCuelist(CPrxCuelist* cuelist) {
    // When Rewatch reports no change, the selected row and the scroll position stay as the user
    // left them.
    if (!Rewatch(m_cuelist, cuelist)) {
        return;
    }
    if (m_cuelist != nullptr) {
        // The index is unsigned in the mirror; no cue reads as -1.
        const auto index = static_cast<int32_t>(m_cuelist->GetCueIndex());
        // An index of 0xFFFFFFFF becomes -1 in the cast and selects row 0; an index of 4 selects
        // row 4.
        m_row = std::max(index, 0);
    }
    ShowRows();
}

void CDialogQueryCues::UpdateControls() {
    if (m_cues != nullptr) {
        // Cues beyond c_max_rows get no row.
        m_cues->SetRows(m_cuelist == nullptr ? 0u : std::min(m_cuelist->GetCountCue(), CAreaGrid::c_max_rows));
    }
    // Called even without a cue grid, so that a derived question can still bring its buttons up to
    // date.
    OnRowsChanged();
}

void CDialogQueryCues::ShowRows() {
    // The row count has to be current before Goto is asked for a row of the new cuelist.
    UpdateControls();
    if (m_cues != nullptr) {
        m_cues->Invalidate();
        m_cues->Goto(static_cast<unsigned>(std::max(m_row, 0)), false);
    }
}

void CDialogQueryCues::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_selection) {
        UpdateObserverSelection();
    } else if (subject == m_cuelist) {
        UpdateObserverCuelist(code);
    }
}

void CDialogQueryCues::UpdateObserverSelection() {
    // An empty selection is caught before item 0 is asked for; it ends as a null cuelist, just as
    // a missing playback does.
    CPrxPlayback* playback = m_selection->GetCount() == 0 ? nullptr : m_selection->GetItem(0);
    SetCuelist(playback == nullptr ? nullptr : playback->GetCuelist());
}

void CDialogQueryCues::UpdateObserverCuelist(unsigned code) {
    if (code == ncRelease) {
        // Read at the next repaint it would be gone: forget it at once.
        RemoveSubject(m_cuelist);
        m_cuelist = nullptr;
        ShowRows();
    } else if (code == ncAll || code == ncList) {
        // The selected row is kept even if the list became shorter: with row 5 selected and 3 cues
        // left, m_row lies past the end, and OnRowsChanged is where a question reacts to that.
        UpdateControls();
        if (m_cues != nullptr) {
            m_cues->Invalidate();
        }
    }
}

// The result and the button are separate answers: true with a null button means the key is
// swallowed, false means it is not ours. If a key is listed twice, the first entry wins.
bool CDialogQueryCues::Find(int key, CAreaButton*& button) const {
    for (const SQueryKey& entry : Keys()) {
        if (entry.key == key) {
            button = entry.button;
            return true;
        }
    }
    return false;
}

void CDialogQueryCues::OnKeyDown(int key, bool& handled) {
    CAreaButton* button = nullptr;
    if (!Find(key, button)) {
        // `handled` is left alone here, so an unlisted key keeps whatever state the caller gave
        // it.
        return;
    }
    if (button != nullptr) {
        button->ClickDown();
    }
    handled = true;
}

void CDialogQueryCues::OnKeyUp(int key, bool& handled) {
    CAreaButton* button = nullptr;
    if (!Find(key, button)) {
        return;
    }
    if (button != nullptr) {
        button->ClickUp();
    }
    handled = true;
}

void CDialogQueryCues::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    if (column == 0) {
        caption = CApp::Translate("Cues", true);
    }
}

void CDialogQueryCues::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                 bool& selected, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)icons;
    // Selection and colour are set before the cue is looked up, so they also hold for a row whose
    // cue is missing. The selected row takes the dialog's background colour for its text.
    selected = static_cast<int32_t>(row) == m_row;
    colour = selected ? m_colour_brush : m_colour_pen;
    const CPrxCue* cue = m_cuelist == nullptr ? nullptr : m_cuelist->GetItemCue(row);
    if (cue == nullptr) {
        return;
    }
    if (column == 0) {
        const CCueNumber number = cue->GetNumber();
        char buffer[16];
        // Major 12 and minor 5 give "12.5"; snprintf cuts the text at 15 characters rather than
        // overrun the buffer.
        std::snprintf(buffer, sizeof buffer, "%u.%u", static_cast<unsigned>(number.GetMajor()),
                      static_cast<unsigned>(number.GetMinor()));
        text = buffer;
    } else if (column == 1) {
        text = cue->GetLabel();
    }
}

void CDialogQueryCues::OnSelect(CArea2* grid, unsigned column, unsigned row) {
    (void)grid;
    (void)column;
    m_row = static_cast<int32_t>(row);
    // The row count is the same, but this call also runs OnRowsChanged, which lets the question
    // judge its buttons by the new row.
    UpdateControls();
    if (m_cues != nullptr) {
        m_cues->Invalidate();
    }
}
