/*
 * Builds the placeholder and composes its caption, "CWindowCuelistManager 6", from the window
 * number constant.
 */
#include "gui/screens/WindowCuelistManager.h"

CWindowCuelistManager::CWindowCuelistManager(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowCuelistManager", 100, 100), m_root(root) {
    SetCaption("CWindowCuelistManager " + std::to_string(c_window));
}

CWindowCuelistManager::~CWindowCuelistManager() = default;
