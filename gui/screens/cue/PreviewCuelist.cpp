/*
 * Shows one cuelist in a grid and keeps it in step through observer codes. SetCuelist swaps the
 * watched cuelist and runs the ncAll path, which observes its cues, sets the row count and
 * repaints. Later codes arrive in UpdateObserver, which sorts them into cuelist and cue changes
 * and does just the part of that work the code calls for. The grid pulls its contents through the
 * static wrappers, which forward to the OnGet methods. Row n of the grid is cue n of the cuelist,
 * and a null m_cuelist is the empty state.
 */
#include "gui/screens/cue/PreviewCuelist.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "proxy/SubjectList.h"
#include "proxy/SubjectListBuilders.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCuelist.h"

#include <algorithm>
#include <cstdio>

namespace {

// The table's columns.
enum TPreviewColumn : unsigned {
    // These values also index the caption and width tables, so a column moved or added here must
    // move in those tables too.
    pcNumber = 0,
    pcLabel = 1,
    pcCondition = 2,
    pcDelay = 3,
    pcFadeIn = 4,
    pcFadeOut = 5,
};

const CColour8 c_preview_halt(255, 255, 0, 255);
const CColour8 c_preview_go(0, 255, 0, 255);

// The column widths up to and above the narrow width; column 1 takes the rest.
constexpr unsigned c_widths_narrow[CPreviewCuelist::c_columns] = {30, 0, 65, 60, 55, 60};
// The 0 of column 1 is skipped in OnResize. The fixed columns add up to 30 + 65 + 60 + 55 + 60 =
// 270 when narrow and 35 + 4 * 80 = 355 when wide.
constexpr unsigned c_widths_wide[CPreviewCuelist::c_columns] = {35, 0, 80, 80, 80, 80};

constexpr const char* c_captions[CPreviewCuelist::c_columns] = {"cue",   "label",   "condition",
                                                                "delay", "fade in", "fade out"};

// How far the position has come through a time that starts at `start`; a
// time of 0 is passed whole once the position is beyond its start.
float Share(double position, double start, double length) {
    // Keeps a zero length out of the division. With start 2 and length 4, position 3 gives 0.25,
    // position 1 gives 0 and position 9 gives 1; with start 2 and length 0, position 2 gives 0 and
    // 2.1 gives 1.
    if (length <= 0.0) {
        return position > start ? 1.0f : 0.0f;
    }
    return static_cast<float>(std::clamp((position - start) / length, 0.0, 1.0));
}

// Cue codes that change what a row shows.
constexpr unsigned c_row_codes[] = {ncState,   ncFadeIn,  ncFadeOut, ncDelay,         ncCondition, ncWait,
                                    ncCueRowA, ncCueRowB, ncCueRowC, ncAttributeBase, ncLabel};

// Cuelist codes after which the row count is set again.
constexpr unsigned c_count_codes[] = {ncState, ncLoop, ncSpeed, ncFadeIn, ncFadeOut, ncTarget, ncDelay, ncTempoDivider};

template <class TCodes> bool Listed(const TCodes& codes, unsigned code) {
    return std::find(std::begin(codes), std::end(codes), code) != std::end(codes);
}

} // namespace

CPreviewCuelist::CPreviewCuelist(CArea2* parent, CProxyLantara* root)
    : CArea2(parent, false, 400, 300), m_root(root), m_grid(new CAreaGridSmart<CPrxCue>(this, true, false)),
      m_cues(std::make_unique<CSubjectList<CPrxCue>>()) {
    m_class_name = "CPreviewCuelist";
    (void)m_root;
    // The grid hands the pointer registered here back to the wrappers as self.
    m_grid->SetOnGetCaption(this, WrapperGetCaption);
    m_grid->SetOnGetCellProgress(this, WrapperGetCell);
    m_grid->SetOnDblClick(this, WrapperDblClick);
    m_grid->SetOnGetCount(this, WrapperGetCount);
    m_grid->SetOnGetItem(this, WrapperGetItem);
    m_grid->SetColumns(c_columns);
    // OnResize sets the widths itself.
    m_grid->SetAutoWidth(false);
    AddArea(m_grid, false);
}

// The subjects must drop this observer before m_cues and the object are gone.
CPreviewCuelist::~CPreviewCuelist() {
    Forget();
}

