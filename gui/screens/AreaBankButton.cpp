/*
 * Builds the bank button area, 400 wide at first; CAreaPlaceholder paints it.
 */
#include "gui/screens/AreaBankButton.h"

CAreaBankButton::CAreaBankButton(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CAreaBankButton", 400, c_height), m_root(root) {}

CAreaBankButton::~CAreaBankButton() = default;
