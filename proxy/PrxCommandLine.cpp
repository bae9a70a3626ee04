#include "proxy/PrxCommandLine.h"

CPrxCommandLine::CPrxCommandLine(CProxy* /*root*/) {}

void CPrxCommandLine::Receive(const CCmdItem& /*item*/) {}