void CPreviewCuelist::SetCuelist(CPrxCuelist* cuelist) {
    if (!Rewatch(m_cuelist, cuelist)) {
        return;
    }
    // Handled as a full change, which also covers a null cuelist: no cues are observed, the rows
    // go to 0 and the grid is repainted.
    UpdateObserverCueList(ncAll);
}

void CPreviewCuelist::UpdateControls() {
    m_grid->SetRows(m_cuelist == nullptr ? 0u : std::min(m_cuelist->GetCountCue(), CAreaGrid::c_max_rows));
}

void CPreviewCuelist::RebuildCues() {
    // Restarting first drops the cues of the previous list, so a rebuild after ncList does not
    // keep cues that have left it.
    m_cues->Restart(this);
    if (m_cuelist != nullptr) {
        SubjectListBuildCue(this, m_cues.get(), m_cuelist);
    }
}

void CPreviewCuelist::Forget() {
    m_cues->Restart(this);
    Rewatch(m_cuelist, static_cast<CPrxCuelist*>(nullptr));
}

void CPreviewCuelist::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject == nullptr) {
        return;
    }
    if (subject == m_cuelist) {
        UpdateObserverCueList(code);
        return;
    }
    // The lookup compares pointers and yields the typed cue, so the subject needs no downcast. A
    // subject that is not in the set is ignored.
    const auto found = m_cues->GetSubjects().find(subject);
    if (found != m_cues->GetSubjects().end()) {
        UpdateObserverCue(*found, code);
    }
}

void CPreviewCuelist::UpdateObserverCueList(unsigned code) {
    if (code == ncRelease) {
        m_cues->Restart(this);
        RemoveSubject(m_cuelist);
        // Cleared before UpdateControls, which reads m_cuelist to arrive at 0 rows.
        m_cuelist = nullptr;
        UpdateControls();
        m_grid->Invalidate();
        return;
    }
    if (code == ncAll || code == ncList) {
        // The set of cues may differ now, so the observed cues are renewed before the rows are
        // counted and painted.
        RebuildCues();
        UpdateControls();
        m_grid->Invalidate();
    } else if (code == ncChase) {
        // Chase mode changes the text of four columns in each row, so the whole grid is repainted;
        // the cues stay observed as they are.
        UpdateControls();
        m_grid->Invalidate();
    } else if (code == ncIndex) {
        // Moves the ">" mark, which affects the old current row as well as the new one.
        m_grid->Invalidate();
    } else if (Listed(c_count_codes, code)) {
        UpdateControls();
    }
}

void CPreviewCuelist::UpdateObserverCue(CPrxCue* cue, unsigned code) {
    if (code == ncRelease) {
        m_cues->Remove(this, cue);
    } else if (code == ncAll) {
        UpdateControls();
    } else if (Listed(c_row_codes, code) && m_cuelist != nullptr) {
        const int row = m_cuelist->IndexOf(cue);
        // A negative index means the cue has no row; cast to unsigned it would name a huge one.
        if (row >= 0) {
            m_grid->InvalidateRow(static_cast<unsigned>(row));
        }
    }
}

void CPreviewCuelist::OnResize() {
    m_grid->SetRect(GetRectRelative());
    const unsigned* widths = m_grid->GetWidth() > c_narrow_width ? c_widths_wide : c_widths_narrow;
    for (unsigned column = 0; column < c_columns; ++column) {
        if (column != 1) {
            m_grid->SetCustomWidth(column, widths[column]);
        }
    }
    // Comes last because the label column gets what the other columns leave over, so their widths
    // must be set by then.
    m_grid->SetCustomWidth(1, m_grid->GetColumnWidthLeft(1, 1));
}

void CPreviewCuelist::OnVisible() {
    if (!m_visible) {
        // Must precede UpdateControls, which then finds no cuelist and empties the grid.
        Forget();
        UpdateControls();
    }
}

void CPreviewCuelist::OnGetCaption(CArea2* grid, unsigned column, std::string& caption) const {
    if (grid != m_grid || column >= c_columns) {
        return;
    }
    caption = CApp::Translate(c_captions[column], true);
}

