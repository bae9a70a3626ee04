#include "gui/screens/cue/PreviewCuelist.h"

#include "app/App.h"
#include "base/NotifyCode.h"
#include "proxy/cue/PrxCue.h"
#include "proxy/cue/PrxCuelist.h"

#include <algorithm>

CPreviewCuelist::CPreviewCuelist(CArea2* parent, CProxyLantara* root) : CAreaGrid(parent, true, false), m_root(root) {
    m_class_name = "CPreviewCuelist";
    SetOnGetCaption(this, WrapperGetCaption);
    SetOnGetCell(this, WrapperGetCell);
    SetColumns(2);
}

CPreviewCuelist::~CPreviewCuelist() {
    SetCuelist(nullptr);
}

void CPreviewCuelist::SetCuelist(CPrxCuelist* cuelist) {
    if (!Rewatch(m_cuelist, cuelist)) {
        return;
    }
    UpdateRows();
}

void CPreviewCuelist::UpdateRows() {
    SetRows(m_cuelist == nullptr ? 0u : std::min(m_cuelist->GetCountCue(), c_max_rows));
    Invalidate();
}

void CPreviewCuelist::UpdateObserver(CSubject* subject, unsigned code) {
    if (subject != m_cuelist || m_cuelist == nullptr) {
        return;
    }
    if (code == ncRelease) {
        // Going away: the mirror must not be touched again.
        RemoveSubjectWithoutDetach(m_cuelist);
        m_cuelist = nullptr;
    }
    UpdateRows();
}

void CPreviewCuelist::WrapperGetCaption(void* self, CArea2* grid, unsigned column, std::string& caption) {
    (void)grid;
    const auto* preview = static_cast<const CPreviewCuelist*>(self);
    if (column == 0) {
        caption = CApp::Translate("Cue", true);
    } else if (preview->m_cuelist != nullptr) {
        caption = preview->m_cuelist->GetLabel();
    }
}

void CPreviewCuelist::WrapperGetCell(void* self, CArea2* grid, unsigned column, unsigned row, std::string& text,
                                     CColour8& colour, bool& highlighted, std::vector<COrvelImage>& icons) {
    (void)grid;
    (void)colour;
    (void)highlighted;
    (void)icons;
    const auto* preview = static_cast<const CPreviewCuelist*>(self);
    const CPrxCue* cue = preview->m_cuelist == nullptr ? nullptr : preview->m_cuelist->GetItemCue(row);
    if (cue == nullptr) {
        return;
    }
    const CCueNumber number = cue->GetNumber();
    text = column == 0 ? std::to_string(number.GetMajor()) + "." + std::to_string(number.GetMinor()) : cue->GetLabel();
}
