#include "proxy/PrxMatrix.h"

CPrxMatrix::CPrxMatrix(CProxyLantara* /*root*/) {}

void CPrxMatrix::Receive(const CCmdItem& /*item*/) {}
