/*
 * Builds a 100 by 100 placeholder captioned with its class name and window number.
 */
#include "gui/screens/actions/WindowAction.h"

CWindowAction::CWindowAction(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowAction", 100, 100), m_root(root) {
    SetCaption("CWindowAction " + std::to_string(c_window));
}

CWindowAction::~CWindowAction() = default;
