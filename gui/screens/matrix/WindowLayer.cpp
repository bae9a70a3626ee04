/*
 * Builds a 100 by 100 placeholder area captioned with its class name and window number.
 */
#include "gui/screens/matrix/WindowLayer.h"

CWindowLayer::CWindowLayer(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowLayer", 100, 100), m_root(root) {
    SetCaption("CWindowLayer " + std::to_string(c_window));
}

CWindowLayer::~CWindowLayer() = default;
