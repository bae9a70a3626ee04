/*
 * Builds a 100 by 100 placeholder area whose caption reads "CViewMatrix 18".
 */
#include "gui/screens/matrix/ViewMatrix.h"

CViewMatrix::CViewMatrix(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewMatrix", 100, 100), m_root(root) {
    SetCaption("CViewMatrix " + std::to_string(c_window));
}

CViewMatrix::~CViewMatrix() = default;
