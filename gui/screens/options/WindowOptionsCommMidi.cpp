#include "gui/screens/options/WindowOptionsCommMidi.h"

CWindowOptionsCommMidi::CWindowOptionsCommMidi(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowOptionsCommMidi", 300, 200), m_root(root) {}

CWindowOptionsCommMidi::~CWindowOptionsCommMidi() = default;
