/*
 * Builds the placeholder, then sets "CWindowPlayback 17" as caption in place of the bare name.
 */
#include "gui/screens/WindowPlayback.h"

CWindowPlayback::CWindowPlayback(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowPlayback", 100, 100), m_root(root) {
    SetCaption("CWindowPlayback " + std::to_string(c_window));
}

CWindowPlayback::~CWindowPlayback() = default;
