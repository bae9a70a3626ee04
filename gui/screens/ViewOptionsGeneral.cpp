/*
 * Builds the placeholder, then replaces its plain name with "CViewOptionsGeneral 25" as the
 * caption.
 */
#include "gui/screens/ViewOptionsGeneral.h"

CViewOptionsGeneral::CViewOptionsGeneral(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewOptionsGeneral", 100, 100), m_root(root) {
    SetCaption("CViewOptionsGeneral " + std::to_string(c_window));
}

CViewOptionsGeneral::~CViewOptionsGeneral() = default;
