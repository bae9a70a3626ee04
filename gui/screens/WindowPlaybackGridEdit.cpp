/*
 * Builds the placeholder and composes its caption, "CWindowPlaybackGridEdit 15", from the window
 * number constant.
 */
#include "gui/screens/WindowPlaybackGridEdit.h"

CWindowPlaybackGridEdit::CWindowPlaybackGridEdit(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowPlaybackGridEdit", 100, 100), m_root(root) {
    SetCaption("CWindowPlaybackGridEdit " + std::to_string(c_window));
}

CWindowPlaybackGridEdit::~CWindowPlaybackGridEdit() = default;
