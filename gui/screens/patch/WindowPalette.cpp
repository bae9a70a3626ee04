/*
 * Builds the placeholder's caption from its name and window number and stores the root.
 */
#include "gui/screens/patch/WindowPalette.h"

CWindowPalette::CWindowPalette(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CWindowPalette", 100, 100), m_root(root) {
    SetCaption("CWindowPalette " + std::to_string(c_window));
}

CWindowPalette::~CWindowPalette() = default;
