/*
 * Builds a 100 by 100 placeholder whose caption joins the class name and window number.
 */
#include "gui/screens/actions/WindowActionManager.h"

CWindowActionManager::CWindowActionManager(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowActionManager", 100, 100), m_root(root) {
    SetCaption("CWindowActionManager " + std::to_string(c_window));
}

CWindowActionManager::~CWindowActionManager() = default;
