/*
 * Only fills in the placeholder's name, default size and caption, here "CViewOperator 0".
 */
#include "gui/screens/patch/ViewOperator.h"

CViewOperator::CViewOperator(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CViewOperator", 100, 100), m_root(root) {
    SetCaption("CViewOperator " + std::to_string(c_window));
}

CViewOperator::~CViewOperator() = default;
