/*
 * Builds a 100 by 100 placeholder area captioned with its class name and c_window, kept in the
 * header.
 */
#include "gui/screens/matrix/WindowPatternManager.h"

CWindowPatternManager::CWindowPatternManager(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowPatternManager", 100, 100), m_root(root) {
    SetCaption("CWindowPatternManager " + std::to_string(c_window));
}

CWindowPatternManager::~CWindowPatternManager() = default;
