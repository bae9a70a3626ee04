#include "proxy/PrxSelectionFixture.h"

CPrxSelectionFixture::CPrxSelectionFixture(CProxyCue* /*root*/) {}

void CPrxSelectionFixture::Receive(const CCmdItem& /*item*/) {}
