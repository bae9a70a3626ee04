/*
 * Builds the placeholder and composes its caption, "CWindowOptionsAbout 28", from the window
 * number constant.
 */
#include "gui/screens/WindowOptionsAbout.h"

CWindowOptionsAbout::CWindowOptionsAbout(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowOptionsAbout", 100, 100), m_root(root) {
    SetCaption("CWindowOptionsAbout " + std::to_string(c_window));
}

CWindowOptionsAbout::~CWindowOptionsAbout() = default;
