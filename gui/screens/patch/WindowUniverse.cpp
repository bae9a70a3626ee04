#include "gui/screens/patch/WindowUniverse.h"

CWindowUniverse::CWindowUniverse(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowUniverse", 100, 100), m_root(root) {
    SetCaption("CWindowUniverse " + std::to_string(c_window));
}

CWindowUniverse::~CWindowUniverse() = default;
