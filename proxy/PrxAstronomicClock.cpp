#include "proxy/PrxAstronomicClock.h"

CPrxAstronomicClock::CPrxAstronomicClock(CProxyLantara* /*root*/) {}

void CPrxAstronomicClock::Receive(const CCmdItem& /*item*/) {}
