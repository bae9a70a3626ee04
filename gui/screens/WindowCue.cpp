/*
 * Builds a 100 by 100 placeholder and captions it "CWindowCue 8".
 */
#include "gui/screens/WindowCue.h"

CWindowCue::CWindowCue(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowCue", 100, 100), m_root(root) {
    SetCaption("CWindowCue " + std::to_string(c_window));
}

CWindowCue::~CWindowCue() = default;
