/*
 * Opens as a 400 by 300 placeholder and keeps the root pointer.
 */
#include "gui/screens/DialogDump.h"

CDialogDump::CDialogDump(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CDialogDump", c_width, c_height), m_root(root) {}

CDialogDump::~CDialogDump() = default;
