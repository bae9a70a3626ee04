#include "gui/screens/playback/DialogPlaybackBundle.h"

#include "gui/toolkit/AreaGrid.h"
#include "proxy/cue/PrxPlayback.h"

#include <algorithm>

CDialogPlaybackBundle::CDialogPlaybackBundle(CArea2* parent, CProxyLantara* root)
    : CDialogPlaybackList(parent, "CDialogPlaybackBundle", "Playback Bundle", c_bundles) {
    (void)root;
}

CDialogPlaybackBundle::~CDialogPlaybackBundle() = default;

void CDialogPlaybackBundle::Set(const CPrxPlayback* playback) {
    if (playback == nullptr) {
        return;
    }
    m_bundle = std::min(playback->GetBundle(), c_bundles - 1);
    m_list->Goto(m_bundle, false);
    m_list->Invalidate();
}

void CDialogPlaybackBundle::Get(CPrxPlayback* playback) const {
    if (playback != nullptr) {
        playback->SetBundle(m_bundle);
    }
}

bool CDialogPlaybackBundle::GetRow(unsigned row, std::string& text, bool& highlighted) const {
    text = row == 0 ? "None" : std::to_string(row);
    highlighted = row == m_bundle;
    return true;
}

void CDialogPlaybackBundle::Choose(unsigned row) {
    if (row < c_bundles) {
        m_bundle = row;
        m_list->Invalidate();
    }
}
