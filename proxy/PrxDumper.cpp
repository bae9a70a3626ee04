#include "proxy/PrxDumper.h"

CPrxDumper::CPrxDumper(CProxyLantara* /*root*/) {}

void CPrxDumper::Receive(const CCmdItem& /*item*/) {}
