#include "gui/screens/options/WindowOptionsCommAudio.h"

CWindowOptionsCommAudio::CWindowOptionsCommAudio(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowOptionsCommAudio", 300, 200), m_root(root) {}

CWindowOptionsCommAudio::~CWindowOptionsCommAudio() = default;
