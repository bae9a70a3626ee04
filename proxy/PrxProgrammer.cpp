/*
 * Neither the root nor a received item has any effect here.
 */
#include "proxy/PrxProgrammer.h"

CPrxProgrammer::CPrxProgrammer(CProxyCue* /*root*/) {}

void CPrxProgrammer::Receive(const CCmdItem& /*item*/) {}
