/*
 * Builds the bank fader area at its fixed size; CAreaPlaceholder paints it.
 */
#include "gui/screens/AreaBankFader.h"

CAreaBankFader::CAreaBankFader(CArea2* parent, CProxyLantara* root)
    : CAreaPlaceholder(parent, "CAreaBankFader", c_width, c_height), m_root(root) {}

CAreaBankFader::~CAreaBankFader() = default;