void CPreviewCuelist::OnGetCell(CArea2* grid, unsigned column, unsigned row, std::string& text, CColour8& colour,
                                bool& selected, float& progress) const {
    const CPrxCue* cue = grid != m_grid || m_cuelist == nullptr ? nullptr : m_cuelist->GetItemCue(row);
    if (cue == nullptr) {
        return;
    }
    // The grid passes selected in; it is read here and not changed. The cases below may replace
    // this colour.
    colour = selected ? m_colour_brush.Dim(0.5f) : m_colour_pen;
    const bool chase = m_cuelist->GetChase();
    const std::string chase_text = CApp::Translate("Chase", false);
    const double position = cue->GetPosition().CastToDouble();
    const double delay = cue->GetDelay().CastToDouble();
    switch (column) {
    case pcNumber: {
        const CCueNumber number = cue->GetNumber();
        char buffer[32];
        // Two 32-bit numbers of up to 10 digits, the dot and the end mark need 22 characters, so
        // 32 is enough. Major 3 and minor 5 give "3.5", or "3.5>" on the current cue.
        std::snprintf(buffer, sizeof(buffer), "%u.%u", number.GetMajor(), number.GetMinor());
        text = buffer;
        if (static_cast<int>(m_cuelist->GetCueIndex()) == m_cuelist->IndexOf(cue)) {
            text += ">";
        }
        break;
    }
    case pcLabel:
        text = cue->GetLabel();
        break;
    case pcCondition:
        if (chase) {
            text = chase_text;
        } else {
            text = CBaseCue::ConditionToString(cue->GetCondition());
            // Replaces the selection colour too, so halt and go stay distinct on a selected row.
            colour = cue->GetCondition() == ccHalt ? c_preview_halt : c_preview_go;
        }
        break;
    case pcDelay:
        text = chase ? chase_text : cue->GetDelay().GetStringSmart();
        // The delay runs from position 0. In chase mode the text changes but the bar is still
        // worked out from the cue's times.
        progress = Share(position, 0.0, delay);
        break;
    case pcFadeIn:
        text = chase ? chase_text : cue->GetFadeIn().GetStringSmart();
        // Both fades start when the delay ends. With a delay of 2 and a fade-in of 4, position 3
        // fills the delay bar and a quarter of this one.
        progress = Share(position, delay, cue->GetFadeIn().CastToDouble());
        break;
    case pcFadeOut:
        text = chase ? chase_text : cue->GetFadeOut().GetStringSmart();
        // A fade-out equal to the fade-in is drawn fainter, so that differing times stand out.
        if (cue->GetFadeIn() == cue->GetFadeOut()) {
            colour = selected ? m_colour_brush.Dim(0.25f) : m_colour_pen.Dim(0.5f);
        }
        progress = Share(position, delay, cue->GetFadeOut().CastToDouble());
        break;
    default:
        break;
    }
}

int CPreviewCuelist::OnGetCount(CArea2* grid) const {
    if (grid != m_grid || m_cuelist == nullptr) {
        return 0;
    }
    return static_cast<int>(m_cuelist->GetCountCue());
}

CPrxCue* CPreviewCuelist::OnGetItem(CArea2* grid, unsigned row) const {
    if (grid != m_grid || m_cuelist == nullptr) {
        return nullptr;
    }
    return m_cuelist->GetItemCue(row);
}

void CPreviewCuelist::OnDblClick(CArea2* grid, unsigned column, unsigned row) {
    (void)column;
    // Jump is called just for rows that still hold a cue.
    if (grid != m_grid || m_cuelist == nullptr || m_cuelist->GetItemCue(row) == nullptr) {
        return;
    }
    m_cuelist->Jump(row);
}

void CPreviewCuelist::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    static_cast<const CPreviewCuelist*>(self)->OnGetCaption(grid, column, caption);
}

void CPreviewCuelist::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                     CColour8& colour, bool& selected, std::vector<COrvelImage>& icons,
                                     float& progress) {
    (void)icons;
    static_cast<const CPreviewCuelist*>(self)->OnGetCell(grid, column, row, text, colour, selected, progress);
}

int CPreviewCuelist::WrapperGetCount(void* self, CArea2* grid) {
    return static_cast<const CPreviewCuelist*>(self)->OnGetCount(grid);
}

CPrxCue* CPreviewCuelist::WrapperGetItem(void* self, CArea2* grid, unsigned row) {
    return static_cast<const CPreviewCuelist*>(self)->OnGetItem(grid, row);
}

void CPreviewCuelist::WrapperDblClick(void* self, CArea2* grid, unsigned column, unsigned row) {
    static_cast<CPreviewCuelist*>(self)->OnDblClick(grid, column, row);
}
