/*
 * Captions the placeholder with its name and window number, and stores the root.
 */
#include "gui/screens/patch/WindowGroup.h"

CWindowGroup::CWindowGroup(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowGroup", 100, 100), m_root(root) {
    SetCaption("CWindowGroup " + std::to_string(c_window));
}

CWindowGroup::~CWindowGroup() = default;
