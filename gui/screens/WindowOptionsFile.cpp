/*
 * Builds the placeholder, then sets "CWindowOptionsFile 27" as caption in place of the bare name.
 */
#include "gui/screens/WindowOptionsFile.h"

CWindowOptionsFile::CWindowOptionsFile(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowOptionsFile", 100, 100), m_root(root) {
    SetCaption("CWindowOptionsFile " + std::to_string(c_window));
}

CWindowOptionsFile::~CWindowOptionsFile() = default;
