#include "proxy/PrxOptions.h"

CPrxOptions::CPrxOptions(CProxy* /*root*/) {}

void CPrxOptions::Receive(const CCmdItem& /*item*/) {}
