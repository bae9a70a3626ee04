#include "gui/screens/patch/ViewPatch.h"

CViewPatch::CViewPatch(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewPatch", 100, 100), m_root(root) {
    SetCaption("CViewPatch " + std::to_string(c_window));
}

CViewPatch::~CViewPatch() = default;
