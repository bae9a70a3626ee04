/*
 * Builds the placeholder, then captions it "CViewPlaybackRun 16" from its window number.
 */
#include "gui/screens/ViewPlaybackRun.h"

CViewPlaybackRun::CViewPlaybackRun(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewPlaybackRun", 100, 100), m_root(root) {
    SetCaption("CViewPlaybackRun " + std::to_string(c_window));
}

CViewPlaybackRun::~CViewPlaybackRun() = default;
