/*
 * Fills the shared list dialog with one row per playback function and keeps the chosen row number
 * as the selection. The base asks GetRow for each cell the grid wants and hands a clicked row to
 * Choose, so this class holds no drawing or button code.
 */
#include "gui/screens/playback/DialogPlaybackFunction.h"

#include "gui/toolkit/AreaButtonSoft.h"
#include "gui/toolkit/AreaGrid.h"

CDialogPlaybackFunction::CDialogPlaybackFunction(CArea2* parent, unsigned user)
    : CDialogPlaybackList(parent, "CDialogPlaybackFunction", "Select Function", c_rows), m_user(user) {
    m_list->SetOnGetCaption(this, WrapperGetCaption);
    m_ok->SetEnabled(true);
}

CDialogPlaybackFunction::~CDialogPlaybackFunction() = default;

void CDialogPlaybackFunction::Set(TPlaybackFunction function) {
    m_selected = static_cast<int>(function);
    // A value without a row, pfNone or above, leaves the scroll position alone; it is still
    // stored, no row is highlighted and Get returns it unchanged.
    if (function < c_rows) {
        m_list->Goto(function, false);
    }
    m_list->Invalidate();
}

void CDialogPlaybackFunction::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)self;
    (void)grid;
    (void)column;
    caption = "FUNCTION";
}

bool CDialogPlaybackFunction::GetRow(unsigned row, std::string& text, bool& highlighted) const {
    text = CBasePlayback::FunctionToString(static_cast<TPlaybackFunction>(row));
    highlighted = static_cast<int>(row) == m_selected;
    return true;
}

void CDialogPlaybackFunction::Choose(unsigned row) {
    m_selected = static_cast<int>(row);
    Invalidate();
    m_list->SetRows(c_rows);
    m_list->Invalidate();
    m_ok->SetEnabled(m_selected >= 0 && m_selected < static_cast<int>(c_rows));
}
