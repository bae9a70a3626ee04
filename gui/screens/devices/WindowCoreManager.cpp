#include "gui/screens/devices/WindowCoreManager.h"

CWindowCoreManager::CWindowCoreManager(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowCoreManager", 100, 100), m_root(root) {
    SetCaption("CWindowCoreManager " + std::to_string(c_window));
}

CWindowCoreManager::~CWindowCoreManager() = default;
