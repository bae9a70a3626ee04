#include "gui/screens/playback/DialogPlaybackAssignment.h"

#include "gui/toolkit/AreaGrid.h"
#include "proxy/ProxyLantara.h"
#include "proxy/cue/PrxCueManager.h"
#include "proxy/cue/PrxCuelist.h"
#include "proxy/cue/PrxPlayback.h"

#include <algorithm>

CDialogPlaybackAssignment::CDialogPlaybackAssignment(CArea2* parent, CProxyLantara* root)
    : CDialogPlaybackList(parent, "CDialogPlaybackAssignment", "Assign Playback",
                          std::min(root->GetCueManager()->GetCount(), CAreaGrid::c_max_rows)),
      m_root(root) {}

CDialogPlaybackAssignment::~CDialogPlaybackAssignment() = default;

void CDialogPlaybackAssignment::Set(const CPrxPlayback* playback) {
    m_chosen = -1;
    if (playback == nullptr) {
        return;
    }
    const CPrxCueManager* cuelists = m_root->GetCueManager();
    for (unsigned i = 0; i < cuelists->GetCount(); ++i) {
        if (cuelists->GetItem(i)->GetLabel() == playback->GetLabel()) {
            m_chosen = static_cast<int>(i);
            m_list->Goto(i, false);
            break;
        }
    }
    m_list->Invalidate();
}

void CDialogPlaybackAssignment::Set(const std::vector<const CPrxPlayback*>& playbacks) {
    Set(playbacks.empty() ? nullptr : playbacks.front());
}

CPrxCuelist* CDialogPlaybackAssignment::Get() const {
    return m_chosen < 0 ? nullptr : m_root->GetCueManager()->GetItem(static_cast<unsigned>(m_chosen));
}

bool CDialogPlaybackAssignment::GetRow(unsigned row, std::string& text, bool& highlighted) const {
    const CPrxCuelist* cuelist = m_root->GetCueManager()->GetItem(row);
    if (cuelist == nullptr) {
        return false;
    }
    text = cuelist->GetLabel();
    highlighted = static_cast<int>(row) == m_chosen;
    return true;
}

void CDialogPlaybackAssignment::Choose(unsigned row) {
    if (m_root->GetCueManager()->GetItem(row) != nullptr) {
        m_chosen = m_chosen == static_cast<int>(row) ? -1 : static_cast<int>(row);
        m_list->Invalidate();
    }
}
