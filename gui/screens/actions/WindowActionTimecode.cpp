/*
 * Builds a 100 by 100 placeholder and captions it "CWindowActionTimecode 11", from the window
 * number constant.
 */
#include "gui/screens/actions/WindowActionTimecode.h"

CWindowActionTimecode::CWindowActionTimecode(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowActionTimecode", 100, 100), m_root(root) {
    SetCaption("CWindowActionTimecode " + std::to_string(c_window));
}

CWindowActionTimecode::~CWindowActionTimecode() = default;
