/*
 * Builds a 100 by 100 placeholder, then captions it "CWindowCuelist 7".
 */
#include "gui/screens/WindowCuelist.h"

CWindowCuelist::CWindowCuelist(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowCuelist", 100, 100), m_root(root) {
    SetCaption("CWindowCuelist " + std::to_string(c_window));
}

CWindowCuelist::~CWindowCuelist() = default;
