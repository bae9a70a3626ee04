/*
 * Builds a 100 by 100 placeholder area whose caption reads "CViewLayout 24".
 */
#include "gui/screens/matrix/ViewLayout.h"

CViewLayout::CViewLayout(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewLayout", 100, 100), m_root(root) {
    SetCaption("CViewLayout " + std::to_string(c_window));
}

CViewLayout::~CViewLayout() = default;
