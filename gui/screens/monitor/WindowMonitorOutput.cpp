#include "gui/screens/monitor/WindowMonitorOutput.h"

CWindowMonitorOutput::CWindowMonitorOutput(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowMonitorOutput", 100, 100), m_root(root) {
    SetCaption("CWindowMonitorOutput " + std::to_string(c_window));
}

CWindowMonitorOutput::~CWindowMonitorOutput() = default;
