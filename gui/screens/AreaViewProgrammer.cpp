/*
 * Starts the panel as a 100 by 100 placeholder and keeps the root pointer.
 */
#include "gui/screens/AreaViewProgrammer.h"

CAreaViewProgrammer::CAreaViewProgrammer(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CAreaViewProgrammer", 100, 100), m_root(root) {}

CAreaViewProgrammer::~CAreaViewProgrammer() = default;
