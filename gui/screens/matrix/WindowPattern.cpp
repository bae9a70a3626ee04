/*
 * Builds a 100 by 100 placeholder area whose caption reads "CWindowPattern 21".
 */
#include "gui/screens/matrix/WindowPattern.h"

CWindowPattern::CWindowPattern(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowPattern", 100, 100), m_root(root) {
    SetCaption("CWindowPattern " + std::to_string(c_window));
}

CWindowPattern::~CWindowPattern() = default;
