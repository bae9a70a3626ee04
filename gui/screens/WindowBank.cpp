/*
 * Builds a 100 by 100 placeholder and captions it "CWindowBank 14".
 */
#include "gui/screens/WindowBank.h"

CWindowBank::CWindowBank(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowBank", 100, 100), m_root(root) {
    SetCaption("CWindowBank " + std::to_string(c_window));
}

CWindowBank::~CWindowBank() = default;
