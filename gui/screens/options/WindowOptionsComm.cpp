#include "gui/screens/options/WindowOptionsComm.h"

CWindowOptionsComm::CWindowOptionsComm(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowOptionsComm", 100, 100), m_root(root) {
    SetCaption("CWindowOptionsComm " + std::to_string(c_window));
}

CWindowOptionsComm::~CWindowOptionsComm() = default;
